// Each editing tool worked without a window, as the map view reports the pointer: what the map
// holds after it, how many undo steps it made (a stroke is one, two strokes are two), and how a
// tool's work ends when Esc comes, another tool is chosen or another map takes the place.

#include "ToolFixture.h"

#include "kvo/TileBlock.h"

#include <QSignalSpy>

#include <set>

namespace {

struct ToolCase {
    const char* name;
    const char* tool; // the tool's caption
    int tile;
    void (*work)(ToolFixture&);
    std::vector<std::string> topLeft; // the first rows' first ten cells afterwards
    int steps;
};

void PrintTo(const ToolCase& c, std::ostream* out) { *out << c.name; }

class ToolsTest : public ToolFixture, public testing::TestWithParam<ToolCase> {};

TEST_P(ToolsTest, LeavesTheMapAndTheStepsItShould) {
    const ToolCase& c = GetParam();
    choose(c.tool);
    document.selectTile(c.tile);
    c.work(*this);
    EXPECT_EQ(topLeft(int(c.topLeft.size())), c.topLeft);
    EXPECT_EQ(steps(), c.steps);
    while (document.history().canUndo())
        document.history().undo();
    EXPECT_EQ(rowStart(1) + rowStart(2) + rowStart(3), std::string(30, '0'));
}

const ToolCase kCases[] = {
    {"a pencil stroke paints every cell the pointer passes, however far it jumps",
     "Lápis",
     1,
     [](ToolFixture& f) {
         f.drag({1, 5});
     },
     {"1111100000"},
     1},
    {"two pencil strokes are two steps",
     "Lápis",
     1,
     [](ToolFixture& f) {
         f.drag({1, 2});
         f.drag({3, 4});
     },
     {"1111000000"},
     2},
    {"Shift with a press draws a line from the cell painted last",
     "Lápis",
     1,
     [](ToolFixture& f) {
         f.click(1);
         f.click(103, Qt::ShiftModifier);
     },
     {"1000000000", "0100000000", "0010000000"},
     2},
    {"another tool ends a stroke",
     "Lápis",
     4,
     [](ToolFixture& f) {
         f.tools.press(f.at(1), {});
         f.choose("Retângulo");
         f.tools.move(f.at(3), true);
     },
     {"4000000000"},
     1},
    {"the rectangle fills between press and release",
     "Retângulo",
     2,
     [](ToolFixture& f) {
         f.drag({2, 30, 54});
     },
     {"0222000000", "0222000000", "0000000000"},
     1},
    {"a rectangle dragged off the map stops at its edge",
     "Retângulo",
     2,
     [](ToolFixture& f) {
         f.tools.press(f.at(52), {});
         f.tools.move({-3, -7}, true);
         f.tools.release({-3, -7});
     },
     {"2200000000", "2200000000", "0000000000"},
     1},
    {"Esc ends a rectangle unfilled",
     "Retângulo",
     2,
     [](ToolFixture& f) {
         f.tools.press(f.at(1), {});
         f.tools.move(f.at(53), true);
         f.tools.cancel();
         f.tools.release(f.at(53));
     },
     {"0000000000"},
     0},
    {"the fill gives the tile to the clicked cell's region",
     "Preencher",
     3,
     [](ToolFixture& f) {
         f.choose("Lápis");
         f.document.selectTile(1);
         f.drag({3, 453});
         f.choose("Preencher");
         f.document.selectTile(3);
         f.click(1);
     },
     {"3310000000", "3310000000", "3310000000"},
     2},
    {"the edge brush lays the pieces of a ledge in one step",
     "Pincel de bordas",
     1,
     [](ToolFixture& f) {
         f.drag({102, 106});
     },
     {"0000000000", "0000000000", "0233340000"},
     1},
    {"a paste lays its block where it is pressed, and the chosen tool comes back",
     "Lápis",
     5,
     [](ToolFixture& f) {
         f.tools.paste(kvo::readTileBlock("12\n34\n", kvo::kPlainMapSize), f.at(1));
         f.tools.move(f.at(2), false);
         f.click(2);
         f.click(10);
     },
     {"0120000005", "0340000000"},
     2},
};

INSTANTIATE_TEST_SUITE_P(Cases, ToolsTest, testing::ValuesIn(kCases));

class ToolBoxFixture : public ToolFixture, public testing::Test {};

// A selection being dragged goes with Esc; a selection made stays until Esc with nothing to end.
TEST_F(ToolBoxFixture, TheSelectionFollowsTheDragAndEscDropsIt) {
    choose("Seleção");
    tools.press(at(1), {});
    tools.move(at(53), true);
    EXPECT_EQ(document.selection(), (kvo::CellArea{1, 1, 2, 3}));
    tools.cancel();
    EXPECT_EQ(document.selection(), std::nullopt);
    drag({2, 4});
    EXPECT_EQ(document.selection(), (kvo::CellArea{1, 2, 1, 4}));
    tools.cancel();
    EXPECT_EQ(document.selection(), std::nullopt);
    EXPECT_EQ(steps(), 0);
}

// What the working tool shows over the map, and which tool works: a paste takes over until it
// is laid, given up, or another map comes.
TEST_F(ToolBoxFixture, TheOverlayAndTheWorkingToolFollowTheTools) {
    QSignalSpy overlay(&tools, &kvo::ui::ToolBox::overlayChanged);
    QSignalSpy working(&tools, &kvo::ui::ToolBox::workingChanged);
    choose("Retângulo");
    tools.press(at(1), {});
    tools.move(at(52), true);
    EXPECT_EQ(tools.overlayArea(), (kvo::CellArea{1, 1, 2, 2}));
    EXPECT_GE(overlay.count(), 2);
    document.clear();
    EXPECT_EQ(tools.overlayArea(), std::nullopt);
    tools.paste(kvo::readTileBlock("B\n", kvo::kPlainMapSize), at(7));
    EXPECT_STREQ(tools.working().description().caption, "Colar");
    EXPECT_EQ(tools.overlayArea(), (kvo::CellArea{1, 7, 1, 7}));
    document.clear();
    EXPECT_STREQ(tools.working().description().caption, "Retângulo");
    EXPECT_EQ(working.count(), 3); // the rectangle, the paste, the rectangle again
}

// Each tool's menu item, key and button are made from its description: none may be missing or
// shared.
TEST_F(ToolBoxFixture, EveryToolDescribesItselfWithNamesAndAKeyOfItsOwn) {
    std::set<std::string> seen;
    for (int place = 0; place < tools.count(); ++place) {
        const kvo::ui::ToolDescription& tool = tools.tool(place).description();
        for (const char* own : {tool.caption, tool.itemName, tool.buttonName, tool.key}) {
            EXPECT_TRUE(seen.insert(own).second) << own;
            EXPECT_STRNE(own, "");
        }
        EXPECT_EQ(
            std::string(tool.hint).rfind(std::string(tool.caption) + " (" + tool.key + ")", 0), 0u)
            << tool.hint;
        EXPECT_FALSE(tool.icon.isNull()) << tool.caption;
    }
    EXPECT_EQ(tools.count(), 5);
}

} // namespace
