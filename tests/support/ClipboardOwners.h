#pragma once
// X programs that hold the clipboard, made by a test on a connection of their own: one that
// never answers (it only counts what it was asked), and one that hands its text over as a
// clipboard owner should, a large text in the increments of an INCR transfer.

#include <xcb/xcb.h>

#include <QByteArray>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

namespace clipboard_owners {

inline xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A connection to $DISPLAY with a window that has taken CLIPBOARD, the server's confirmation
// waited for.
class ClipboardHolder {
public:
    ClipboardHolder() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) throw std::runtime_error("no X display");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        clipboard_ = atomNamed(connection_, "CLIPBOARD");
        takeClipboard();
    }
    ~ClipboardHolder() { xcb_disconnect(connection_); }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    // Takes the clipboard again, as a program does at each copy; its holders are told.
    void takeClipboard() {
        xcb_set_selection_owner(connection_, window_, clipboard_, XCB_CURRENT_TIME);
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

protected:
    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t clipboard_;
};

// Holds the clipboard and answers nothing, as a program that hangs does.
class SilentClipboardOwner : public ClipboardHolder {
public:
    // How many times the clipboard was asked for since the last call; nothing is answered.
    int requestsSinceLastAsked() {
        int requests = 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            requests += (event->response_type & 0x7f) == XCB_SELECTION_REQUEST;
            std::free(event);
        }
        return requests;
    }
};

// Holds the clipboard with `text` and hands it over, as UTF8_STRING (unless `offersUtf8` is
// false) or STRING, in a thread of its own; a text longer than `pieceSize` goes in pieces of
// that size (INCR).
class ServingClipboardOwner : public ClipboardHolder {
public:
    explicit ServingClipboardOwner(QByteArray text, int pieceSize = 65536, bool offersUtf8 = true)
        : text_(std::move(text)), pieceSize_(pieceSize),
          utf8String_(offersUtf8 ? atomNamed(connection_, "UTF8_STRING") : xcb_atom_t{XCB_NONE}),
          targets_(atomNamed(connection_, "TARGETS")), incr_(atomNamed(connection_, "INCR")),
          serving_([this] { serve(); }) {}
    ~ServingClipboardOwner() {
        stop_ = true;
        serving_.join();
    }

private:
    struct Transfer {
        xcb_window_t requestor = XCB_NONE;
        xcb_atom_t property = XCB_NONE, type = XCB_NONE;
        int sent = 0;
    };

    void serve() {
        pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (!stop_) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                handle(*event);
                std::free(event);
            }
            xcb_flush(connection_);
            poll(&socket, 1, 20);
        }
    }
    void handle(const xcb_generic_event_t& event) {
        const int code = event.response_type & 0x7f;
        if (code == XCB_SELECTION_REQUEST)
            answer(reinterpret_cast<const xcb_selection_request_event_t&>(event));
        if (code == XCB_PROPERTY_NOTIFY) {
            const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            if (change.window == transfer_.requestor && change.atom == transfer_.property &&
                change.state == XCB_PROPERTY_DELETE)
                sendPiece();
        }
    }
    void answer(const xcb_selection_request_event_t& request) {
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = XCB_NONE;
        if (request.target == targets_) {
            notify.property = request.property;
            std::vector<xcb_atom_t> offered = {targets_, XCB_ATOM_STRING};
            if (utf8String_ != XCB_NONE) offered.push_back(utf8String_);
            setProperty(request.requestor, request.property, XCB_ATOM_ATOM, 32, offered.data(),
                        int(offered.size()));
        } else if (request.target == utf8String_ || request.target == XCB_ATOM_STRING) {
            notify.property = request.property;
            if (text_.size() <= pieceSize_) {
                setProperty(request.requestor, request.property, request.target, 8,
                            text_.constData(), int(text_.size()));
            } else {
                const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(connection_, request.requestor, XCB_CW_EVENT_MASK,
                                             &events);
                const uint32_t size = uint32_t(text_.size());
                setProperty(request.requestor, request.property, incr_, 32, &size, 1);
                transfer_ = {request.requestor, request.property, request.target, 0};
            }
        }
        xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
    }
    // The next piece, and at the end the empty one.
    void sendPiece() {
        const int length = std::min(pieceSize_, int(text_.size()) - transfer_.sent);
        setProperty(transfer_.requestor, transfer_.property, transfer_.type, 8,
                    text_.constData() + transfer_.sent, length);
        transfer_.sent += length;
        if (length == 0) transfer_ = {};
    }
    void setProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, uint8_t format,
                     const void* data, int units) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, property, type, format,
                            uint32_t(units), data);
    }

    const QByteArray text_;
    const int pieceSize_;
    const xcb_atom_t utf8String_, targets_, incr_;
    Transfer transfer_;
    std::atomic<bool> stop_{false};
    std::thread serving_;
};

} // namespace clipboard_owners
