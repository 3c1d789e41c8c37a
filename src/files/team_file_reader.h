#pragma once

#include "files/file_result.h"
#include "files/team_file_layout.h"

#include <cstdint>
#include <span>
#include <string>

class grelt_statistics;

// Parses the twelve teams of a team file held in memory; bytes after the
// first 75,216 are ignored. The blocks are filled only when the whole file is
// sound.
file_result parse_team_file(std::span<const std::uint8_t> bytes,
                            std::span<team_block, teams_per_file> blocks);

// Reads and parses a team file; the file is opened read only. A file that is
// refused for its contents and is not named as a team file (*.tms) is called
// what it is: "is not a team file: " and the reason.
file_result load_team_file(const std::string& path, std::span<team_block, teams_per_file> blocks);

// True for a file name ending in ".tms", in any case.
bool has_team_file_suffix(const std::string& path);

// True when the file was read into the twelve blocks; a file that is short or
// damaged is refused like one that cannot be opened.
bool read_team_file(const std::string& path, team_block blocks[teams_per_file]);

// Reads a team file and merges it into league as one new week. Fails, with
// the league untouched, when the file cannot be read or is not a whole team
// file (see check_written_whole), or when the merge refuses.
file_result add_team_file(grelt_statistics& league, const std::string& path);
