/*
 * Compares successive listings of a folder and decides which changed files can be taken, waited
 * for or given up. look() records size, time and moment of change per path; ready(), until_ready()
 * and given_up() judge that state against the caller's now. The news flag marks a file still to be
 * dealt with, and take() and given_up() clear it while the entry stays, so the same file is not
 * reported again until it changes. start() comes first, or files already there would count as new.
 */
#include "files/team_file_arrivals.h"

#include "files/file_path.h"
#include "files/team_file_layout.h"
#include "files/team_file_reader.h"

#include <algorithm>
#include <filesystem>

void team_file_arrivals::start(const std::vector<seen_file>& files) {
    m_files.clear();
    for (const seen_file& file : files)
        m_files[file.path] = {file.size, file.modified, {}, false};
}

// Builds the map anew from the listing. An unchanged file keeps its state, with its moment of
// change and its verdict; a new or changed one starts over, quiet time included.
void team_file_arrivals::look(const std::vector<seen_file>& files, clock::time_point now) {
    std::map<std::string, state> now_there;
    for (const seen_file& file : files) {
        const auto before = m_files.find(file.path);
        if (before != m_files.end() && before->second.size == file.size &&
            before->second.modified == file.modified)
            now_there[file.path] = before->second;
        else
            now_there[file.path] = {file.size, file.modified, now, true};
    }
    // A file removed is no news any more.
    m_files = std::move(now_there);
}

// The cheap tests come first, so the check does not open a file still being written. With a change
// at 1,000 ms, a full file is refused at 1,299 ms and checked at 1,300 ms.
bool team_file_arrivals::whole(const std::string& path, state& file, clock::time_point now) {
    if (file.size != team_file_size || now - file.changed_at < quiet)
        return false;
    // The verdict is kept until look() sees another size or time, so repeated calls do not read
    // the file again.
    if (file.checked == wholeness::unknown)
        file.checked = !m_whole || m_whole(path) ? wholeness::whole : wholeness::damaged;
    return file.checked == wholeness::whole;
}

bool team_file_arrivals::ready(clock::time_point now) {
    bool news = false;
    bool all_whole = true;
    // Every changed file is looked at, so each damaged one is known as
    // early as it can be.
    for (auto& [path, file] : m_files)
        if (file.news) {
            news = true;
            // whole() stands left of the &&, or the first file that fails would keep the later
            // ones from being checked.
            all_whole = whole(path, file, now) && all_whole;
        }
    return news && all_whole;
}

std::vector<std::string> team_file_arrivals::take() {
    std::vector<std::string> taken;
    for (auto& [path, file] : m_files)
        if (file.news) {
            taken.push_back(path);
            file.news = false;
        }
    return taken;
}

std::chrono::milliseconds team_file_arrivals::until_ready(clock::time_point now) const {
    // With no news this maximum is returned, so the caller has to set its own limit.
    auto wait = std::chrono::milliseconds::max();
    for (const auto& [path, file] : m_files) {
        if (!file.news)
            continue;
        // A damaged file of full size is waited for as a short one is.
        const bool full = file.size == team_file_size && file.checked != wholeness::damaged;
        const auto due = full ? file.changed_at + quiet : file.changed_at + patience;
        // Rounded up, so that 0.4 ms left gives a wait of 1 ms and not a wake-up just too early; a
        // time already past gives 0.
        wait = std::min(wait, std::max(std::chrono::milliseconds(0),
                                       std::chrono::ceil<std::chrono::milliseconds>(due - now)));
    }
    return wait;
}

// whole() is asked once more at the end of patience, so a full file not checked until now still
// gets its chance and stays news for take().
std::vector<std::string> team_file_arrivals::given_up(clock::time_point now) {
    std::vector<std::string> dropped;
    for (auto& [path, file] : m_files)
        if (file.news && now - file.changed_at >= patience && !whole(path, file, now)) {
            dropped.push_back(path);
            file.news = false;
        }
    return dropped;
}

std::vector<team_file_arrivals::seen_file> look_at_team_files(const std::string& folder) {
    std::vector<team_file_arrivals::seen_file> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file_path(folder), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string path = file_path_text(entry->path());
        // A code of its own for the entry: a file whose kind cannot be read is skipped, while
        // error would end the walk.
        std::error_code kind;
        if (!has_team_file_suffix(path) || !entry->is_regular_file(kind))
            continue;
        const std::uint64_t size = entry->file_size(kind);
        const auto time = entry->last_write_time(kind);
        if (kind)
            continue;
        files.push_back({path, size, static_cast<std::int64_t>(time.time_since_epoch().count())});
    }
    return files;
}
