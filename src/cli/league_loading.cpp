/*
 * Reads a league file into a league the caller supplies, and turns a failed read into one line on
 * err, with "failed" standing in for an empty reason.
 */
#include "cli/league_loading.h"

#include "files/league_file.h"

bool load_league(const std::string& path, grelt_statistics& league, std::ostream& err) {
    const file_result read = import_league(league, path);
    if (!read)
        report_file_error(err, path, read.reason);
    return static_cast<bool>(read);
}

void report_file_error(std::ostream& err, const std::string& path, const std::string& reason) {
    err << "grelt-stats: " << shown_path(path) << ": " << (reason.empty() ? "failed" : reason)
        << '\n';
}
