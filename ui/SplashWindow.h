#pragma once
// SplashWindow, the splash: borderless, on top of other windows, centred, sized to its picture.

#include <QWidget>

class QLabel;

namespace kvo::ui {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* picture_;
};

// Shows a splash, paints it at once, then blocks for `waitMs` without processing any event
// and destroys it.
void showSplash(int waitMs);

} // namespace kvo::ui
