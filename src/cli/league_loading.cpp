#include "cli/league_loading.h"

#include "files/league_file.h"

bool load_league(const std::string& path, grelt_statistics& league, std::ostream& err) {
    if (import_league(league, path))
        return true;
    report_file_error(err, path, league.last_error());
    return false;
}

void report_file_error(std::ostream& err, const std::string& path, const std::string& reason) {
    err << "grelt-stats: " << shown_path(path) << ": " << (reason.empty() ? "failed" : reason)
        << '\n';
}
