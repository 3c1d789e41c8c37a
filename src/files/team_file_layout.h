#pragma once

#include "model/team_block.h"

#include <array>
#include <cstddef>

// Where a team file keeps what a team block holds: twelve team records, each
// 35 player slots and then the team header. Numbers are little-endian int16;
// texts end with a zero byte within their field.

constexpr std::size_t player_slot_size = 172;
constexpr std::size_t team_header_size = 248;
constexpr std::size_t team_record_size = slots_per_team * player_slot_size + team_header_size;
constexpr std::size_t team_file_size = teams_per_file * team_record_size;
static_assert(team_record_size == 6268 && team_file_size == 75216);

// Offsets within a player slot. The attributes are one byte each.
namespace slot_at {
constexpr std::size_t value = 0, points_to_spend = 2, race = 7;
constexpr std::size_t action_points = 13, reflexes = 14, jump = 15, checking = 16, strength = 17,
                      toughness = 18, hands = 19, dodge = 20;
constexpr std::size_t name = 26, name_end = 74; // the name within bytes 26..73
constexpr std::size_t season = 74, career = 98; // counter blocks
} // namespace slot_at

// Offsets within a team header. The colour codes are one byte each.
namespace header_at {
constexpr std::size_t primary_color = 0, secondary_color = 1;
constexpr std::size_t name = 25, name_end = 40;    // 25..39
constexpr std::size_t coach = 40, coach_end = 114; // 40..113
constexpr std::size_t season = 114, career = 152;  // counter blocks
} // namespace header_at

// Where each counter lies in its block, in the order of the counters'
// fields; the blocks have places the game uses for figures we do not keep.
constexpr std::array<std::size_t, 8> player_counter_offsets = {0, 2, 4, 6, 10, 12, 18, 22};
constexpr std::array<std::size_t, 16> team_counter_offsets = {0,  2,  4,  6,  8,  10, 12, 14,
                                                              18, 20, 22, 24, 26, 32, 34, 36};
static_assert(player_counter_offsets.size() == player_counters::fields.size());
static_assert(team_counter_offsets.size() == team_counters::fields.size());
