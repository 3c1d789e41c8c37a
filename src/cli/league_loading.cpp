#include "cli/league_loading.h"

#include "files/league_file.h"

#include <cstdio>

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

std::string shown_path(const std::string& path) {
    std::string shown;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else
            shown += c;
    }
    return shown;
}
