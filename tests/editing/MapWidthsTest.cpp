// The document and every tool on maps of any width: their cells follow the map's own size, up
// to its right edge and no further.

#include "MapWidths.h"
#include "TempFolder.h"
#include "ToolFixture.h"

#include "kvo/MapFile.h"

namespace {

using kvo::CellArea;
using kvo::CellPlace;
using kvo::MapSize;
using kvo::ui::MapDocument;

class DocumentWidth : public ToolFixture, public MapWidthTest {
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

// A map file is read over a map of its own size: one of another width becomes an empty map
// file's first. A whole level takes the width of its maps side by side.
TEST_P(DocumentWidth, AReadTakesTheSizeOfWhatItReadsAndReportsEveryCell) {
    TempFolder folder;
    document.edit(QStringLiteral("Lápis"), {{lastCell(), 9}});
    document.read(folder.write("short.txt", "12*3"));
    EXPECT_EQ(document.grid().size(), kvo::kPlainMapSize);
    // Over a map of its own size, not reset first: the last cell keeps its tile.
    EXPECT_EQ(document.tileAt(kvo::kPlainMapSize.cells()),
              GetParam() == kvo::kPlainMapSize ? 9 : 0);
    EXPECT_EQ(document.tileAt(1), 1);
    EXPECT_EQ(document.tileAt(3), 3);
    EXPECT_EQ(reported.back(), kvo::kPlainMapSize.everyCell());
    kvo::JoinedMap level{kvo::MapGrid(GetParam()), {}};
    level.tiles.setTile(lastCell(), 5);
    document.readWhole(level);
    EXPECT_EQ(document.grid().size(), GetParam());
    EXPECT_EQ(paintedCells(), std::vector<int>{lastCell()});
    EXPECT_EQ(reported.back(), GetParam().everyCell());
    EXPECT_EQ(document.history().count(), 0);
    document.clear();
    EXPECT_EQ(document.grid().size(), kvo::kPlainMapSize);
}

class ToolWidth : public DocumentWidth {
protected:
    // The tool of `caption` pressed at `from`, dragged to `to` and released there, painting
    // tile 1.
    void gesture(const char* caption, CellPlace from, CellPlace to) {
        document.selectTile(1);
        choose(caption);
        tools.press(from, {});
        tools.move(to, true);
        tools.release(to);
    }
};

TEST_P(ToolWidth, EveryToolWorksUpToTheMapsRightEdge) {
    const int w = columns(), last = lastCell();
    const struct {
        const char* name;
        const char* tool;
        CellPlace from, to;
        std::vector<int> painted;
        bool edgePieces = false;
    } cases[] = {
        {"pencil dragged off the right edge", "Lápis", {1, w - 2}, {1, w + 5}, {w - 2, w - 1, w}},
        {"rectangle into the bottom-right corner",
         "Retângulo",
         {9, w - 1},
         {12, w + 9},
         {9 * w - 1, 9 * w, last - 1, last}},
        {"fill of the empty map", "Preencher", {5, w}, {5, w}, GetParam().everyCell()},
        {"pencil laying edge pieces at the last cell", "Lápis", {10, w}, {10, w}, {last}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        document.clear(GetParam());
        document.setEdgePieces(c.edgePieces);
        gesture(c.tool, c.from, c.to);
        EXPECT_EQ(paintedCells(), c.painted);
    }
    // A lone block in the corner is the top-left piece: the edges beyond it count as block.
    EXPECT_EQ(document.tileAt(last), 2);
}

TEST_P(ToolWidth, SelectionAndPasteStopAtTheRightEdge) {
    const int w = columns();
    gesture("Seleção", {1, w - 1}, {2, w + 3});
    EXPECT_EQ(document.selection(), (CellArea{1, w - 1, 2, w}));
    tools.paste(kvo::TileBlock{{"12", "34"}}, CellPlace{1, w});
    EXPECT_EQ(tools.overlayArea(), (CellArea{1, w, 2, w}));
    tools.press({1, w}, {});
    EXPECT_EQ(paintedCells(), (std::vector<int>{w, 2 * w}));
    EXPECT_EQ(document.tileAt(2 * w), 3);
}

KVO_AT_EVERY_MAP_WIDTH(DocumentWidth);
KVO_AT_EVERY_MAP_WIDTH(ToolWidth);

} // namespace
