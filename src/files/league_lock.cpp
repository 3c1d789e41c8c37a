#include "files/league_lock.h"

#include "files/atomic_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The longest file name most file systems take.
constexpr std::size_t longest_name = 255;

file_result failure(file_problem problem, const char* what) {
    return file_result::failure(problem, std::string(what) + " (" + std::strerror(errno) + ")");
}

} // namespace

std::string league_lock_path(const std::string& path) {
    const std::filesystem::path league = replaced_file_path(path);
    std::string name = league.filename().string() + ".lock";
    if (name.size() > longest_name) {
        // Too long a name: its start and a hash of all of it, the same for
        // every program.
        std::uint64_t hash = 14695981039346656037ull;
        for (const unsigned char byte : league.filename().string())
            hash = (hash ^ byte) * 1099511628211ull;
        char digits[17];
        std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
        name = name.substr(0, longest_name - 22) + "-" + digits + ".lock";
    }
    return (league.parent_path() / name).string();
}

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
