#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Tells when the team files the game is writing into a folder are whole: a
// team file is written in pieces, and one read before the game is done
// would be refused, or worse, be an old week's bytes with a new one's start.
// A file that changed is taken once it has its full size, has not changed
// for a moment and reads as a whole team file: some copy tools give a file
// its size first and fill it afterwards. Free of any clock or file system of
// its own: the caller hands it what it sees and when, and how to tell a
// whole file, so tests can play any order of events.
class team_file_arrivals {
public:
    using clock = std::chrono::steady_clock;
    // Whether the file at path, of full size and quiet, is a whole team file.
    using whole_check = std::function<bool(const std::string& path)>;

    // Without a check, every file of full size is whole.
    explicit team_file_arrivals(whole_check whole = {}) : m_whole(std::move(whole)) {}

    struct seen_file {
        std::string path;
        std::uint64_t size = 0;
        std::int64_t modified = 0; // in any unit, as long as it is always the same
    };

    // How long a whole file must stay as it is.
    static constexpr std::chrono::milliseconds quiet{300};

    // The files there were before the watch began: they are not news.
    void start(const std::vector<seen_file>& files);
    // What the folder's team files are now, seen at now.
    void look(const std::vector<seen_file>& files, clock::time_point now);
    // True when a file changed and every changed file is whole and has stayed
    // as it is for quiet: the time to add what is new. A file is checked for
    // being whole once it is quiet, and again only after it changes.
    bool ready(clock::time_point now);
    // The changed files, to be taken now that ready() said so; they are then
    // no longer news.
    std::vector<std::string> take();
    // How long to wait before ready() can change without a new look.
    std::chrono::milliseconds until_ready(clock::time_point now) const;

    // Changed files that are not whole after this long (short, or of full
    // size but damaged) are given up (returned by given_up, once each): the
    // game is not writing them.
    static constexpr std::chrono::seconds patience{10};
    std::vector<std::string> given_up(clock::time_point now);

private:
    enum class wholeness { unknown, whole, damaged };
    struct state {
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        clock::time_point changed_at;
        bool news = false;
        wholeness checked = wholeness::unknown;
    };
    // Whether the changed file is whole as seen at now: false while it is
    // short or not yet quiet; checked when it is quiet.
    bool whole(const std::string& path, state& file, clock::time_point now);

    whole_check m_whole;
    std::map<std::string, state> m_files;
};

// The team files (*.tms in any case) directly in folder, with their size
// and time; nothing when the folder cannot be read.
std::vector<team_file_arrivals::seen_file> look_at_team_files(const std::string& folder);
