#pragma once

#include "files/team_file_week.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

class grelt_statistics;

// The steps add and sync share to bring a league file some new weeks. Each
// reports a failure as one line to err and returns false.

// Refuses a first argument that is a team file: the arguments were swapped.
// usage is the command's first line ("grelt-stats add LEAGUE.sta TEAMFILE.tms...").
bool league_comes_first(const std::string& league_path, const std::string& usage,
                        std::ostream& err);

// Checks each week against the league as it will be after the weeks before
// it; names the first that is not the next week.
bool weeks_in_order(const week_games& league, const std::vector<team_file_week>& weeks,
                    std::ostream& err);

// Merges the weeks in order into league, telling merged of each.
bool merge_weeks(grelt_statistics& league, const std::vector<team_file_week>& weeks,
                 std::ostream& err,
                 const std::function<void(const team_file_week&)>& merged = {});

// Saves league to path, in one piece.
bool save_league(grelt_statistics& league, const std::string& path, std::ostream& err);
