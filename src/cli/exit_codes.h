#pragma once

// Exit codes of grelt-stats.
namespace exit_codes {
constexpr int success = 0;
constexpr int file_error = 1;  // a file could not be read or written
constexpr int usage_error = 2; // the command line was wrong
// sync: the weeks that could be added were, but a team file was skipped
constexpr int skipped = 3;
} // namespace exit_codes
