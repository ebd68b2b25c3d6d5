// The document, the map view and every tool on maps of any width: their cells follow the map's
// own size, up to its right edge and no further.

#include "MapView.h"
#include "document/MapDocument.h"
#include "tools/ToolBox.h"

#include "MapWidths.h"
#include "TempFolder.h"

#include "kvo/MapFile.h"
#include "kvo/MapScene.h"
#include "kvo/TilePalette.h"

#include <QImage>

namespace {

using kvo::CellArea;
using kvo::CellPlace;
using kvo::MapSize;
using kvo::ui::MapDocument;
using kvo::ui::ToolKind;

class DocumentWidth : public MapWidthTest {
protected:
    DocumentWidth() {
        document.clear(GetParam());
        QObject::connect(&document, &MapDocument::cellsChanged,
                         [this](const std::vector<int>& cells) { reported.push_back(cells); });
    }
    int columns() const { return GetParam().columns(); }
    int lastCell() const { return GetParam().cells(); }
    // The cells that hold another tile than 0.
    std::vector<int> paintedCells() const {
        std::vector<int> cells;
        for (int cell = 1; cell <= lastCell(); ++cell)
            if (document.tileAt(cell) != 0) cells.push_back(cell);
        return cells;
    }

    MapDocument document;
    std::vector<std::vector<int>> reported;
};

TEST_P(DocumentWidth, EditsReachTheLastCellAndNoFurther) {
    EXPECT_EQ(document.grid().size(), GetParam());
    document.edit(QStringLiteral("Lápis"), {{lastCell(), 9}});
    EXPECT_EQ(document.tileAt(lastCell()), 9);
    EXPECT_EQ(reported, (std::vector<std::vector<int>>{{lastCell()}}));
    EXPECT_THROW(document.edit(QStringLiteral("Lápis"), {{lastCell() + 1, 9}}), std::out_of_range);
    document.history().undo();
    EXPECT_EQ(document.tileAt(lastCell()), 0);
}

TEST_P(DocumentWidth, AReadFillsTheCellsOfItsSizeAndReportsThemAll) {
    TempFolder folder;
    document.read(folder.write("short.txt", "12*3"));
    EXPECT_EQ(paintedCells(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(reported.back(), GetParam().everyCell());
    document.clear();
    EXPECT_EQ(document.grid().size(), kvo::kPlainMapSize);
}

class ToolWidth : public DocumentWidth {
protected:
    // `kind` pressed at `from`, dragged to `to` and released there, painting tile 1.
    void gesture(ToolKind kind, CellPlace from, CellPlace to) {
        document.selectTile(1);
        tools.choose(kind);
        tools.press(from, {});
        tools.move(to, true);
        tools.release(to);
    }
    kvo::ui::ToolBox tools{document};
};

TEST_P(ToolWidth, EveryToolWorksUpToTheMapsRightEdge) {
    const int w = columns(), last = lastCell();
    const struct {
        const char* name;
        ToolKind kind;
        CellPlace from, to;
        std::vector<int> painted;
    } cases[] = {
        {"pencil dragged off the right edge",
         ToolKind::Pencil,
         {1, w - 2},
         {1, w + 5},
         {w - 2, w - 1, w}},
        {"rectangle into the bottom-right corner",
         ToolKind::Rectangle,
         {9, w - 1},
         {12, w + 9},
         {9 * w - 1, 9 * w, last - 1, last}},
        {"fill of the empty map", ToolKind::Fill, {5, w}, {5, w}, GetParam().everyCell()},
        {"edge brush at the last cell", ToolKind::EdgeBrush, {10, w}, {10, w}, {last}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.clear(GetParam());
        gesture(c.kind, c.from, c.to);
        EXPECT_EQ(paintedCells(), c.painted);
    }
    // A lone block in the corner is the top-left piece: the edges beyond it count as block.
    EXPECT_EQ(document.tileAt(last), 2);
}

TEST_P(ToolWidth, SelectionAndPasteStopAtTheRightEdge) {
    const int w = columns();
    gesture(ToolKind::Select, {1, w - 1}, {2, w + 3});
    EXPECT_EQ(document.selection(), (CellArea{1, w - 1, 2, w}));
    tools.paste(kvo::TileBlock{{"12", "34"}}, CellPlace{1, w});
    EXPECT_EQ(tools.overlayArea(), (CellArea{1, w, 2, w}));
    tools.press({1, w}, {});
    EXPECT_EQ(paintedCells(), (std::vector<int>{w, 2 * w}));
    EXPECT_EQ(document.tileAt(2 * w), 3);
}

// The view takes the size of the map it is given: its cells, its width and the cell under a
// point all follow it.
TEST_P(DocumentWidth, TheViewShowsAMapOfItsSize) {
    const kvo::TilePalette palette = kvo::TilePalette::startingPictures();
    kvo::ui::MapView view(nullptr, palette);
    document.edit(QStringLiteral("Lápis"), {{lastCell(), 4}});
    view.setCellPictures(GetParam().everyCell(), document.grid());
    EXPECT_EQ(view.mapSize(), GetParam());
    EXPECT_EQ(view.size(), QSize(32 * columns(), 321));
    const QPoint corner(32 * columns() - 1, 319);
    EXPECT_EQ(view.cellAt(corner), lastCell());
    EXPECT_EQ(view.cellAt(corner + QPoint(1, 0)), 0);
    EXPECT_EQ(view.placeAt(corner + QPoint(1, 0)), (CellPlace{10, columns() + 1}));
    EXPECT_EQ(view.shownRect(lastCell()), QRect(32 * (columns() - 1), 288, 32, 32));
    ASSERT_NE(view.cellPicture(lastCell()), nullptr);
    EXPECT_TRUE(view.cellPicture(lastCell())->isCopyOf(palette.picture(4)));
    view.setCellSide(16);
    EXPECT_EQ(view.size(), QSize(16 * columns(), 161));
    EXPECT_EQ(view.cellAt(QPoint(16 * columns() - 1, 159)), lastCell());
    // Painted, the cells show the scene a map of this size is drawn as.
    view.setCellSide(32);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected =
        kvo::renderMapScene(GetParam(), [&view](int cell) { return view.cellPicture(cell); });
    EXPECT_EQ(shown.copy(expected.rect()), expected);
}

KVO_AT_EVERY_MAP_WIDTH(DocumentWidth);
KVO_AT_EVERY_MAP_WIDTH(ToolWidth);

} // namespace
