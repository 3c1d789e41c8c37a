/*
 * Merges small leagues week by week through the team file builder, then checks how league_seasons
 * splits their weeks. Each expected entry holds a season number counted from 1, then its first and
 * last week counted from 0. The split must also agree with the season number the league itself
 * keeps.
 */
#include "views/league_seasons.h"

#include "model/grelt_statistics.h"
#include "team_file/team_file_writer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Merges one week per entry: the twelve teams' season rushing tiles; a
// figure below the week before starts a new season.
grelt_statistics_ptr league_of(const std::vector<int>& season_tiles) {
    grelt_statistics_ptr league = new grelt_statistics;
    for (int tiles : season_tiles) {
        team_file_builder week;
        for (std::size_t team = 0; team < teams_per_file; ++team) {
            week.header(team).season_stats.rushing_tiles = static_cast<std::int16_t>(tiles);
            week.add_player(team, "Player", 10);
        }
        // EXPECT, since ASSERT returns without a value and cannot stand in a function that returns
        // the league.
        EXPECT_TRUE(league->merge_week(week.blocks().data(), teams_per_file));
    }
    return league;
}

} // namespace

TEST(LeagueSeasons, ASeasonStartsWithTheWeekWhoseFiguresFellBack) {
    // In {5, 9, 12, 2, 6} only 2 is below the figure before it, so week 3 opens season 2; the
    // repeated 9 in {5, 9, 9, 12} opens none.
    const struct {
        const char* name;
        std::vector<int> tiles;
        std::vector<season_weeks> expected;
    } cases[] = {
        {"no weeks", {}, {}},
        {"one week", {5}, {{1, 0, 0}}},
        {"one season", {5, 9, 9, 12}, {{1, 0, 3}}},
        {"second season from week 3", {5, 9, 12, 2, 6}, {{1, 0, 2}, {2, 3, 4}}},
        {"the last week starts a season", {5, 9, 1}, {{1, 0, 1}, {2, 2, 2}}},
        {"three seasons", {5, 1, 7, 3, 8, 9}, {{1, 0, 0}, {2, 1, 2}, {3, 3, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const grelt_statistics_ptr league = league_of(c.tiles);
        EXPECT_EQ(league_seasons(*league), c.expected);
        if (!c.expected.empty()) {
            EXPECT_EQ(league_seasons(*league).back().season, league->season)
                << "the last season is the one the window's title names";
        }
    }
}
