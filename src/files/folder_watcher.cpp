#include "files/folder_watcher.h"

#include <cerrno>
#include <poll.h>
#include <algorithm>
#include <ctime>
#include <unistd.h>
#ifdef __linux__
#include <sys/inotify.h>
#endif

struct folder_watcher::system_handle {
    int fd = -1;
};

folder_watcher::folder_watcher(const std::string& folder)
    : m_handle(std::make_unique<system_handle>()) {
#ifdef __linux__
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return;
    // A file the game writes, or one copied or moved in.
    if (::inotify_add_watch(fd, folder.c_str(),
                            IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_ATTRIB) <
        0) {
        ::close(fd);
        return;
    }
    m_handle->fd = fd;
#else
    (void)folder;
#endif
}

folder_watcher::~folder_watcher() {
    if (m_handle->fd >= 0)
        ::close(m_handle->fd);
}

bool folder_watcher::notified() const noexcept {
    return m_handle->fd >= 0;
}

bool folder_watcher::wait(std::chrono::milliseconds timeout) {
    if (m_handle->fd < 0) {
        // Looking is the caller's: sleep, as a signal would end it.
        const auto nap = std::min(timeout, poll_interval);
        timespec rest{static_cast<time_t>(nap.count() / 1000),
                      static_cast<long>(nap.count() % 1000) * 1'000'000};
        ::nanosleep(&rest, nullptr);
        return true;
    }
    pollfd events{m_handle->fd, POLLIN, 0};
    if (::poll(&events, 1, static_cast<int>(timeout.count())) <= 0)
        return false;
    // Only that something happened counts: the events are drained.
    alignas(8) char buffer[4096];
    while (::read(m_handle->fd, buffer, sizeof buffer) > 0) {
    }
    return true;
}
