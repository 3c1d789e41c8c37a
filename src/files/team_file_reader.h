#pragma once

#include "files/team_block.h"

#include <cstdint>
#include <span>
#include <string>

// Why a team file was refused.
enum class team_file_problem {
    none,
    cannot_open,
    io_error,
    too_short,         // fewer than 75,216 bytes
    unterminated_text, // a name, team name or coach without its ending zero byte
};

struct team_file_result {
    team_file_problem problem = team_file_problem::none;
    std::string reason; // for a person, e.g. "has 7,000 of its 75,216 bytes"; "" when read

    explicit operator bool() const noexcept { return problem == team_file_problem::none; }
};

// Parses the twelve teams of a team file held in memory; bytes after the
// first 75,216 are ignored. The blocks are filled only when the whole file is
// sound.
team_file_result parse_team_file(std::span<const std::uint8_t> bytes,
                                 std::span<team_block, teams_per_file> blocks);

// Reads and parses a team file; the file is opened read only.
team_file_result load_team_file(const std::string& path,
                                std::span<team_block, teams_per_file> blocks);

// True when the file was read into the twelve blocks; a file that is short or
// damaged is refused like one that cannot be opened.
bool read_team_file(const std::string& path, team_block blocks[teams_per_file]);
