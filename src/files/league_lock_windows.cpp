// Holding a league on Windows: a lock on the lock file's first byte, which
// the system lets go of when the handle closes or the program ends.

#include "files/league_lock.h"

#include "files/file_path.h"
#include "files/windows_error.h"

#include <fcntl.h>
#include <io.h>
#include <thread>
#include <windows.h>

file_result league_lock::take(const std::string& path, std::chrono::milliseconds wait) {
    release();
    const std::wstring lock_path = file_path(league_lock_path(path)).wstring();
    // Shared with every other holder and with deletion, so that the lock
    // file itself never stands in a program's way; only the lock counts.
    const HANDLE file =
        ::CreateFileW(lock_path.c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return windows_failure(file_problem::cannot_write, "cannot be locked");

    const auto give_up = std::chrono::steady_clock::now() + wait;
    for (;;) {
        OVERLAPPED first_byte{};
        if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                         &first_byte))
            break;
        const DWORD error = ::GetLastError();
        const bool in_use = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
        if (!in_use || std::chrono::steady_clock::now() >= give_up) {
            const file_result refused =
                in_use ? file_result::failure(file_problem::in_use, "is in use by another program")
                       : windows_failure(file_problem::cannot_write, "cannot be locked", error);
            ::CloseHandle(file);
            return refused;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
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
