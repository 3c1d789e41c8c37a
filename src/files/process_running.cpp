/*
 * Probes a process with signal 0, which delivers nothing; ids that convert to 0 or below, which
 * kill takes as groups, count as running.
 */
#include "files/process_running.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

std::uint32_t own_process_id() noexcept {
    return static_cast<std::uint32_t>(::getpid());
}

bool process_running(std::uint32_t id) noexcept {
    const auto pid = static_cast<pid_t>(id);
    return pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}
