#pragma once
// SplashWindow, the splash: borderless, on top of other windows, centred, sized to its picture.

#include <QWidget>

#include <chrono>
#include <memory>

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

// The start-up splash: shown and painted at once when made. It stays on screen, no event
// processed, until close() once `waitMs` have passed since it was painted, however long what
// runs in between takes; then it is destroyed.
class StartupSplash {
public:
    explicit StartupSplash(int waitMs);
    ~StartupSplash();
    StartupSplash(const StartupSplash&) = delete;
    StartupSplash& operator=(const StartupSplash&) = delete;

    void close();

private:
    std::unique_ptr<SplashWindow> window_;
    std::chrono::steady_clock::time_point shownUntil_;
};

} // namespace kvo::ui
