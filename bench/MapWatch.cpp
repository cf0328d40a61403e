// Starts a program and watches the X server from outside it: how long from
// the start of the process until its top-level window is mapped, and how much
// memory it holds once mapped and settled (scripts/compare-startup).
//
//   nuk_map_watch SETTLE_MS PROGRAM [ARGUMENTS...]
//
// prints one line "MAP_MS RSS_KIB": milliseconds from just before fork to
// the MapNotify of the first child of the root window whose _NET_WM_PID is
// the program's, and VmRSS from /proc/PID/status SETTLE_MS after that. The
// program is then terminated. The watcher selects the root window's
// substructure events before it starts the program, so no map can slip by,
// and times with the monotonic clock when the event arrives, so both
// programs measured are measured alike and neither is changed.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUp = std::chrono::seconds(30);

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<pid_t> WindowPid(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t pidAtom) {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return std::nullopt;
    }
    return static_cast<pid_t>(
        *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
}

std::optional<long> ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return std::nullopt;
}

int Fail(pid_t child, const char* why) {
    std::fprintf(stderr, "nuk_map_watch: %s\n", why);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: nuk_map_watch SETTLE_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const auto settle = std::chrono::milliseconds(std::atol(argv[1]));

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // Before the clock starts, so a retry costs the measurement nothing.
    for (int attempt = 1; xcb_connection_has_error(connection) != 0; ++attempt) {
        std::fprintf(stderr, "nuk_map_watch: X connection error %d\n",
                     xcb_connection_has_error(connection));
        xcb_disconnect(connection);
        if (attempt == 5) {
            return Fail(0, "no X display");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        connection = xcb_connect(nullptr, &screenNumber);
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, hence a round trip: the selection is in force before the start.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        return Fail(0, "cannot watch the root window");
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        return Fail(0, "cannot fork");
    }
    if (child == 0) {
        execv(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }

    std::optional<Clock::duration> mapped;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!mapped) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_poll_for_event(connection), &std::free);
        if (!event) {
            if (xcb_connection_has_error(connection) != 0) {
                return Fail(child, "lost the X display");
            }
            if (Clock::now() - start > kGiveUp || waitpid(child, nullptr, WNOHANG) == child) {
                return Fail(child, "the program mapped no window");
            }
            poll(&fd, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
            continue;
        }
        const Clock::duration seen = Clock::now() - start;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (!map->override_redirect && WindowPid(connection, map->window, pidAtom) == child) {
            mapped = seen;
        }
    }

    std::this_thread::sleep_for(settle);
    const std::optional<long> resident = ResidentKib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (!resident) {
        return Fail(0, "the program ended before it settled");
    }
    std::printf("%.3f %ld\n", std::chrono::duration<double, std::milli>(*mapped).count(),
                *resident);
    return 0;
}
