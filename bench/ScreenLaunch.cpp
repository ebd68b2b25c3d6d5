#include "ScreenLaunch.h"

#include "Execute.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kDeadline = std::chrono::seconds(20);
constexpr auto kPoll = std::chrono::milliseconds(20);

// Starts `argv` with `environment` added, its output and errors dropped; `keepOpen` stays open
// in the child (Xvfb's -displayfd).
pid_t spawn(const std::vector<std::string>& argv,
            const std::vector<std::pair<std::string, std::string>>& environment,
            int keepOpen = -1) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM); // no screen outlives the benchmark
        for (const auto& [name, value] : environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        const int quiet = ::open("/dev/null", O_RDWR);
        ::dup2(quiet, STDIN_FILENO);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        if (keepOpen >= 0) ::fcntl(keepOpen, F_SETFD, 0);
        execute(argv);
    }
    return pid;
}

void end(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

// The screen outlives windows whose Damage objects went with them: the errors of freeing
// those are no fault.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

bool windowManagerRuns(Display* display) {
    const Window root = DefaultRootWindow(display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
                           0, 1, False, XA_WINDOW, &type, &format, &count, &remaining,
                           &data) == Success &&
        data && count == 1;
    if (data) XFree(data);
    return found;
}

} // namespace

VirtualScreen::VirtualScreen() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp", "-noreset"},
                    {}, fds[1]);
    ::close(fds[1]);
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    if (number.empty()) return;
    const std::string name = ":" + number;
    windowManager_ = spawn({"openbox", "--sm-disable"}, {{"DISPLAY", name}});
    Display* display = XOpenDisplay(name.c_str());
    if (!display) return;
    const auto deadline = Clock::now() + kDeadline;
    while (!windowManagerRuns(display) && Clock::now() < deadline)
        std::this_thread::sleep_for(kPoll);
    if (windowManagerRuns(display)) display_ = name;
    XCloseDisplay(display);
}

VirtualScreen::~VirtualScreen() {
    end(windowManager_);
    end(server_);
}

ScreenLaunch::ScreenLaunch(const std::string& display) : displayName_(display) {
    if (display.empty()) return;
    display_ = XOpenDisplay(display.c_str());
    if (!display_) return;
    XSetErrorHandler(ignoreErrors);
    int damageErrors = 0;
    if (!XDamageQueryExtension(display_, &damageEvents_, &damageErrors)) {
        XCloseDisplay(display_);
        display_ = nullptr;
        return;
    }
    // Every top-level window is first created as a child of the root, before any window
    // manager takes it into a frame.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

ScreenLaunch::~ScreenLaunch() {
    if (display_) XCloseDisplay(display_);
}

// The program draws into a window only after the server has mapped it and told the program
// so: the Damage object made on hearing of its creation is there before its first picture. It
// reports every rectangle drawn: a window manager's framing can make the server draw thin
// strips along a window's edges before the program's own first picture.
// The title is read as it is set (a program that quits once drawn may be gone before its
// window's first picture is heard of).
void ScreenLaunch::watch(unsigned long window) {
    damages_[window] = XDamageCreate(display_, window, XDamageReportRawRectangles);
    XSelectInput(display_, window, PropertyChangeMask);
    titles_[window] = titleOf(window);
}

std::string ScreenLaunch::titleOf(unsigned long window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False), 0, 1024,
                           False, XInternAtom(display_, "UTF8_STRING", False), &type, &format,
                           &count, &remaining, &data) == Success &&
        data && format == 8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return title;
}

void ScreenLaunch::forgetWindows() {
    for (const auto& [window, damage] : damages_)
        XDamageDestroy(display_, damage);
    damages_.clear();
    titles_.clear();
    XSync(display_, True); // and the events of the windows gone
}

std::optional<LaunchTimes> ScreenLaunch::run(const std::vector<std::string>& argv,
                                             const std::string& until) {
    if (!display_) return std::nullopt;
    forgetWindows();
    const auto start = Clock::now();
    const pid_t pid = spawn(argv, {{"DISPLAY", displayName_}, {"QT_QPA_PLATFORM", "xcb"}});
    LaunchTimes times;
    bool reached = false;
    std::map<unsigned long, bool> drawn;
    const auto deadline = start + kDeadline;
    while (!reached && Clock::now() < deadline) {
        if (!XPending(display_)) {
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            ::poll(&connection, 1, int(kPoll.count()));
            continue;
        }
        XEvent event;
        XNextEvent(display_, &event);
        const auto now = Clock::now();
        if (event.type == CreateNotify) {
            watch(event.xcreatewindow.window);
        } else if (event.type == PropertyNotify && titles_.count(event.xproperty.window)) {
            titles_[event.xproperty.window] = titleOf(event.xproperty.window);
        } else if (event.type == damageEvents_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // The program's picture of its window, not a strip along its edges.
            const bool picture = 2 * damage.area.width * damage.area.height >=
                                 damage.geometry.width * damage.geometry.height;
            if (drawn[damage.drawable] || !picture) continue;
            drawn[damage.drawable] = true;
            const std::string title = titles_[damage.drawable];
            if (title.empty()) continue; // a window manager's frame
            times.firstDrawnMs.emplace(
                title, std::chrono::duration<double, std::milli>(now - start).count());
            reached = title == until;
        }
    }
    end(pid);
    if (!reached) return std::nullopt;
    return times;
}

} // namespace bench
