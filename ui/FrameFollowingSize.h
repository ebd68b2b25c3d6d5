#pragma once
// The main window's designed outer sizes, which the window manager's frame is part of: the
// window takes its designed size at its centred place and its designed minimum, and both
// follow the frame as it comes and changes, for as long as the user has not resized the window.

#include <QMargins>

#include <functional>

class QWidget;

namespace kvo::ui {

// The frame around `window`, nothing before it is shown.
QMargins frameMarginsOf(const QWidget& window);

class FrameFollowingSize {
public:
    // `framed` runs whenever the window has been sized or its frame has changed.
    FrameFollowingSize(QWidget& window, std::function<void()> framed);

    // The designed size, place and minimum for no frame yet.
    void applyUnframed();
    // The window was shown, moved or resized: the frame may be new.
    void follow();

private:
    void apply(const QMargins& frame, bool sizeAndPlaceToo);
    // The window, framed by `frame`, is maximised or full screen (or just leaving that state).
    bool maximised(const QMargins& frame) const;

    QWidget& window_;
    std::function<void()> framed_;
    QMargins sizedForFrame_; // the frame the window was last sized for
};

} // namespace kvo::ui
