#pragma once

#include "files/team_file_week.h"

#include <ostream>
#include <string>
#include <vector>

// The checks add and sync make before they bring a league file new weeks.
// Each reports a failure as one line to err and returns false.

// Refuses a first argument that is a team file: the arguments were swapped.
// usage is the command's first line ("grelt-stats add LEAGUE.sta TEAMFILE.tms...").
bool league_comes_first(const std::string& league_path, const std::string& usage,
                        std::ostream& err);

// Checks each week against the league as it will be after the weeks before
// it; names the first that is not the next week.
bool weeks_in_order(const week_games& league, const std::vector<team_file_week>& weeks,
                    std::ostream& err);
