#pragma once

#include "model/team_block.h"

#include <cstddef>

// Where a team file keeps what a team block holds: twelve team records, each
// 35 player slots and then the team header.

constexpr std::size_t player_slot_size = 172;
constexpr std::size_t team_header_size = 248;
constexpr std::size_t team_record_size = slots_per_team * player_slot_size + team_header_size;
constexpr std::size_t team_file_size = teams_per_file * team_record_size;
static_assert(team_record_size == 6268 && team_file_size == 75216);
