// Saving on POSIX systems: standard C++ cannot sync a file to disk, make it
// unnamed, or give it an owner.

#include "files/atomic_file.h"

#include "files/process_running.h"
#include "files/source_writing.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <pthread.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes, then sets the disk writing what was written at once: the sync at
// the end of a save then waits for the last of it only, not for all of a
// large file written into memory until then.
ssize_t write_and_start_writing_out(int fd, const void* data, std::size_t size) {
    const ssize_t written = ::write(fd, data, size);
#ifdef SYNC_FILE_RANGE_WRITE
    if (written > 0)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); // a hint: its failure changes nothing
#endif
    return written;
}

} // namespace

const file_operations& system_file_operations() noexcept {
    static const file_operations ops = {
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        write_and_start_writing_out,
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](int fd, const char* path) {
            const std::string open_file = "/proc/self/fd/" + std::to_string(fd);
            if (::linkat(AT_FDCWD, open_file.c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0)
                return 0;
            const int error = errno;
            if (error != ENOENT || ::access("/proc/self/fd", F_OK) == 0)
                return errno = error, -1;
            // Without /proc: the call that needs a privilege.
            return ::linkat(fd, "", AT_FDCWD, path, AT_EMPTY_PATH);
        },
        [](const char* from, const char* to) { return ::rename(from, to); },
        [](const char* path) { return ::unlink(path); },
    };
    return ops;
}

namespace {

std::string folder_of(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// Root may write any file; it is held to the file's write bits, so that a
// league made read-only stays so for everyone.
bool may_write(const std::string& path, const struct stat& file) {
    if (::geteuid() == 0)
        return (file.st_mode & 0222) != 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Temporary files are named for their writer, not for the league, so that
// the name stays short whatever the league's: ".grelt-save-PID-N".
constexpr std::string_view temporary_prefix = ".grelt-save-";

std::string temporary_name(const std::string& folder, int attempt) {
    return folder + "/" + std::string(temporary_prefix) + std::to_string(::getpid()) + "-" +
           std::to_string(attempt);
}

// The writer's pid in a temporary file's name; 0 for any other name.
pid_t writer_of(std::string_view name) {
    if (!name.starts_with(temporary_prefix))
        return 0;
    name.remove_prefix(temporary_prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc{} || end == name.data() + name.size() || *end != '-')
        return 0;
    return pid > 0 ? pid : 0;
}

// Removes what killed saves left in the folder: temporary files whose writer
// has ended and whose lock nobody holds (a writer seen from another pid
// namespace still holds it).
void remove_stale_temporaries(const std::string& folder, const file_operations& ops) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t writer = writer_of(entry->path().filename().native());
        if (writer == 0 || process_running(static_cast<std::uint32_t>(writer)))
            continue;
        const std::string path = entry->path().string();
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat file {};
        if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ops.unlink(path.c_str());
        ::close(fd);
    }
}

// Opens a new file in the folder for writing: unnamed where the system
// allows, so that a killed save leaves nothing; else under a temporary name,
// returned in name. -1 with errno on failure.
int create_temporary(const file_operations& ops, const std::string& folder, mode_t mode,
                     std::string& name) {
    const int fd = ops.open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // Other errors (no right, no room, no folder) would meet a named file too.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporary_name(folder, attempt);
        const int named =
            ops.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (named >= 0 || errno != EEXIST) {
            if (named < 0)
                name.clear();
            return named;
        }
    }
    name.clear();
    return -1;
}

// Gives the unnamed file a temporary name for the rename, the only way to
// replace a file with it.
bool link_temporary(const file_operations& ops, int fd, const std::string& folder,
                    std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporary_name(folder, attempt);
        if (ops.link(fd, candidate.c_str()) == 0) {
            name = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Writing past the process's file size limit (RLIMIT_FSIZE) raises SIGXFSZ,
// whose default action ends the program: the open league would be lost and
// the new file left behind. Held back in this thread while it writes, the
// write fails with EFBIG instead, and the signal it raised is taken off.
class file_size_signal_held {
public:
    file_size_signal_held() noexcept {
        sigemptyset(&m_signal);
        sigemptyset(&m_before);
        sigaddset(&m_signal, SIGXFSZ);
        // Already held by the caller: theirs to deal with.
        m_held = ::pthread_sigmask(SIG_BLOCK, &m_signal, &m_before) == 0 &&
                 sigismember(&m_before, SIGXFSZ) == 0;
    }
    ~file_size_signal_held() {
        if (!m_held)
            return;
        const int error = errno;
        const timespec no_wait{};
        while (::sigtimedwait(&m_signal, nullptr, &no_wait) == SIGXFSZ) {
        }
        ::pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
        errno = error;
    }
    file_size_signal_held(const file_size_signal_held&) = delete;
    file_size_signal_held& operator=(const file_size_signal_held&) = delete;

private:
    sigset_t m_signal;
    sigset_t m_before;
    bool m_held = false;
};

// Makes the rename itself durable; the file is already in place, so a
// failure here changes nothing we could undo.
void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string replaced_file_path(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path current = path;
    std::error_code error;
    // Forty links, as the system allows; a longer chain or a loop is then
    // met by the save itself.
    for (int links = 0; links < 40 && fs::is_symlink(fs::symlink_status(current, error)); ++links) {
        const fs::path target = fs::read_symlink(current, error);
        if (error)
            break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

file_result replace_file_from(const std::string& path, const byte_source& source,
                              const file_operations& ops) {
    const std::string target = replaced_file_path(path);
    struct stat old_file {};
    const bool replacing = ::stat(target.c_str(), &old_file) == 0;
    if (replacing && !S_ISREG(old_file.st_mode))
        return file_result::failure(file_problem::cannot_write, "is not a regular file");
    if (replacing && !may_write(target, old_file))
        return file_result::failure(file_problem::read_only, "is read-only");
    if (!replacing && errno != ENOENT)
        return errno_failure(file_problem::cannot_write, "cannot be replaced");

    const std::string folder = folder_of(target);
    remove_stale_temporaries(folder, ops);
    // A new file gets its final mode as it is made; one that replaces a file
    // is private until it has that file's owner and mode.
    std::string name; // the new file's name, once it has one
    const int fd = create_temporary(ops, folder, replacing ? 0600 : 0666, name);
    if (fd < 0)
        return errno_failure(file_problem::cannot_write, "cannot be created");
    // Held until the file is closed: a later save sees that its writer runs.
    ::flock(fd, LOCK_EX);
    if (replacing) {
        // The owner first: a change of owner clears set-id bits.
        const bool owner_kept = ::fchown(fd, old_file.st_uid, old_file.st_gid) == 0;
        ::fchmod(fd, old_file.st_mode & (owner_kept ? 07777 : 0777));
    }

    // The first failure is the one reported; the steps after it are skipped.
    file_result problem;
    {
        const file_size_signal_held held;
        problem = write_source(ops, fd, source);
    }
    if (problem && ops.fsync(fd) != 0)
        problem = errno_failure(file_problem::cannot_write, "cannot be saved to disk");
    if (problem && name.empty() && !link_temporary(ops, fd, folder, name))
        problem = errno_failure(file_problem::cannot_write, "cannot be named");
    if (ops.close(fd) != 0 && problem)
        problem = errno_failure(file_problem::cannot_write, "cannot be written");
    if (problem && ops.rename(name.c_str(), target.c_str()) != 0)
        problem = errno_failure(file_problem::cannot_write, "cannot replace the file");
    if (!problem) {
        if (!name.empty())
            ops.unlink(name.c_str());
        return problem;
    }
    sync_folder(folder);
    return file_result::ok();
}
