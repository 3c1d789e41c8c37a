// Saving on Windows: the new file is written beside the old one under a
// temporary name, flushed to disk, and put in the old one's place by the
// system in one step. ReplaceFileW keeps the old file's attributes and
// security; a new file is moved into place with write-through.

#include "files/atomic_file.h"

#include "files/source_writing.h"

#include "files/file_path.h"
#include "files/process_running.h"
#include "files/windows_error.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <windows.h>

namespace {

// The C runtime's errno for the Windows errors a save meets, so that every
// step reports the same way.
int errno_of(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
}

// A path as the system's own calls take it best: whole, with backslashes.
// ReplaceFileW makes its temporary file in the folder it finds before the
// last backslash; some implementations (Wine's) find none in "w/l.sta" and
// fail the replace.
std::wstring system_path(const char* path) {
    std::error_code error;
    std::filesystem::path whole = std::filesystem::absolute(file_path(path), error);
    if (error)
        whole = file_path(path);
    return whole.make_preferred().wstring();
}

// Puts the file at from in the place of the file at to: in one step by
// ReplaceFileW, which keeps the old file's attributes and security; by a
// move over it where the system cannot replace in one step.
int replace_with(const char* from, const char* to) {
    const std::wstring source = system_path(from);
    const std::wstring target = system_path(to);
    if (::ReplaceFileW(target.c_str(), source.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                       nullptr, nullptr))
        return 0;
    DWORD error = ::GetLastError();
    switch (error) {
    case ERROR_FILE_NOT_FOUND: // nothing to replace (yet, or any more)
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT: // the old file is gone, the new one kept its name
    case ERROR_UNABLE_TO_REMOVE_REPLACED: // both kept their names
    case ERROR_INVALID_FUNCTION: // a file system without the replace
    case ERROR_NOT_SUPPORTED:
        if (::MoveFileExW(source.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return 0;
        error = ::GetLastError();
        break;
    default:
        break;
    }
    errno = errno_of(error);
    return -1;
}

} // namespace

const file_operations& system_file_operations() noexcept {
    static const file_operations ops = {
        [](const char* path, int flags, mode_t mode) {
            return ::_wopen(file_path(path).c_str(), flags | _O_BINARY | _O_NOINHERIT, mode);
        },
        [](int fd, const void* data, std::size_t size) -> ssize_t {
            return ::_write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
        },
        [](int fd) { return ::_commit(fd); },
        [](int fd) { return ::_close(fd); },
        // Windows has no unnamed files: the new file is named from the start.
        [](int, const char*) { return errno = ENOSYS, -1; },
        replace_with,
        [](const char* path) { return ::_wunlink(file_path(path).c_str()); },
    };
    return ops;
}

namespace {

std::string folder_of(const std::string& path) {
    const std::filesystem::path folder = file_path(path).parent_path();
    return folder.empty() ? "." : file_path_text(folder);
}

// Temporary files are named for their writer: ".grelt-save-PID-N".
constexpr std::string_view temporary_prefix = ".grelt-save-";

std::string temporary_name(const std::string& folder, int attempt) {
    const std::string name = std::string(temporary_prefix) +
                             std::to_string(::GetCurrentProcessId()) + "-" +
                             std::to_string(attempt);
    return file_path_text(file_path(folder) / file_path(name));
}

// The writer's process id in a temporary file's name; 0 for any other name.
DWORD writer_of(std::string_view name) {
    if (!name.starts_with(temporary_prefix))
        return 0;
    name.remove_prefix(temporary_prefix.size());
    DWORD id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc{} || end == name.data() + name.size() || *end != '-')
        return 0;
    return id;
}

// Removes what killed saves left in the folder. A file its writer still has
// open cannot be removed anyway; its writer's id keeps the one it has closed
// but not yet renamed.
void remove_stale_temporaries(const std::string& folder, const file_operations& ops) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file_path(folder), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = file_path_text(entry->path().filename());
        const DWORD writer = writer_of(name);
        if (writer != 0 && !process_running(writer) && entry->is_regular_file(error))
            ops.unlink(file_path_text(entry->path()).c_str());
    }
}

} // namespace

// Links on Windows need a privilege few users have; a save replaces the
// name it is given.
std::string replaced_file_path(const std::string& path) {
    return path;
}

file_result replace_file_from(const std::string& path, const byte_source& source,
                              const file_operations& ops) {
    const std::string target = replaced_file_path(path);
    const DWORD attributes = ::GetFileAttributesW(file_path(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
            return file_result::failure(file_problem::cannot_write, "is not a regular file");
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return file_result::failure(file_problem::read_only, "is read-only");
    } else if (const DWORD error = ::GetLastError();
               error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
        return windows_failure(file_problem::cannot_write, "cannot be replaced", error);
    }

    const std::string folder = folder_of(target);
    remove_stale_temporaries(folder, ops);
    std::string name;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = temporary_name(folder, attempt);
        fd = ops.open(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL, _S_IREAD | _S_IWRITE);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return errno_failure(file_problem::cannot_write, "cannot be created");

    // The first failure is the one reported; the steps after it are skipped.
    file_result problem = write_source(ops, fd, source);
    if (problem && ops.fsync(fd) != 0)
        problem = errno_failure(file_problem::cannot_write, "cannot be saved to disk");
    if (ops.close(fd) != 0 && problem)
        problem = errno_failure(file_problem::cannot_write, "cannot be written");
    if (problem && ops.rename(name.c_str(), target.c_str()) != 0)
        problem = errno_failure(file_problem::cannot_write, "cannot replace the file");
    if (!problem) {
        ops.unlink(name.c_str());
        return problem;
    }
    return file_result::ok();
}
