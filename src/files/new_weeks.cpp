#include "files/new_weeks.h"

#include "files/file_path.h"
#include "files/team_file_reader.h"

#include <algorithm>
#include <filesystem>

file_result list_team_files(const std::string& folder, std::vector<std::string>& files) {
    std::error_code error;
    std::filesystem::directory_iterator entry(file_path(folder), error);
    for (const std::filesystem::directory_iterator end; !error && entry != end;
         entry.increment(error)) {
        const std::string path = file_path_text(entry->path());
        std::error_code kind;
        if (has_team_file_suffix(path) && entry->is_regular_file(kind))
            files.push_back(path);
    }
    if (error)
        return file_result::failure(file_problem::cannot_open,
                                    "cannot be listed (" + error.message() + ")");
    std::sort(files.begin(), files.end());
    return {};
}

new_weeks find_new_weeks(const week_games& league, const std::vector<std::string>& folders) {
    new_weeks found;
    std::vector<std::string> files;
    for (const std::string& folder : folders)
        if (file_result listed = list_team_files(folder, files); !listed) {
            found.read_failure = std::move(listed);
            found.refused_file = folder;
            return found;
        }

    // Those the league already holds are dropped as they are read, so only
    // the new ones are kept in memory.
    std::vector<team_file_week> newer;
    for (const std::string& path : files) {
        team_file_week week;
        if (file_result read = load_team_week(path, week); !read) {
            found.read_failure = std::move(read);
            found.refused_file = path;
            return found;
        }
        const week_order order = compare_week(league, week.games).order;
        if (order == week_order::older || order == week_order::repeat)
            ++found.already_in_league;
        else
            newer.push_back(std::move(week));
    }
    std::stable_sort(newer.begin(), newer.end(),
                     [](const team_file_week& a, const team_file_week& b) {
                         return total_games(a.games) < total_games(b.games);
                     });
    week_games standing = league;
    for (team_file_week& week : newer) {
        const week_comparison comparison = compare_week(standing, week.games);
        if (comparison.order == week_order::foreign) {
            found.refused_week = comparison;
            found.refused_file = week.path;
            found.weeks.clear();
            return found;
        }
        if (comparison.order != week_order::next) {
            // The same week twice in the folder, or one of another branch.
            ++found.already_in_league;
            continue;
        }
        standing = games_after(std::move(standing), week.games);
        found.weeks.push_back(std::move(week));
    }
    return found;
}
