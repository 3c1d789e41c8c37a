#pragma once

#include <chrono>
#include <memory>
#include <string>

// Wakes its caller when something in one folder changes: through the
// system's notifications where there are any (inotify on Linux, the
// directory-change API on Windows), otherwise by a look every two seconds.
// It says only that something may have changed; the caller looks at the
// folder itself.
//
// folder_watcher.cpp is the POSIX side, folder_watcher_windows.cpp the
// Windows one.
class folder_watcher {
public:
    explicit folder_watcher(const std::string& folder);
    ~folder_watcher();
    folder_watcher(const folder_watcher&) = delete;
    folder_watcher& operator=(const folder_watcher&) = delete;

    // Waits until something in the folder changed (true) or the time is up.
    // A signal that arrives during the wait ends it early, so a request to
    // stop is seen at once.
    bool wait(std::chrono::milliseconds timeout);
    // False when the system gives no notifications here: every wait then
    // lasts at most poll_interval, and the caller looks each time.
    bool notified() const noexcept;

    static constexpr std::chrono::milliseconds poll_interval{2000};

private:
    struct system_handle;
    std::unique_ptr<system_handle> m_handle;
};
