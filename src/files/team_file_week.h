#pragma once

#include "files/file_result.h"
#include "files/team_file_layout.h"
#include "model/week_order.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class grelt_statistics;

// One team file read and parsed, before it is merged: its twelve teams and
// the career games that place it among the league's weeks.
struct team_file_week {
    std::string path;
    // On the heap: twelve blocks are too large for a window handler's stack.
    std::unique_ptr<std::array<team_block, teams_per_file>> blocks;
    week_games games;
};

// Reads and parses a team file (see load_team_file) and refuses one the game
// did not write whole (see check_written_whole).
file_result load_team_week(const std::string& path, team_file_week& week);

// True when path names a team file: one that the game could have written.
bool is_team_file(const std::string& path);

// Each week compared with the league (standing at league) as it will be
// after the weeks before it are added.
std::vector<week_comparison> compare_weeks(const week_games& league,
                                           const std::vector<team_file_week>& weeks);

// Merges a week read by load_team_week into league; on failure the league is
// untouched.
file_result merge_team_week(grelt_statistics& league, const team_file_week& week);
