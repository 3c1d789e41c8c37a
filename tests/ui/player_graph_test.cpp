/*
 * Checks the line chart that draw_player_graph makes from players' weekly records. Each test fills
 * a league with add_player, draws a choice of its players into a chart and reads back series,
 * points, labels and title. Drawing again on the same chart replaces what was there, and two of
 * the tests rely on that.
 */
#include "graph_fixture.h"
#include "model/color.h"
#include "ui/click_series.h"
#include "ui/graph_drawing.h"
#include "ui/model_colors.h"
#include "ui/player_graph.h"

#include <gtest/gtest.h>

namespace {

// A fresh league and chart for each test. The chart gets its size and design before anything is
// drawn into it.
struct PlayerGraph : ::testing::Test {
    PlayerGraph() {
        chart.resize(600, 437);
        apply_graph_design(chart);
    }

    // Gives null when the series is of another class, so a test that uses the result also depends
    // on the graph drawing TClickSeries.
    TClickSeries* series(int index) { return dynamic_cast<TClickSeries*>(chart.series(index)); }

    std::vector<double> xs(int index) {
        std::vector<double> values;
        for (const chart_point& p : chart.series(index)->points())
            values.push_back(p.x);
        return values;
    }
    std::vector<double> ys(int index) {
        std::vector<double> values;
        for (const chart_point& p : chart.series(index)->points())
            values.push_back(p.y);
        return values;
    }

    grelt_statistics league;
    chart_widget chart;
};

} // namespace

// The players are passed as Bob, Ann, Cy although Ann was added first: series follow the order of
// the choice, not of the league. Bob and Ann share the Reds' colour and Cy of the Blues must
// differ.
TEST_F(PlayerGraph, PlayersOfOneTeamShareTheirTeamsColour) {
    grelt_player_ptr ann = add_player(league, "Ann", "Reds", 0, 0, {{0, 1, 50}, {1, 1, 60}});
    grelt_player_ptr bob = add_player(league, "Bob", "Reds", 0, 1, {{1, 1, 40}});
    grelt_player_ptr cy = add_player(league, "Cy", "Blues", 18, 0, {{0, 1, 70}});
    draw_player_graph(chart, {bob, ann, cy}, 2, true, true);

    ASSERT_EQ(chart.series_count(), 3);
    EXPECT_EQ(series(0)->title(), "Bob");
    EXPECT_EQ(series(1)->title(), "Ann");
    EXPECT_EQ(series(1)->label_text, "Ann");
    EXPECT_EQ(series(0)->color(), series(1)->color());
    EXPECT_EQ(series(0)->color(), to_qcolor(color_from_code(0)));
    EXPECT_NE(series(2)->color(), series(0)->color());
    EXPECT_TRUE(series(0)->marks_visible());
    EXPECT_EQ(series(0)->line_pen.width(), 2);
    EXPECT_EQ(chart.title_lines(), QStringList{"Season - kills_for"});

    // The second drawing turns both flags off, which changes the title from season to career and
    // hides the marks.
    draw_player_graph(chart, {ann}, 2, false, false);
    EXPECT_EQ(chart.title_lines(), QStringList{"Career - total_kills_for"});
    EXPECT_FALSE(series(0)->marks_visible());
}

// The records are week, season and value. x starts at the first record's week and grows by one per
// record, so weeks 3, 5 and 0 of the next season land on 3, 4 and 5, and the label keeps the true
// week and season.
TEST_F(PlayerGraph, XCountsFromTheFirstWeekPlayedWhileLabelsShowWeekAndSeason) {
    grelt_player_ptr ann =
        add_player(league, "Ann", "Reds", 0, 3, {{3, 1, 100}, {5, 1, 120}, {0, 2, 90}});
    draw_player_graph(chart, {ann}, 9, true, true);
    ASSERT_EQ(chart.series_count(), 1);
    EXPECT_EQ(xs(0), (std::vector<double>{3, 4, 5}));
    // The change is taken from the record before, and the first record counts from 0: 100, then
    // 120 - 100 = 20, then 90 - 120 = -30.
    EXPECT_EQ(ys(0), (std::vector<double>{100, 20, -30})) << "value changed";
    EXPECT_EQ(chart.series(0)->point(1).label, "5/1");
    EXPECT_EQ(chart.title_lines(), QStringList{"Season - value changed"});
}

// Ann is drawn first so that the empty choice has a series and a title to clear. The title is then
// one empty line, not an empty list.
TEST_F(PlayerGraph, NoChosenPlayerLeavesAnEmptyChart) {
    grelt_player_ptr ann = add_player(league, "Ann", "Reds", 0, 0, {{0, 1, 50}});
    draw_player_graph(chart, {ann}, 0, true, true);
    draw_player_graph(chart, {}, 0, true, true);
    EXPECT_EQ(chart.series_count(), 0);
    EXPECT_EQ(chart.title_lines(), QStringList{""});
}

TEST_F(PlayerGraph, ThreeDimensionalViewDrawsHairlinesAndAOneWeekPlayerIsLabelled) {
    // A player of one record in week 0: the label's divisor is 0.
    grelt_player_ptr ann = add_player(league, "Ann", "Reds", 0, 0, {{0, 1, 50}});
    chart.set_view_3d(true);
    draw_player_graph(chart, {ann}, 10, true, true);
    // A QPen of width 0 is drawn one pixel wide at any scale; the flat view gives width 2.
    EXPECT_EQ(series(0)->line_pen.width(), 0);
    EXPECT_EQ(series(0)->label_index, 0);
    // The chart is painted before its drawn marks are read, and the lone point must carry the
    // player's name.
    render(chart);
    ASSERT_EQ(chart.drawn_marks().size(), 1u);
    EXPECT_EQ(chart.drawn_marks()[0].text, "Ann");
}
