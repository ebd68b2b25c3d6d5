#pragma once
// What the end-to-end tests share: openbox started for each test on the virtual display, the
// editor started as a program of its own (a copy in a folder of the test's, so that the
// settings files beside it are the test's own), patient waits for what the screen shows, and
// readable values when a check fails.

#include "EditorScreen.h"
#include "TempFolder.h"
#include "XDriver.h"

#include <QFile>

#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>

// Titles, sizes and places print readably when a check fails.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << 'x' << size.height();
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace onscreen {

using kvo::xdriver::ScreenWindow;

constexpr int kDeadlineMs = 30000;
constexpr int kPollMs = 20;
constexpr int kPolls = kDeadlineMs / kPollMs;
inline const QString kMainTitle = QStringLiteral("KVO - Map Editor 1.0     Editor de mapas 2D");
inline const QString kMessageTitle = QStringLiteral("KVO - Map Editor 1.0");
inline const QSize kOuterSize(788, 590);
inline const QRgb kSkyBlue = qRgb(166, 202, 240);

// Polls `done` until it holds or the deadline has passed; tells whether it held.
inline bool eventually(const std::function<bool()>& done) {
    for (int tries = 0; tries < kPolls; ++tries, QThread::msleep(kPollMs))
        if (done()) return true;
    return false;
}

inline void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(kDeadlineMs)) process.kill();
}

// Most of `area` of `shot` has `colour`.
inline bool mostlyOf(const QImage& shot, const QRect& area, QRgb colour) {
    int matching = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            matching += shot.pixel(x, y) == colour;
    return matching * 2 > area.width() * area.height();
}

class OnScreenTest : public testing::Test {
protected:
    void SetUp() override {
        windowManager.start(QStringLiteral(KVO_OPENBOX_PATH), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(windowManager.waitForStarted());
        ASSERT_TRUE(eventually([this] { return !x.windowManagerName().isEmpty(); }))
            << "openbox did not start managing the display";
    }
    void TearDown() override {
        stop(editor);
        stop(windowManager);
    }

    // The editor copied into `programFolder` by default.
    void startEditor(const QString& program = {}, const QStringList& arguments = {}) {
        editor.start(program.isEmpty() ? copiedEditor() : program, arguments);
        ASSERT_TRUE(editor.waitForStarted());
    }
    QString copiedEditor() {
        const std::string copy = programFolder.file("kvo-map-editor");
        if (!std::filesystem::exists(copy)) std::filesystem::copy_file(KVO_EDITOR_PATH, copy);
        return QFile::decodeName(QByteArray::fromStdString(copy));
    }
    // Where the map's top-left corner (the client area's, below the menu) is on the screen,
    // once the map has reached the screen.
    std::optional<QPoint> waitForMap(const ScreenWindow& window) {
        std::optional<QPoint> origin;
        eventually([&] { return bool(origin = kvo::xdriver::findMapOrigin(x.grab(window.area))); });
        if (origin) *origin += window.area.topLeft();
        return origin;
    }
    // The main window (titled `title`) once the window manager has framed it and its outer size
    // is `size`, or as it is at the deadline. Before it is framed its outer edge is its own,
    // which may already have the size asked for.
    std::optional<ScreenWindow> waitForOuterSize(QSize size, const QString& title = kMainTitle) {
        std::optional<ScreenWindow> window;
        eventually([&] {
            window = x.findWindow(title);
            return window && window->outer != window->area && window->outer.size() == size;
        });
        return window;
    }

    // Waits for the window titled `title` to hold the keyboard focus.
    std::optional<ScreenWindow> waitForFocused(const QString& title) {
        std::optional<ScreenWindow> found = x.waitForWindowTitled(title, kDeadlineMs);
        if (found && !eventually([&] { return x.hasFocus(*found); })) return std::nullopt;
        return found;
    }

    void waitGone(const QString& title) {
        ASSERT_TRUE(eventually([&] { return !x.findWindowTitled(title); }))
            << title.toStdString() << " is still open";
    }

    // Answers the message box that must be showing (or about to) with Return.
    void acknowledgeMessage() {
        ASSERT_TRUE(waitForFocused(kMessageTitle)) << "no message box";
        x.pressKey(XK_Return);
        ASSERT_NO_FATAL_FAILURE(waitGone(kMessageTitle));
    }

    kvo::xdriver::XDriver x;
    QProcess windowManager;
    QProcess editor;
    TempFolder programFolder; // where the default editor runs from, its settings beside it
};

// Opens the "Arquivo" menu with a click on its title in the menu bar, above the map.
inline std::optional<QRect> openFileMenu(kvo::xdriver::XDriver& x, const ScreenWindow& window,
                                         QPoint map) {
    x.click(QPoint(window.area.left() + 20, (window.area.top() + map.y()) / 2));
    std::optional<QRect> menu;
    eventually([&] { return bool(menu = x.findPopup()); });
    return menu;
}

// Opens "Arquivo", presses `keys` in it, then Return.
inline void chooseInFileMenu(kvo::xdriver::XDriver& x, const ScreenWindow& window, QPoint map,
                             std::initializer_list<unsigned long> keys) {
    ASSERT_TRUE(openFileMenu(x, window, map)) << "the menu did not open";
    for (unsigned long key : keys)
        x.pressKey(key);
    x.pressKey(XK_Return);
}

} // namespace onscreen
