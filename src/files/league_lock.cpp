#include "files/league_lock.h"

#include "files/atomic_file.h"
#include "files/file_path.h"
#include "files/shown_path.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

file_result failure(file_problem problem, const std::string& what) {
    return file_result::failure(problem, what + " (" + std::strerror(errno) + ")");
}

file_result refused(const std::string& lock_path, const char* why) {
    const std::string name = file_path_text(file_path(lock_path).filename());
    return file_result::failure(file_problem::cannot_write,
                                "cannot be locked: " + shown_path(name) + " " + why);
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class opened { lock_file, foreign, gone, refused };

// Opens the lock file at lock_path, making it when missing. Whatever stands
// there may have been planted by someone else: a link would lead the lock
// (and its removal) to another file, a FIFO or a device would block or act on
// being opened. Only a regular file with no other name is taken; one owned by
// neither the league's owner nor this user is foreign: left behind by another
// user's run, or still held by one. Nothing about it is ever changed.
opened open_lock_file(const std::string& lock_path, uid_t league_owner, int& fd,
                      file_result& why) {
    struct stat named {};
    if (::lstat(lock_path.c_str(), &named) == 0) {
        if (S_ISLNK(named.st_mode)) {
            why = refused(lock_path, "is a symbolic link");
            return opened::refused;
        }
        if (!S_ISREG(named.st_mode)) {
            why = refused(lock_path, "is not a regular file");
            return opened::refused;
        }
    }
    // Without waiting: a FIFO put there since the look above must not block.
    fd = ::open(lock_path.c_str(),
                O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errno == ELOOP ? refused(lock_path, "is a symbolic link")
                             : failure(file_problem::cannot_write, "cannot be locked");
        return opened::refused;
    }
    struct stat held {};
    const char* problem = nullptr;
    if (::fstat(fd, &held) != 0) {
        why = failure(file_problem::cannot_write, "cannot be locked");
        ::close(fd);
        return opened::refused;
    }
    if (!S_ISREG(held.st_mode))
        problem = "is not a regular file";
    else if (held.st_nlink == 0) {
        // Its holder removed it between our look and our open: a new one.
        ::close(fd);
        return opened::gone;
    } else if (held.st_nlink != 1)
        problem = "has other names (hard links)";
    if (problem != nullptr) {
        why = refused(lock_path, problem);
        ::close(fd);
        return opened::refused;
    }
    return held.st_uid != ::geteuid() && held.st_uid != league_owner ? opened::foreign
                                                                     : opened::lock_file;
}

// Whether the file held through fd is still the one at lock_path: a holder
// removes the lock file before it lets go, so a program that waited on it
// holds a file no one else will find and must take the new one.
bool still_named(int fd, const std::string& lock_path) {
    struct stat held {}, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(lock_path.c_str(), &named) == 0 &&
           same_file(held, named);
}

} // namespace

file_result league_lock::take(const std::string& path, std::chrono::milliseconds wait) {
    release();
    const std::string lock_path = league_lock_path(path);
    struct stat league {};
    const uid_t league_owner =
        ::stat(replaced_file_path(path).c_str(), &league) == 0 ? league.st_uid : ::geteuid();

    const auto give_up = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int fd = -1;
        file_result why;
        const opened kind = open_lock_file(lock_path, league_owner, fd, why);
        switch (kind) {
        case opened::refused:
            return why;
        case opened::gone:
            continue;
        case opened::lock_file:
        case opened::foreign:
            break;
        }
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool in_use = errno == EWOULDBLOCK || errno == EINTR;
            if (!in_use || std::chrono::steady_clock::now() >= give_up) {
                const file_result failed =
                    in_use
                        ? file_result::failure(file_problem::in_use, "is in use by another program")
                        : failure(file_problem::cannot_write, "cannot be locked");
                ::close(fd);
                return failed;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (kind == opened::foreign && still_named(fd, lock_path)) {
            // Nothing holds another user's lock file: a run that ended
            // without letting go left it. It is removed while held, as a
            // holder removes its own, and one of ours is made.
            const bool removed = ::unlink(lock_path.c_str()) == 0;
            ::close(fd);
            if (removed)
                continue;
            return refused(lock_path, "belongs to another user and no program holds it; "
                                      "remove it to add to the league again");
        }
        if (still_named(fd, lock_path)) {
            m_fd = fd;
            m_path = lock_path;
            return file_result::ok();
        }
        ::close(fd);
    }
}

void league_lock::release() noexcept {
    if (m_fd < 0)
        return;
    // Removed while still held, so the next holder always takes a file that
    // is at the name; nothing is left in the keeper's folder.
    if (still_named(m_fd, m_path))
        (void)::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}
