#pragma once

#include "files/shown_path.h"
#include "model/grelt_statistics.h"

#include <ostream>
#include <string>

// Reads a league file into a new league. On failure writes one line naming
// the file and the reason to err and returns false.
bool load_league(const std::string& path, grelt_statistics& league, std::ostream& err);

// The line grelt-stats writes when a file fails: "grelt-stats: PATH: REASON".
void report_file_error(std::ostream& err, const std::string& path, const std::string& reason);
