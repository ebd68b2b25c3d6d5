#include "SplashWindow.h"

#include "WidgetStyle.h"

#include "kvo/BuiltinPictures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <chrono>
#include <thread>

namespace kvo::ui {
namespace {
constexpr int kExposeDeadlineMs = 2000;
} // namespace

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Map Editor"));
    setAttribute(Qt::WA_QuitOnClose, false);
    fillBackground(this, palette().color(QPalette::Button));
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->resize(kvo::pictures::splashPictureSize());
    setFixedSize(picture_->size());
    if (const QScreen* shown = screen()) move(shown->geometry().center() - rect().center());
}

// The picture is decoded when the window first shows: the splash window kept for the whole
// run never shows.
void SplashWindow::showEvent(QShowEvent* event) {
    if (picture_->pixmap().isNull())
        picture_->setPixmap(QPixmap::fromImage(kvo::pictures::splashPicture()));
    QWidget::showEvent(event);
}

StartupSplash::StartupSplash(int waitMs) : window_(std::make_unique<SplashWindow>()) {
    window_->show();
    // The window system must have mapped the window before it can be painted; until then
    // only that system's own events are taken, never the user's.
    const QDeadlineTimer deadline(kExposeDeadlineMs);
    while (!window_->windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    // Exposed, it has been painted: its time on screen counts from now.
    shownUntil_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    window_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

StartupSplash::~StartupSplash() { close(); }

void StartupSplash::close() {
    if (!window_) return;
    std::this_thread::sleep_until(shownUntil_);
    window_.reset();
}

} // namespace kvo::ui
