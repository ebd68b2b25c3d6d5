#include "WindowPlacement.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace kvo::ui {
namespace {

// How long a window manager that says it answers may take to tell a frame (openbox: 1 ms).
constexpr int kFrameAnswerMs = 200;

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

XcbReply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t name, xcb_atom_t type) {
    return {xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr),
            &std::free};
}

// Whether the running window manager lists `wanted` among what it supports.
bool supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted) {
    const auto list = property(connection, root, atomNamed(connection, "_NET_SUPPORTED"),
                               XCB_ATOM_ATOM);
    if (!list || list->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// The frame an X11 window manager will draw round `window`, asked before the window is shown:
// one that supports _NET_REQUEST_FRAME_EXTENTS answers by putting _NET_FRAME_EXTENTS on the
// window not shown yet. Nothing on another platform, without such a window manager, or when
// it does not answer in time.
std::optional<QMargins> askWindowManagerForFrame(const QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!supported(connection, root, request)) return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    const QDeadlineTimer deadline(kFrameAnswerMs);
    do {
        const auto answer = property(connection, id, extents, XCB_ATOM_CARDINAL);
        if (answer && answer->format == 32 && xcb_get_property_value_length(answer.get()) == 16) {
            const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
            // left, right, top, bottom
            return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
        }
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

QMargins expectedFrame(const QWidget& window) {
    if (const auto asked = askWindowManagerForFrame(window)) return *asked;
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The window's frame centred on the available area; on a screen smaller than the frame its
// title bar stays on the screen, where the user can take hold of it.
void centre(QWidget& window) {
    const QScreen* shown = window.screen();
    if (!shown) return;
    const QMargins frame = expectedFrame(window);
    const QRect available = shown->availableGeometry();
    const QSize outer = window.size().grownBy(frame);
    const QPoint frameCorner =
        available.topLeft() + QPoint(std::max(0, (available.width() - outer.width()) / 2),
                                     std::max(0, (available.height() - outer.height()) / 2));
    window.setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), window.size()));
}

// The show event comes once the window exists, before it is mapped: in time to place it.
class CentredOpenings final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous())
            centre(*static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void centreAtEveryOpening(QWidget& window) {
    window.installEventFilter(new CentredOpenings(&window));
}

} // namespace kvo::ui
