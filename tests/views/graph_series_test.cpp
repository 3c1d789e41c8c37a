/*
 * Checks how recorded weeks become graph lines: which figure a tab reads, where each point stands,
 * what its label says and when a title is set. Each test builds a small league in memory, adds
 * history records in order and compares the resulting points exactly. Team lines place a point by
 * the week of its record, while player lines over all seasons count the records. When one season
 * is chosen, both count weeks from the start of that season.
 */
#include "views/graph_series.h"

#include "league_fixture.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_team_historical_week.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The returned pointer and the one in the history lead to the same record, so a test can fill in
// the counters after the record was added.
grelt_team_historical_week_ptr add_team_week(grelt_team& team, int week, int value = 0) {
    grelt_team_historical_week_ptr record = new grelt_team_historical_week();
    record->week = week;
    record->value = value;
    team.history.push_back(record);
    return record;
}

// Records are appended as given, without sorting, so the order of the calls is the order of the
// points.
grelt_player_historical_week_ptr add_player_week(grelt_player& player, int week, int season,
                                                 int value = 0) {
    grelt_player_historical_week_ptr record = new grelt_player_historical_week();
    record->week = week;
    record->season = season;
    record->value = static_cast<std::int16_t>(value);
    player.history.push_back(record);
    return record;
}

// Counter n of a block gets base + n, so every field reads differently.
template <class Counters> Counters numbered(int base) {
    // The fields list holds pointers to members, and each is set in turn. With base 10 the first
    // field gets 10 and the seventh 16, so a tab that reads a wrong field gives a wrong number.
    Counters counters;
    int n = 0;
    for (auto field : Counters::fields)
        counters.*field = static_cast<std::int16_t>(base + n++);
    return counters;
}

std::vector<double> ys(const graph_line& line) {
    std::vector<double> values;
    for (const graph_point& p : line.points)
        values.push_back(p.y);
    return values;
}

} // namespace

TEST(TeamGraphLines, EveryTabReadsItsFigureAndSetsItsKeyAsTitle) {
    grelt_statistics league;
    grelt_team_ptr team = add_team(league, "Reds", "Coach");
    auto record = add_team_week(*team, 4, 777);
    // Season counters 10..25, career counters 100..115, in field order.
    record->season_stats = numbered<team_counters>(10);
    record->career_stats = numbered<team_counters>(100);

    struct row {
        int tab;
        double season;
        double career;
        const char* title;
    };
    // Landed over thrown: 16 / 15 for the season and 106 / 105 for the career. Worked out in float
    // because the points are compared exactly, and a quotient in double would differ in its last
    // digits.
    const float season_average = 16.0f / 15.0f;
    const float career_average = 106.0f / 105.0f;
    // The totals add kills and injuries, as 11 + 13 for the season. Value has no separate season
    // and career figure, so both columns hold 777.
    const row rows[] = {
        {0, 10, 100, "rushing_tiles"},
        {1, 11, 101, "kills_for"},
        {2, 12, 102, "kills_against"},
        {3, 13, 103, "injuries_for"},
        {4, 14, 104, "injuries_against"},
        {5, 11 + 13, 101 + 103, "total_for"},
        {6, 12 + 14, 102 + 104, "total_against"},
        {7, 15, 105, "checks_thrown"},
        {8, 16, 106, "checks_landed"},
        {9, season_average, career_average, "checking_average"},
        {10, 17, 107, "activated_pads"},
        {11, 18, 108, "balls_fumbled"},
        {12, 19, 109, "rushing_attempts"},
        {13, 20, 110, "ball_control"},
        {14, 21, 111, "sacks_against"},
        {15, 22, 112, "sacks_for"},
        {16, 23, 113, "wins"},
        {17, 24, 114, "losses"},
        {18, 25, 115, "ties"},
        {19, 777, 777, "value"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.tab);
        const graph_lines season = team_graph_lines(league, r.tab, true);
        const graph_lines career = team_graph_lines(league, r.tab, false);
        ASSERT_EQ(season.lines.size(), 1u);
        // One record gives one point, so the whole line is compared with a single number.
        EXPECT_EQ(ys(season.lines[0]), std::vector<double>{r.season});
        EXPECT_EQ(ys(career.lines[0]), std::vector<double>{r.career});
        EXPECT_EQ(season.title, r.title);
        EXPECT_EQ(career.title, r.title);
    }
}

TEST(TeamGraphLines, OneLinePerTeamOverTheWeeks) {
    grelt_statistics league;
    grelt_team_ptr reds = add_team(league, "Reds", "A");
    grelt_team_ptr blues = add_team(league, "Blues", "B");
    reds->primary_color_code = 0;
    blues->primary_color_code = 18;
    for (int week : {0, 1, 2, 5})
        add_team_week(*reds, week);
    add_team_week(*blues, 5)->season_stats.checks_landed = 3; // nothing thrown

    // Tab 9 is the checking average, which lets the Blues' record test a division by zero thrown.
    const graph_lines graph = team_graph_lines(league, 9, true);
    ASSERT_EQ(graph.lines.size(), 2u);
    const graph_line& red = graph.lines[0];
    EXPECT_EQ(red.title, "Reds");
    EXPECT_EQ(red.color, color_from_code(0));
    ASSERT_EQ(red.points.size(), 4u);
    // The fourth record is from week 5 and stands at 5, so the missed weeks 3 and 4 leave a gap.
    EXPECT_EQ(red.points[3].x, 5);
    EXPECT_EQ(red.points[3].label, "5");
    // The last point's x minus 1: 5 - 1 = 4.
    EXPECT_EQ(red.label_divisor, 4);
    EXPECT_EQ(graph.lines[1].color, color_from_code(18));
    EXPECT_EQ(ys(graph.lines[1]), std::vector<double>{0}) << "checking average of nothing thrown";
}

TEST(TeamGraphLines, NothingPlottedLeavesTheTitleEmpty) {
    grelt_statistics league;
    EXPECT_TRUE(team_graph_lines(league, 0, true).lines.empty());
    EXPECT_EQ(team_graph_lines(league, 0, true).title, "");

    add_team(league, "Reds", "A");
    // A team without records still gets its line, only without points; the title needs at least
    // one point.
    const graph_lines graph = team_graph_lines(league, 0, true);
    ASSERT_EQ(graph.lines.size(), 1u);
    EXPECT_TRUE(graph.lines[0].points.empty());
    EXPECT_EQ(graph.title, "");
    // Tabs run from 0 to 19, so 20 is the first number past the end and gives no lines although
    // the league has a team.
    EXPECT_TRUE(team_graph_lines(league, 20, true).lines.empty());
}

TEST(PlayerGraphLines, EveryTabReadsItsFigureAndTitle) {
    grelt_statistics league;
    grelt_player_ptr ann = add_player(league, "Ann", 0, "Reds");
    auto record = add_player_week(*ann, 0, 1, 300);
    record->season_stats = numbered<player_counters>(10);
    record->career_stats = numbered<player_counters>(100);

    struct row {
        int tab;
        double season;
        double career;
        const char* season_title;
        const char* career_title;
    };
    // Season and career titles differ by more than the first word: most career keys also carry
    // "total_", while the average and the two value tabs do not. Tab 9 gives 300 because the only
    // record has none before it to subtract.
    const row rows[] = {
        {0, 10, 100, "Season - rushing_tiles", "Career - total_rushing_tiles"},
        {1, 11, 101, "Season - goals_scored", "Career - total_goals_scored"},
        {2, 12, 102, "Season - kills_for", "Career - total_kills_for"},
        {3, 13, 103, "Season - injuries_for", "Career - total_injuries_for"},
        {4, 14, 104, "Season - checks_thrown", "Career - total_checks_thrown"},
        {5, 15, 105, "Season - checks_landed", "Career - total_checks_landed"},
        {6, 15.0f / 14.0f, 105.0f / 104.0f, "Season - checking average",
         "Career - checking average"},
        {7, 16, 106, "Season - rushing_attempts", "Career - total_rushing_attempts"},
        {8, 17, 107, "Season - sacks_for", "Career - total_sacks_for"},
        {9, 300, 300, "Season - value changed", "Career - value changed"},
        {10, 300, 300, "Season - value", "Career - value"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.tab);
        // The last argument chooses between the season and the career counters of the same record.
        const graph_lines season = player_graph_lines({ann}, r.tab, true);
        const graph_lines career = player_graph_lines({ann}, r.tab, false);
        ASSERT_EQ(season.lines.size(), 1u);
        EXPECT_EQ(ys(season.lines[0]), std::vector<double>{r.season});
        EXPECT_EQ(ys(career.lines[0]), std::vector<double>{r.career});
        EXPECT_EQ(season.title, r.season_title);
        EXPECT_EQ(career.title, r.career_title);
    }
}

TEST(PlayerGraphLines, XCountsRecordsFromTheFirstWeekWhileLabelsTellTheirOwnWeek) {
    grelt_statistics league;
    grelt_player_ptr ann = add_player(league, "Ann", 0, "Reds");
    ann->first_week_played = 3;
    ann->primary_color_code = 5;
    add_player_week(*ann, 3, 1);
    add_player_week(*ann, 5, 1); // week 4 missed
    add_player_week(*ann, 0, 2);

    const graph_line line = player_graph_lines({ann}, 0, true).lines.at(0);
    ASSERT_EQ(line.points.size(), 3u);
    // x is first_week_played plus the number of the record: 3 + 0, 3 + 1, 3 + 2. The missed week
    // leaves no gap, and the new season's week 0 does not send the line back to the left.
    EXPECT_EQ(line.points[0].x, 3);
    EXPECT_EQ(line.points[1].x, 4);
    EXPECT_EQ(line.points[2].x, 5);
    // The label holds the record's own week and season, so it says 5 where x is 4.
    EXPECT_EQ(line.points[1].label, "5/1");
    EXPECT_EQ(line.points[2].label, "0/2");
    // The x of the last point, without the 1 that team lines take off.
    EXPECT_EQ(line.label_divisor, 5);
    EXPECT_EQ(line.color, color_from_code(5));
    EXPECT_EQ(line.title, "Ann");

    // The profile counts the same records from 0 instead of from first_week_played; the labels
    // stay the same.
    const graph_line history = profile_history_lines(*ann, 0, true).lines.at(0);
    EXPECT_EQ(history.points[0].x, 0);
    EXPECT_EQ(history.points[2].x, 2);
    EXPECT_EQ(history.points[2].label, "0/2");
}

TEST(PlayerGraphLines, ValueChangedStartsWithTheValueThenTakesDifferences) {
    grelt_statistics league;
    grelt_player_ptr ann = add_player(league, "Ann", 0, "Reds");
    for (int value : {120, 150, 140, 140})
        add_player_week(*ann, 0, 1, value);
    // 120 is the first value itself, then 150 - 120 = 30, 140 - 150 = -10 and 140 - 140 = 0.
    EXPECT_EQ(ys(player_graph_lines({ann}, 9, false).lines.at(0)),
              (std::vector<double>{120, 30, -10, 0}));

    // A value of -1 is a value like any other, not "no record yet".
    grelt_player_ptr bob = add_player(league, "Bob", 0, "Reds");
    for (int value : {-1, 4})
        add_player_week(*bob, 0, 1, value);
    // The second point is 4 - (-1) = 5. Code that used -1 to mark a missing value would give 4
    // here.
    EXPECT_EQ(ys(profile_history_lines(*bob, 9, true).lines.at(0)), (std::vector<double>{-1, 5}));
}

TEST(PlayerGraphLines, LinesFollowTheChosenOrderAndSkipEmptyChoices) {
    grelt_statistics league;
    grelt_player_ptr ann = add_player(league, "Ann", 0, "Reds");
    grelt_player_ptr bob = add_player(league, "Bob", 0, "Reds");
    // The empty pointer in the middle must be passed over without leaving a blank line between Bob
    // and Ann.
    const graph_lines graph = player_graph_lines({bob, grelt_player_ptr(), ann}, 0, true);
    ASSERT_EQ(graph.lines.size(), 2u);
    EXPECT_EQ(graph.lines[0].title, "Bob");
    EXPECT_EQ(graph.lines[1].title, "Ann");
    EXPECT_EQ(graph.title, "") << "no records, no title";
    // Player tabs end at 10, so 11 yields nothing, even for a valid player.
    EXPECT_TRUE(player_graph_lines({ann}, 11, true).lines.empty());
}

std::vector<double> xs(const graph_line& line) {
    std::vector<double> values;
    for (const graph_point& p : line.points)
        values.push_back(p.x);
    return values;
}

std::vector<std::string> labels(const graph_line& line) {
    std::vector<std::string> texts;
    for (const graph_point& p : line.points)
        texts.push_back(p.label);
    return texts;
}

// Season 1 is weeks 0..2, season 2 weeks 3..5.
TEST(TeamGraphLines, OneSeasonPlotsItsWeeksCountedFromItsStart) {
    grelt_statistics league;
    grelt_team_ptr reds = add_team(league, "Reds", "Coach");
    for (int week = 0; week < 6; ++week)
        add_team_week(*reds, week, 100 + week);
    grelt_team_ptr late = add_team(league, "Late", "Coach"); // joined in week 4
    add_team_week(*late, 4, 7);
    add_team_week(*late, 5, 8);
    // The three numbers are the season, its first week and its last week, and both weeks belong to
    // the season.
    const season_weeks first{1, 0, 2};
    const season_weeks second{2, 3, 5};

    const graph_lines one = team_graph_lines(league, 19, true, &first);
    ASSERT_EQ(one.lines.size(), 2u);
    EXPECT_EQ(ys(one.lines[0]), (std::vector<double>{100, 101, 102}));
    // The line stays in the list without points, so a team keeps its place whichever season is
    // chosen.
    EXPECT_TRUE(one.lines[1].points.empty()) << "no record in season 1";
    EXPECT_EQ(one.title, "value");

    const graph_lines two = team_graph_lines(league, 19, true, &second);
    // x is the week minus the season's first week: 3, 4 and 5 become 0, 1 and 2.
    EXPECT_EQ(xs(two.lines[0]), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(labels(two.lines[0]), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(ys(two.lines[0]), (std::vector<double>{103, 104, 105}));
    // Weeks 4 and 5 less 3: a team that joined late starts at 1 and not at the left edge.
    EXPECT_EQ(xs(two.lines[1]), (std::vector<double>{1, 2}));
    EXPECT_EQ(two.lines[1].label_divisor, 1) << "the x of the last point minus 1";

    // All seasons: the whole history, as before.
    const graph_lines all = team_graph_lines(league, 19, true);
    EXPECT_EQ(xs(all.lines[0]), (std::vector<double>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(all.lines[0].label_divisor, 4);
}

TEST(PlayerGraphLines, OneSeasonPlotsEachRecordAtItsWeekOfTheSeason) {
    grelt_statistics league;
    grelt_player_ptr ann = add_player(league, "Ann", 0, "Reds");
    ann->first_week_played = 1;
    // Weeks 1, 2, 4 (missed week 3), 5.
    for (const auto& [week, season, value] : {std::tuple{1, 1, 10}, std::tuple{2, 1, 12},
                                              std::tuple{4, 2, 15}, std::tuple{5, 2, 11}})
        add_player_week(*ann, week, season, value);
    const season_weeks second{2, 3, 5};

    // The pointer to a season narrows the line to that season's records; the calls without it plot
    // the whole history.
    const graph_lines value = player_graph_lines({ann}, 10, true, &second);
    ASSERT_EQ(value.lines.size(), 1u);
    // Ann's weeks 4 and 5 stand at 4 - 3 and 5 - 3. Neither first_week_played nor the count of
    // records plays a part here, so the missed week 3 shows as a gap at 0.
    EXPECT_EQ(xs(value.lines[0]), (std::vector<double>{1, 2}));
    // Within one season the label is the week alone, without the "/2" that the full history would
    // add.
    EXPECT_EQ(labels(value.lines[0]), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ys(value.lines[0]), (std::vector<double>{15, 11}));
    EXPECT_EQ(value.title, "Season - value");

    // The change of value at the season's first record is from the record before.
    const graph_lines changed = player_graph_lines({ann}, 9, true, &second);
    // 15 - 12 = 3 uses Ann's last record of season 1, then 11 - 15 = -4. Differences taken only
    // inside the season would begin with 15.
    EXPECT_EQ(ys(changed.lines[0]), (std::vector<double>{3, -4}));

    // A season after all of Ann's records: her line remains but has no points, and so the title is
    // empty.
    const season_weeks none{3, 6, 8};
    const graph_lines empty = player_graph_lines({ann}, 10, true, &none);
    ASSERT_EQ(empty.lines.size(), 1u);
    EXPECT_TRUE(empty.lines[0].points.empty());
    EXPECT_EQ(empty.title, "");
}

TEST(LabelIndex, DividesOnlyByAPositiveDivisor) {
    struct row {
        int random, divisor, index;
    };
    // The index is a remainder: 17 % 5 = 2, and 4 % 100 = 4. A divisor of 0 or less must give 0
    // without dividing, as a remainder by zero is undefined in C++. Divisors that small can arise,
    // since a team line that ends at x = 1 has 1 - 1 = 0.
    for (const row r :
         {row{17, 5, 2}, row{17, 1, 0}, row{17, 0, 0}, row{17, -1, 0}, row{4, 100, 4}}) {
        SCOPED_TRACE(r.divisor);
        EXPECT_EQ(label_index_for(r.random, r.divisor), r.index);
    }
}
