// Palette clicks, painting cells with single clicks, picture copies, and what a grab shows.

#include "EditorFixture.h"

#include "kvo/MapScene.h"

#include <QLabel>

#include <set>

namespace {

using PaletteTest = EditorFixture;
using PaintingTest = EditorFixture;

kvo::TilePicture tileImage(int index) {
    return kvo::TilePicture(kvo::pictures::paletteTilePicture(index));
}

TEST_F(PaletteTest, ClickShowsTheKindsTextsAndPictureAndLeavesTheMap) {
    for (int index : {10, 1, 16, 0, 11, 11}) {
        SCOPED_TRACE(index);
        clickPalette(index);
        const kvo::TileKind& kind = kvo::tileKind(index);
        EXPECT_EQ(
            tileLabels(),
            QStringList({QString::fromUtf8(kind.tileText), QString::fromUtf8(kind.solidityText),
                         QString::fromUtf8(kind.functionText), QString::fromUtf8(kind.valueText)}));
        EXPECT_EQ(document().currentTile(), index);
        EXPECT_EQ(picture("featual").picture(), tileImage(index));
        EXPECT_FALSE(document().isModified());
        EXPECT_EQ(cellPicture(1), tileImage(0));
    }
}

TEST_F(PaletteTest, EntryAShowsTheIndoorBlock) {
    clickPalette(10);
    EXPECT_EQ(tileLabels(),
              QStringList({"Ferramenta: Bloco", QString::fromUtf8("Sólido: Não"),
                           QString::fromUtf8("Função: Preencher; ambientes internos: salas, "
                                             "cavernas; etc..."),
                           "Valor: A"}));
}

struct PaintCase {
    int tool;
    int cell;
    QRect place;
};

void PrintTo(const PaintCase& c, std::ostream* out) {
    *out << "tool " << c.tool << ", cell " << c.cell;
}

class PaintCellTest : public EditorFixture, public testing::WithParamInterface<PaintCase> {};

TEST_P(PaintCellTest, ClickPaintsThatCellOnlyAndMarksTheMap) {
    const PaintCase& c = GetParam();
    clickPalette(c.tool);
    QList<QRect> changed;
    QObject::connect(&mapView(), &kvo::ui::MapView::regionChanged,
                     [&changed](const QRect& r) { changed << r; });
    QTest::mouseClick(&mapView(), Qt::LeftButton, {}, c.place.center());
    EXPECT_EQ(changed, QList<QRect>{c.place});
    EXPECT_EQ(grid().cellChars()[c.cell], kvo::tileCharacter(c.tool));
    EXPECT_EQ(grid().cellCodes()[c.cell], c.tool);
    EXPECT_TRUE(document().isModified());
    for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
        ASSERT_EQ(cellPicture(cell), tileImage(cell == c.cell ? c.tool : 0)) << "cell " << cell;
    for (int slot = kvo::kPlainMapSize.cells() + 1;
         slot <= (kvo::kPlainMapSize.cells() + kvo::MapGrid::kSpareSlots); ++slot)
        ASSERT_EQ(grid().cellChars()[slot], '0');
}

INSTANTIATE_TEST_SUITE_P(Cells, PaintCellTest,
                         testing::Values(PaintCase{11, 1, {0, 0, 32, 32}},
                                         PaintCase{3, 50, {1568, 0, 32, 32}},
                                         PaintCase{5, 51, {0, 32, 32, 32}},
                                         PaintCase{16, 500, {1568, 288, 32, 32}},
                                         PaintCase{0, 2, {32, 0, 32, 32}}),
                         [](const auto& info) { return "Cell" + std::to_string(info.param.cell); });

// The pencil paints where the left button goes down and every cell the pointer passes while it
// is held, however far one move jumps; the whole stroke is one undo step.
TEST_F(PaintingTest, APressPaintsAndADragPaintsEveryCellOnTheWay) {
    struct Gesture {
        const char* what;
        Qt::MouseButton button;
        std::vector<int> path; // pressed on the first cell, moved over the rest, released
        std::set<int> painted;
    };
    const Gesture gestures[] = {
        {"a click", Qt::LeftButton, {7, 7}, {7}},
        {"along a row", Qt::LeftButton, {7, 8, 9}, {7, 8, 9}},
        {"back to the start", Qt::LeftButton, {7, 8, 9, 58, 7}, {7, 8, 9, 58}},
        {"one long jump", Qt::LeftButton, {1, 105}, {1, 52, 53, 104, 105}},
        {"right button", Qt::RightButton, {7, 8}, {}}};
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        kvo::ui::ScriptedPrompts ownPrompts;
        kvo::ui::Editor fresh(ownPrompts, urlOpener, 0,
                              QString::fromStdString(programDir.path().string() + "/"));
        auto* view = fresh.mainWindow().findChild<kvo::ui::MapView*>("grid");
        fresh.mainWindow().findChild<kvo::ui::PictureBox*>("feB")->clicked();
        const auto at = [this](int cell) { return centreOf(cell); };
        QTest::mousePress(view, g.button, {}, at(g.path.front()));
        for (int cell : g.path)
            QTest::mouseMove(view, at(cell));
        QTest::mouseRelease(view, g.button, {}, at(g.path.back()));
        for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
            ASSERT_EQ(fresh.session().grid().cellCodes()[cell], g.painted.count(cell) ? 11 : 0)
                << "cell " << cell;
        EXPECT_EQ(fresh.session().document().isModified(), !g.painted.empty());
        EXPECT_EQ(fresh.session().document().history().count(), g.painted.empty() ? 0 : 1);
    }
}

TEST_F(PaintingTest, CellsKeepTheirCopyUntilTheMapIsRedrawn) {
    clickPalette(11);
    clickCell(1);
    QImage replacement(32, 33, QImage::Format_RGB32);
    replacement.fill(qRgb(10, 200, 30));
    editor.session().palette().setPicture(11, kvo::TilePicture(replacement));
    EXPECT_EQ(cellPicture(1), tileImage(11));
    EXPECT_EQ(picture("featual").picture(), tileImage(11));
    clickCell(2);
    EXPECT_EQ(cellPicture(2), kvo::TilePicture(replacement));
    EXPECT_EQ(cellPicture(1), tileImage(11));
    runCommand(kvo::ui::Command::RedrawMap);
    EXPECT_EQ(cellPicture(1), kvo::TilePicture(replacement));
    EXPECT_EQ(cellPicture(3), tileImage(0));
    EXPECT_EQ(picture("featual").picture(), tileImage(11));
}

// What the real window shows, from a grab of it.
TEST_F(PaintingTest, TileZeroShowsSkyBlueAndGridLinesAndTileOneCoversItsCell) {
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    clickPalette(1);
    clickCell(2);
    const QImage shot = mainWindow().grab().toImage();
    const QPoint map = mapView().mapTo(&mainWindow(), QPoint(0, 0));
    const auto at = [&](int x, int y) { return QColor(shot.pixel(map + QPoint(x, y))); };
    const QColor sky = kvo::kSkyBlue, line(224, 224, 224), dark(96, 96, 96);
    EXPECT_EQ(at(10, 10), sky);  // inside tile 0's frame
    EXPECT_EQ(at(16, 0), dark);  // its sunken top edge
    EXPECT_EQ(at(31, 16), line); // the grid line along the cell's right edge
    EXPECT_EQ(at(16, 31), line); // and its bottom edge
    EXPECT_EQ(at(16, 320), sky); // the grid's last row lets the window show
    const QColor orange(223, 111, 31), brown(111, 39, 15);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x) {
            const QColor pixel = at(x, y);
            ASSERT_TRUE(pixel == orange || pixel == brown) << x << "," << y;
        }
}

} // namespace
