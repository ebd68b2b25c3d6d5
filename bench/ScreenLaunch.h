#pragma once
// Start-up timed from outside on a real X display, as a user sees it: a virtual screen (Xvfb)
// with the openbox window manager, a program started on it, and the moment the X server has
// drawn the first picture of the program's window titled so, taken from the Damage extension.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct _XDisplay;

namespace bench {

// An Xvfb of its own (the first free display number) with openbox managing it; both end with
// the object.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // ":N", for DISPLAY; empty when the screen could not be started.
    const std::string& display() const { return display_; }

private:
    std::string display_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};

// When, from the program's start, each window of the program was first drawn on the screen,
// by title.
struct LaunchTimes {
    std::map<std::string, double> firstDrawnMs;
};

class ScreenLaunch {
public:
    explicit ScreenLaunch(const std::string& display);
    ~ScreenLaunch();
    ScreenLaunch(const ScreenLaunch&) = delete;
    ScreenLaunch& operator=(const ScreenLaunch&) = delete;

    bool connected() const { return display_ != nullptr; }

    // Starts `argv` on the screen and waits until a window titled `until` has been drawn, then
    // ends the program (if it has not ended by itself); nothing when that did not happen within
    // a few seconds.
    std::optional<LaunchTimes> run(const std::vector<std::string>& argv, const std::string& until);

private:
    void watch(unsigned long window);
    std::string titleOf(unsigned long window);
    void forgetWindows();

    _XDisplay* display_ = nullptr;
    std::string displayName_;
    int damageEvents_ = 0;
    std::map<unsigned long, unsigned long> damages_; // window -> its Damage object
    std::map<unsigned long, std::string> titles_;
};

} // namespace bench
