// The map document: every edit an undo step that says which cells it changed, strokes that
// undo at once, the modified flag at the history's clean point, and reads that replace the
// cells without a step.

#include "document/MapDocument.h"
#include "TempFolder.h"

#include "kvo/MapFile.h"

#include <gtest/gtest.h>

namespace {

using kvo::ui::CellChange;
using kvo::ui::MapDocument;

class MapDocumentTest : public testing::Test {
protected:
    MapDocumentTest() {
        QObject::connect(&document, &MapDocument::cellsChanged,
                         [this](const std::vector<int>& cells) { reported.push_back(cells); });
    }
    // Tiles of cells 1 ... 10, the top row's start, as characters.
    std::string rowStart() const {
        std::string tiles;
        for (int cell = 1; cell <= 10; ++cell)
            tiles += document.grid().cellChars()[cell];
        return tiles;
    }

    MapDocument document;
    std::vector<std::vector<int>> reported;
};

TEST_F(MapDocumentTest, StartsEmptyUnmodifiedWithTileZero) {
    for (int slot = 1; slot <= (kvo::kPlainMapSize.cells() + kvo::MapGrid::kSpareSlots); ++slot) {
        ASSERT_EQ(document.grid().cellChars()[slot], '0');
        ASSERT_EQ(document.grid().cellCodes()[slot], 0);
    }
    EXPECT_EQ(document.currentTile(), 0);
    EXPECT_FALSE(document.isModified());
}

TEST_F(MapDocumentTest, ChoosingATileIsNoEditAndAKindlessIndexIsRefused) {
    document.selectTile(11);
    EXPECT_EQ(document.currentTile(), 11);
    EXPECT_THROW(document.selectTile(17), std::out_of_range);
    EXPECT_EQ(document.currentTile(), 11);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(reported.empty());
}

TEST_F(MapDocumentTest, AnEditSaysWhichCellsChangedAndUndoesToTheTilesBefore) {
    document.edit("a", {{2, 11}, {3, 11}});
    document.edit("b", {{3, 16}, {3, 5}, {4, 5}}); // a cell set twice in one step
    EXPECT_EQ(rowStart(), "0B55000000");
    EXPECT_EQ(document.grid().cellCodes()[3], 5);
    EXPECT_EQ(reported, (std::vector<std::vector<int>>{{2, 3}, {3, 3, 4}}));
    document.history().undo();
    EXPECT_EQ(rowStart(), "0BB0000000");
    document.history().undo();
    EXPECT_EQ(rowStart(), "0000000000");
    EXPECT_FALSE(document.isModified());
    document.history().redo();
    document.history().redo();
    EXPECT_EQ(rowStart(), "0B55000000");
    EXPECT_EQ(reported.size(), 6u);
}

TEST_F(MapDocumentTest, PaintingATileACellAlreadyHoldsStillMarksTheMap) {
    document.edit("a", {{7, 0}});
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.history().count(), 1);
}

TEST_F(MapDocumentTest, ABadCellOrTileChangesNothing) {
    const std::vector<std::vector<CellChange>> refused = {
        {{1, 3}, {0, 3}}, {{1, 3}, {501, 3}}, {{1, 3}, {2, 17}}, {{-4, 1}}, {{1, -1}}};
    for (const auto& changes : refused)
        EXPECT_THROW(document.edit("bad", changes), std::out_of_range);
    EXPECT_EQ(rowStart(), "0000000000");
    EXPECT_EQ(document.history().count(), 0);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(reported.empty());
}

TEST_F(MapDocumentTest, TheEditsOfOneStrokeUndoAtOnce) {
    document.edit("first", {{1, 2}});
    const int stroke = document.newStroke();
    document.edit("stroke", {{2, 3}}, stroke);
    document.edit("stroke", {{3, 3}, {2, 4}}, stroke);
    document.edit("stroke", {{4, 3}}, document.newStroke()); // a stroke of its own
    EXPECT_EQ(rowStart(), "2433000000");
    EXPECT_EQ(document.history().count(), 3);
    document.history().undo();
    document.history().undo();
    EXPECT_EQ(rowStart(), "2000000000");
    document.history().redo();
    EXPECT_EQ(rowStart(), "2430000000");
}

// An undo in the middle of a stroke ends its step: what the stroke paints next is a step of
// its own, and never joins the step before the stroke.
TEST_F(MapDocumentTest, AStrokeUndoneHalfwayNeverJoinsAnEarlierStep) {
    document.edit("first", {{1, 2}}, document.newStroke());
    const int stroke = document.newStroke();
    document.edit("stroke", {{2, 3}}, stroke);
    document.history().undo();
    document.edit("stroke", {{3, 3}}, stroke);
    EXPECT_EQ(document.history().count(), 2);
    document.history().undo();
    EXPECT_EQ(rowStart(), "2000000000");
}

// A save in the middle of a stroke is a clean point the rest of the stroke must leave.
TEST_F(MapDocumentTest, AStrokeGoesOnInAStepOfItsOwnPastASave) {
    const int stroke = document.newStroke();
    document.edit("stroke", {{1, 3}}, stroke);
    document.markSaved();
    document.edit("stroke", {{2, 3}}, stroke);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.history().count(), 2);
    document.history().undo();
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(rowStart(), "3000000000");
}

TEST_F(MapDocumentTest, ModifiedFollowsTheCleanPointAndAFailedSaveLeavesNone) {
    std::vector<bool> flags;
    QObject::connect(&document, &MapDocument::modifiedChanged,
                     [&flags](bool modified) { flags.push_back(modified); });
    document.edit("a", {{1, 1}});
    document.markSaved();
    EXPECT_FALSE(document.isModified());
    document.history().undo();
    EXPECT_TRUE(document.isModified());
    document.history().redo();
    EXPECT_FALSE(document.isModified());
    document.markUnsaved();
    document.history().undo();
    document.history().redo();
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(MapDocumentTest, ReadingAndClearingReplaceTheCellsAndTheHistory) {
    TempFolder folder;
    kvo::MapGrid onDisk;
    onDisk.setTile(1, 9);
    const std::string path = folder.file("map.txt");
    kvo::writeMapFile(onDisk, path);
    document.selectTile(4);
    document.edit("a", {{2, 1}});
    document.read(path);
    EXPECT_EQ(rowStart(), "9000000000");
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.history().canUndo());
    EXPECT_EQ(document.currentTile(), 4);
    EXPECT_EQ(reported.back(), kvo::kPlainMapSize.everyCell());

    // A read that fails part-way keeps the cells read so far and still reports them.
    document.edit("b", {{3, 1}});
    reported.clear();
    EXPECT_THROW(document.read(folder.write("bad.txt", "75x")), kvo::ConversionError);
    EXPECT_EQ(rowStart(), "7510000000");
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(reported, std::vector<std::vector<int>>{kvo::kPlainMapSize.everyCell()});

    document.clear();
    for (int slot = 1; slot <= (kvo::kPlainMapSize.cells() + kvo::MapGrid::kSpareSlots); ++slot)
        ASSERT_EQ(document.grid().cellCodes()[slot], 0);
    EXPECT_FALSE(document.history().canUndo());
    EXPECT_EQ(document.currentTile(), 4);
}

} // namespace
