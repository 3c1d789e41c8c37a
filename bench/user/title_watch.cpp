// grelt-bench-title: starts a program on the X display of $DISPLAY and prints
// the milliseconds from its start until a top-level window's _NET_WM_NAME,
// as a window manager reads it, begins with the text given; then ends the
// program. Told by the X server rather than by looking again and again, so
// the figure is not rounded to a polling step and costs the program nothing.
// Beside it, the processor time the program had used by its end (user and
// system), which a busy machine disturbs less, and the share of its first
// thread until the title (Linux only; -1 elsewhere): what the other threads
// did may run beside it on a free core.
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/resource.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view usage =
    "usage: grelt-bench-title [--timeout SECONDS] TITLE-START PROGRAM [ARGUMENT...]\n"
    "Prints the milliseconds from the start of PROGRAM until one of its windows is\n"
    "named TITLE-START... on $DISPLAY, then ends it and prints the milliseconds of\n"
    "processor time it used and that its first thread had used until the title.\n"
    "Exit 1 when the program ends or the time runs out first.\n";

double ms_of(const timeval& t) {
    return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
}

double now_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::string_view(name).size(), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window's name as UTF-8, "" while it has none.
std::string name_of(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name, xcb_atom_t utf8) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, utf8, 0, 1024), nullptr),
        &std::free);
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// Milliseconds a thread has run, as the scheduler counts them; -1 unknown.
double thread_ms(pid_t process, pid_t thread) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/task/" + std::to_string(thread) +
                       "/schedstat");
    double ns = -1e6;
    stat >> ns;
    return ns / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    double timeout_s = 60;
    if (argc > 2 && std::string_view(argv[1]) == "--timeout") {
        timeout_s = std::atof(argv[2]);
        first = 3;
    }
    if (argc - first < 2 || timeout_s <= 0) {
        std::fputs(usage.data(), stderr);
        return 2;
    }
    const std::string_view wanted = argv[first];

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("grelt-bench-title: cannot reach the display of $DISPLAY\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t net_wm_name = atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(x, "UTF8_STRING");
    // Every window made on the root is heard of, before the program starts.
    const std::uint32_t root_events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &root_events);
    xcb_flush(x);

    const double started = now_ms();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[first + 1], argv + first + 1);
        std::perror(argv[first + 1]);
        _exit(127);
    }
    if (program < 0) {
        std::perror("grelt-bench-title: fork");
        return 2;
    }

    int code = 1;
    bool ended = false;
    double first_thread_ms = -1;
    const auto found = [&](xcb_window_t window) {
        if (name_of(x, window, net_wm_name, utf8).starts_with(wanted)) {
            std::printf("%.1f", now_ms() - started);
            first_thread_ms = thread_ms(program, program);
            code = 0;
        }
    };
    pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
    while (code != 0) {
        const double left = started + timeout_s * 1e3 - now_ms();
        ended = waitpid(program, nullptr, WNOHANG) == program;
        if (left <= 0 || ended) {
            std::fprintf(stderr, "grelt-bench-title: %s\n",
                         left <= 0 ? "no such title in time" : "the program ended first");
            break;
        }
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (event == nullptr) {
            if (xcb_connection_has_error(x))
                break;
            // Woken often enough to notice a program that ended.
            poll(&connection, 1, left < 100 ? int(left) + 1 : 100);
            continue;
        }
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* made = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            const std::uint32_t window_events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(x, made->window, XCB_CW_EVENT_MASK, &window_events);
            // A name given before the request above reached the server.
            found(made->window);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (changed->atom == net_wm_name && changed->state == XCB_PROPERTY_NEW_VALUE)
                found(changed->window);
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    if (ended)
        return code;
    kill(program, SIGTERM);
    rusage used{};
    wait4(program, nullptr, 0, &used);
    if (code == 0)
        std::printf(" %.1f %.1f\n", ms_of(used.ru_utime) + ms_of(used.ru_stime),
                    first_thread_ms);
    xcb_disconnect(x);
    return code;
}
