/*
 * Merges weeks built in memory into a league and checks what each one does to players, teams,
 * colours, history and the week and season counters. A test fills a team_file_builder, merges it,
 * often changes the same builder and merges again, so that the second week differs from the first
 * just where the test wants it to. Players are looked up by name and team name, the same pair by
 * which the merge itself recognises them. Some tests first put players or counters straight into
 * the league, as a league read from a file would have them, or edit its player list between two
 * merges.
 */
#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"
#include "model/player_color_container.h"
#include "team_file/team_file_writer.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Each test gets a fixture of its own and with it a new league, so the first merge in a test is
// week 0 unless the test sets the counters itself.
class MergeWeek : public ::testing::Test {
protected:
    void merge(const team_file_builder& week) {
        // Takes for granted that the week is accepted. A test that expects a refusal has to call
        // merge_week itself.
        EXPECT_TRUE(league.merge_week(week.blocks().data(), teams_per_file));
    }

    // Every player with this name and team name, in list order.
    std::vector<grelt_player*> players_named(const std::string& name,
                                             const std::string& team = "Team 1") {
        // These are bare pointers to players that the league's list holds, so they are for use
        // while the players stay in that list.
        std::vector<grelt_player*> found;
        for (const grelt_player_ptr& p : league.players)
            if (p->name == name && p->team_name == team)
                found.push_back(p.get());
        return found;
    }
    grelt_player& player(const std::string& name, const std::string& team = "Team 1") {
        auto found = players_named(name, team);
        EXPECT_EQ(found.size(), 1u) << name << " of " << team;
        // With no match at() throws, which ends the test as a failure instead of reading past an
        // empty vector.
        return *found.at(0);
    }
    // The list has no index, so this walks to the place. The first star gives the pointer in the
    // list, the second the team. The index must be below the number of teams, which holds after a
    // merge of a full file.
    grelt_team& team(std::size_t index) { return **std::next(league.teams.begin(), index); }

    static std::vector<std::int32_t> weeks_of(const grelt_player& p) {
        std::vector<std::int32_t> weeks;
        for (const auto& record : p.history)
            weeks.push_back(record->week);
        return weeks;
    }

    grelt_statistics league;
};

TEST_F(MergeWeek, FirstFileStartsTheLeague) {
    team_file_builder week;
    // ann refers to the slot inside the builder, so what is set through it is part of the week
    // when it is merged.
    player_slot& ann = week.add_player(0, "Ann", 30, 3);
    ann.action_points = 1, ann.reflexes = 2, ann.jump = 3, ann.checking = 4;
    ann.strength = 5, ann.toughness = 6, ann.hands = 7, ann.dodge = 8;
    ann.points_to_spend = 9;
    ann.season_stats.goals_scored = 4;
    ann.career_stats.goals_scored = 40;
    week.add_player(0, "Bob", 20);
    week.add_player(5, "Cid", 10);
    week.header(0).primary_color_code = 0;
    week.header(0).secondary_color_code = 21;
    week.header(0).season_stats.wins = 2;
    week.header(0).career_stats.wins = 7;
    merge(week);

    // Weeks count from 0 and seasons from 1.
    EXPECT_EQ(league.league_week, 0);
    EXPECT_EQ(league.season_week, 0);
    EXPECT_EQ(league.season, 1);
    ASSERT_EQ(league.teams.size(), 12u);
    ASSERT_EQ(league.players.size(), 3u);
    ASSERT_EQ(league.colors.size(), 3u);

    const grelt_player& a = player("Ann");
    EXPECT_FALSE(a.dead);
    EXPECT_EQ(a.first_week_played, 0);
    EXPECT_EQ(a.last_week_played, 0);
    EXPECT_EQ(a.first_season_played, 1);
    EXPECT_EQ(a.last_season_played, 1);
    EXPECT_EQ(a.race, 3);
    EXPECT_EQ(a.points_to_spend, 9);
    // The slot stores the attributes in another order than the player.
    EXPECT_EQ((std::array{a.action_points, a.reflexes, a.jump, a.checking, a.strength, a.toughness,
                          a.hands, a.dodge}),
              (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    // With no earlier week to compare with, the best figures are simply those of the first season
    // figures read.
    EXPECT_EQ(a.best_stats, ann.season_stats);
    EXPECT_EQ(a.season_stats, ann.season_stats);
    EXPECT_EQ(a.career_stats, ann.career_stats);
    ASSERT_EQ(a.history.size(), 1u);
    EXPECT_EQ(a.history.front()->week, 0);
    EXPECT_EQ(a.history.front()->season, 1);
    EXPECT_EQ(a.history.front()->value, 30);
    // Ann has the highest value of the three, 30 against 20 and 10. A last position of 0 means
    // that there was no ranking before this one.
    EXPECT_EQ(a.position, 1);
    EXPECT_EQ(a.last_position, 0);
    // Outer disc in the second colour, inner in the first; one container each.
    ASSERT_TRUE(a.color);
    EXPECT_EQ(a.color->outer_color, color_from_code(21));
    EXPECT_EQ(a.color->inner_color, color_from_code(0));
    EXPECT_FALSE(player("Bob").color == a.color);
    EXPECT_TRUE(league.colors.front() == a.color);

    const grelt_team& t = team(0);
    EXPECT_EQ(t.name, "Team 1");
    EXPECT_EQ(t.coach, "Coach 1");
    // The file's header is given no value here; the team's value is the sum of its players, 30 +
    // 20.
    EXPECT_EQ(t.value, 50);
    EXPECT_EQ(t.season_stats.wins, 2);
    EXPECT_EQ(t.best_stats.wins, 2);
    EXPECT_EQ(t.career_stats.wins, 7);
    ASSERT_EQ(t.history.size(), 1u);
    EXPECT_EQ(t.history.front()->value, 50);
    EXPECT_EQ(team(11).value, 0); // a team with no players still comes in
}

// Nothing in the file tells one week from another, so a repeated file counts as a new week. Its
// rushing tiles are equal and not lower, so the season goes on.
TEST_F(MergeWeek, SameFileTwiceAddsAWeekWithTheSameFigures) {
    team_file_builder week;
    week.add_player(0, "Ann", 30).season_stats.rushing_tiles = 12;
    week.header(0).season_stats.rushing_tiles = 12;
    merge(week);
    merge(week);

    EXPECT_EQ(league.league_week, 1);
    EXPECT_EQ(league.season_week, 1);
    EXPECT_EQ(league.season, 1);
    EXPECT_EQ(league.players.size(), 1u);
    const grelt_player& a = player("Ann");
    EXPECT_FALSE(a.dead);
    EXPECT_EQ(a.first_week_played, 0);
    EXPECT_EQ(a.last_week_played, 1);
    ASSERT_EQ(weeks_of(a), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(a.history.back()->season_stats, a.history.front()->season_stats);
    EXPECT_EQ(team(0).history.size(), 2u);
    EXPECT_EQ(team(0).history.back()->value, 30);
    // The position of the week before has moved here, replacing the 0 of a new player.
    EXPECT_EQ(a.last_position, 1);
}

TEST_F(MergeWeek, WeeklyUpdateRefreshesFiguresButNotAttributesOrPicture) {
    team_file_builder week;
    week.add_player(0, "Ann", 30).strength = 5;
    merge(week);
    // A copy taken before the second merge, to compare with afterwards.
    const color_value inner = player("Ann").color->inner_color;

    week.slot(0, 0).strength = 9;
    week.slot(0, 0).value = 45;
    week.slot(0, 0).race = 6;
    week.header(0).primary_color_code = 5;
    week.header(0).coach = "New Coach";
    merge(week);

    const grelt_player& a = player("Ann");
    // Attributes are taken over when the player is first seen, so 5 stays although the slot now
    // says 9; value, race and colour codes follow the file. The colour code becomes 5 while the
    // picture's inner disc keeps the old colour.
    EXPECT_EQ(a.strength, 5);
    EXPECT_EQ(a.value, 45);
    EXPECT_EQ(a.race, 6);
    EXPECT_EQ(a.primary_color_code, 5);
    EXPECT_EQ(a.color->inner_color, inner);
    EXPECT_EQ(team(0).coach, "New Coach");
    EXPECT_EQ(team(0).primary_color_code, 5);
    EXPECT_EQ(team(0).value, 45);
}

// Season rushing tiles of the last three teams in the file in the second
// week; every team holds 10 in the first.
struct season_case {
    const char* what;
    // Entry i is for the team at index 9 + i, so the third one belongs to the last team in the
    // file.
    std::array<std::int16_t, 3> second_week;
    // The last team gets another name in the second week and is thus unknown to the league, with
    // no earlier figure to compare with.
    bool last_team_new_in_second_week;
    bool new_season;
};

// MergeWeek is a plain fixture, so the parameter comes in through a second base class.
class NewSeason : public MergeWeek, public ::testing::WithParamInterface<season_case> {};

TEST_P(NewSeason, IsDecidedByTheLastKnownTeamInFileOrder) {
    const season_case& c = GetParam();
    team_file_builder week;
    for (std::size_t t = 0; t < teams_per_file; ++t)
        week.header(t).season_stats.rushing_tiles = 10;
    // One player in a team that keeps its name in all cases, so that the season written into his
    // records can be followed.
    week.add_player(9, "P");
    merge(week);

    for (std::size_t i = 0; i < 3; ++i)
        week.header(9 + i).season_stats.rushing_tiles = c.second_week[i];
    if (c.last_team_new_in_second_week)
        week.header(11).name = "Newcomers";
    merge(week);

    // A new season starts again at season week 0; otherwise the first season reaches week 1.
    EXPECT_EQ(league.season, c.new_season ? 2 : 1);
    EXPECT_EQ(league.season_week, c.new_season ? 0 : 1);
    // This week's records still carry the season in force when it began.
    EXPECT_EQ(player("P", "Team 10").history.back()->season, 1);
    EXPECT_EQ(player("P", "Team 10").last_season_played, 1);

    // The same figures once more: nothing falls, so the counters just go on by one, and the new
    // record carries the season that the merge before decided on.
    merge(week);
    EXPECT_EQ(league.season_week, c.new_season ? 1 : 2);
    EXPECT_EQ(player("P", "Team 10").history.back()->season, league.season);
}

// With 2, 2, 10 two teams fall from 10, but the last one does not, so the season goes on. With 10,
// 4, 0 and a new last team the 0 is passed over, and the team before it, down from 10 to 4, starts
// a new season.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewSeason,
    ::testing::Values(season_case{"all fall", {2, 2, 2}, false, true},
                      season_case{"only the last falls", {10, 10, 3}, false, true},
                      season_case{"earlier fall, last does not", {2, 2, 10}, false, false},
                      season_case{"last is equal", {10, 10, 10}, false, false},
                      season_case{"last rises", {2, 2, 11}, false, false},
                      season_case{"last is new, the one before fell", {10, 4, 0}, true, true},
                      season_case{"last is new, none known fell", {10, 10, 0}, true, false}),
    [](const auto& info) {
        // Test names may not hold spaces or commas, so "last is equal" becomes "last_is_equal".
        // The cast is needed because isalnum is undefined for negative char values.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(MergeWeek, MissingPlayersDieAndStayDead) {
    team_file_builder week;
    week.add_player(0, "Ann");
    week.add_player(0, "Bob");
    merge(week);
    // Empties the whole team, so Bob has to be put in again to stay alive.
    week.clear_team(0);
    week.add_player(0, "Bob");
    merge(week);
    EXPECT_TRUE(player("Ann").dead);
    EXPECT_FALSE(player("Bob").dead);

    week.add_player(0, "Ann");
    merge(week);
    // Ann's return in week 2 still adds a record and moves her last week on, but does not bring
    // her back to life. Week 1, in which she was missing, leaves a gap in her history.
    const grelt_player& a = player("Ann");
    EXPECT_TRUE(a.dead);
    EXPECT_EQ(a.last_week_played, 2);
    EXPECT_EQ(weeks_of(a), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(league.players.size(), 2u);
}

TEST_F(MergeWeek, PlayerOnAnotherTeamIsANewPlayer) {
    team_file_builder week;
    week.add_player(0, "Ann", 30);
    merge(week);
    week.clear_team(0);
    week.add_player(1, "Ann", 35);
    merge(week);

    // A player is known by name and team together. The move therefore looks like a death in Team 1
    // and a newcomer in Team 2, who starts in week 1 with a history and colours of her own.
    ASSERT_EQ(league.players.size(), 2u);
    EXPECT_TRUE(player("Ann", "Team 1").dead);
    const grelt_player& moved = player("Ann", "Team 2");
    EXPECT_FALSE(moved.dead);
    EXPECT_EQ(moved.first_week_played, 1);
    EXPECT_EQ(moved.history.size(), 1u);
    EXPECT_EQ(league.colors.size(), 2u);
}

TEST_F(MergeWeek, TwoSlotsWithOneNameUpdateOnePlayer) {
    team_file_builder week;
    week.add_player(0, "Ann", 30).season_stats.kills_for = 1;
    week.add_player(0, "Ann", 40).season_stats.kills_for = 2;
    merge(week);

    // The first slot creates the player and the second updates her, so one week leaves two records
    // and the later slot's figures stand. The team's value still adds up both slots, 30 + 40.
    ASSERT_EQ(league.players.size(), 1u);
    const grelt_player& a = player("Ann");
    EXPECT_EQ(a.history.size(), 2u);
    EXPECT_EQ(a.value, 40);
    EXPECT_EQ(a.season_stats.kills_for, 2);
    EXPECT_EQ(a.best_stats.kills_for, 2);
    EXPECT_EQ(team(0).value, 70);
    EXPECT_EQ(league.colors.size(), 1u);
}

TEST_F(MergeWeek, OfTwoKnownPlayersWithTheSameNamesTheEarlierIsUpdated) {
    // A read league file may hold such a pair.
    league.league_week = league.season_week = 4;
    for (int i = 0; i < 2; ++i) {
        grelt_player_ptr p = new grelt_player;
        p->name = "Ann";
        p->team_name = "Team 1";
        p->last_week_played = 4;
        league.players.push_back(p);
    }
    team_file_builder week;
    week.add_player(0, "Ann", 30);
    merge(week);
    const auto both = players_named("Ann");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->history.size(), 1u);
    EXPECT_EQ(both[0]->value, 30);
    // The second of the pair gets no record and counts as missing from the week, so he dies
    // although the file holds his name.
    EXPECT_TRUE(both[1]->history.empty());
    EXPECT_TRUE(both[1]->dead);
}

// The first merge into a league read from a file looks up only the players
// its week names; the merges after it must still find every other one.
TEST_F(MergeWeek, AKnownPlayerIsFoundByAWeekAfterOneThatDidNotNameHim) {
    league.league_week = league.season_week = 4;
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        grelt_player_ptr p = new grelt_player;
        p->name = name;
        p->team_name = "Team 1";
        p->last_week_played = 4;
        league.players.push_back(p);
    }
    // Each week names one player and leaves out the other two. A player who is not found again
    // would be added a second time, which the size check below would show, and his old entry would
    // stay without a record.
    for (const char* name : {"Ann", "Bob", "Cy"}) {
        team_file_builder week;
        week.add_player(0, name, 30);
        merge(week);
    }
    ASSERT_EQ(league.players.size(), 3u);
    for (const char* name : {"Ann", "Bob", "Cy"})
        EXPECT_EQ(player(name).history.size(), 1u) << name;
}

TEST_F(MergeWeek, SameNameInTwoTeamsIsTwoPlayers) {
    team_file_builder week;
    week.add_player(0, "Ann");
    week.add_player(1, "Ann");
    merge(week);
    EXPECT_EQ(league.players.size(), 2u);
}

TEST_F(MergeWeek, NamesMatchByteForByte) {
    team_file_builder week;
    // Four names that would shrink to two if case were ignored, be it in plain letters or in
    // accented ones.
    week.add_player(0, "ann");
    week.add_player(0, "Ann");
    week.add_player(0, "\xC9mile"); // Windows-1252 É
    week.add_player(0, "\xE9mile"); // é
    merge(week);
    EXPECT_EQ(league.players.size(), 4u);
}

TEST_F(MergeWeek, RanksByValueWithTiesInListOrder) {
    team_file_builder week;
    week.add_player(0, "A", 30);
    week.add_player(0, "B", 50);
    week.add_player(0, "C", 50);
    merge(week);
    // B and C both have 50. The one later in the list is placed ahead, so C is first, B second and
    // A third.
    EXPECT_EQ(player("A").position, 3);
    EXPECT_EQ(player("B").position, 2);
    EXPECT_EQ(player("C").position, 1);

    // A rises from 30 to 60 and passes both, while C stays ahead of B. Read as unsigned 16 bits,
    // -1 would be 65,535 and put D first.
    week.slot(0, 0).value = 60;
    week.add_player(0, "D", -1); // signed: below every other value
    merge(week);
    EXPECT_EQ(player("A").position, 1);
    EXPECT_EQ(player("A").last_position, 3);
    EXPECT_EQ(player("B").position, 3);
    EXPECT_EQ(player("B").last_position, 2);
    EXPECT_EQ(player("C").position, 2);
    EXPECT_EQ(player("D").position, 4);
    EXPECT_EQ(player("D").last_position, 0);
}

// B is gone from the second week but keeps the value he was last seen with, so his 99 still stands
// above A's 10.
TEST_F(MergeWeek, DeadPlayersAreRankedToo) {
    team_file_builder week;
    week.add_player(0, "A", 10);
    week.add_player(0, "B", 99);
    merge(week);
    week.clear_team(0);
    week.add_player(0, "A", 10);
    merge(week);
    EXPECT_TRUE(player("B").dead);
    EXPECT_EQ(player("B").position, 1);
    EXPECT_EQ(player("A").position, 2);
}

TEST_F(MergeWeek, BestRisesOnlyOnAStrictlyHigherSignedFigure) {
    team_file_builder week;
    player_slot& ann = week.add_player(0, "Ann");
    // The first week sets the best figures even when they are below zero, so the best starts at -5
    // here and not at 0.
    ann.season_stats.rushing_tiles = -5;
    ann.season_stats.sacks_for = 300;
    week.header(0).season_stats.rushing_tiles = 100;
    week.header(0).season_stats.ties = -2;
    merge(week);

    // ann still refers to the builder's slot, so these changes go into the second week. As
    // unsigned 16 bits, -300 would be 65,236 and wrongly beat 300.
    ann.season_stats.rushing_tiles = -3;           // higher, though negative
    ann.season_stats.sacks_for = -300;             // would win an unsigned comparison
    week.header(0).season_stats.rushing_tiles = 5; // fallen back, below the best
    week.header(0).season_stats.ties = 1;
    merge(week);

    const grelt_player& a = player("Ann");
    EXPECT_EQ(a.best_stats.rushing_tiles, -3);
    EXPECT_EQ(a.best_stats.sacks_for, 300);
    EXPECT_EQ(a.season_stats.sacks_for, -300);
    EXPECT_EQ(team(0).best_stats.rushing_tiles, 100);
    EXPECT_EQ(team(0).best_stats.ties, 1);
}

TEST_F(MergeWeek, TeamValueIsASignedSumBeyondSixteenBits) {
    team_file_builder week;
    for (int i = 0; i < 35; ++i)
        week.add_player(0, "P" + std::to_string(i), 32767);
    week.add_player(1, "Neg", -100);
    merge(week);
    // The sum is 1,146,845, far beyond the 32,767 that one value in the file can reach, so adding
    // up in 16 bits would wrap around.
    EXPECT_EQ(team(0).value, 35 * 32767);
    EXPECT_EQ(team(1).value, -100);
}

// A damaged league file can set any counter to any number; at the largest an
// int32 holds, the week is refused (counting on would overflow), one below it
// still counts.
class CounterAtItsLargest : public MergeWeek,
                            public ::testing::WithParamInterface<std::int32_t grelt_statistics::*> {
};

TEST_P(CounterAtItsLargest, RefusesTheWeekAndChangesNothing) {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    // A pointer to a member lets one test body serve all three counters; league.*counter is the
    // one under test.
    std::int32_t grelt_statistics::*counter = GetParam();
    team_file_builder week;
    week.add_player(0, "Ann", 30);

    league.*counter = largest;
    const week_merge refused = league.merge_week(week.blocks().data(), teams_per_file);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.refusal.empty());
    EXPECT_EQ(league.*counter, largest);
    // The refusal comes before any change, so there is no half-merged week: neither players nor
    // teams have come in.
    EXPECT_TRUE(league.players.empty());
    EXPECT_TRUE(league.teams.empty());

    // The same league is used again, which works because the refusal left it empty. From one below
    // the largest the counter can still go up once.
    league.*counter = largest - 1;
    EXPECT_EQ(league.merge_week(week.blocks().data(), teams_per_file).refusal, "");
    EXPECT_EQ(league.players.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Counters, CounterAtItsLargest,
                         ::testing::Values(&grelt_statistics::league_week,
                                           &grelt_statistics::season_week,
                                           &grelt_statistics::season));

// The two merges bring the league to week 1, a value that differs from the starting one, so a
// clear that also reset the counters would be noticed.
TEST_F(MergeWeek, ClearEmptiesTheListsButKeepsTheCounters) {
    team_file_builder week;
    week.add_player(0, "Ann");
    merge(week);
    merge(week);
    league.clear();
    EXPECT_TRUE(league.players.empty());
    EXPECT_TRUE(league.teams.empty());
    EXPECT_TRUE(league.colors.empty());
    EXPECT_EQ(league.league_week, 1);
    EXPECT_EQ(league.season_week, 1);
    EXPECT_EQ(league.season, 1);
}

TEST_F(MergeWeek, RemovePlayerRemovesOnlyThatVeryPlayer) {
    team_file_builder week;
    week.add_player(0, "Ann");
    week.add_player(0, "Bob");
    merge(week);
    // A copy with the same name, team and figures, but another object. A removal that compared
    // contents could not tell the two apart.
    grelt_player_ptr twin = new grelt_player(*league.players.front()); // equal contents
    league.players.push_back(twin);

    // This pointer keeps the player reachable after his removal, so that his history can be read
    // below.
    grelt_player_ptr ann = league.players.front();
    league.remove_player(ann);
    ASSERT_EQ(league.players.size(), 2u);
    EXPECT_EQ(league.players.front()->name, "Bob");
    EXPECT_TRUE(league.players.back() == twin);

    // Later merges update the player left in the list, not the removed one.
    merge(week);
    // The removed player stays at the one record he had. The twin was copied with one record and
    // gets the second from this merge.
    EXPECT_EQ(ann->history.size(), 1u);
    EXPECT_EQ(twin->history.size(), 2u);
}

// The list is public: an edit that skips players_changed() and keeps the
// list's size must still be merged against the list as it is.
TEST_F(MergeWeek, AnEditOfTheListThatKeepsItsSizeIsSeenByTheNextMerge) {
    team_file_builder week;
    week.add_player(0, "Ann", 10);
    week.add_player(0, "Bob", 20);
    merge(week);
    // Bob replaced by a copy of himself, another object in his place.
    grelt_player_ptr copy = new grelt_player(player("Bob"));
    // With the history emptied, a record found at the end must come from the next merge.
    copy->history.clear();
    // One out and one in: the list holds two players before and after, so its size gives no hint
    // that the second is now another object.
    league.players.pop_back();
    league.players.push_back(copy);
    merge(week);
    ASSERT_EQ(league.players.size(), 2u);
    EXPECT_EQ(league.players.back().get(), copy.get());
    EXPECT_FALSE(copy->dead);
    // The copy, and not the object it replaced, has received week 1. Had the merge gone to the old
    // Bob, this would still be 0.
    EXPECT_EQ(copy->last_week_played, 1);
    EXPECT_EQ(copy->history.size(), 1u);
}

} // namespace
