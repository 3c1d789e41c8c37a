/*
 * Resolves the path through its links, then fills the stamp from a single stat of the result,
 * leaving it unhashed.
 */
#include "files/file_stamp.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

std::int64_t nanoseconds(const timespec& time) {
    // Widened before multiplying, so a 32-bit time_t cannot overflow: 2 s and 5 ns give
    // 2,000,000,005.
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

} // namespace

file_stamp file_identity(const std::string& path) {
    file_stamp stamp;
    std::error_code error;
    stamp.path = std::filesystem::weakly_canonical(path, error).string();
    if (error)
        stamp.path = path;
    struct stat file {};
    // The stamp keeps its path with exists false, so a file created there later compares as
    // changed.
    if (::stat(stamp.path.c_str(), &file) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = file.st_dev;
    stamp.inode = file.st_ino;
    stamp.size = file.st_size;
    stamp.modified_ns = nanoseconds(file.st_mtim);
    stamp.changed_ns = nanoseconds(file.st_ctim);
    return stamp;
}
