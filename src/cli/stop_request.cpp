#include "cli/stop_request.h"

#include <atomic>
#include <csignal>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#endif

namespace {

std::atomic<bool> stop{false};

#ifdef _WIN32
BOOL WINAPI on_console_event(DWORD) {
    stop = true;
    // Closing the console gives a few seconds before the system ends the
    // process: the watch stops between two steps within them.
    return TRUE;
}
#else
extern "C" void on_signal(int) {
    stop = true;
}
#endif

} // namespace

void catch_stop_requests() {
    stop = false;
#ifdef _WIN32
    ::SetConsoleCtrlHandler(on_console_event, TRUE);
#else
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait in progress ends at once.
    action.sa_flags = 0;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
#endif
}

bool stop_requested() noexcept {
    return stop;
}
