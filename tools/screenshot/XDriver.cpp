#include "XDriver.h"

#include <QDeadlineTimer>
#include <QThread>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <iterator>
#include <stdexcept>

// The calls of the XTest library used here (libXtst).
extern "C" {
int XTestFakeMotionEvent(Display* display, int screen, int x, int y, unsigned long delay);
int XTestFakeButtonEvent(Display* display, unsigned int button, Bool isPress, unsigned long delay);
int XTestFakeKeyEvent(Display* display, unsigned int keycode, Bool isPress, unsigned long delay);
}

namespace kvo::xdriver {
namespace {

constexpr int kFrameDepth = 3; // how deep a window manager nests a program's window

// Hands `read` the items of `window`'s property `name` of `type`: their size in bits (8 or
// 32; Xlib holds 32-bit items in longs), the items and their count.
template <typename Read>
void readProperty(Display* display, Window window, const char* name, Atom type, Read read) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actualType, &format, &count, &remaining, &data) == Success &&
        data) {
        read(format, data, count);
        XFree(data);
    }
}

std::vector<unsigned long> numbers(Display* display, Window window, const char* name, Atom type) {
    std::vector<unsigned long> items;
    readProperty(display, window, name, type,
                 [&](int format, unsigned char* data, unsigned long n) {
                     const auto* values = reinterpret_cast<const unsigned long*>(data);
                     if (format == 32) items.assign(values, values + n);
                 });
    return items;
}

QString windowTitle(Display* display, Window window) {
    QString title;
    readProperty(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False),
                 [&](int format, unsigned char* data, unsigned long n) {
                     if (format == 8)
                         title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(n));
                 });
    return title;
}

std::vector<Window> childrenOf(Display* display, Window window) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children) {
        found.assign(children, children + count);
        XFree(children);
    }
    return found;
}

// The outer edge of the top-level window `top` (a frame, when a window manager framed it).
std::optional<QRect> outerEdge(Display* display, Window top) {
    XWindowAttributes frame;
    if (!XGetWindowAttributes(display, top, &frame)) return std::nullopt;
    return QRect(frame.x, frame.y, frame.width + 2 * frame.border_width,
                 frame.height + 2 * frame.border_width);
}

// Windows of other programs come and go while they are looked at: a call on a window that
// has just gone fails (and returns so) instead of ending this program, as Xlib's own handler would.
int ignoreError(Display*, XErrorEvent*) { return 0; }

} // namespace

XDriver::XDriver() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display to connect to");
    XSetErrorHandler(ignoreError);
}

XDriver::~XDriver() { XCloseDisplay(display_); }

std::optional<ScreenWindow> XDriver::findIn(unsigned long window, const QString& titlePart,
                                            int depth) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    const QString title = windowTitle(display_, window);
    if (!title.isEmpty() && title.contains(titlePart)) {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        const QRect area(x, y, attributes.width, attributes.height);
        const auto extents = numbers(display_, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        const QMargins frame = extents.size() == 4 ? QMargins(int(extents[0]), int(extents[2]),
                                                              int(extents[1]), int(extents[3]))
                                                   : QMargins();
        return ScreenWindow{window, title, area, area, frame};
    }
    if (depth == 0) return std::nullopt;
    for (Window child : childrenOf(display_, window))
        if (auto found = findIn(child, titlePart, depth - 1)) return found;
    return std::nullopt;
}

std::optional<ScreenWindow> XDriver::findWindow(const QString& titlePart) {
    for (Window top : childrenOf(display_, DefaultRootWindow(display_))) {
        auto found = findIn(top, titlePart, kFrameDepth);
        if (!found) continue;
        // A framed window's outer edge is that of its top-level ancestor, the frame.
        if (const auto frame = outerEdge(display_, top)) found->outer = *frame;
        return found;
    }
    return std::nullopt;
}

std::optional<ScreenWindow> XDriver::waitForWindow(const QString& titlePart, int deadlineMs) {
    const QDeadlineTimer deadline(deadlineMs);
    for (;;) {
        if (auto found = findWindow(titlePart)) return found;
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(20);
    }
}

std::optional<ScreenWindow> XDriver::findWindowTitled(const QString& title) {
    // A window manager frames each program window on its own: a frame holding a window whose
    // title merely contains `title` holds no other.
    for (Window top : childrenOf(display_, DefaultRootWindow(display_))) {
        auto found = findIn(top, title, kFrameDepth);
        if (!found || found->title != title) continue;
        if (const auto frame = outerEdge(display_, top)) found->outer = *frame;
        return found;
    }
    return std::nullopt;
}

std::optional<ScreenWindow> XDriver::waitForWindowTitled(const QString& title, int deadlineMs) {
    const QDeadlineTimer deadline(deadlineMs);
    for (;;) {
        if (auto found = findWindowTitled(title)) return found;
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(20);
    }
}

std::vector<QRect> XDriver::findPopups() {
    std::vector<QRect> popups;
    for (Window top : childrenOf(display_, DefaultRootWindow(display_))) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, top, &attributes) &&
            attributes.map_state == IsViewable && attributes.override_redirect &&
            attributes.width > 1 && attributes.height > 1)
            popups.emplace_back(attributes.x, attributes.y, attributes.width, attributes.height);
    }
    return popups;
}

std::optional<QRect> XDriver::findPopup() {
    for (Window top : childrenOf(display_, DefaultRootWindow(display_))) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, top, &attributes) &&
            attributes.map_state == IsViewable && attributes.override_redirect &&
            attributes.width > 1 && attributes.height > 1)
            return QRect(attributes.x, attributes.y, attributes.width, attributes.height);
    }
    return std::nullopt;
}

std::optional<QSize> XDriver::minimumSize(const ScreenWindow& window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display_, window.id, &hints, &supplied) || !(hints.flags & PMinSize))
        return std::nullopt;
    return QSize(hints.min_width, hints.min_height);
}

std::optional<unsigned long> XDriver::askedFunctions(const ScreenWindow& window) {
    constexpr unsigned long kFunctionsGiven = 0x1; // MWM_HINTS_FUNCTIONS in the hints' flags
    const Atom hints = XInternAtom(display_, "_MOTIF_WM_HINTS", False);
    const auto fields = numbers(display_, window.id, "_MOTIF_WM_HINTS", hints);
    if (fields.size() < 2 || !(fields[0] & kFunctionsGiven)) return std::nullopt;
    return fields[1];
}

bool XDriver::hasFocus(const ScreenWindow& window) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus == Window(window.id);
}

QString XDriver::windowManagerName() {
    const auto check =
        numbers(display_, DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return check.empty() ? QString() : windowTitle(display_, Window(check[0]));
}

void XDriver::click(QPoint point) {
    XTestFakeMotionEvent(display_, -1, point.x(), point.y(), 0);
    XTestFakeButtonEvent(display_, 1, True, 0);
    XTestFakeButtonEvent(display_, 1, False, 0);
    XSync(display_, False);
}

void XDriver::pressAndReleaseRightButton(QPoint point) {
    XTestFakeMotionEvent(display_, -1, point.x(), point.y(), 0);
    XTestFakeButtonEvent(display_, 3, True, 0);
    XTestFakeButtonEvent(display_, 3, False, 0);
    XSync(display_, False);
}

void XDriver::pressButton(QPoint point) {
    XTestFakeMotionEvent(display_, -1, point.x(), point.y(), 0);
    XTestFakeButtonEvent(display_, 1, True, 0);
    XSync(display_, False);
}

void XDriver::releaseButton() {
    XTestFakeButtonEvent(display_, 1, False, 0);
    XSync(display_, False);
}

void XDriver::movePointer(QPoint point) {
    XTestFakeMotionEvent(display_, -1, point.x(), point.y(), 0);
    XSync(display_, False);
}

// X reports each notch of a wheel as a click of button 4 (up) or 5 (down).
void XDriver::turnWheel(int notches) {
    const unsigned int button = notches > 0 ? 5 : 4;
    for (int k = 0; k < std::abs(notches); ++k) {
        XTestFakeButtonEvent(display_, button, True, 0);
        XTestFakeButtonEvent(display_, button, False, 0);
    }
    XSync(display_, False);
}

void XDriver::pressKey(unsigned long keysym) {
    const unsigned int code = XKeysymToKeycode(display_, KeySym(keysym));
    XTestFakeKeyEvent(display_, code, True, 0);
    XTestFakeKeyEvent(display_, code, False, 0);
    XSync(display_, False);
}

void XDriver::pressKeys(std::initializer_list<unsigned long> keysyms) {
    for (unsigned long keysym : keysyms)
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, KeySym(keysym)), True, 0);
    for (auto keysym = std::rbegin(keysyms); keysym != std::rend(keysyms); ++keysym)
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, KeySym(*keysym)), False, 0);
    XSync(display_, False);
}

void XDriver::turnWheelHolding(unsigned long modifier, int notches) {
    const unsigned int code = XKeysymToKeycode(display_, KeySym(modifier));
    XTestFakeKeyEvent(display_, code, True, 0);
    turnWheel(notches);
    XTestFakeKeyEvent(display_, code, False, 0);
    XSync(display_, False);
}

void XDriver::typeText(const QString& text) {
    const unsigned int shift = XKeysymToKeycode(display_, XK_Shift_L);
    for (const QChar character : text) {
        // Latin-1 characters are their own keysyms.
        const KeySym keysym = character.unicode();
        const KeyCode code = XKeysymToKeycode(display_, keysym);
        if (code == 0) throw std::runtime_error("a character the keyboard does not have");
        const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym;
        if (shifted) XTestFakeKeyEvent(display_, shift, True, 0);
        XTestFakeKeyEvent(display_, code, True, 0);
        XTestFakeKeyEvent(display_, code, False, 0);
        if (shifted) XTestFakeKeyEvent(display_, shift, False, 0);
    }
    XSync(display_, False);
}

void XDriver::requestSize(const ScreenWindow& window, QSize size) {
    XResizeWindow(display_, window.id, unsigned(size.width()), unsigned(size.height()));
    XSync(display_, False);
}

void XDriver::requestMaximised(const ScreenWindow& window, bool maximised) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window.id;
    request.xclient.message_type = XInternAtom(display_, "_NET_WM_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = maximised ? 1 : 0; // add or remove
    request.xclient.data.l[1] = long(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    request.xclient.data.l[2] = long(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    request.xclient.data.l[3] = 2; // asked for by the user, through a tool
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(display_, False);
}

void XDriver::requestClose(const ScreenWindow& window) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window.id;
    request.xclient.message_type = XInternAtom(display_, "_NET_CLOSE_WINDOW", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = CurrentTime;
    request.xclient.data.l[1] = 2; // asked for by the user, through a tool
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(display_, False);
}

QImage XDriver::grab(const QRect& area) {
    XImage* shot = XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(),
                             unsigned(area.width()), unsigned(area.height()), AllPlanes, ZPixmap);
    if (!shot) throw std::runtime_error("the screen could not be read");
    // Xvfb runs at depth 24: eight bits per colour in the usual masks.
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.setPixel(x, y,
                           qRgb(int((pixel & shot->red_mask) >> 16),
                                int((pixel & shot->green_mask) >> 8),
                                int(pixel & shot->blue_mask)));
        }
    XDestroyImage(shot);
    return image;
}

QRect XDriver::screenRect() {
    const int screen = DefaultScreen(display_);
    return QRect(0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen));
}

} // namespace kvo::xdriver
