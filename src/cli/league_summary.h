#pragma once

#include "model/grelt_statistics.h"

#include <cstddef>
#include <string>

std::size_t dead_player_count(const grelt_statistics& league);

// One line: "season 2 week 3, 402 players (17 dead), 12 teams".
std::string league_summary(const grelt_statistics& league);
