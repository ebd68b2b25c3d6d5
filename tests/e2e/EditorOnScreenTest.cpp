// Runs the built editor on a virtual X display under a real window manager (openbox, started
// here) and uses it from outside: the splash comes first, then the main window with its exact
// title, centred at its designed outer size and minimum; a palette click and a cell click paint
// the cell on screen; the idle editor does not wake up; closing the window ends the editor.

#include "OnScreenFixture.h"

#include "kvo/BuiltinPictures.h"

#include <QFile>

#include <X11/keysym.h>

namespace {

using namespace onscreen;

const QString kSplashTitle = QStringLiteral("Map Editor");
const QSize kMinimumOuterSize(788, 555);

// How often the main thread of `pid` gave up the processor so far.
long voluntarySwitches(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(24).trimmed().toLong();
    return -1;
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

class EditorOnScreenTest : public OnScreenTest {
protected:
    // Whether the help picture shows at (outer width - 72, outer height - 120) of the client
    // area whose top-left corner is at `client`.
    bool helpPictureShownFor(QPoint client, QSize outer) {
        const QRect place(client + QPoint(outer.width() - 72, outer.height() - 120), QSize(32, 32));
        return eventually([&] { return showsHelpPicture(x.grab(place)); });
    }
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
