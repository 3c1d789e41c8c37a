#include "files/new_weeks.h"

#include "files/file_path.h"
#include "files/team_file_reader.h"

#include <algorithm>
#include <filesystem>

// Appends to files and then sorts the whole vector, so after several folders the order is by full
// path. On failure the paths found so far stay in it, unsorted.
file_result list_team_files(const std::string& folder, std::vector<std::string>& files) {
    std::error_code error;
    std::filesystem::directory_iterator entry(file_path(folder), error);
    for (const std::filesystem::directory_iterator end; !error && entry != end;
         entry.increment(error)) {
        const std::string path = file_path_text(entry->path());
        // An entry whose type cannot be told is left out through its own error code, without
        // ending the listing.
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

bool week_games_memory::stamp(const std::string& path, std::uintmax_t& size,
                              std::int64_t& modified) {
    std::error_code error;
    size = std::filesystem::file_size(file_path(path), error);
    if (error)
        return false;
    const auto time = std::filesystem::last_write_time(file_path(path), error);
    modified = static_cast<std::int64_t>(time.time_since_epoch().count());
    return !error;
}

// A change in size or write time makes a file unknown again, as does a failed stamp; the old entry
// stays until a later remember call replaces it.
const week_games_memory::known* week_games_memory::find(const std::string& path) const {
    const auto found = m_files.find(path);
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    if (found == m_files.end() || !stamp(path, size, modified) || size != found->second.size ||
        modified != found->second.modified)
        return nullptr;
    return &found->second;
}

const week_games* week_games_memory::recall(const std::string& path) const {
    const known* file = find(path);
    return file != nullptr && !file->skipped ? &file->games : nullptr;
}

void week_games_memory::remember(const std::string& path, const week_games& games) {
    known file;
    if (stamp(path, file.size, file.modified)) {
        file.games = games;
        m_files[path] = std::move(file);
    }
}

bool week_games_memory::skipped(const std::string& path) const {
    const known* file = find(path);
    return file != nullptr && file->skipped;
}

bool week_games_memory::told(const std::string& path) const {
    const known* file = find(path);
    return file != nullptr && file->told;
}

void week_games_memory::remember_told(const std::string& path) {
    if (find(path) != nullptr)
        m_files[path].told = true;
}

void week_games_memory::remember_skipped(const std::string& path) {
    known file;
    // games stays empty here, so recall has to test this flag before handing them out.
    file.skipped = true;
    if (stamp(path, file.size, file.modified))
        m_files[path] = std::move(file);
}

new_weeks find_new_weeks(const week_games& league, const std::vector<std::string>& folders,
                         week_games_memory* memory) {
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
    // A file behind the league (or behind a week before it in the folder) is
    // one it holds already, unless more teams played on in it: then a team
    // has most likely started again under its name, and the keeper is told
    // (once) rather than the week silently passed over. It is looked at
    // again each time: once the keeper has added that team's first week by
    // hand, the weeks after it follow.
    const auto passed_over = [&](const std::string& path, const week_comparison& comparison) {
        if (comparison.order == week_order::older && comparison.others_played) {
            if (memory == nullptr || !memory->told(path))
                found.skipped.push_back(
                    {path, file_result::failure(file_problem::wrong_kind, {}), comparison});
            if (memory != nullptr)
                memory->remember_told(path);
            return true;
        }
        if (comparison.order == week_order::older || comparison.order == week_order::repeat) {
            ++found.already_in_league;
            return true;
        }
        return false;
    };
    for (const std::string& path : files) {
        if (const week_games* known = memory != nullptr ? memory->recall(path) : nullptr)
            if (passed_over(path, compare_week(league, *known)))
                continue;
        if (memory != nullptr && memory->skipped(path))
            continue;
        team_file_week week;
        if (file_result read = load_team_week(path, week); !read) {
            if (read.problem == file_problem::out_of_memory) {
                found.read_failure = std::move(read);
                found.refused_file = path;
                return found;
            }
            if (memory != nullptr)
                memory->remember_skipped(path);
            found.skipped.push_back({path, std::move(read), {}});
            continue;
        }
        if (memory != nullptr)
            memory->remember(path, week.games);
        if (!passed_over(path, compare_week(league, week.games)))
            newer.push_back(std::move(week));
    }
    // By the games of the teams both files hold, not by all games together:
    // a team replaced by a new one with fewer games would put its first week
    // before the week it follows. An insertion sort keeps the order of the
    // names among weeks that tell nothing apart, and stays sound whatever
    // strange files say; the names mostly come in order already.
    for (std::size_t i = 1; i < newer.size(); ++i)
        for (std::size_t j = i; j > 0 && played_before(newer[j].games, newer[j - 1].games); --j)
            std::swap(newer[j], newer[j - 1]);
    week_games standing = league;
    for (team_file_week& week : newer) {
        const week_comparison comparison = compare_week(standing, week.games);
        if (comparison.order == week_order::foreign) {
            // Another league's file: named and passed over, so it never holds
            // back the league's own weeks for as long as it lies there.
            if (memory != nullptr)
                memory->remember_skipped(week.path);
            found.skipped.push_back(
                {week.path,
                 file_result::failure(file_problem::wrong_kind, "none of its teams is in the league"),
                 comparison});
            continue;
        }
        // The same week twice in the folder, one of another branch, or one
        // after its team started again.
        if (comparison.order != week_order::next && passed_over(week.path, comparison))
            continue;
        standing = games_after(std::move(standing), week.games);
        found.weeks.push_back(std::move(week));
    }
    return found;
}
