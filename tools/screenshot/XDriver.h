#pragma once
// Drives a program from outside on an X display, as a user would: finds its windows by
// title, clicks with the XTest extension and grabs what the screen shows.

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

struct _XDisplay;

namespace kvo::xdriver {

class XDriver {
public:
    // Connects to $DISPLAY; throws std::runtime_error when there is none.
    XDriver();
    ~XDriver();
    XDriver(const XDriver&) = delete;
    XDriver& operator=(const XDriver&) = delete;

    // The screen rectangle of the first viewable top-level window whose title contains
    // `titlePart`, or nothing.
    std::optional<QRect> findWindow(const QString& titlePart);
    // Waits until such a window is viewable or `deadlineMs` has passed.
    std::optional<QRect> waitForWindow(const QString& titlePart, int deadlineMs);
    // A left click at `point` in screen coordinates.
    void click(QPoint point);
    // What the screen shows inside `area`.
    QImage grab(const QRect& area);
    QRect screenRect();

private:
    _XDisplay* display_;
};

} // namespace kvo::xdriver
