#pragma once
// The X clipboard read on a connection of the editor's own, with a deadline. Qt's clipboard
// asks the owner on the editor's one connection and waits up to five seconds for each answer,
// with the whole editor stopped; an owner that never answers would stop it that long at every
// question. Here the editor stops for the deadline at most, and only when it asks.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace kvo::ui {

class XcbClipboard {
public:
    // Connects to the display named by $DISPLAY; nothing when it cannot.
    static std::unique_ptr<XcbClipboard> connect();
    ~XcbClipboard();
    XcbClipboard(const XcbClipboard&) = delete;
    XcbClipboard& operator=(const XcbClipboard&) = delete;

    // Whether any program holds the clipboard; the X server answers, not the owner.
    bool hasOwner();
    // The clipboard's text, asked of its owner as UTF-8 and else as Latin-1, in one transfer
    // or in the increments of a large one; empty when there is no owner or it has no text;
    // nothing when the owner has not given it whole within `limit`.
    std::optional<QString> readText(std::chrono::milliseconds limit);

private:
    using Clock = std::chrono::steady_clock;
    struct Property {
        std::uint32_t type;
        QByteArray bytes;
    };

    XcbClipboard(xcb_connection_t* connection, std::uint32_t root);
    std::uint32_t internAtom(const char* name);
    std::optional<QString> convertTo(std::uint32_t requestor, std::uint32_t target,
                                     Clock::time_point deadline, bool& refused);
    std::optional<QByteArray> receive(std::uint32_t requestor, Clock::time_point deadline);
    Property take(std::uint32_t requestor);

    xcb_connection_t* connection_;
    std::uint32_t root_;
    std::uint32_t clipboard_, utf8String_, incr_, property_;
};

} // namespace kvo::ui
