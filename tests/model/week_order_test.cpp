/*
 * Places a week against a league by comparing career games team by team, matched on exact names.
 * One fixed league meets a table of weeks in compare_week; the second test covers the counting
 * around it, from one team's career counters to a whole league's total.
 */
#include "model/week_order.h"

#include <gtest/gtest.h>

namespace {

TEST(WeekOrder, ATeamFileIsPlacedByTheCareerGamesOfTheTeamsTheLeagueKnows) {
    // A team above its count here has played and one below is behind; unlisted names don't count
    // unless no listed team appears.
    const week_games league = {{"Ants", 10}, {"Bees", 12}, {"Cats", 11}};
    const struct {
        const char* what;
        week_games week;
        // An older week names the first team behind, not the furthest: Bees (9 against 12) before
        // Cats (7 against 11).
        week_comparison expected;
    } cases[] = {
        {"all played", {{"Ants", 11}, {"Bees", 13}, {"Cats", 12}}, {}},
        {"one played, the others rested", {{"Ants", 10}, {"Bees", 13}, {"Cats", 11}}, {}},
        {"a new team beside known ones", {{"Ants", 11}, {"Dogs", 0}}, {}},
        {"the same week again", {{"Ants", 10}, {"Bees", 12}, {"Cats", 11}},
         {week_order::repeat, "", 0, 0, 0, 0}},
        {"only known teams count", {{"Ants", 10}, {"Dogs", 5}}, {week_order::repeat, "", 0, 0, 0, 0}},
        {"the first team behind names it", {{"Ants", 11}, {"Bees", 9}, {"Cats", 7}},
         {week_order::older, "Bees", 9, 12, 0, 0}},
        {"behind beats played", {{"Ants", 30}, {"Cats", 10}}, {week_order::older, "Cats", 10, 11, 0, 0}},
        {"one behind, more played on", {{"Ants", 11}, {"Bees", 1}, {"Cats", 12}},
         {week_order::older, "Bees", 1, 12, 0, 0, true}},
        {"one ahead, more behind", {{"Ants", 30}, {"Bees", 1}, {"Cats", 1}},
         {week_order::older, "Bees", 1, 12, 0, 0}},
        {"no team known", {{"Dogs", 40}, {"Eels", 40}}, {week_order::foreign, "", 0, 0, 0, 0}},
        {"names match byte for byte", {{"ants", 40}}, {week_order::foreign, "", 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const week_comparison got = compare_week(league, c.week);
        EXPECT_EQ(got.order, c.expected.order) << c.what;
        EXPECT_EQ(got.team, c.expected.team) << c.what;
        EXPECT_EQ(got.games_in_week, c.expected.games_in_week) << c.what;
        EXPECT_EQ(got.games_in_league, c.expected.games_in_league) << c.what;
        // Expected set with Bees behind while two teams, Ants and Cats, moved ahead.
        EXPECT_EQ(got.others_played, c.expected.others_played) << c.what;
    }
    // A new league takes any week.
    EXPECT_EQ(compare_week({}, {{"Dogs", 0}}).order, week_order::next);
}

TEST(WeekOrder, ALeagueAfterAWeekHoldsItsGamesAndItsNewTeams) {
    // Ants, absent from the week, keep 10; Bees' 13 replaces 12 instead of adding to it; Dogs go
    // last.
    const week_games after = games_after({{"Ants", 10}, {"Bees", 12}}, {{"Bees", 13}, {"Dogs", 1}});
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].games, 10);
    EXPECT_EQ(after[1].games, 13);
    EXPECT_EQ(after[2].name, "Dogs");
    EXPECT_EQ(total_games(after), 24);

    team_counters career;
    career.wins = 3;
    career.losses = 4;
    career.ties = 5;
    // Must not count as games: 3 + 4 + 5 makes 12.
    career.rushing_attempts = 100;
    EXPECT_EQ(career_games(career), 12);
}

} // namespace
