// A team file with every byte of its size that the game did not write whole
// is no week: refused as damaged with the reason, by the reader of weeks and
// by the add of one file alike; the weeks the game writes all pass.
#include "files/team_file_damage.h"
#include "files/team_file_reader.h"
#include "files/team_file_week.h"
#include "model/grelt_statistics.h"
#include "simulator/league_simulator.h"
#include "support/temp_folder.h"
#include "team_file/team_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

team_file_builder two_players() {
    team_file_builder week;
    week.add_player(0, "Ann", 30);
    week.add_player(6, "Bo", 40);
    return week;
}

TEST(TeamFileDamage, AFileTheGameDidNotWriteWholeIsRefusedWithItsReason) {
    const struct {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* reason;
    } cases[] = {
        // Some copy tools set the size first and fill the file afterwards.
        {"second half still zeros",
         [](std::vector<std::uint8_t>& bytes) {
             std::fill(bytes.begin() + team_file_size / 2, bytes.end(), 0);
         },
         "is damaged (team 7 has no name)"},
        {"the last team's name not yet written",
         [](std::vector<std::uint8_t>& bytes) {
             std::fill(bytes.end() - 248, bytes.end(), 0);
         },
         "is damaged (team 12 has no name)"},
        {"a team of players without a name",
         [](std::vector<std::uint8_t>& bytes) {
             team_file_builder week = two_players();
             week.header(6).name.clear();
             bytes = week.bytes();
         },
         "is damaged (team 7 has 1 player but no name)"},
        {"games below zero",
         [](std::vector<std::uint8_t>& bytes) {
             team_file_builder week = two_players();
             week.header(2).career_stats.losses = -3;
             bytes = week.bytes();
         },
         "is damaged (team 3 has -3 career losses)"},
        {"season games below zero",
         [](std::vector<std::uint8_t>& bytes) {
             team_file_builder week = two_players();
             week.header(0).season_stats.ties = -1;
             bytes = week.bytes();
         },
         "is damaged (team 1 has -1 season ties)"},
    };
    temp_folder folder;
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes = two_players().bytes();
        c.damage(bytes);
        ASSERT_EQ(bytes.size(), team_file_size) << c.what;
        const std::string path = folder.file("week.tms");
        write_contents(path, bytes);

        team_file_week week;
        const file_result read = load_team_week(path, week);
        EXPECT_EQ(read.problem, file_problem::damaged) << c.what;
        EXPECT_EQ(read.reason, c.reason) << c.what;
        EXPECT_FALSE(week.blocks) << c.what;
        EXPECT_FALSE(is_team_file(path)) << c.what;

        grelt_statistics league;
        EXPECT_EQ(add_team_file(league, path).reason, c.reason) << c.what;
        EXPECT_EQ(league.league_week, -1) << c.what;
        EXPECT_TRUE(league.players.empty()) << c.what;
    }
}

TEST(TeamFileDamage, EveryWeekTheGameWritesPasses) {
    // Seasons of two weeks, so season totals fall back often; a bloody
    // league, so players come and go.
    league_simulator game(11, 2, 60);
    auto blocks = std::make_unique<team_blocks>();
    for (int week = 0; week < 120; ++week) {
        *blocks = game.next_week();
        const file_result checked = check_written_whole(*blocks);
        ASSERT_TRUE(checked) << "week " << week << ": " << checked.reason;
    }
}

} // namespace
