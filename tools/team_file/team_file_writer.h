#pragma once

#include "files/team_file_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes team files as the game does, for the simulator, tests and
// benchmarks; the product itself only reads them.

using team_blocks = std::array<team_block, teams_per_file>;

// The longest texts that fit their fields together with the ending zero byte.
constexpr std::size_t max_player_name_length = slot_at::name_end - slot_at::name - 1;
constexpr std::size_t max_team_name_length = header_at::name_end - header_at::name - 1;
constexpr std::size_t max_coach_length = header_at::coach_end - header_at::coach - 1;
static_assert(max_player_name_length == 47 && max_team_name_length == 14 && max_coach_length == 73);

// The 75,216 bytes of a team file holding these twelve teams, in order. Every
// byte the reader does not look at is zero. Throws std::length_error when a
// text is longer than its field allows (see the limits above).
std::vector<std::uint8_t> write_team_file(const team_blocks& blocks);

// Writes the bytes to path (created or replaced); false when that fails.
bool save_team_file(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool save_team_file(const std::string& path, const team_blocks& blocks);

// Builds one week of a small league for tests. It starts with twelve teams
// named "Team 1" .. "Team 12", coached by "Coach 1" .. "Coach 12", in colour
// codes 0 (primary) and 21 (secondary), and all slots empty.
//
//   team_file_builder week;
//   week.header(0).season_stats.rushing_tiles = 12;
//   week.add_player(0, "Ann", 30).season_stats.goals_scored = 2;
//   league.merge_week(week.blocks().data(), teams_per_file);
class team_file_builder {
public:
    team_file_builder();

    team_header& header(std::size_t team) { return m_blocks.at(team).header; }
    player_slot& slot(std::size_t team, std::size_t slot) {
        return m_blocks.at(team).slots.at(slot);
    }

    // Puts a player in the team's first empty slot and returns that slot.
    // Throws std::length_error when all 35 slots are taken.
    player_slot& add_player(std::size_t team, std::string_view name, std::int16_t value = 0,
                            std::int8_t race = 0);

    // Empties every slot of the team (its header stays).
    void clear_team(std::size_t team);

    const team_blocks& blocks() const noexcept { return m_blocks; }
    team_blocks& blocks() noexcept { return m_blocks; }
    std::vector<std::uint8_t> bytes() const { return write_team_file(m_blocks); }
    bool save(const std::string& path) const { return save_team_file(path, m_blocks); }

private:
    team_blocks m_blocks;
};
