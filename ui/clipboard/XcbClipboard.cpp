#include "clipboard/XcbClipboard.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>

namespace kvo::ui {
namespace {

// What one property read takes at most, in 32-bit units: 4 MB.
constexpr std::uint32_t kReadUnits = 1u << 20;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The X protocol's event code, without the bit that marks a sent event.
int codeOf(const xcb_generic_event_t& event) { return event.response_type & 0x7f; }

using Clock = std::chrono::steady_clock;
using Event = ReplyPtr<xcb_generic_event_t>;

// The first event on `connection` that `wanted` accepts, the others dropped; nothing at the
// deadline.
template <typename Wanted>
Event waitFor(xcb_connection_t* connection, Clock::time_point deadline, Wanted wanted) {
    for (;;) {
        while (Event event = own(xcb_poll_for_event(connection))) {
            if (wanted(*event)) return event;
            if (Clock::now() >= deadline) return own<xcb_generic_event_t>(nullptr);
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(connection))
            return own<xcb_generic_event_t>(nullptr);
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&socket, 1, int(left));
    }
}

} // namespace

std::unique_ptr<XcbClipboard> XcbClipboard::connect() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int k = 0; k < screenNumber && screen.rem > 1; ++k)
        xcb_screen_next(&screen);
    return std::unique_ptr<XcbClipboard>(new XcbClipboard(connection, screen.data->root));
}

XcbClipboard::XcbClipboard(xcb_connection_t* connection, std::uint32_t root)
    : connection_(connection), root_(root), clipboard_(internAtom("CLIPBOARD")),
      utf8String_(internAtom("UTF8_STRING")), incr_(internAtom("INCR")),
      property_(internAtom("KVO_CLIPBOARD_TEXT")) {}

XcbClipboard::~XcbClipboard() { xcb_disconnect(connection_); }

std::uint32_t XcbClipboard::internAtom(const char* name) {
    const auto reply = own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

bool XcbClipboard::hasOwner() {
    const auto reply = own(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr));
    return reply && reply->owner != XCB_NONE;
}

std::optional<QString> XcbClipboard::readText(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    // A window of its own for each reading: what a late owner sends for an earlier one
    // finds no window, or one the reading no longer waits on.
    const std::uint32_t requestor = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, requestor, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    std::optional<QString> text = QString();
    for (const std::uint32_t target : {utf8String_, std::uint32_t{XCB_ATOM_STRING}}) {
        bool refused = false;
        text = convertTo(requestor, target, deadline, refused);
        if (!refused) break;
        text = QString();
    }
    xcb_destroy_window(connection_, requestor);
    xcb_flush(connection_);
    return text;
}

// Asks the owner for the clipboard as `target`; `refused` when it has none such.
std::optional<QString> XcbClipboard::convertTo(std::uint32_t requestor, std::uint32_t target,
                                               Clock::time_point deadline, bool& refused) {
    xcb_convert_selection(connection_, requestor, clipboard_, target, property_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    const Event answer =
        waitFor(connection_, deadline, [requestor](const xcb_generic_event_t& event) {
            return codeOf(event) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<const xcb_selection_notify_event_t&>(event).requestor ==
                       requestor;
        });
    if (!answer) return std::nullopt;
    if (reinterpret_cast<const xcb_selection_notify_event_t&>(*answer).property == XCB_NONE) {
        refused = true;
        return QString();
    }
    const std::optional<QByteArray> bytes = receive(requestor, deadline);
    if (!bytes) return std::nullopt;
    return target == utf8String_ ? QString::fromUtf8(*bytes) : QString::fromLatin1(*bytes);
}

// The answer's bytes: the property the owner has set or, for a large answer (of the type
// INCR), the pieces it sets one after the other, each after the last one is taken, up to an
// empty one.
std::optional<QByteArray> XcbClipboard::receive(std::uint32_t requestor,
                                                Clock::time_point deadline) {
    Property answer = take(requestor);
    if (answer.type != incr_) return std::move(answer.bytes);
    QByteArray whole;
    for (;;) {
        const Event piece =
            waitFor(connection_, deadline, [this, requestor](const xcb_generic_event_t& e) {
                const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(e);
                return codeOf(e) == XCB_PROPERTY_NOTIFY && change.window == requestor &&
                       change.atom == property_ && change.state == XCB_PROPERTY_NEW_VALUE;
            });
        if (!piece) return std::nullopt;
        const QByteArray bytes = take(requestor).bytes;
        if (bytes.isEmpty()) return whole;
        whole += bytes;
    }
}

// The property's type and bytes, read in parts and deleted with the last one, which tells
// the owner of an INCR transfer to set the next piece.
XcbClipboard::Property XcbClipboard::take(std::uint32_t requestor) {
    Property property{std::uint32_t{XCB_ATOM_NONE}, {}};
    for (std::uint32_t offset = 0;;) {
        const auto reply = own(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 1, requestor, property_,
                                                    XCB_GET_PROPERTY_TYPE_ANY, offset, kReadUnits),
                                   nullptr));
        if (!reply) return property;
        property.type = reply->type;
        const int length = xcb_get_property_value_length(reply.get());
        property.bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())),
                              length);
        if (reply->bytes_after == 0 || length == 0) return property;
        offset += std::uint32_t(length) / 4;
    }
}

} // namespace kvo::ui
