#pragma once

#include <string>
#include <vector>

// What a drop onto the window brings: team files, or one league file alone.
// Any file that is not a league file (*.sta) is taken for a team file, so
// that what it is not is said by name; a league among other files, or
// several leagues, refuse the whole drop.
struct dropped_files {
    std::vector<std::string> team_files;
    std::string league_file;
    std::vector<std::string> refused; // leagues that cannot be opened with the rest

    bool empty() const noexcept {
        return team_files.empty() && league_file.empty() && refused.empty();
    }
};

dropped_files sort_dropped_files(const std::vector<std::string>& paths);

// Whether path names a league file by its suffix, ".sta" in any case.
bool names_league_file(const std::string& path);
