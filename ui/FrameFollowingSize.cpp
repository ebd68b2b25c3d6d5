#include "FrameFollowingSize.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace kvo::ui {
namespace {

const QSize kOuterSize(788, 590);
const QSize kMinimumOuterSize(788, 555);

} // namespace

QMargins frameMarginsOf(const QWidget& window) {
    const QWindow* shown = window.windowHandle();
    return shown ? shown->frameMargins() : QMargins();
}

FrameFollowingSize::FrameFollowingSize(QWidget& window, std::function<void()> framed)
    : window_(window), framed_(std::move(framed)) {}

void FrameFollowingSize::applyUnframed() { apply(QMargins(), true); }

// The designed sizes are outer sizes. Placed before the window exists, the position is the
// frame's: a window manager frames the window there and moves the client by the frame's
// left and top, and only then reports the frame.
void FrameFollowingSize::apply(const QMargins& frame, bool sizeAndPlaceToo) {
    sizedForFrame_ = frame;
    window_.setMinimumSize(kMinimumOuterSize.shrunkBy(frame));
    if (sizeAndPlaceToo) {
        window_.resize(kOuterSize.shrunkBy(frame));
        if (const QScreen* shown = window_.screen()) {
            // Centred; on a screen smaller than the window (a small one scaled up) the title
            // bar stays on the screen, where the user can take hold of it.
            const QRect available = shown->availableGeometry();
            window_.move(available.topLeft() +
                         QPoint(std::max(0, (available.width() - kOuterSize.width()) / 2),
                                std::max(0, (available.height() - kOuterSize.height()) / 2)));
        }
    }
    framed_();
}

// On every change of the frame the minimum follows it; the designed size and the centred place
// are given again while the window still has the size given last (the user has not resized it).
// A maximised or full-screen window loses its borders; that frame is not the one the designed
// sizes are for, and a minimum grown for it would keep the restored window wider than designed.
void FrameFollowingSize::follow() {
    const QMargins frame = frameMarginsOf(window_);
    if (frame == sizedForFrame_) return;
    if (maximised(frame)) {
        framed_(); // what keeps to the frame's corner follows the frame it has now
        return;
    }
    apply(frame, window_.size() == kOuterSize.shrunkBy(sizedForFrame_));
}

// The window manager may report the normal state a moment before the normal frame and size:
// a window that covers its screen at a size it was not given is still a maximised one.
bool FrameFollowingSize::maximised(const QMargins& frame) const {
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return true;
    const QScreen* shown = window_.screen();
    if (!shown || window_.size() == kOuterSize.shrunkBy(sizedForFrame_)) return false;
    const QSize available = shown->availableGeometry().size();
    const QSize outer = window_.size().grownBy(frame);
    return outer.width() >= available.width() && outer.height() >= available.height();
}

} // namespace kvo::ui
