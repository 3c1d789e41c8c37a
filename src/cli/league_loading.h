#pragma once

#include "model/grelt_statistics.h"

#include <ostream>
#include <string>

// Reads a league file into a new league. On failure writes one line naming
// the file and the reason to err and returns false.
bool load_league(const std::string& path, grelt_statistics& league, std::ostream& err);

// A path as grelt-stats shows it: control characters escaped (\n, \t, \xHH),
// so a file name cannot move the cursor, clear the screen or forge a line.
std::string shown_path(const std::string& path);

// The line grelt-stats writes when a file fails: "grelt-stats: PATH: REASON".
void report_file_error(std::ostream& err, const std::string& path, const std::string& reason);
