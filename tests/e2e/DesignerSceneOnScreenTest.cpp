// A designer's scene made in the running editor from an empty map by a replayed list of at most
// 24 gestures, each a click, a drag, a key or chord, a menu pick, or the answer to a box or a
// dialog: the ground with its pool and lava pit, two platforms with their bonuses, a room and
// spikes, laid with Bordas automáticas, then written with the designed Salvar como flow (its
// warning, the dialog, the success box). The file written is the fixture, byte for byte.
//
// The editor opens at "Mapa inteiro", the zoom its last run was left at (Ctrl+9 there): the
// whole map in the designed window.

#include "OnScreenFixture.h"

#include <QFile>

#include <X11/keysym.h>

#include <filesystem>
#include <vector>

namespace {

using namespace onscreen;
using kvo::xdriver::currentTileArea;
using kvo::xdriver::paletteEntryCentre;

const QString kMessageTitle = QStringLiteral("KVO - Map Editor 1.0");
const QString kSaveAsTitle = QStringLiteral("Salvar como");
constexpr int kMostGestures = 24;
// The toggle of Bordas automáticas, the last button of the tool strip, relative to the map.
const QRect kEdgePiecesButton(5 + 660, 338 + 48, 24, 24);
const QPoint kOffTheMap(300, 475);

struct Cell {
    int row, column;
};

class DesignerSceneOnScreenTest : public OnScreenTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OnScreenTest::SetUp());
        // The run before: the map shown whole, then closed with nothing to save.
        ASSERT_NO_FATAL_FAILURE(start());
        x.movePointer(map + kOffTheMap);
        const QImage actual = x.grab(mapArea());
        x.pressKeys({XK_Control_L, XK_9});
        ASSERT_TRUE(eventually([&] { return x.grab(mapArea()) != actual; }))
            << "Ctrl+9 did not show the whole map";
        x.requestClose(*window);
        ASSERT_TRUE(editor.waitForFinished(kDeadlineMs)) << "the editor did not close";
        ASSERT_NO_FATAL_FAILURE(start());
        side = cellSide();
        ASSERT_EQ(side * 50 < window->area.width(), true) << "the map is not shown whole";
    }

    void start() {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        window = waitForOuterSize(kOuterSize);
        ASSERT_TRUE(window) << "no main window at its designed size";
        // The map's corner is the client area's, below the menu bar, whatever the zoom.
        if (!mapOffset) {
            const auto origin = waitForMap(*window);
            ASSERT_TRUE(origin) << "no map on the screen";
            mapOffset = *origin - window->area.topLeft();
        }
        map = window->area.topLeft() + *mapOffset;
        ASSERT_TRUE(eventually([&] { return x.hasFocus(*window); })) << "the editor has no focus";
    }
    QRect mapArea() { return QRect(map, QSize(1600, 321)).intersected(window->area); }
    // The side of a cell on the screen: the first grid line right of the map's corner.
    int cellSide() {
        int found = 0;
        eventually([&] {
            const QImage row = x.grab(QRect(map + QPoint(0, 2), QSize(40, 1)));
            for (int at = 1; at < row.width(); ++at)
                if (row.pixel(at, 0) == qRgb(224, 224, 224)) return (found = at + 1) > 0;
            return false;
        });
        return found;
    }
    QRect cellOnScreen(Cell cell) {
        return QRect(map + QPoint((cell.column - 1) * side, (cell.row - 1) * side),
                     QSize(side, side));
    }
    // A cell's inside, clear of the outline of the cell under the pointer.
    QImage inside(Cell cell) { return x.grab(cellOnScreen(cell).adjusted(2, 2, -3, -3)); }
    bool changes(const QRect& area, const std::function<void()>& gesture) {
        const QImage before = x.grab(area);
        gesture();
        return eventually([&] { return x.grab(area) != before; });
    }

    // The gestures, each counted, each waited for until the screen shows it.
    void pick(int tile) {
        ++gestures;
        ASSERT_TRUE(changes(currentTileArea().translated(map),
                            [&] { x.click(map + paletteEntryCentre(tile)); }))
            << "tile " << tile << " was not chosen";
    }
    void key(unsigned long keysym, const QRect& showing) {
        ++gestures;
        ASSERT_TRUE(changes(showing.translated(map), [&] { x.pressKey(keysym); }))
            << "key " << keysym << " showed nothing";
    }
    void click(Cell cell) {
        ++gestures;
        const QImage before = inside(cell);
        x.click(cellOnScreen(cell).center());
        ASSERT_TRUE(eventually([&] { return inside(cell) != before; }))
            << "row " << cell.row << ", column " << cell.column << " did not change";
    }
    // Pressed on the first cell and moved through the others at a hand's pace, each reached
    // once it shows, so that no motion event of the way merges into a later one.
    void drag(const std::vector<Cell>& path) {
        ++gestures;
        const Cell first = *path.begin();
        const QImage before = inside(first);
        x.pressButton(cellOnScreen(first).center());
        ASSERT_TRUE(eventually([&] { return inside(first) != before; }))
            << "the press showed nothing";
        for (auto cell = path.begin() + 1; cell != path.end(); ++cell) {
            const QImage ahead = inside(*cell);
            x.movePointer(cellOnScreen(*cell).center());
            ASSERT_TRUE(eventually([&] { return inside(*cell) != ahead; }))
                << "the drag reaching row " << cell->row << ", column " << cell->column
                << " showed nothing";
        }
        x.releaseButton();
        x.movePointer(map + kOffTheMap);
    }
    void pickInFileMenu(std::initializer_list<unsigned long> keys) {
        ++gestures;
        ASSERT_TRUE(openFileMenu(x, *window, map)) << "the menu did not open";
        for (unsigned long k : keys)
            x.pressKey(k);
        x.pressKey(XK_Return);
    }
    // The box or dialog titled `title` answered: `typed` (if any), then Return.
    void answer(const QString& title, const QString& typed = {}) {
        ++gestures;
        const auto found = x.waitForWindowTitled(title, kDeadlineMs);
        ASSERT_TRUE(found && eventually([&] { return x.hasFocus(*found); }))
            << "no " << title.toStdString();
        if (!typed.isEmpty()) x.typeText(typed);
        x.pressKey(XK_Return);
        ASSERT_TRUE(eventually([&] { return !x.findWindowTitled(title); }))
            << title.toStdString() << " stays open";
    }

    std::optional<ScreenWindow> window;
    std::optional<QPoint> mapOffset;
    QPoint map;
    int side = 32;
    int gestures = 0;
};

TEST_F(DesignerSceneOnScreenTest, TheSceneInTwentyFourGesturesSavedAsTheFixture) {
    const int bonus = 16, water = 11, lava = 13, room = 10;
    // The bonuses, one click each, with the pencil the editor starts with.
    ASSERT_NO_FATAL_FAILURE(pick(bonus));
    for (const Cell cell : {Cell{4, 22}, {4, 24}, {4, 26}, {5, 40}, {5, 42}, {5, 44}})
        ASSERT_NO_FATAL_FAILURE(click(cell));
    // The spikes: [ goes from the bonus to the spike before it.
    ASSERT_NO_FATAL_FAILURE(key(XK_bracketleft, currentTileArea()));
    ASSERT_NO_FATAL_FAILURE(drag({{8, 46}, {8, 48}}));
    // Then everything with its edge pieces: the platforms, the ground, the pool, the pit.
    ASSERT_NO_FATAL_FAILURE(key(XK_e, kEdgePiecesButton));
    ASSERT_NO_FATAL_FAILURE(key(XK_1, currentTileArea()));
    ASSERT_NO_FATAL_FAILURE(drag({{6, 39}, {6, 45}}));
    ASSERT_NO_FATAL_FAILURE(drag({{5, 21}, {5, 27}, {6, 27}, {6, 21}}));
    ASSERT_NO_FATAL_FAILURE(drag({{9, 1}, {9, 50}, {10, 50}, {10, 1}}));
    ASSERT_NO_FATAL_FAILURE(pick(water));
    ASSERT_NO_FATAL_FAILURE(drag({{9, 13}, {9, 18}, {10, 18}, {10, 13}}));
    ASSERT_NO_FATAL_FAILURE(pick(lava));
    ASSERT_NO_FATAL_FAILURE(drag({{9, 31}, {9, 34}, {10, 34}, {10, 31}}));
    // The room, row by row in one stroke: rightwards along row 3, leftwards along row 4, ...
    std::vector<Cell> rowByRow;
    for (int row = 3; row <= 8; ++row) {
        rowByRow.push_back({row, row % 2 ? 3 : 9});
        rowByRow.push_back({row, row % 2 ? 9 : 3});
    }
    ASSERT_NO_FATAL_FAILURE(pick(room));
    ASSERT_NO_FATAL_FAILURE(drag(rowByRow));
    // Salvar como, as designed: the warning, the dialog (in the program's folder, "txt" added
    // to the name), the success box.
    ASSERT_NO_FATAL_FAILURE(pickInFileMenu({XK_Up, XK_Up, XK_Up, XK_Up, XK_Up}));
    ASSERT_NO_FATAL_FAILURE(answer(kMessageTitle));
    ASSERT_NO_FATAL_FAILURE(answer(kSaveAsTitle, QStringLiteral("cena")));
    ASSERT_NO_FATAL_FAILURE(answer(kMessageTitle));

    EXPECT_LE(gestures, kMostGestures);
    EXPECT_EQ(gestures, 24);
    const std::string saved = programFolder.file("cena.txt");
    ASSERT_TRUE(std::filesystem::exists(saved)) << "nothing was saved";
    EXPECT_EQ(readBytes(saved), readBytes(KVO_DESIGNER_SCENE));
}

} // namespace
