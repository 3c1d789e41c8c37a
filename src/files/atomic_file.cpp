// The one place that talks POSIX: standard C++ cannot sync a file to disk.

#include "files/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

const file_operations& system_file_operations() noexcept {
    static const file_operations ops = {
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
        [](const char* path) { return ::unlink(path); },
    };
    return ops;
}

namespace {

std::string failure(const char* what) {
    return std::string(what) + " (" + std::strerror(errno) + ")";
}

bool write_all(const file_operations& ops, int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ops.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO; // no progress and no error: do not spin
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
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
void sync_folder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool replace_file(const std::string& path, std::span<const std::uint8_t> bytes, std::string& why,
                  const file_operations& ops) {
    return replace_file_from(
        path, [bytes](const byte_sink& sink, std::string&) { return sink(bytes); }, why, ops);
}

bool replace_file_from(const std::string& path, const byte_source& source, std::string& why,
                       const file_operations& ops) {
    // A fresh name next to the target, so the rename stays within one file
    // system; O_EXCL never reuses a stray file of the same name.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ops.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        why = failure("cannot be created");
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    struct stat old_file;
    if (::stat(path.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode))
        ::fchmod(fd, old_file.st_mode & 07777);

    // The first failure is the one reported; the steps after it are skipped.
    std::string problem;
    {
        const file_size_signal_held held;
        const byte_sink sink = [&](std::span<const std::uint8_t> chunk) {
            if (!problem.empty())
                return false;
            if (!write_all(ops, fd, chunk))
                problem = failure("cannot be written");
            return problem.empty();
        };
        std::string refused;
        bool made = false;
        try {
            made = source(sink, refused);
        } catch (const std::exception& error) {
            refused = std::string("cannot be made (") + error.what() + ")";
        }
        if (!made && problem.empty())
            problem = refused.empty() ? "cannot be made" : refused;
    }
    if (problem.empty() && ops.fsync(fd) != 0)
        problem = failure("cannot be saved to disk");
    if (ops.close(fd) != 0 && problem.empty())
        problem = failure("cannot be written");
    if (problem.empty() && ops.rename(temporary.c_str(), path.c_str()) != 0)
        problem = failure("cannot replace the file");
    if (!problem.empty()) {
        ops.unlink(temporary.c_str());
        why = std::move(problem);
        return false;
    }
    sync_folder(path);
    why.clear();
    return true;
}
