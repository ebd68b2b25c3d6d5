// Runs the built editor on a virtual X display under a real window manager (openbox, started
// here) and uses it from outside: the splash comes first, then the main window with its exact
// title, centred at its designed outer size and minimum; a palette click and a cell click paint
// the cell on screen; the idle editor does not wake up; closing the window ends the editor.

#include "EditorScreen.h"
#include "XDriver.h"

#include "kvo/BuiltinPictures.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <functional>
#include <ostream>

// Titles, sizes and places print readably when a check fails.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << 'x' << size.height(); }
void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace {

using kvo::xdriver::ScreenWindow;

constexpr int kDeadlineMs = 30000;
constexpr int kPollMs = 20;
constexpr int kPolls = kDeadlineMs / kPollMs;
const QString kMainTitle = QStringLiteral("KVO - Map Editor 1.0     Editor de mapas 2D");
const QString kSplashTitle = QStringLiteral("Map Editor");
const QSize kOuterSize(788, 590);
const QSize kMinimumOuterSize(788, 555);
const QRgb kSkyBlue = qRgb(166, 202, 240);

// How often the main thread of `pid` gave up the processor so far.
long voluntarySwitches(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(24).trimmed().toLong();
    return -1;
}

// Most of `area` of `shot` has `colour`.
bool mostlyOf(const QImage& shot, const QRect& area, QRgb colour) {
    int matching = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) matching += shot.pixel(x, y) == colour;
    return matching * 2 > area.width() * area.height();
}

// `shot` is the help picture drawn over the sky-blue window, its bottom-left colour transparent.
bool showsHelpPicture(const QImage& shot) {
    const QImage help = kvo::pictures::helpHintPicture();
    const QRgb key = help.pixel(0, help.height() - 1);
    for (int y = 0; y < help.height(); ++y)
        for (int x = 0; x < help.width(); ++x) {
            const QRgb drawn = help.pixel(x, y) == key ? kSkyBlue : help.pixel(x, y);
            if (shot.pixel(x, y) != drawn) return false;
        }
    return true;
}

// Polls `done` until it holds or the deadline has passed; tells whether it held.
bool eventually(const std::function<bool()>& done) {
    for (int tries = 0; tries < kPolls; ++tries, QThread::msleep(kPollMs))
        if (done()) return true;
    return false;
}

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(kDeadlineMs)) process.kill();
}

class EditorOnScreenTest : public testing::Test {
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

    void startEditor() {
        editor.start(QStringLiteral(KVO_EDITOR_PATH), {});
        ASSERT_TRUE(editor.waitForStarted());
    }
    // Where the map's top-left corner (the client area's, below the menu) is on the screen,
    // once the map has reached the screen.
    std::optional<QPoint> waitForMap(const ScreenWindow& window) {
        std::optional<QPoint> origin;
        eventually([&] { return bool(origin = kvo::xdriver::findMapOrigin(x.grab(window.area))); });
        if (origin) *origin += window.area.topLeft();
        return origin;
    }
    // The main window once its outer size is `size`, or as it is at the deadline.
    std::optional<ScreenWindow> waitForOuterSize(QSize size) {
        std::optional<ScreenWindow> window;
        eventually([&] {
            window = x.findWindow(kMainTitle);
            return window && window->outer.size() == size;
        });
        return window;
    }
    // Whether the help picture shows at (outer width - 72, outer height - 120) of the client
    // area whose top-left corner is at `client`.
    bool helpPictureShownFor(QPoint client, QSize outer) {
        const QRect place(client + QPoint(outer.width() - 72, outer.height() - 120), QSize(32, 32));
        return eventually([&] { return showsHelpPicture(x.grab(place)); });
    }

    kvo::xdriver::XDriver x;
    QProcess windowManager;
    QProcess editor;
};

TEST_F(EditorOnScreenTest, SplashThenMainWindowWherePaintingWorks) {
    startEditor();
    const auto splash = x.waitForWindow(kSplashTitle, kDeadlineMs);
    ASSERT_TRUE(splash);
    EXPECT_FALSE(x.findWindow(kMainTitle)) << "the main window came before the splash";
    EXPECT_EQ(splash->title, kSplashTitle);
    EXPECT_EQ(splash->outer, splash->area) << "the splash has a frame";
    EXPECT_EQ(splash->area.size(), QSize(339, 189));
    EXPECT_EQ(splash->area.center(), x.screenRect().center());
    // The window is mapped a moment before its picture reaches the screen; on a busy machine
    // the first grabs may still show an empty window.
    bool pictureShown = false;
    for (int tries = 0; tries < 70 && !pictureShown && !x.findWindow(kMainTitle);
         ++tries, QThread::msleep(kPollMs)) {
        const QImage shot = x.grab(splash->area);
        pictureShown = !mostlyOf(shot, shot.rect(), shot.pixel(0, 0));
    }
    EXPECT_TRUE(pictureShown) << "the splash shows no picture";

    const auto window = waitForOuterSize(kOuterSize);
    ASSERT_TRUE(window);
    const auto origin = waitForMap(*window);
    ASSERT_TRUE(origin) << "no map on the screen";
    const QPoint map = *origin;
    // Each click waits for what it shows: under a window manager a click is held back until
    // the manager has seen it, and a pointer moved on before that drags the click away.
    const int water = 11, cell = 53;
    const QRgb waterBlue = qRgb(0, 144, 224);
    const QRect toolOnScreen = kvo::xdriver::currentToolArea().translated(map);
    const QRect cellOnScreen = kvo::xdriver::cellArea(cell).translated(map);
    x.click(map + kvo::xdriver::paletteEntryCentre(water));
    EXPECT_TRUE(eventually(
        [&] { return mostlyOf(x.grab(toolOnScreen), QRect(0, 0, 64, 65), waterBlue); }))
        << "the current tool does not show water";
    x.click(map + kvo::xdriver::cellCentre(cell));
    EXPECT_TRUE(eventually(
        [&] { return mostlyOf(x.grab(cellOnScreen), QRect(0, 0, 32, 32), waterBlue); }))
        << "the clicked cell does not show water";
    const QImage neighbours = x.grab(kvo::xdriver::cellArea(cell + 1).translated(map));
    EXPECT_EQ(neighbours.pixel(10, 10), kSkyBlue) << "the next cell changed too";

    // Idle: a timer ticking every millisecond would switch away about a thousand times here.
    const long before = voluntarySwitches(editor.processId());
    QThread::msleep(1000);
    const long after = voluntarySwitches(editor.processId());
    ASSERT_GE(before, 0);
    EXPECT_LT(after - before, 50) << "the idle editor keeps waking up";
}

TEST_F(EditorOnScreenTest, MainWindowOpensCentredAtItsDesignedSizeAndKeepsItsMinimum) {
    startEditor();
    // The window manager reports the frame after it has framed the window; the editor then
    // gives the window its designed outer size.
    auto window = waitForOuterSize(kOuterSize);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title, kMainTitle);
    EXPECT_FALSE(window->frame.isNull()) << "no window manager framed the window";
    EXPECT_EQ(window->area, window->outer.marginsRemoved(window->frame));
    EXPECT_EQ(window->outer.size(), kOuterSize);
    EXPECT_EQ(window->outer.center(), x.screenRect().center());
    EXPECT_EQ(x.minimumSize(*window), kMinimumOuterSize.shrunkBy(window->frame));
    const auto origin = waitForMap(*window);
    ASSERT_TRUE(origin) << "no map on the screen";
    const QPoint clientOffset = *origin - window->area.topLeft();
    EXPECT_TRUE(helpPictureShownFor(window->area.topLeft() + clientOffset, window->outer.size()))
        << "the help picture is not near the bottom-right corner";

    x.requestSize(*window, QSize(100, 100));
    window = waitForOuterSize(kMinimumOuterSize);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->outer.size(), kMinimumOuterSize);
    EXPECT_TRUE(helpPictureShownFor(window->area.topLeft() + clientOffset, window->outer.size()))
        << "the help picture did not follow the resize";
}

// One way a user closes the main window.
struct Closing {
    const char* name;
    std::function<void(kvo::xdriver::XDriver&, const ScreenWindow&, QPoint map)> close;
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

class ClosingOnScreenTest : public EditorOnScreenTest,
                            public testing::WithParamInterface<Closing> {};

// Opens the "Arquivo" menu with a click on its title in the menu bar, above the map.
std::optional<QRect> openFileMenu(kvo::xdriver::XDriver& x, const ScreenWindow& window,
                                  QPoint map) {
    x.click(QPoint(window.area.left() + 20, (window.area.top() + map.y()) / 2));
    std::optional<QRect> menu;
    eventually([&] { return bool(menu = x.findPopup()); });
    return menu;
}

const Closing kClosings[] = {
    {"WindowManagerCloses",
     [](kvo::xdriver::XDriver& x, const ScreenWindow& window, QPoint) { x.requestClose(window); }},
    {"SairClicked",
     [](kvo::xdriver::XDriver& x, const ScreenWindow& window, QPoint map) {
         const auto menu = openFileMenu(x, window, map);
         ASSERT_TRUE(menu) << "the menu did not open";
         x.click(QPoint(menu->center().x(), menu->bottom() - 8)); // "Sair", the last item
     }},
    {"SairByKeys",
     [](kvo::xdriver::XDriver& x, const ScreenWindow& window, QPoint map) {
         ASSERT_TRUE(openFileMenu(x, window, map)) << "the menu did not open";
         x.pressKey(XK_Up); // from the top, up wraps to the last item, "Sair"
         x.pressKey(XK_Return);
     }},
};

TEST_P(ClosingOnScreenTest, EndsTheEditor) {
    startEditor();
    // Closed once it stands at its final place and size.
    const auto window = waitForOuterSize(kOuterSize);
    ASSERT_TRUE(window);
    const auto map = waitForMap(*window);
    ASSERT_TRUE(map) << "no map on the screen";
    GetParam().close(x, *window, *map);
    ASSERT_TRUE(editor.waitForFinished(kDeadlineMs)) << "the editor is still running";
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingOnScreenTest, testing::ValuesIn(kClosings),
                         [](const testing::TestParamInfo<Closing>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
