#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Tells when the team files the game is writing into a folder are whole: a
// team file is written in pieces, and one read before the game is done
// would be refused, or worse, be an old week's bytes with a new one's start.
// A file that changed is taken once it has its full size and has not changed
// for a moment. Free of any clock or file system of its own: the caller
// hands it what it sees and when, so tests can play any order of events.
class team_file_arrivals {
public:
    using clock = std::chrono::steady_clock;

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
    // as it is for quiet: the time to add what is new.
    bool ready(clock::time_point now) const;
    // The changed files, to be taken now that ready() said so; they are then
    // no longer news.
    std::vector<std::string> take();
    // How long to wait before ready() can change without a new look.
    std::chrono::milliseconds until_ready(clock::time_point now) const;

    // Changed files that are not whole after this long are given up
    // (returned by given_up): the game is not writing them.
    static constexpr std::chrono::seconds patience{10};
    std::vector<std::string> given_up(clock::time_point now);

private:
    struct state {
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        clock::time_point changed_at;
        bool news = false;
    };
    std::map<std::string, state> m_files;
};

// The team files (*.tms in any case) directly in folder, with their size
// and time; nothing when the folder cannot be read.
std::vector<team_file_arrivals::seen_file> look_at_team_files(const std::string& folder);
