/*
 * Draws small leagues, built in memory, onto one chart and checks the series, titles, pens and
 * labels that result. The path is add_team into a grelt_statistics, then draw_team_graph, which
 * takes the league by pointer and can be called again on the same chart. In these tests a false
 * fourth argument gives career figures, and the fifth switches the marks on. The chart keeps its
 * 3D view from one drawing to the next, so the order of calls within a test matters.
 */
#include "graph_fixture.h"
#include "model/color.h"
#include "ui/click_series.h"
#include "ui/graph_drawing.h"
#include "ui/model_colors.h"
#include "ui/team_graph.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

struct TeamGraph : ::testing::Test {
    TeamGraph() {
        chart.resize(600, 437);
        apply_graph_design(chart);
    }

    // Gives null when the series is not a TClickSeries, which the loop over the three teams checks
    // before it uses the result.
    TClickSeries* series(int index) { return dynamic_cast<TClickSeries*>(chart.series(index)); }

    grelt_statistics league;
    chart_widget chart;
};

} // namespace

// The picture behind the graph is made only when the chart is first painted,
// but then it is there: the chart's corner is not the black of no picture.
TEST_F(TeamGraph, TheBackgroundPictureShowsOnceTheChartIsPainted) {
    // grab() paints the widget into a pixmap without showing it, and that counts as the first
    // painting.
    const QImage shown = chart.grab().toImage();
    int coloured = 0;
    // The mask drops the alpha byte, since opaque black is 0xFF000000. More than half of the 40 x
    // 40 = 1600 pixels must differ from black.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            coloured += (shown.pixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(coloured, 800);
}

TEST_F(TeamGraph, EveryTeamGetsAClickSeriesWithItsNameColourAndWeeks) {
    add_team(league, "Reds", 0, {0, 1, 2, 3});
    add_team(league, "Blues", 18, {0, 1, 2, 3});
    // The name holds the single byte 0xF6, which is ö in Latin-1, while the expected title is
    // Unicode, so the conversion is tested too.
    add_team(league, "K\xF6ln", 21, {2, 3}); // joined in week 2
    draw_team_graph(chart, &league, 0, false, false);

    ASSERT_EQ(chart.series_count(), 3);
    EXPECT_EQ(chart.title_lines(), QStringList{"rushing_tiles"});
    const struct {
        QString name;
        int code;
    } expected[] = {{"Reds", 0}, {"Blues", 18}, {QString::fromUtf8("K\u00f6ln"), 21}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TClickSeries* s = series(i);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->title(), expected[i].name);
        EXPECT_EQ(s->label_text, expected[i].name);
        EXPECT_EQ(s->color(),
                  to_qcolor(color_from_code(static_cast<std::int8_t>(expected[i].code))));
        EXPECT_EQ(s->line_pen.width(), 2);
        EXPECT_EQ(s->line_pen.color(), QColor(Qt::white));
        EXPECT_FALSE(s->marks_visible());
    }
    // This team has points for weeks 2 and 3 only, so index 1 is week 3: x is the week, not the
    // index.
    const chart_point& last = series(2)->point(1);
    EXPECT_EQ(series(2)->count(), 2);
    EXPECT_EQ(last.x, 3);
    EXPECT_EQ(last.y, 30) << "career figures";
    EXPECT_EQ(last.label, "3");
}

TEST_F(TeamGraph, EachDrawingReplacesEverySeriesAndFollowsTheView) {
    add_team(league, "Reds", 0, {0, 1, 2});
    draw_team_graph(chart, &league, 0, true, false);
    // A QPointer turns null when its object is deleted, which shows that redrawing destroys the
    // old series and does not merely detach it.
    QPointer<chart_series> old = chart.series(0);

    chart.set_view_3d(true);
    draw_team_graph(chart, &league, 19, true, true);
    EXPECT_TRUE(old.isNull());
    ASSERT_EQ(chart.series_count(), 1);
    EXPECT_EQ(series(0)->line_pen.width(), 0);
    EXPECT_TRUE(series(0)->marks_visible());
    EXPECT_EQ(series(0)->point(2).y, 102) << "the record's value";
    EXPECT_EQ(chart.title_lines(), QStringList{"value"});
}

TEST_F(TeamGraph, WithoutALeagueNothingChanges) {
    add_team(league, "Reds", 0, {0, 1});
    draw_team_graph(chart, nullptr, 0, true, false);
    EXPECT_EQ(chart.series_count(), 0);
    EXPECT_EQ(chart.title_lines(), QStringList{"Rushing Tiles"});

    draw_team_graph(chart, &league, 0, true, false);
    // The other arguments differ from the call before, so a title or series changed in spite of
    // the null league would show.
    draw_team_graph(chart, nullptr, 3, false, true);
    EXPECT_EQ(chart.series_count(), 1);
    EXPECT_EQ(chart.title_lines(), QStringList{"rushing_tiles"});

    // A league without teams is not the same as no league: it clears the series and leaves one
    // empty title line.
    grelt_statistics no_teams;
    draw_team_graph(chart, &no_teams, 0, true, false);
    EXPECT_EQ(chart.series_count(), 0);
    EXPECT_EQ(chart.title_lines(), QStringList{""});
}

TEST_F(TeamGraph, LabelsGoToARandomWeekOrToTheLastPointInShortLeagues) {
    // Ten weeks: the label lands on one of the weeks before the last two,
    // a different one from draw to draw.
    add_team(league, "Reds", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::set<int> labelled;
    // Fixed seeds make the picks repeatable. Ten weeks allow indexes 0 to 7, and 40 draws must hit
    // at least four of them.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        draw_team_graph(chart, &league, 0, true, true);
        labelled.insert(series(0)->label_index);
    }
    EXPECT_GE(*labelled.begin(), 0);
    EXPECT_LT(*labelled.rbegin(), 8);
    EXPECT_GE(labelled.size(), 4u);

    for (const std::vector<int>& weeks : {std::vector<int>{0}, std::vector<int>{0, 1}}) {
        SCOPED_TRACE(weeks.size());
        grelt_statistics short_league;
        add_team(short_league, "Reds", 0, weeks);
        draw_team_graph(chart, &short_league, 0, true, true);
        EXPECT_EQ(series(0)->label_index, 0);
        render(chart);
        ASSERT_EQ(chart.drawn_marks().size(), 1u);
        // With two weeks the mark is drawn at point 1 although label_index is 0, so the drawn
        // marks have to be checked as well.
        EXPECT_EQ(chart.drawn_marks()[0].index, static_cast<int>(weeks.size()) - 1);
        EXPECT_EQ(chart.drawn_marks()[0].text, "Reds");
    }
}

TEST_F(TeamGraph, LegendClicksToggleTheThreeDimensionalView) {
    add_team(league, "Reds", 0, {0, 1, 2});
    std::vector<bool> rotate_buttons_shown;
    // What the main window does on a legend click.
    QObject::connect(&chart, &chart_widget::legend_clicked, [&] {
        // The view is switched before the redraw because the pen width is chosen while drawing: 0
        // in 3D, 2 in the flat view.
        rotate_buttons_shown.push_back(toggle_view_3d(chart));
        draw_team_graph(chart, &league, 0, true, false);
    });
    draw_team_graph(chart, &league, 0, true, false);
    chart.show();

    QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.legend_rect().center().toPoint());
    EXPECT_TRUE(chart.view_3d());
    EXPECT_EQ(series(0)->line_pen.width(), 0);
    QTest::mouseClick(&chart, Qt::RightButton, {}, chart.legend_rect().center().toPoint());
    EXPECT_FALSE(chart.view_3d());
    EXPECT_EQ(series(0)->line_pen.width(), 2);
    EXPECT_EQ(rotate_buttons_shown, (std::vector<bool>{true, false}));
}

TEST_F(TeamGraph, RotationStepsStopOneStepPastTheirBounds) {
    EXPECT_EQ(chart.rotation(), 345);
    EXPECT_TRUE(chart.orthogonal());
    rotate_right_step(chart);
    EXPECT_FALSE(chart.orthogonal());
    EXPECT_EQ(chart.rotation(), 355);
    // The first call goes from 355 to 365 and the others change nothing; the angle does not wrap
    // round to 5.
    for (int i = 0; i < 20; ++i)
        rotate_right_step(chart);
    EXPECT_EQ(chart.rotation(), 365);
    for (int i = 0; i < 20; ++i)
        rotate_left_step(chart);
    EXPECT_EQ(chart.rotation(), 265);
}
