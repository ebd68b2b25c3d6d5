#pragma once
// Hands a web address to the user's default browser. Nothing is reported when the browser
// cannot be started or the page cannot be reached, and the caller never waits for it.

#include <QString>

namespace kvo::ui {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString& address) = 0;
};

// The desktop's own opener (QDesktopServices): it starts the browser detached and its result
// is not looked at.
class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QString& address) override;
};

} // namespace kvo::ui
