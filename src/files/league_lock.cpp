#include "files/league_lock.h"

#include "files/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

file_result failure(file_problem problem, const char* what) {
    return file_result::failure(problem, std::string(what) + " (" + std::strerror(errno) + ")");
}

} // namespace

file_result league_lock::take(const std::string& path, std::chrono::milliseconds wait) {
    release();
    const std::string lock_path = league_lock_path(path);
    // Read-only is enough for the lock, and lets a user lock a league whose
    // lock file another user (root) made.
    const int fd = ::open(lock_path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return failure(file_problem::cannot_write, "cannot be locked");
    // Root making the lock file of someone else's league gives it to them.
    struct stat lock {
    }, league{};
    if (::geteuid() == 0 && ::fstat(fd, &lock) == 0 &&
        ::stat(replaced_file_path(path).c_str(), &league) == 0 && lock.st_uid != league.st_uid)
        (void)::fchown(fd, league.st_uid, league.st_gid);

    const auto give_up = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool in_use = errno == EWOULDBLOCK || errno == EINTR;
        if (!in_use || std::chrono::steady_clock::now() >= give_up) {
            const file_result refused =
                in_use ? file_result::failure(file_problem::in_use, "is in use by another program")
                       : failure(file_problem::cannot_write, "cannot be locked");
            ::close(fd);
            return refused;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_fd = fd;
    return file_result::ok();
}

void league_lock::release() noexcept {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
