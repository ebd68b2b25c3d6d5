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

// Choosing the current tile again is a choice all the same: what shows it is given it anew.
TEST_F(MapDocumentTest, ChoosingATileIsNoEditAndAKindlessIndexIsRefused) {
    std::vector<int> chosen;
    QObject::connect(&document, &MapDocument::tileChosen,
                     [&chosen](int index) { chosen.push_back(index); });
    document.selectTile(11);
    document.selectTile(11);
    EXPECT_EQ(document.currentTile(), 11);
    EXPECT_THROW(document.selectTile(17), std::out_of_range);
    EXPECT_EQ(document.currentTile(), 11);
    EXPECT_EQ(chosen, (std::vector<int>{11, 11}));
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
    const int next = document.newStroke();
    document.edit("stroke", {{4, 3}}, next); // a stroke of its own, right after the other
    EXPECT_EQ(rowStart(), "2433000000");
    EXPECT_EQ(document.history().count(), 3);
    // The id that joins a stroke's parts is its number; an edit of its own joins nothing.
    EXPECT_EQ(document.history().command(0)->id(), -1);
    EXPECT_EQ(document.history().command(1)->id(), stroke);
    EXPECT_EQ(document.history().command(2)->id(), next);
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
}

// The file the map belongs to is no edit; its observers hear of it only when it changes.
TEST_F(MapDocumentTest, TheCurrentFileIsSignalledWhenItChanges) {
    int changes = 0;
    QObject::connect(&document, &MapDocument::currentFileChanged, [&changes] { ++changes; });
    const kvo::ui::CurrentFile joined{.path = "/m/unido.txt",
                                      .joinedMap = kvo::ui::JoinedMapPlace{2, 3}};
    document.setCurrentFile(joined);
    document.setCurrentFile(joined);
    EXPECT_EQ(document.currentFile(), joined);
    EXPECT_TRUE(document.currentFile().savable());
    kvo::ui::CurrentFile missing = joined;
    missing.missing = true;
    document.setCurrentFile(missing);
    EXPECT_FALSE(document.currentFile().savable());
    document.setCurrentFile({});
    EXPECT_FALSE(document.currentFile().savable());
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(reported.empty());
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
