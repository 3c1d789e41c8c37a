#pragma once

#include "files/file_result.h"

#include <chrono>
#include <string>

// How long a program waits for another that holds the league.
constexpr std::chrono::milliseconds league_lock_wait{5000};

// Holds a league for one program's read, merge and write, so that two
// programs never both add to the league they read. The lock is on a file
// beside the league, its name and ".lock", which holds no data and is removed
// when the lock is let go (on Windows it deletes itself when closed); the
// system lets go of the lock when its holder ends, however it ends. Links to
// the league are followed first, so every name of a league shares one lock;
// the lock file itself is taken only when it is a regular file with no other
// name, and is never changed. One of another user (neither the league's owner
// nor the user) that no program holds was left by a run that ended without
// letting go: it is removed and the lock taken afresh.
//
// league_lock.cpp is the POSIX side; another system brings its own.
class league_lock {
public:
    league_lock() = default;
    ~league_lock() { release(); }
    league_lock(const league_lock&) = delete;
    league_lock& operator=(const league_lock&) = delete;

    // Takes the lock of the league at path, waiting up to wait while another
    // program holds it: then in_use, "is in use by another program". A lock
    // file that is a link or not a regular file is refused, as is another
    // user's left-over one this user may not remove: cannot_write, with the
    // reason and what to do.
    file_result take(const std::string& path, std::chrono::milliseconds wait = league_lock_wait);
    void release() noexcept;
    bool held() const noexcept { return m_fd >= 0; }

private:
    int m_fd = -1;
    std::string m_path; // the lock file's, removed on release
};

// The lock file of the league at path: beside the file its links lead to.
std::string league_lock_path(const std::string& path);
