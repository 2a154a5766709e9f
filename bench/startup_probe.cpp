// Measures how long a program takes from being started to having its
// top-level window shown on the X display, and its peak resident memory.
//
//   startup_probe [--runs N] [--settle-ms MS] [--name NAME] PROGRAM [ARG...]
//
// For each run: listens for windows being mapped on the root window, reads a
// steady clock, starts PROGRAM, and waits until a top-level window whose
// _NET_WM_PID is the child's process id is mapped. That instant is "shown".
// After MS milliseconds (default 200, so that the first paint is done and
// memory has settled) it asks the window to close with WM_DELETE_WINDOW, as a
// window manager's close box does, and reaps the child with wait4() to read
// its peak resident set size and CPU time. It prints one line per run:
//
//   NAME shown_ms=83.512 maxrss_kib=40312 cpu_ms=71.0 exit=0
//
// Run it on a display without a window manager (e.g. a bare Xvfb), where a
// new top-level window is a child of the root window and is not reparented.
// The program under test is not changed and gets no option of its own.

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int Runs = 1;
    int SettleMs = 200;
    std::string Name;
    std::vector<char*> Command;  // PROGRAM ARG... followed by nullptr
};

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeDeleter>;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    std::exit(2);
}

int ParseCount(const char* text, const char* option) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 1'000'000) {
        Fail(std::string("bad value for ") + option + ": " + text);
    }
    return static_cast<int>(value);
}

Options ParseOptions(int argc, char* argv[]) {
    Options options;
    int index = 1;
    for (; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--runs" && index + 1 < argc) {
            options.Runs = ParseCount(argv[++index], "--runs");
        } else if (argument == "--settle-ms" && index + 1 < argc) {
            options.SettleMs = ParseCount(argv[++index], "--settle-ms");
        } else if (argument == "--name" && index + 1 < argc) {
            options.Name = argv[++index];
        } else if (argument == "--") {
            ++index;
            break;
        } else if (argument.starts_with("--")) {
            Fail("unknown option " + std::string(argument));
        } else {
            break;
        }
    }
    if (index >= argc) {
        Fail("usage: startup_probe [--runs N] [--settle-ms MS] [--name NAME] PROGRAM [ARG...]");
    }
    for (; index < argc; ++index) options.Command.push_back(argv[index]);
    options.Command.push_back(nullptr);
    if (options.Name.empty()) {
        const std::string_view program = options.Command.front();
        options.Name = std::string(program.substr(program.rfind('/') + 1));
    }
    return options;
}

class Display {
  public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        // A display that has just been started may not take connections yet.
        for (int attempt = 0; attempt < 50 && xcb_connection_has_error(connection_) != 0;
             ++attempt) {
            xcb_disconnect(connection_);
            usleep(100'000);
            connection_ = xcb_connect(nullptr, nullptr);
        }
        if (xcb_connection_has_error(connection_) != 0) Fail("cannot open the X display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        ReplyPtr<xcb_generic_error_t> error(xcb_request_check(
            connection_,
            xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask)));
        if (error) Fail("cannot listen to the root window");
        netWmPid_ = Atom("_NET_WM_PID");
        wmProtocols_ = Atom("WM_PROTOCOLS");
        wmDeleteWindow_ = Atom("WM_DELETE_WINDOW");
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Drops the events left over from earlier runs.
    void Drain() {
        while (ReplyPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        }
    }

    // Waits up to `timeout` for a top-level window of process `pid` to be
    // mapped; gives the window and the instant its MapNotify was read.
    std::optional<std::pair<xcb_window_t, Clock::time_point>> WaitForMap(pid_t pid,
                                                                         Clock::duration timeout) {
        const Clock::time_point deadline = Clock::now() + timeout;
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (ReplyPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
                const Clock::time_point seen = Clock::now();
                if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if (map->event != root_ || map->override_redirect != 0) continue;
                const std::optional<std::uint32_t> owner = WindowPid(map->window);
                if (!owner || *owner == static_cast<std::uint32_t>(pid)) {
                    return std::pair{map->window, seen};
                }
            }
            if (xcb_connection_has_error(connection_) != 0) Fail("lost the X display");
            // A child that ended without a window: leave it for Reap.
            siginfo_t info{};
            if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                info.si_pid == pid) {
                return std::nullopt;
            }
            descriptor.revents = 0;
            poll(&descriptor, 1, 20);
        }
        return std::nullopt;
    }

    // Asks `window` to close, as a window manager's close box does.
    void RequestClose(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = wmProtocols_;
        message.data.data32[0] = wmDeleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

  private:
    xcb_atom_t Atom(const char* name) {
        ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        if (!reply) Fail(std::string("cannot intern ") + name);
        return reply->atom;
    }

    std::optional<std::uint32_t> WindowPid(xcb_window_t window) {
        ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, netWmPid_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
            return std::nullopt;
        }
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t netWmPid_ = 0;
    xcb_atom_t wmProtocols_ = 0;
    xcb_atom_t wmDeleteWindow_ = 0;
};

// Reaps `pid`, killing it if it has not ended within `timeout`.
std::pair<int, rusage> Reap(pid_t pid, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t reaped = wait4(pid, &status, WNOHANG, &usage);
        if (reaped == pid) break;
        if (reaped < 0 && errno != EINTR) Fail("wait4 failed");
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            if (wait4(pid, &status, 0, &usage) != pid) Fail("wait4 failed");
            break;
        }
        usleep(2000);
    }
    return {status, usage};
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double CpuMilliseconds(const rusage& usage) {
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = ParseOptions(argc, argv);
    Display display;
    int failures = 0;
    for (int run = 0; run < options.Runs; ++run) {
        display.Drain();
        pid_t pid = 0;
        const Clock::time_point started = Clock::now();
        if (const int error = posix_spawnp(&pid, options.Command.front(), nullptr, nullptr,
                                           options.Command.data(), environ);
            error != 0) {
            Fail(std::string("cannot start ") + options.Command.front() + ": " +
                 std::strerror(error));
        }
        const auto shown = display.WaitForMap(pid, std::chrono::seconds(30));
        if (shown) {
            usleep(static_cast<useconds_t>(options.SettleMs) * 1000U);
            display.RequestClose(shown->first);
        } else {
            kill(pid, SIGTERM);
        }
        const auto [status, usage] = Reap(pid, std::chrono::seconds(10));
        const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (shown) {
            std::printf("%s shown_ms=%.3f maxrss_kib=%ld cpu_ms=%.1f exit=%d\n",
                        options.Name.c_str(), Milliseconds(shown->second - started),
                        usage.ru_maxrss, CpuMilliseconds(usage), exitCode);
        } else {
            std::printf("%s shown_ms=none maxrss_kib=%ld cpu_ms=%.1f exit=%d\n",
                        options.Name.c_str(), usage.ru_maxrss, CpuMilliseconds(usage), exitCode);
        }
        std::fflush(stdout);
        if (!shown || exitCode != 0) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
