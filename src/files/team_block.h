/*
 * Holds one team as plain data: 35 player slots and a header, with season and career counters in
 * both. An unused place stays in the array as a slot with an empty name, so slot numbers do not
 * shift.
 */
#pragma once

#include "model/counters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One team of a team file in memory. Texts are the file's Windows-1252 bytes.

struct player_slot {
    std::int16_t value = 0;
    std::int16_t points_to_spend = 0;
    std::int8_t race = 0;
    std::uint8_t action_points = 0;
    std::uint8_t reflexes = 0;
    std::uint8_t jump = 0;
    std::uint8_t checking = 0;
    std::uint8_t strength = 0;
    std::uint8_t toughness = 0;
    std::uint8_t hands = 0;
    std::uint8_t dodge = 0;
    std::string name; // empty: an empty slot
    player_counters season_stats;
    player_counters career_stats;
};

struct team_header {
    std::int8_t primary_color_code = 0;
    std::int8_t secondary_color_code = 0;
    std::string name;
    std::string coach;
    team_counters season_stats;
    team_counters career_stats;
};

constexpr std::size_t teams_per_file = 12;
constexpr std::size_t slots_per_team = 35;
// Sizes of the records in the file, not of these structs, whose strings and padding make sizeof
// differ.
constexpr std::size_t player_slot_size = 172;
constexpr std::size_t team_header_size = 248;
constexpr std::size_t team_record_size = slots_per_team * player_slot_size + team_header_size;
constexpr std::size_t team_file_size = teams_per_file * team_record_size;
// 35 slots of 172 bytes are 6,020, with the header's 248 they make 6,268, and twelve such records
// 75,216.
static_assert(team_record_size == 6268 && team_file_size == 75216);

struct team_block {
    std::array<player_slot, slots_per_team> slots;
    team_header header;
};
