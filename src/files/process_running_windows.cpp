/*
 * Opens the process by id and takes it as running while its exit code reads STILL_ACTIVE; a denied
 * open also counts as running, other failed opens do not.
 */
#include "files/process_running.h"

#include <windows.h>

std::uint32_t own_process_id() noexcept {
    return ::GetCurrentProcessId();
}

bool process_running(std::uint32_t id) noexcept {
    if (id == ::GetCurrentProcessId())
        return true;
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr)
        return ::GetLastError() == ERROR_ACCESS_DENIED; // someone else's, running
    DWORD code = 0;
    const bool running = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}
