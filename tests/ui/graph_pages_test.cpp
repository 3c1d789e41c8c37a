/*
 * Drives the window's graph pages through toolbar buttons, tabs and mouse clicks, then reads the
 * result back from two chart widgets, one for teams and one for players. Each test first adds week
 * files to the league, because the charts take their lines from it. The small helpers turn a
 * chart's legend into something to click and its series into a list of titles to compare.
 */
#include "window_fixture.h"

#include "chart/chart_widget.h"

#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using GraphPages = window_fixture;

namespace {

// The chart gets a fixed size before the legend's rectangle is read, so the click lands where the
// legend is at that size.
void click_legend(chart_widget& chart, Qt::MouseButton button = Qt::LeftButton) {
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

TEST_F(GraphPages, TeamGraphButtonsAndTabsDrawOneLinePerTeam) {
    add_two_weeks();

    button("team_season_graph_button")->click();
    // Table and graph exclude each other: opening a graph brings its tabs to the front and
    // disables the table's, and the table button at the end reverses both.
    EXPECT_EQ(front_tab(), graph_tab());
    EXPECT_FALSE(table_tab()->isEnabled());
    EXPECT_EQ(stats_graph()->series_count(), 12);
    EXPECT_EQ(stats_graph()->title_lines(), QStringList{"rushing_tiles"});

    pick_tab(graph_tab(), 19);
    EXPECT_EQ(stats_graph()->title_lines(), QStringList{"value"});
    button("team_career_graph_button")->click(); // the tab stays, the figures change
    EXPECT_EQ(stats_graph()->title_lines(), QStringList{"value"});
    EXPECT_EQ(stats_graph()->series_count(), 12);

    button("player_season_stats_button")->click(); // back to the table
    EXPECT_EQ(front_tab(), table_tab());
    EXPECT_FALSE(graph_tab()->isEnabled());
}

TEST_F(GraphPages, PlayerGraphDrawsTheSelectedRowsTopToBottom) {
    add_two_weeks();
    // Fresh order by race name: bot (Bob), bug (Cyd), dragoran (Gone), human (Ann).
    auto* selection = list()->selectionModel();
    // Row 3 (Ann) is selected before row 0 (Bob), so the expected order Bob, Ann shows that the
    // lines follow the rows and not the order of selection.
    selection->select(model().index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(model().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    button("player_season_graph_button")->click();
    EXPECT_EQ(front_tab(), player_graph_tab());
    EXPECT_EQ(series_titles(*player_graph()), QStringList({"Bob", "Ann"}));
    EXPECT_EQ(player_graph()->title_lines(), QStringList{"Season - rushing_tiles"});

    button("player_career_graph_button")->click();
    EXPECT_EQ(player_graph()->title_lines(), QStringList{"Career - total_rushing_tiles"});
}

TEST_F(GraphPages, LegendClickSwitchesTo3dAndTheRotateButtonsTurnBothCharts) {
    add_two_weeks();
    button("team_season_graph_button")->click();

    // The right button switches 3D on here and the left button switches it off at the end, so
    // either button works the toggle.
    click_legend(*stats_graph(), Qt::RightButton);
    EXPECT_TRUE(stats_graph()->view_3d());
    EXPECT_FALSE(button("rotate_left")->isHidden());
    EXPECT_FALSE(button("rotate_right")->isHidden());
    EXPECT_EQ(stats_graph()->series_count(), 12); // drawn again

    // Only the team chart is in front, yet both charts must turn together. The way back from 265
    // to 365 also shows that the angle is not wrapped at 360.
    for (int i = 0; i < 20; ++i)
        button("rotate_left")->click();
    EXPECT_EQ(stats_graph()->rotation(), 265);
    EXPECT_EQ(player_graph()->rotation(), 265);
    EXPECT_FALSE(player_graph()->orthogonal());
    for (int i = 0; i < 20; ++i)
        button("rotate_right")->click();
    EXPECT_EQ(stats_graph()->rotation(), 365);
    EXPECT_EQ(player_graph()->rotation(), 365);

    click_legend(*stats_graph());
    EXPECT_FALSE(stats_graph()->view_3d());
    EXPECT_TRUE(button("rotate_left")->isHidden());
    EXPECT_TRUE(button("rotate_right")->isHidden());
}

TEST_F(GraphPages, APlayerGraphOfMorePlayersThanTheLegendCanNameSaysSo) {
    // 12 teams of 35 slots give 420 players with distinct names, the number expected both as
    // series count and in the notice.
    team_file_builder week;
    for (std::size_t team = 0; team < 12; ++team)
        for (int slot = 0; slot < 35; ++slot)
            week.add_player(team, "P" + std::to_string(team) + "-" + std::to_string(slot), 10);
    add_week(week);
    player_graph()->resize(600, 437);

    // A few players: the legend names them all and nothing more is said.
    auto* selection = list()->selectionModel();
    selection->select(model().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    button("player_season_graph_button")->click();
    EXPECT_EQ(player_graph()->overflow_notice(), QString());

    list()->selectAll();
    button("player_season_graph_button")->click();
    ASSERT_EQ(player_graph()->series_count(), 420);
    const QString notice = player_graph()->overflow_notice();
    const QRegularExpressionMatch said =
        QRegularExpression(
            QStringLiteral("^Showing 420 players; the legend names the first (\\d+)$"))
            .match(notice);
    ASSERT_TRUE(said.hasMatch()) << notice.toStdString();
    // The count is read from the notice and only bounded, 6 to 419, so the test does not depend on
    // exactly how many names fit.
    const int named = said.captured(1).toInt();
    EXPECT_GT(named, 5);
    EXPECT_LT(named, 420);

    // Smaller, the legend names fewer, and the notice follows.
    player_graph()->resize(600, 300);
    EXPECT_NE(player_graph()->overflow_notice(), notice);
    // Both pictures are grabbed at this one size, since images of different sizes would compare
    // unequal whatever was painted.
    player_graph()->resize(600, 437);

    // It is painted on the chart: without its text the picture differs.
    const QImage with_notice = player_graph()->grab().toImage();
    player_graph()->legend_overflow_notice.clear();
    EXPECT_NE(player_graph()->grab().toImage(), with_notice);
}
