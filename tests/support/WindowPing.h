#pragma once
// Times how long a program takes to answer the window manager's ping (_NET_WM_PING) on one of
// its windows. A program answers from its event loop, so the time is how long that loop was
// held up: a program that waits on something else answers late.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include <poll.h>

class WindowPing {
public:
    using Clock = std::chrono::steady_clock;

    explicit WindowPing(xcb_window_t window)
        : connection_(xcb_connect(nullptr, nullptr)), window_(window) {
        if (xcb_connection_has_error(connection_)) throw std::runtime_error("no X display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // The answer goes to the root window, to whoever listens for its structure's changes.
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        protocols_ = atom("WM_PROTOCOLS");
        ping_ = atom("_NET_WM_PING");
    }
    ~WindowPing() { xcb_disconnect(connection_); }
    WindowPing(const WindowPing&) = delete;
    WindowPing& operator=(const WindowPing&) = delete;

    // How long the answer to one ping took; nothing when none came within `patience`.
    std::optional<std::chrono::milliseconds> once(std::chrono::milliseconds patience) {
        const uint32_t mark = ++sent_;
        xcb_client_message_event_t ping{};
        ping.response_type = XCB_CLIENT_MESSAGE;
        ping.format = 32;
        ping.window = window_;
        ping.type = protocols_;
        ping.data.data32[0] = ping_;
        ping.data.data32[1] = mark; // the time field, which the answer carries back
        ping.data.data32[2] = window_;
        const Clock::time_point start = Clock::now();
        xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&ping));
        xcb_flush(connection_);
        pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool answer = isAnswer(*event, mark);
                std::free(event);
                if (answer)
                    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() -
                                                                                 start);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                start + patience - Clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection_)) return std::nullopt;
            poll(&socket, 1, int(left.count()) + 1);
        }
    }

    // The longest answer of pings sent one after the other for `period`; nothing when one
    // did not come within `patience`.
    std::optional<std::chrono::milliseconds> longestFor(std::chrono::milliseconds period,
                                                        std::chrono::milliseconds patience) {
        std::chrono::milliseconds longest{0};
        for (const Clock::time_point end = Clock::now() + period; Clock::now() < end;) {
            const auto took = once(patience);
            if (!took) return std::nullopt;
            longest = std::max(longest, *took);
            poll(nullptr, 0, 10);
        }
        return longest;
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    }
    bool isAnswer(const xcb_generic_event_t& event, uint32_t mark) const {
        if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        return message.window == root_ && message.type == protocols_ &&
               message.data.data32[0] == ping_ && message.data.data32[1] == mark;
    }

    xcb_connection_t* connection_;
    xcb_window_t window_, root_;
    xcb_atom_t protocols_, ping_;
    uint32_t sent_ = 0;
};
