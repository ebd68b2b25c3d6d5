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

void showSplash(int waitMs) {
    SplashWindow splash;
    splash.show();
    // The window system must have mapped the window before it can be painted; until then
    // only that system's own events are taken, never the user's.
    const QDeadlineTimer deadline(kExposeDeadlineMs);
    while (!splash.windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    splash.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
}

} // namespace kvo::ui
