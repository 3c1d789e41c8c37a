/*
 * Checks the properties that other tests can rely on in simulated weeks: the same seed repeats,
 * season totals restart while careers grow, players die, move and join, and texts stay within
 * their limits. Each test makes its weeks with a fixed seed and compares neighbouring weeks or
 * scans them all. Two tests also merge the weeks in order into a grelt_statistics, to see that the
 * league's own bookkeeping agrees with what the raw weeks show.
 */
#include "simulator/league_simulator.h"

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// Each living player's team in one week, by name (names are unique).
std::map<std::string, std::string> rosters(const team_blocks& week) {
    // Unnamed slots are skipped, since they would all share the empty key. The name alone is the
    // key, so a name found on two teams would keep only the later one.
    std::map<std::string, std::string> team_of;
    for (const team_block& block : week)
        for (const player_slot& slot : block.slots)
            if (!slot.name.empty())
                team_of[slot.name] = block.header.name;
    return team_of;
}

TEST(LeagueSimulator, TheSameSeedWritesTheSameFiles) {
    const auto a = simulate_weeks(7, 20);
    const auto b = simulate_weeks(7, 20);
    const auto c = simulate_weeks(8, 20);
    ASSERT_EQ(a.size(), 20U);
    for (std::size_t week = 0; week < a.size(); ++week)
        EXPECT_EQ(write_team_file(a[week]), write_team_file(b[week])) << week;
    // The last week is compared, where the two seeds have had 20 weeks to drift apart.
    EXPECT_NE(write_team_file(a[19]), write_team_file(c[19]));
}

TEST(LeagueSimulator, SeasonTotalsFallBackAtEachNewSeasonAndCareersKeepGrowing) {
    constexpr int season_length = 4;
    const auto weeks = simulate_weeks(3, 13, season_length);
    for (std::size_t week = 1; week < weeks.size(); ++week) {
        // With a season length of 4 and 13 weeks, indices 4, 8 and 12 start a season, so the run
        // ends exactly on a season's first week.
        const bool new_season = week % season_length == 0;
        for (std::size_t t = 0; t < teams_per_file; ++t) {
            const team_header& now = weeks[week][t].header;
            const team_header& before = weeks[week - 1][t].header;
            if (new_season)
                EXPECT_LT(now.season_stats.rushing_tiles, before.season_stats.rushing_tiles);
            else
                EXPECT_GE(now.season_stats.rushing_tiles, before.season_stats.rushing_tiles);
            // Each field is a pointer to member, so one loop covers every counter listed in
            // fields, across season starts as well.
            for (auto field : team_counters::fields)
                EXPECT_GE(now.career_stats.*field, before.career_stats.*field);
        }
    }

    grelt_statistics league;
    for (const team_blocks& week : weeks)
        league.merge_week(week.data(), week.size());
    EXPECT_EQ(league.season, 4); // new seasons at weeks 4, 8 and 12
    EXPECT_EQ(league.season_week, 0);
    // Thirteen merged weeks give 12, because the first one counts as week 0.
    EXPECT_EQ(league.league_week, 12);
}

TEST(LeagueSimulator, PlayersDieGetReplacedAndMoveBetweenTeams) {
    const auto weeks = simulate_weeks(5, 30);
    // Names that have dropped out of the rosters in any week so far. It is kept across the whole
    // loop, so a return many weeks later is noticed too.
    std::set<std::string> gone;
    int deaths = 0, moves = 0, newcomers = 0, raises = 0;
    for (std::size_t week = 1; week < weeks.size(); ++week) {
        const auto before = rosters(weeks[week - 1]);
        const auto now = rosters(weeks[week]);
        for (const auto& [name, team] : before) {
            const auto found = now.find(name);
            if (found == now.end()) {
                ++deaths;
                gone.insert(name);
            } else if (found->second != team) {
                ++moves;
            }
        }
        for (const auto& [name, team] : now) {
            EXPECT_EQ(gone.count(name), 0U) << name << " came back from the dead";
            // The comparison adds 1 for a name that was absent the week before, and 0 otherwise.
            newcomers += before.count(name) == 0;
        }
        for (std::size_t t = 0; t < teams_per_file; ++t)
            for (const player_slot& slot : weeks[week][t].slots)
                for (const player_slot& old : weeks[week - 1][t].slots)
                    if (!slot.name.empty() && slot.name == old.name) {
                        // Slots are matched by name within the same team, not by position, so a
                        // player who changed slot is still compared and one who changed team is
                        // not. A value may stay or rise from week to week, but not fall.
                        EXPECT_GE(slot.value, old.value) << slot.name;
                        raises += slot.value > old.value;
                    }
    }
    // These lower bounds keep the test from passing on a league where nothing happens: without
    // deaths, for instance, the check for returning names would have nothing to look at.
    EXPECT_GT(deaths, 10);
    EXPECT_GT(moves, 3);
    EXPECT_GT(newcomers, 10);
    EXPECT_GT(raises, 1000);

    // Each move leaves a dead record behind in the league.
    grelt_statistics league;
    for (const team_blocks& week : weeks)
        league.merge_week(week.data(), week.size());
    int dead = 0;
    for (const grelt_player_ptr& player : league.players)
        dead += player->dead;
    // A move closes the record under the old team, so it counts like a death here: 12 deaths and 5
    // moves would give 17 dead records.
    EXPECT_EQ(dead, deaths + moves);
}

TEST(LeagueSimulator, TextsKeepToTheLimitsAndUseTheWholeCodePage) {
    const auto weeks = simulate_weeks(9, 10);
    // The limits are checked on every block and slot, while these flags only need one hit anywhere
    // in the ten weeks. Together they show that the extremes are reached and not merely never
    // exceeded.
    bool short_name = false, longest_name = false, longest_coach = false, high_byte = false,
         empty_slot = false, plain_code = false;
    for (const team_blocks& week : weeks) {
        for (const team_block& block : week) {
            EXPECT_LE(block.header.name.size(), max_team_name_length);
            EXPECT_LE(block.header.coach.size(), max_coach_length);
            longest_coach = longest_coach || block.header.coach.size() == max_coach_length;
            const std::int8_t code = block.header.secondary_color_code;
            plain_code = plain_code || color_from_code(code) == static_cast<color_value>(code);
            for (const player_slot& slot : block.slots) {
                empty_slot = empty_slot || slot.name.empty();
                EXPECT_LE(slot.name.size(), max_player_name_length);
                EXPECT_GE(slot.race, 0);
                EXPECT_LE(slot.race, 7);
                short_name = short_name || slot.name.size() == 8;
                longest_name = longest_name || slot.name.size() == max_player_name_length;
                // Without the cast a byte such as 0xE9 would be -23 where char is signed, and
                // would never compare greater than 0x7F.
                for (char c : slot.name)
                    high_byte = high_byte || static_cast<unsigned char>(c) > 0x7F;
            }
        }
    }
    EXPECT_TRUE(short_name);
    EXPECT_TRUE(longest_name);
    EXPECT_TRUE(longest_coach);
    EXPECT_TRUE(high_byte);
    EXPECT_TRUE(empty_slot);
    EXPECT_TRUE(plain_code); // a colour code without a colour of its own
}

} // namespace
