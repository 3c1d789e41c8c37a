/*
 * Clicks through the stats window's graph buttons, tabs and legend and checks which page comes to
 * the front and what the charts then hold. Each test starts from the fixture's two added weeks.
 * The team and player charts are separate widgets, but the last test shows that they share their
 * rotation.
 */
#include "window_fixture.h"

#include "ui/chart/chart_widget.h"

#include <QTest>
#include <QToolButton>

using graph_pages = window_fixture;

namespace {

void click_legend(chart_widget& chart, Qt::MouseButton button = Qt::LeftButton) {
    // The size is set before legend_rect is read, so the click is aimed at the legend as it lies
    // at that size.
    chart.resize(600, 437);
    QTest::mouseClick(&chart, button, Qt::NoModifier, chart.legend_rect().center().toPoint());
}

QStringList series_titles(const chart_widget& chart) {
    QStringList titles;
    for (int i = 0; i < chart.series_count(); ++i)
        titles << chart.series(i)->title();
    return titles;
}

} // namespace

TEST_F(graph_pages, team_graph_buttons_and_tabs_draw_one_line_per_team) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();

    w.team_season_graph_button->click();
    EXPECT_EQ(w.front_tab(), w.graph_tab);
    EXPECT_FALSE(w.table_tab->isEnabled());
    EXPECT_EQ(w.stats_graph->series_count(), 12);
    EXPECT_EQ(w.stats_graph->title_lines(), QStringList{"rushing_tiles"});

    // The tab change handler is called directly after the index is set, and the title then follows
    // the new tab.
    w.graph_tab->set_tab_index(19);
    w.graph_tabChange();
    EXPECT_EQ(w.stats_graph->title_lines(), QStringList{"value"});
    w.team_career_graph_button->click(); // the tab stays
    // The career button changes the totals shown but keeps tab 19, so the title is still the same
    // field.
    EXPECT_FALSE(w.season_graph);
    EXPECT_EQ(w.stats_graph->title_lines(), QStringList{"value"});

    w.player_season_stats_button->click(); // back to the table
    EXPECT_EQ(w.front_tab(), w.table_tab);
    EXPECT_FALSE(w.graph_tab->isEnabled());
}

TEST_F(graph_pages, player_graph_draws_the_selected_rows_top_to_bottom) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    // Fresh order by race name: bot (Bob), bug (Cyd), dragoran (Gone), human (Ann).
    auto* selection = w.ListView1->selectionModel();
    // Row 3 is selected before row 0, and Select without Clear keeps both. The chart must still
    // list Bob from row 0 ahead of Ann from row 3, so the order comes from the table and not from
    // the clicks.
    selection->select(model().index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(model().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    w.player_season_graph_button->click();
    EXPECT_EQ(w.front_tab(), w.player_graph_tab);
    EXPECT_EQ(series_titles(*w.player_graph), QStringList({"Bob", "Ann"}));
    EXPECT_EQ(w.player_graph->title_lines(), QStringList{"Season - rushing_tiles"});

    w.player_career_graph_button->click();
    // The career graph draws the same statistic from its total_ field, and the title names that
    // field.
    EXPECT_EQ(w.player_graph->title_lines(), QStringList{"Career - total_rushing_tiles"});
}

TEST_F(graph_pages, legend_click_switches_to_3d_and_the_rotate_buttons_turn_both_charts) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    w.team_season_graph_button->click();

    // The right button switches to 3D here and the left one switches back below, so either button
    // works on the legend.
    click_legend(*w.stats_graph, Qt::RightButton);
    EXPECT_TRUE(w.stats_graph->view_3d());
    EXPECT_FALSE(w.rotate_left->isHidden());
    EXPECT_FALSE(w.rotate_right->isHidden());
    EXPECT_EQ(w.stats_graph->series_count(), 12); // drawn again

    for (int i = 0; i < 20; ++i)
        w.rotate_left->click();
    EXPECT_EQ(w.stats_graph->rotation(), 265);
    // The player chart was never clicked, yet it turns along with the team chart.
    EXPECT_EQ(w.player_graph->rotation(), 265);
    EXPECT_FALSE(w.player_graph->orthogonal());
    for (int i = 0; i < 20; ++i)
        w.rotate_right->click();
    // The angle runs past 360 and is not wrapped round to 5.
    EXPECT_EQ(w.stats_graph->rotation(), 365);
    EXPECT_EQ(w.player_graph->rotation(), 365);

    click_legend(*w.stats_graph);
    EXPECT_FALSE(w.stats_graph->view_3d());
    EXPECT_TRUE(w.rotate_left->isHidden());
    EXPECT_TRUE(w.rotate_right->isHidden());
}
