// A league keeps what it knows of its players from one merge to the next.
// Whatever it keeps must change nothing: merging on must give the very
// league that merging into a copy read back from the file gives.
#include "files/league_file.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "simulator/league_simulator.h"
#include "league_fixtures.h"

#include <gtest/gtest.h>

namespace {

grelt_statistics_ptr read_back(const grelt_statistics& league) {
    grelt_statistics_ptr copy = new grelt_statistics;
    const file_result read = parse_league(bytes_of(league), *copy);
    EXPECT_TRUE(read) << read.reason;
    return copy;
}

TEST(MergeContinuity, MergingOnEqualsMergingIntoALeagueReadBack) {
    // Many deaths and moves, two season changes, and now and then a player
    // deleted from both leagues between weeks.
    league_simulator simulator(11, 20, 60);
    grelt_statistics_ptr merged_on = new grelt_statistics;
    grelt_statistics_ptr reread = new grelt_statistics;
    for (int week = 0; week < 50; ++week) {
        const team_blocks blocks = simulator.next_week();
        ASSERT_TRUE(merged_on->merge_week(blocks.data(), blocks.size()));
        reread = read_back(*reread);
        ASSERT_TRUE(reread->merge_week(blocks.data(), blocks.size()));
        if (week % 7 == 3) {
            // The same player in both: the one at the same place in the list.
            const auto at = static_cast<std::ptrdiff_t>(merged_on->players.size() / 2);
            merged_on->remove_player(*std::next(merged_on->players.begin(), at));
            reread->remove_player(*std::next(reread->players.begin(), at));
        }
        ASSERT_EQ(bytes_of(*merged_on), bytes_of(*reread)) << "after week " << week;
    }
    EXPECT_GT(merged_on->players.size(), 500u);
}

TEST(MergeContinuity, PlayersAppendedByHandBetweenMergesAreFound) {
    league_simulator simulator(3, 20);
    grelt_statistics_ptr league = new grelt_statistics;
    team_blocks blocks = simulator.next_week();
    league->merge_week(blocks.data(), blocks.size());

    // A player the file names, put in front of the list: the earlier wins.
    const player_slot& slot = blocks[0].slots[0];
    ASSERT_FALSE(slot.name.empty());
    grelt_player_ptr early = new grelt_player;
    early->name = slot.name;
    early->team_name = blocks[0].header.name;
    league->players.push_front(early);
    league->players_changed();
    league->merge_week(blocks.data(), blocks.size());
    EXPECT_EQ(early->history.size(), 1u);

    // Appended without a word: the list's new size gives it away, and the
    // earlier player of the same names still wins.
    grelt_player_ptr late = new grelt_player(*early);
    late->history.clear();
    league->players.push_back(late);
    league->merge_week(blocks.data(), blocks.size());
    EXPECT_EQ(early->history.size(), 2u);
    EXPECT_TRUE(late->history.empty());
}

} // namespace
