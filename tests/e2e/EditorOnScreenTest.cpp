// Runs the built editor on a virtual X display under a real window manager (openbox, started
// here) and uses it from outside: the splash comes first, then the main window with its exact
// title, centred at its designed outer size and minimum; a palette click and a cell click paint
// the cell on screen; the idle editor does not wake up; closing the window ends the editor. A
// map named on the command line opens; the hovered cell is outlined; the wheel and the keys
// scroll the map; a maximised window shows the whole map and gets its designed size back.

#include "OnScreenFixture.h"
#include "TempFolder.h"

#include "kvo/BuiltinPictures.h"

#include <QFile>

#include <X11/keysym.h>

#include <filesystem>

namespace {

using namespace onscreen;

const QString kSplashTitle = QStringLiteral("Map Editor");
const QSize kMinimumOuterSize(788, 555);
const QRgb kWaterBlue = qRgb(0, 144, 224);
const QRgb kOutlineColour = qRgb(0, 0, 128);

// How often the main thread of `pid` gave up the processor so far.
long voluntarySwitches(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(24).trimmed().toLong();
    return -1;
}

// `shot` shows the help picture from `at`, drawn over the sky-blue window, its bottom-left colour
// transparent.
bool showsHelpPicture(const QImage& shot, QPoint at = {}) {
    const QImage help = kvo::pictures::helpHintPicture();
    const QRgb key = help.pixel(0, help.height() - 1);
    for (int y = 0; y < help.height(); ++y)
        for (int x = 0; x < help.width(); ++x) {
            const QRgb drawn = help.pixel(x, y) == key ? kSkyBlue : help.pixel(x, y);
            if (shot.pixel(at.x() + x, at.y() + y) != drawn) return false;
        }
    return true;
}

// `shot` shows the help picture somewhere inside it.
bool showsHelpPictureWithin(const QImage& shot) {
    for (int y = 0; y + 32 <= shot.height(); ++y)
        for (int x = 0; x + 32 <= shot.width(); ++x)
            if (showsHelpPicture(shot, QPoint(x, y))) return true;
    return false;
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
    auto splash = x.waitForWindow(kSplashTitle, kDeadlineMs);
    ASSERT_TRUE(splash);
    EXPECT_FALSE(x.findWindow(kMainTitle)) << "the main window came before the splash";
    EXPECT_EQ(splash->title, kSplashTitle);
    // The window manager takes the splash into its (borderless) frame a moment after it is
    // mapped: looked at in between, its edge is read inside the frame, at the frame's corner.
    eventually([&] {
        splash = x.findWindow(kSplashTitle);
        return splash && splash->outer == splash->area;
    });
    ASSERT_TRUE(splash) << "the splash went away";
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
    const QRect toolOnScreen = kvo::xdriver::currentTileArea().translated(map);
    const QRect cellOnScreen = kvo::xdriver::cellArea(cell).translated(map);
    x.click(map + kvo::xdriver::paletteEntryCentre(water));
    EXPECT_TRUE(eventually([&] {
        return mostlyOf(x.grab(toolOnScreen), QRect(0, 0, 64, 65), waterBlue);
    })) << "the current tool does not show water";
    x.click(map + kvo::xdriver::cellCentre(cell));
    EXPECT_TRUE(eventually([&] {
        return mostlyOf(x.grab(cellOnScreen), QRect(0, 0, 32, 32), waterBlue);
    })) << "the clicked cell does not show water";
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

// `kvo-map-editor level1.txt`, as a file manager runs it. The editor runs from a folder of its
// own, where the recent files list is stored beside it.
TEST_F(EditorOnScreenTest, AMapNamedOnTheCommandLineOpensOnceTheEditorHasStarted) {
    TempFolder folder;
    const std::string program = folder.file("kvo-map-editor");
    std::filesystem::copy_file(KVO_EDITOR_PATH, program);
    std::string map(510, '0');
    for (int row = 1; row <= 10; ++row)
        map[51 * row - 1] = '*';
    map[51 + 2] = 'B'; // cell 53: row 2, column 3
    const std::string path = folder.write("level1.txt", map);
    startEditor(QString::fromStdString(program), {QString::fromStdString(path)});
    const QString title =
        QStringLiteral("Map Editor   Arquivo atual: ") + QString::fromStdString(path);
    const auto window = waitForOuterSize(kOuterSize, title);
    ASSERT_TRUE(window) << "no window named after the map";
    EXPECT_EQ(window->title, title);
    const auto map0 = waitForMap(*window);
    ASSERT_TRUE(map0) << "no map on the screen";
    EXPECT_TRUE(eventually([&] {
        return mostlyOf(x.grab(kvo::xdriver::cellArea(53).translated(*map0)), QRect(0, 0, 32, 32),
                        kWaterBlue);
    })) << "the map's water cell does not show";
    EXPECT_TRUE(std::filesystem::exists(folder.file("config"))) << "the map was not pushed";
}

TEST_F(EditorOnScreenTest, TheHoveredCellIsOutlinedAndTheWheelAndKeysScrollTheMapSideways) {
    startEditor();
    const auto window = waitForOuterSize(kOuterSize);
    ASSERT_TRUE(window);
    const auto origin = waitForMap(*window);
    ASSERT_TRUE(origin) << "no map on the screen";
    const QPoint map = *origin;
    const auto shows = [&](QRect area, QRgb colour) {
        return eventually(
            [&] { return mostlyOf(x.grab(area), QRect(QPoint(), area.size()), colour); });
    };
    // Water in cells 4 and 50, each clicked once the last click has shown.
    x.click(map + kvo::xdriver::paletteEntryCentre(11));
    ASSERT_TRUE(shows(kvo::xdriver::currentTileArea().translated(map), kWaterBlue));
    x.click(map + kvo::xdriver::cellCentre(4));
    ASSERT_TRUE(shows(kvo::xdriver::cellArea(4).translated(map), kWaterBlue));

    x.movePointer(map + kvo::xdriver::cellCentre(60));
    const QRect hovered = kvo::xdriver::cellArea(60).translated(map);
    EXPECT_TRUE(eventually([&] {
        const QImage shot = x.grab(hovered);
        return shot.pixel(0, 0) == kOutlineColour && shot.pixel(31, 16) == kOutlineColour &&
               shot.pixel(1, 16) == qRgb(255, 255, 255) && shot.pixel(16, 16) == kSkyBlue;
    })) << "the cell under the pointer is not outlined";

    // One notch down moves the map three columns on: cell 4 shows where cell 1 was.
    x.turnWheel(1);
    EXPECT_TRUE(shows(kvo::xdriver::cellArea(1).translated(map), kWaterBlue))
        << "the wheel did not move the map sideways";
    x.turnWheel(-1);
    EXPECT_TRUE(shows(kvo::xdriver::cellArea(4).translated(map), kWaterBlue))
        << "the wheel did not move the map back";

    // End: the map's last column stands at the window's right edge, less the end block.
    x.pressKey(XK_End);
    const QPoint scrolledToEnd(window->area.width() - 1642, 0);
    EXPECT_TRUE(eventually([&] {
        return !mostlyOf(x.grab(kvo::xdriver::cellArea(4).translated(map)), QRect(0, 0, 32, 32),
                         kWaterBlue);
    })) << "End did not move the map";
    x.click(map + scrolledToEnd + kvo::xdriver::cellCentre(50));
    EXPECT_TRUE(shows(kvo::xdriver::cellArea(50).translated(map + scrolledToEnd), kWaterBlue))
        << "the last column is not where End puts it";
    x.pressKey(XK_Home);
    EXPECT_TRUE(shows(kvo::xdriver::cellArea(4).translated(map), kWaterBlue))
        << "Home did not bring the map's start back";
}

TEST_F(EditorOnScreenTest, MaximisedItShowsTheWholeMapCalmlyAndRestoredItsDesignedSize) {
    startEditor();
    auto window = waitForOuterSize(kOuterSize);
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitForMap(*window)) << "no map on the screen";
    x.requestMaximised(*window, true);
    window = waitForOuterSize(x.screenRect().size());
    ASSERT_TRUE(window);
    ASSERT_EQ(window->outer.width(), x.screenRect().width()) << "the window was not maximised";
    const auto origin = waitForMap(*window);
    ASSERT_TRUE(origin) << "no map on the screen";
    const QPoint map = *origin;
    // The palette under the map's left end, and sky blue right of the map and below it.
    EXPECT_TRUE(eventually([&] {
        const QRect entry(map + kvo::xdriver::paletteEntryCentre(11) - QPoint(16, 16),
                          QSize(32, 32));
        return mostlyOf(x.grab(entry), QRect(0, 0, 32, 32), kWaterBlue);
    })) << "the palette is not in its place";
    const QRect right(map + QPoint(1650, 0), QSize(window->area.right() - map.x() - 1660, 480));
    const QRect below(map + QPoint(0, 500), QSize(1600, window->area.bottom() - map.y() - 520));
    for (const QRect& calm : {right, below}) {
        const QImage shot = x.grab(calm);
        int other = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x0 = 0; x0 < shot.width(); ++x0)
                other += shot.pixel(x0, y) != kSkyBlue;
        EXPECT_EQ(other, 0) << "the space beyond the map is not plain sky blue";
    }
    // Near its place: the window manager may report the borderless frame after the last move,
    // leaving the help picture a frame's width (a few pixels) from it until the next one.
    const QRect place(map + QPoint(window->outer.width() - 72, window->outer.height() - 120),
                      QSize(32, 32));
    EXPECT_TRUE(eventually([&] {
        return showsHelpPictureWithin(x.grab(place.adjusted(-8, -8, 8, 8)));
    })) << "the help picture is not near the bottom-right corner";

    x.requestMaximised(*window, false);
    window = waitForOuterSize(kOuterSize);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->outer.size(), kOuterSize) << "restored, the window is not its designed size";
    EXPECT_EQ(x.minimumSize(*window), kMinimumOuterSize.shrunkBy(window->frame));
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
