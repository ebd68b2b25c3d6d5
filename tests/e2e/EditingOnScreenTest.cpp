// The editing tools on the real program under a window manager, worked as a hand works them:
// a drag of the pointer with the button held, right clicks, the tools' keys, Ctrl+Z and
// Ctrl+Shift+Z, Esc, the clipboard's keys and zoom by keys and by Ctrl with the wheel.

#include "OnScreenFixture.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/MapScene.h"
#include "kvo/TileCatalogue.h"

#include <X11/keysym.h>

namespace {

using namespace onscreen;
using kvo::xdriver::cellArea;
using kvo::xdriver::cellCentre;
using kvo::xdriver::paletteEntryCentre;

const QRgb kWaterBlue = qRgb(0, 144, 224);
constexpr int kWater = 11, kBrick = 1, kLava = 13;

class EditingOnScreenTest : public OnScreenTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OnScreenTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(startEditor());
        window = waitForOuterSize(kOuterSize);
        ASSERT_TRUE(window && window->outer.size() == kOuterSize) << "no main window";
        const auto origin = waitForMap(*window);
        ASSERT_TRUE(origin) << "no map on the screen";
        map = *origin;
        ASSERT_TRUE(eventually([&] { return x.hasFocus(*window); })) << "the editor has no focus";
    }

    QRect onScreen(const QRect& area) { return area.translated(map); }
    QImage shotOf(int cell) { return x.grab(onScreen(cellArea(cell))); }
    bool shows(int cell, QRgb colour) {
        return mostlyOf(shotOf(cell), QRect(0, 0, 32, 32), colour);
    }
    // Waits until every cell of `cells` shows `colour` (or, with `not`, none does).
    bool cellsShow(const std::vector<int>& cells, QRgb colour, bool wanted = true) {
        return eventually([&] {
            for (int cell : cells)
                if (shows(cell, colour) != wanted) return false;
            return true;
        });
    }
    QImage currentTile() { return x.grab(onScreen(kvo::xdriver::currentTileArea())); }
    // Clicks palette entry `tile` and waits until the current tile's picture has changed.
    void choose(int tile) {
        const QImage before = currentTile();
        x.click(map + paletteEntryCentre(tile));
        ASSERT_TRUE(eventually([&] { return currentTile() != before; }))
            << "tile " << tile << " was not chosen";
    }
    QPoint centre(int cell) { return map + cellCentre(cell); }
    // The button pressed on `cell`, waited for until the cell has changed on screen: under a
    // window manager a press is held back until the manager has seen it, and a pointer moved
    // on before that would take the press along.
    void pressOn(int cell) {
        const QImage before = shotOf(cell);
        x.pressButton(centre(cell));
        ASSERT_TRUE(eventually([&] { return shotOf(cell) != before; }))
            << "the press on cell " << cell << " showed nothing";
    }
    // A drag from `cells`' first to its last, through the others, one motion event each.
    void drag(const std::vector<int>& cells) {
        ASSERT_NO_FATAL_FAILURE(pressOn(cells.front()));
        for (int cell : cells)
            x.movePointer(centre(cell));
        x.releaseButton();
    }
    // The same at a hand's pace: after each move the pointer waits until the cell it reached has
    // changed on screen, so that Qt merges no motion event of the way into a later one (the
    // straight line to the last would leave the corners out).
    void dragAtAHandsPace(const std::vector<int>& cells) {
        ASSERT_NO_FATAL_FAILURE(pressOn(cells.front()));
        for (std::size_t k = 1; k < cells.size(); ++k) {
            const QImage before = shotOf(cells[k]);
            x.movePointer(centre(cells[k]));
            ASSERT_TRUE(eventually([&] { return shotOf(cells[k]) != before; }))
                << "the drag reaching cell " << cells[k] << " showed nothing";
        }
        x.releaseButton();
    }
    // A click on `cell`, waited for until the cell has changed on screen.
    void clickCell(int cell) {
        const QRect inside = onScreen(cellArea(cell)).adjusted(4, 4, -4, -4);
        const QImage before = x.grab(inside);
        x.click(centre(cell));
        ASSERT_TRUE(eventually([&] { return x.grab(inside) != before; }))
            << "cell " << cell << " did not change";
    }

    std::optional<ScreenWindow> window;
    QPoint map;
};

TEST_F(EditingOnScreenTest, ADragPaintsEveryCellOnTheWayAndTheKeysUndoAndRedoIt) {
    ASSERT_NO_FATAL_FAILURE(choose(kWater));
    // Three motion events for nine cells: the pointer jumps, the stroke does not.
    ASSERT_NO_FATAL_FAILURE(drag({52, 56, 60}));
    const std::vector<int> stroke{52, 53, 54, 55, 56, 57, 58, 59, 60};
    EXPECT_TRUE(cellsShow(stroke, kWaterBlue)) << "the stroke left gaps";
    EXPECT_FALSE(shows(51, kWaterBlue));
    EXPECT_FALSE(shows(61, kWaterBlue));
    x.pressKeys({XK_Control_L, XK_z});
    EXPECT_TRUE(cellsShow(stroke, kWaterBlue, false)) << "Ctrl+Z did not take the stroke back";
    x.pressKeys({XK_Control_L, XK_Shift_L, XK_z});
    EXPECT_TRUE(cellsShow(stroke, kWaterBlue)) << "Ctrl+Shift+Z did not paint it again";
    x.pressKeys({XK_Control_L, XK_z});
    EXPECT_TRUE(cellsShow(stroke, kWaterBlue, false));
    x.pressKeys({XK_Control_L, XK_y});
    EXPECT_TRUE(cellsShow(stroke, kWaterBlue)) << "Ctrl+Y did not paint it again";
}

// What the map view shows of `area` (map coordinates) for a map holding `cells` (the 500 tile
// characters, cell n at n - 1) in the built-in pictures.
QImage sceneOf(const std::string& cells, const QRect& area) {
    std::vector<kvo::TilePicture> pictures;
    for (int tile = 0; tile < kvo::kTileKindCount; ++tile)
        pictures.emplace_back(kvo::pictures::paletteTilePicture(tile));
    const QImage scene = kvo::renderMapScene(kvo::kPlainMapSize, [&](int cell) {
        return &pictures[std::size_t(kvo::tileIndexOfCharacter(cells[std::size_t(cell - 1)]))];
    });
    return scene.copy(area);
}

TEST_F(EditingOnScreenTest, TheEdgeBrushKeyDrawsAPlatformWithItsEdgesAndOneUndoTakesItBack) {
    ASSERT_NO_FATAL_FAILURE(choose(kBrick));
    x.pressKey(XK_e);
    // Rows 4 and 5, columns 2 to 6, as one stroke: along the top, down, and back along below.
    ASSERT_NO_FATAL_FAILURE(dragAtAHandsPace({152, 156, 206, 202}));
    x.movePointer(map + QPoint(10, 420)); // over the palette panel: no cell outlined
    std::string platform(500, '0');
    platform.replace(151, 5, "23334");
    platform.replace(201, 5, "78889");
    const QRect around(0, 96, 7 * 32, 4 * 32); // the platform and a cell of sky on every side
    const auto shown = [&] {
        return x.grab(onScreen(around)).convertToFormat(QImage::Format_RGB32);
    };
    const QImage withEdges = sceneOf(platform, around);
    EXPECT_TRUE(eventually([&] { return shown() == withEdges; }))
        << "the platform does not show its corner, top, side and bottom pieces";
    x.pressKeys({XK_Control_L, XK_z});
    const QImage empty = sceneOf(std::string(500, '0'), around);
    EXPECT_TRUE(eventually([&] { return shown() == empty; }))
        << "Ctrl+Z did not take the whole stroke back";
    x.pressKeys({XK_Control_L, XK_y});
    EXPECT_TRUE(eventually([&] { return shown() == withEdges; })) << "Ctrl+Y did not redo it";
}

TEST_F(EditingOnScreenTest, ARightClickPicksTheCellsTile) {
    ASSERT_NO_FATAL_FAILURE(choose(kLava));
    const QImage lava = currentTile();
    ASSERT_NO_FATAL_FAILURE(clickCell(105));
    ASSERT_NO_FATAL_FAILURE(choose(0));
    x.pressAndReleaseRightButton(centre(105));
    EXPECT_TRUE(eventually([&] { return currentTile() == lava; }))
        << "the right click did not pick the cell's lava";
}

TEST_F(EditingOnScreenTest, TheRectangleKeyFillsADraggedRectangleAndEscEndsOneUnfilled) {
    ASSERT_NO_FATAL_FAILURE(choose(kWater));
    x.pressKey(XK_r);
    ASSERT_NO_FATAL_FAILURE(drag({52, 104, 155}));
    EXPECT_TRUE(cellsShow({52, 53, 54, 55, 102, 105, 152, 155}, kWaterBlue));
    EXPECT_FALSE(shows(51, kWaterBlue));
    EXPECT_FALSE(shows(205, kWaterBlue));

    const QImage outlineBefore = shotOf(360);
    ASSERT_NO_FATAL_FAILURE(pressOn(310));
    x.movePointer(centre(362));
    // The outline shows while the button is held.
    EXPECT_TRUE(eventually([&] { return shotOf(360) != outlineBefore; })) << "no outline";
    x.pressKey(XK_Escape);
    x.releaseButton();
    x.movePointer(map + QPoint(10, 420)); // over the palette panel, off the map
    EXPECT_TRUE(eventually([&] { return shotOf(360) == outlineBefore; }))
        << "the outline stayed after Esc";
    EXPECT_FALSE(shows(310, kWaterBlue));
    EXPECT_FALSE(shows(362, kWaterBlue));
}

TEST_F(EditingOnScreenTest, TheClipboardsKeysCopyASelectionAndPasteItWhereThePointerIs) {
    ASSERT_NO_FATAL_FAILURE(choose(kWater));
    ASSERT_NO_FATAL_FAILURE(clickCell(52));
    ASSERT_NO_FATAL_FAILURE(choose(kBrick));
    ASSERT_NO_FATAL_FAILURE(clickCell(53));
    x.pressKey(XK_s);
    ASSERT_NO_FATAL_FAILURE(drag({52, 53}));
    x.pressKeys({XK_Control_L, XK_c});
    x.movePointer(centre(210));
    x.pressKeys({XK_Control_L, XK_v});
    // The preview follows the pointer until the click lays it: then moving on leaves it.
    EXPECT_TRUE(cellsShow({210}, kWaterBlue)) << "no preview under the pointer";
    x.click(centre(210));
    x.movePointer(centre(410));
    EXPECT_TRUE(cellsShow({410}, kWaterBlue, false));
    EXPECT_TRUE(cellsShow({210}, kWaterBlue)) << "the paste did not lay the water";
    // Inside the cells: the selection frames 53, the pointer outlines 210.
    const auto inside = [&](int cell) {
        return x.grab(onScreen(cellArea(cell)).adjusted(3, 3, -3, -3));
    };
    EXPECT_TRUE(eventually([&] { return inside(211) == inside(53); })) << "nor the bricks";
    EXPECT_FALSE(shows(212, kWaterBlue));
}

TEST_F(EditingOnScreenTest, ZoomOutByKeysAndBackByCtrlAndTheWheel) {
    ASSERT_NO_FATAL_FAILURE(choose(kWater));
    ASSERT_NO_FATAL_FAILURE(clickCell(2));
    x.movePointer(map + QPoint(10, 420));
    x.pressKeys({XK_Control_L, XK_minus});
    // At 50 % cell 2 is the second 16-pixel square of the top row.
    const QRect half = onScreen(QRect(16, 0, 16, 16));
    EXPECT_TRUE(eventually([&] { return mostlyOf(x.grab(half), QRect(0, 0, 16, 16), kWaterBlue); }))
        << "Ctrl+- did not zoom out";
    // Zoomed in around the pointer: cell 2 stays under it, 32 pixels wide again.
    const QPoint pointer = map + QPoint(20, 8);
    x.movePointer(pointer);
    x.turnWheelHolding(XK_Control_L, -1); // up, away from the user
    const QRect whole(pointer - QPoint(6, 6), QSize(28, 20));
    EXPECT_TRUE(eventually([&] {
        return mostlyOf(x.grab(whole), QRect(0, 0, 28, 20), kWaterBlue);
    })) << "Ctrl and the wheel did not zoom back in around the pointer";
}

} // namespace
