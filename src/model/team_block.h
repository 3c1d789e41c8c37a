#pragma once

#include "model/counters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One team of a week of the game in memory, as the merge takes it. Texts are
// the game's Windows-1252 bytes.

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

struct team_block {
    std::array<player_slot, slots_per_team> slots;
    team_header header;
};
