#pragma once

#include "files/file_result.h"
#include "files/file_stamp.h"
#include "model/model_pointers.h"

#include <future>
#include <optional>
#include <string>

// A league file named at start, read on a thread of its own while Qt starts
// and the window is made, so a large league is ready about when the window
// is rather than after it. Only a head start: the window takes the result
// only for the very file it means to read, and reads any other itself.
class league_preload {
public:
    struct read_league {
        grelt_statistics_ptr league; // the whole league, or an empty one on failure
        file_result result;
        file_stamp stamp; // the file as it stood before it was read
    };

    league_preload() = default;
    // Starts reading file (a path as the file system spells it).
    explicit league_preload(std::string file);
    ~league_preload();
    league_preload(const league_preload&) = delete;
    league_preload& operator=(const league_preload&) = delete;

    // What was read of file, waiting for the read to end, if file is the one
    // being read and it has not been taken yet.
    std::optional<read_league> take(const std::string& file);
    // Waits until the read has ended, without taking its result.
    void wait() const {
        if (m_read.valid())
            m_read.wait();
    }

private:
    std::string m_file;
    std::future<read_league> m_read;
};
