// Holding a league on Windows: a lock on the lock file's first byte, which
// the system lets go of when the handle closes or the program ends. The lock
// file is marked to be deleted once closed, so it goes with the lock.

#include "files/league_lock.h"

#include "files/file_path.h"
#include "files/windows_error.h"

#include <fcntl.h>
#include <io.h>
#include <thread>
#include <windows.h>

namespace {

file_result refused(const char* why) {
    return file_result::failure(file_problem::cannot_write,
                                std::string("cannot be locked: its lock file ") + why);
}

// A link or a folder planted at the lock file's name is never opened.
file_result planted(const std::wstring& lock_path) {
    const DWORD attributes = ::GetFileAttributesW(lock_path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return file_result::ok();
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return refused("is a link");
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return refused("is not a regular file");
    return file_result::ok();
}

// Only a file on disk with no other name (no hard link into another file).
file_result checked(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return refused("is not a regular file");
    if (info.nNumberOfLinks != 1)
        return refused("has other names (hard links)");
    return file_result::ok();
}

} // namespace

file_result league_lock::take(const std::string& path, std::chrono::milliseconds wait) {
    release();
    const std::wstring lock_path = file_path(league_lock_path(path)).wstring();
    if (file_result link = planted(lock_path); !link)
        return link;
    const auto give_up = std::chrono::steady_clock::now() + wait;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (;;) {
        // Shared with every other holder and with deletion, so that the lock
        // file itself never stands in a program's way; only the lock counts.
        file = ::CreateFileW(lock_path.c_str(), GENERIC_READ | DELETE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                             nullptr);
        if (file != INVALID_HANDLE_VALUE)
            break;
        // A lock file its holder let go of keeps its name, refusing to be
        // opened, until every program that waited on it has closed it.
        const DWORD error = ::GetLastError();
        const bool pending = error == ERROR_ACCESS_DENIED;
        if (!pending || std::chrono::steady_clock::now() >= give_up)
            return pending ? file_result::failure(file_problem::in_use,
                                                  "is in use by another program")
                           : windows_failure(file_problem::cannot_write, "cannot be locked", error);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (file_result kind = checked(file); !kind) {
        ::CloseHandle(file);
        return kind;
    }

    for (;;) {
        OVERLAPPED first_byte{};
        if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                         &first_byte))
            break;
        const DWORD error = ::GetLastError();
        const bool in_use = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
        if (!in_use || std::chrono::steady_clock::now() >= give_up) {
            const file_result failed =
                in_use ? file_result::failure(file_problem::in_use, "is in use by another program")
                       : windows_failure(file_problem::cannot_write, "cannot be locked", error);
            ::CloseHandle(file);
            return failed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Deleted once the last handle closes, however the program ends. A file
    // marked so keeps its name while open, so no one makes a second lock
    // file beside a holder or a waiter.
    FILE_DISPOSITION_INFO dispose{};
    dispose.DeleteFile = TRUE;
    (void)::SetFileInformationByHandle(file, FileDispositionInfo, &dispose, sizeof dispose);
    // Kept as a C runtime descriptor, as on other systems; closing it closes
    // the handle and so lets go of the lock.
    m_fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY);
    if (m_fd < 0) {
        ::CloseHandle(file);
        return file_result::failure(file_problem::cannot_write, "cannot be locked");
    }
    return file_result::ok();
}

void league_lock::release() noexcept {
    if (m_fd >= 0)
        ::_close(m_fd);
    m_fd = -1;
}
