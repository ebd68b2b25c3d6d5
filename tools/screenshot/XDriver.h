#pragma once
// Drives a program from outside on an X display, as a user would: finds its windows by
// title, clicks and types with the XTest extension, asks the window manager what a user asks
// of it (a new size, a close), and grabs what the screen shows.

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

struct _XDisplay;

namespace kvo::xdriver {

// A program's top-level window as the screen shows it.
struct ScreenWindow {
    unsigned long id; // the program's own X window
    QString title;    // its _NET_WM_NAME, what a title bar shows
    QRect area;       // the program's window on the screen, inside any frame
    QRect outer;      // with the window manager's frame (the area itself without one)
    QMargins frame;   // the frame the window manager reports (_NET_FRAME_EXTENTS)
};

class XDriver {
public:
    // Connects to $DISPLAY; throws std::runtime_error when there is none.
    XDriver();
    ~XDriver();
    XDriver(const XDriver&) = delete;
    XDriver& operator=(const XDriver&) = delete;

    // The first viewable program window, framed or not, whose title contains `titlePart`.
    std::optional<ScreenWindow> findWindow(const QString& titlePart);
    // Waits until such a window is viewable or `deadlineMs` has passed.
    std::optional<ScreenWindow> waitForWindow(const QString& titlePart, int deadlineMs);
    // The first viewable program window whose title is exactly `title`.
    std::optional<ScreenWindow> findWindowTitled(const QString& title);
    // Waits until such a window is viewable or `deadlineMs` has passed.
    std::optional<ScreenWindow> waitForWindowTitled(const QString& title, int deadlineMs);
    // The first viewable window that no window manager frames (a menu, a tooltip), or nothing.
    std::optional<QRect> findPopup();
    // Every such window, from the bottom of the stack to the top.
    std::vector<QRect> findPopups();
    // The smallest size `window` asks the window manager for, inside the frame.
    std::optional<QSize> minimumSize(const ScreenWindow& window);
    // The window manager functions `window` asks for in its Motif hints (MWM_FUNC_* bits:
    // 0x20 close, 0x1 all), or nothing when it leaves them all to the window manager.
    std::optional<unsigned long> askedFunctions(const ScreenWindow& window);
    // Whether `window` holds the keyboard focus, so that keys pressed now reach it.
    bool hasFocus(const ScreenWindow& window);
    // The name of the running window manager, empty when none runs.
    QString windowManagerName();

    // A left click at `point` in screen coordinates.
    void click(QPoint point);
    // A right click at `point` in screen coordinates.
    void pressAndReleaseRightButton(QPoint point);
    // The pointer moved to `point` in screen coordinates, no button pressed.
    void movePointer(QPoint point);
    // The left button pressed at `point`, and released later.
    void pressButton(QPoint point);
    void releaseButton();
    // The mouse wheel turned by `notches` at the pointer: towards the user (down) when positive.
    void turnWheel(int notches);
    // A press and release of the key `keysym` (an X keysym, XK_...).
    void pressKey(unsigned long keysym);
    // The keys pressed in order and released in reverse, as a chord (XK_Control_L, XK_z).
    void pressKeys(std::initializer_list<unsigned long> keysyms);
    // The wheel turned by `notches` (see turnWheel) while `modifier` (a keysym) is held.
    void turnWheelHolding(unsigned long modifier, int notches);
    // Types `text` key by key, with Shift where the keyboard needs it (characters of the
    // keyboard's layout only).
    void typeText(const QString& text);
    // Asks for a new size of the window's area, as a program or a drag of the frame does; the
    // window manager applies its rules.
    void requestSize(const ScreenWindow& window, QSize size);
    // Asks the window manager to maximise the window or to give it back its normal size, as
    // its maximise button does.
    void requestMaximised(const ScreenWindow& window, bool maximised);
    // Asks the window manager to close the window, as its close button does.
    void requestClose(const ScreenWindow& window);

    // What the screen shows inside `area`.
    QImage grab(const QRect& area);
    QRect screenRect();

private:
    std::optional<ScreenWindow> findIn(unsigned long window, const QString& titlePart, int depth);
    _XDisplay* display_;
};

} // namespace kvo::xdriver
