#pragma once
// SplashWindow, the splash: borderless, on top of other windows, centred, sized to its picture.

#include <QWidget>

namespace kvo::ui {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();
};

// Shows a splash, paints it at once, then blocks for `waitMs` without processing any event
// and destroys it.
void showSplash(int waitMs);

} // namespace kvo::ui
