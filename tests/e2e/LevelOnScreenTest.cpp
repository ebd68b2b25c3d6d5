// A whole level and a Tiled map on the real program, under openbox, worked as a hand works them:
// a joined map of three opened as one wide map, a platform dragged with Bordas automáticas across a
// seam, a rectangle across the next one taken back with Ctrl+Z, Salvar, and the file checked
// with kvo-map; a map of export-tmx edited, saved and read back by Tiled itself.

#include "OnScreenFixture.h"

#include "TempFolder.h"
#include "ToolRun.h"

#include <QFile>

#include <X11/keysym.h>

#include <filesystem>

namespace {

using namespace onscreen;
using kvo::xdriver::paletteEntryCentre;

const QString kChooserTitle = QStringLiteral("Abrir mapa unido");
const QRgb kSeamViolet = qRgb(150, 0, 200);
constexpr int kBrick = 1, kWater = 11;
constexpr int kSide = 8; // a cell's side at 25 %

QString qt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string titleOf(const std::string& path) { return "Map Editor   Arquivo atual: " + path; }

// A level of three maps of sky with each map's own marks near its corners (a bonus, a spike,
// an indoor background: no material Bordas automáticas would touch), its rows ended by `end`. Its
// first cell is sky, where the map's origin is found on the screen.
std::string levelText(const std::string& end) {
    std::string text;
    for (int row = 1; row <= 10; ++row) {
        for (const char mark : {'G', 'F', 'A'})
            for (int column = 1; column <= 50; ++column)
                text += (row == 1 && column == 2) || (row == 10 && column == 49) ? mark : '0';
        text += end;
    }
    return text;
}

class LevelOnScreenTest : public OnScreenTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OnScreenTest::SetUp());
        // A copy of its own, so that its settings file is the test's.
        program = folder.file("kvo-map-editor");
        std::filesystem::copy_file(KVO_EDITOR_PATH, program);
    }

    // The editor started on `path`, once its main window shows a map titled `title`.
    void startOn(const std::string& path, const std::string& title) {
        ASSERT_NO_FATAL_FAILURE(startEditor(qt(program), {qt(path)}));
        if (title.find("(nível inteiro") != std::string::npos) {
            ASSERT_TRUE(waitForFocused(kChooserTitle)) << "no question which map to open";
            x.pressKey(XK_Return); // the whole level, the first entry
            ASSERT_NO_FATAL_FAILURE(waitGone(kChooserTitle));
        }
        window = waitForOuterSize(kOuterSize, qt(title));
        ASSERT_TRUE(window && window->title == qt(title)) << "no main window titled " << title;
        const auto origin = waitForMap(*window);
        ASSERT_TRUE(origin) << "no map on the screen";
        map = *origin;
        ASSERT_TRUE(eventually([&] { return x.hasFocus(*window); })) << "the editor has no focus";
    }

    // Where the cell of `row` and `column` (from 1) of the level is on the screen, at `side`.
    QRect cellOnScreen(int row, int column, int side = kSide) {
        return QRect(map + QPoint(side * (column - 1), side * (row - 1)), QSize(side, side));
    }
    QImage shotOf(int row, int column) { return x.grab(cellOnScreen(row, column)); }
    bool showsSky(int row, int column) {
        return mostlyOf(shotOf(row, column), QRect(0, 0, kSide - 1, kSide - 1), kSkyBlue);
    }

    // Clicks palette entry `tile` and waits until the current tile's picture has changed.
    void choose(int tile) {
        const QRect current = kvo::xdriver::currentTileArea().translated(map);
        const QImage before = x.grab(current);
        x.click(map + paletteEntryCentre(tile));
        ASSERT_TRUE(eventually([&] { return x.grab(current) != before; }))
            << "tile " << tile << " was not chosen";
    }

    // A drag along `cells` (row, column) at a hand's pace: after the press and each move the
    // pointer waits until the cell it reached has changed on the screen.
    void drag(const std::vector<QPoint>& cells) {
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const QImage before = shotOf(cells[k].x(), cells[k].y());
            const QPoint centre = cellOnScreen(cells[k].x(), cells[k].y()).center();
            if (k == 0)
                x.pressButton(centre);
            else
                x.movePointer(centre);
            ASSERT_TRUE(eventually([&] { return shotOf(cells[k].x(), cells[k].y()) != before; }))
                << "the drag showed nothing at row " << cells[k].x() << ", column " << cells[k].y();
        }
        x.releaseButton();
    }

    void salvar() {
        ASSERT_NO_FATAL_FAILURE(
            chooseInFileMenu(x, *window, map, {XK_Down, XK_Down, XK_Down, XK_Down}));
        ASSERT_NO_FATAL_FAILURE(acknowledgeMessage()); // "O arquivo foi gravado com sucesso..."
    }

    TempFolder folder;
    std::string program;
    std::optional<ScreenWindow> window;
    QPoint map;
};

// Both row ends the joiner writes. At 25 % in a maximised window the whole level is in sight,
// its two seams marked. The platform of Bordas automáticas across the seam of maps 1 and 2 gets its
// end pieces at its ends only; the rectangle across maps 2 and 3 is one step, which Ctrl+Z takes
// back whole; Salvar then changes the platform's cells and not one byte more.
TEST_F(LevelOnScreenTest, APlatformAcrossASeamIsSavedIntoTheLevelByteForByte) {
    for (const std::string end : {"*", "\r\n"}) {
        SCOPED_TRACE(end == "*" ? "'*'" : "line breaks");
        const std::string path = folder.write("nivel.txt", levelText(end));
        const std::string before = folder.write("antes.txt", levelText(end));
        ASSERT_NO_FATAL_FAILURE(startOn(path, titleOf(path) + " (nível inteiro, 3 mapas)"));
        x.requestMaximised(*window, true);
        ASSERT_TRUE(eventually([&] {
            window = x.findWindowTitled(window->title);
            return window && window->area.width() > 1300;
        })) << "the window was not maximised";
        const auto origin = waitForMap(*window);
        ASSERT_TRUE(origin) << "no map in the maximised window";
        map = *origin;
        x.pressKeys({XK_Control_L, XK_minus}); // 50 %
        x.pressKeys({XK_Control_L, XK_minus}); // 25 %
        ASSERT_TRUE(eventually([&] {
            const QImage band = x.grab(QRect(map, QSize(150 * kSide, kSide)));
            return band.pixel(50 * kSide - 1, 2) == kSeamViolet &&
                   band.pixel(100 * kSide - 1, 2) == kSeamViolet;
        })) << "the level's seams are not in sight at 25 %";

        ASSERT_NO_FATAL_FAILURE(choose(kBrick));
        x.pressKey(XK_e);
        ASSERT_NO_FATAL_FAILURE(drag({{6, 45}, {6, 48}, {6, 52}, {6, 56}}));
        ASSERT_NO_FATAL_FAILURE(choose(kWater));
        x.pressKey(XK_r);
        ASSERT_NO_FATAL_FAILURE(drag({{8, 98}, {9, 103}}));
        EXPECT_TRUE(eventually([&] { return !showsSky(8, 100) && !showsSky(9, 101); }))
            << "no rectangle across the seam of maps 2 and 3";
        x.movePointer(map + QPoint(10, 420)); // over the palette panel: no cell outlined
        x.pressKeys({XK_Control_L, XK_z});
        EXPECT_TRUE(eventually([&] {
            for (int column = 98; column <= 103; ++column)
                if (!showsSky(8, column) || !showsSky(9, column)) return false;
            return true;
        })) << "Ctrl+Z did not take the whole rectangle back";
        ASSERT_NO_FATAL_FAILURE(salvar());

        std::string expected = levelText(end);
        const std::size_t rowStart = 5 * (150 + end.size());
        expected.replace(rowStart + 44, 12, "233333333334");
        EXPECT_EQ(readBytes(path), expected);
        const RunOutcome check = runTool({"check", "--joined", path});
        EXPECT_EQ(check.status, 0) << check.err;
        EXPECT_EQ(check.out, path + ": ok, a joined map of 3 maps\n");
        std::string cells;
        for (int column = 45; column <= 56; ++column) {
            const int map = column <= 50 ? 1 : 2, inMap = (column - 1) % 50 + 1;
            cells += "map " + std::to_string(map) + ", row 6, column " + std::to_string(inMap) +
                     " (cell " + std::to_string(250 + inMap) + "): 0 \u2192 " +
                     (column == 45   ? "2"
                      : column == 56 ? "4"
                                     : "3") +
                     "\n";
        }
        const RunOutcome diff = runTool({"diff", "--joined", before, path});
        EXPECT_EQ(diff.status, 1) << diff.err;
        EXPECT_EQ(diff.out, cells);
        stop(editor);
    }
}

// A map that export-tmx made opens with no question, is edited and saved; Tiled reads the edit
// back, and the tileset beside the map is as export-tmx left it.
TEST_F(LevelOnScreenTest, ATiledMapIsEditedSavedAndReadBackByTiled) {
    if (std::string(KVO_TILED).empty()) GTEST_SKIP() << "Tiled is not installed";
    std::string text;
    for (int row = 1; row <= 10; ++row)
        text += std::string(row == 10 ? "1111111111" : "0000000000") + std::string(40, '0') + "*";
    const std::string source = folder.write("nivel.txt", text);
    const std::string tmx = folder.file("nivel.tmx");
    const RunOutcome exported = runTool({"export-tmx", source, tmx});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const std::string tileset = readBytes(folder.file("nivel-tiles.tsx"));
    ASSERT_NO_FATAL_FAILURE(startOn(tmx, titleOf(tmx)));
    ASSERT_NO_FATAL_FAILURE(choose(kWater));
    const QRect cell = cellOnScreen(9, 20, 32);
    const QImage sky = x.grab(cell.adjusted(2, 2, -2, -2));
    x.click(cell.center());
    ASSERT_TRUE(eventually([&] { return x.grab(cell.adjusted(2, 2, -2, -2)) != sky; }))
        << "the cell did not change";
    ASSERT_NO_FATAL_FAILURE(salvar());

    const std::string csv = folder.file("tiled.csv");
    const RunOutcome tiled = runTiled(KVO_TILED, {"--export-map", "csv", tmx, csv}, folder);
    ASSERT_EQ(tiled.status, 0) << tiled.err;
    std::string expected;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 50; ++column)
            expected += std::string(row == 10 && column <= 10  ? "1"
                                    : row == 9 && column == 20 ? "B"
                                                               : "-1") +
                        (column == 50 ? "\n" : ",");
    EXPECT_EQ(readBytes(csv), expected);
    EXPECT_EQ(readBytes(folder.file("nivel-tiles.tsx")), tileset);
}

} // namespace
