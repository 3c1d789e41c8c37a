/*
 * Waits on one Windows change-notification handle, which the constructor opens, wait() rearms
 * after each change it sees and the destructor closes; when it can't be opened, wait() sleeps
 * instead and leaves the looking to the caller.
 */
#include "files/folder_watcher.h"

#include "files/file_path.h"

#include <algorithm>
#include <windows.h>

struct folder_watcher::system_handle {
    HANDLE change = INVALID_HANDLE_VALUE;
};

folder_watcher::folder_watcher(const std::string& folder)
    : m_handle(std::make_unique<system_handle>()) {
    // FALSE leaves subfolders out. A failure gives INVALID_HANDLE_VALUE, which the other methods
    // test for.
    m_handle->change = ::FindFirstChangeNotificationW(
        file_path(folder).c_str(), FALSE,
        FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE);
}

folder_watcher::~folder_watcher() {
    if (m_handle->change != INVALID_HANDLE_VALUE)
        ::FindCloseChangeNotification(m_handle->change);
}

bool folder_watcher::notified() const noexcept {
    return m_handle->change != INVALID_HANDLE_VALUE;
}

bool folder_watcher::wait(std::chrono::milliseconds timeout) {
    if (m_handle->change == INVALID_HANDLE_VALUE) {
        ::Sleep(static_cast<DWORD>(std::min(timeout, poll_interval).count()));
        return true;
    }
    // Short slices, so that a Ctrl+C, which comes on another thread, is
    // seen soon.
    const DWORD slice = static_cast<DWORD>(std::min<long long>(timeout.count(), 200));
    // False means only that this slice passed: with a timeout of 5000 ms it comes after 200, so
    // the caller must call again.
    if (::WaitForSingleObject(m_handle->change, slice) != WAIT_OBJECT_0)
        return false;
    ::FindNextChangeNotification(m_handle->change);
    return true;
}
