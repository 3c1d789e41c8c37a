/*
 * Sorts dropped paths by suffix alone, without opening them, into team files, a single league
 * file, or a refusal. A refusal lists the league files only.
 */
#include "document/dropped_files.h"

#include "files/file_path.h"

#include <cctype>

bool names_league_file(const std::string& path) {
    const std::string suffix = file_path_text(file_path(path).extension());
    if (suffix.size() != 4 || suffix[0] != '.')
        return false;
    const auto lower = [&](std::size_t i) {
        // The cast keeps bytes above 0x7F from becoming negative, for which tolower is undefined.
        return std::tolower(static_cast<unsigned char>(suffix[i]));
    };
    return lower(1) == 's' && lower(2) == 't' && lower(3) == 'a';
}

dropped_files sort_dropped_files(const std::vector<std::string>& paths) {
    std::vector<std::string> teams;
    std::vector<std::string> leagues;
    for (const std::string& path : paths)
        (names_league_file(path) ? leagues : teams).push_back(path);
    if (leagues.empty())
        return {teams, {}, {}};
    if (leagues.size() == 1 && teams.empty())
        return {{}, leagues.front(), {}};
    return {{}, {}, leagues};
}
