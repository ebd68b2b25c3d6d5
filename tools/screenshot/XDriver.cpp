#include "XDriver.h"

#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

// The two calls of the XTest library used here (libXtst).
extern "C" {
int XTestFakeMotionEvent(Display* display, int screen, int x, int y, unsigned long delay);
int XTestFakeButtonEvent(Display* display, unsigned int button, Bool isPress,
                         unsigned long delay);
}

namespace kvo::xdriver {
namespace {

QString windowTitle(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    QString title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format,
                           &count, &remaining, &data) == Success &&
        data) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
        XFree(data);
    }
    return title;
}

} // namespace

XDriver::XDriver() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display to connect to");
}

XDriver::~XDriver() { XCloseDisplay(display_); }

std::optional<QRect> XDriver::findWindow(const QString& titlePart) {
    Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<QRect> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[i], &attributes) ||
            attributes.map_state != IsViewable ||
            !windowTitle(display_, children[i]).contains(titlePart))
            continue;
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, children[i], root, 0, 0, &x, &y, &child);
        found = QRect(x, y, attributes.width, attributes.height);
    }
    if (children) XFree(children);
    return found;
}

std::optional<QRect> XDriver::waitForWindow(const QString& titlePart, int deadlineMs) {
    const QDeadlineTimer deadline(deadlineMs);
    for (;;) {
        if (auto found = findWindow(titlePart)) return found;
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(20);
    }
}

void XDriver::click(QPoint point) {
    XTestFakeMotionEvent(display_, -1, point.x(), point.y(), 0);
    XTestFakeButtonEvent(display_, 1, True, 0);
    XTestFakeButtonEvent(display_, 1, False, 0);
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
            image.setPixel(x, y, qRgb(int((pixel & shot->red_mask) >> 16),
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
