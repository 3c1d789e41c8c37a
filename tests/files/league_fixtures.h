#pragma once

#include "files/league_file.h"
#include "model/grelt_statistics.h"
#include "team_file/team_file_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A league of one week with one player of the first team.
inline grelt_statistics_ptr league_of(const char* player) {
    team_file_builder week;
    week.add_player(0, player, 30);
    grelt_statistics_ptr league = new grelt_statistics;
    league->merge_week(week.blocks().data(), teams_per_file);
    return league;
}

// The league file's bytes of league; a failure to make them fails the test.
inline std::vector<std::uint8_t> bytes_of(const grelt_statistics& league) {
    std::vector<std::uint8_t> bytes;
    const file_result written = serialize_league(league, bytes);
    EXPECT_TRUE(written) << written.reason;
    return bytes;
}
