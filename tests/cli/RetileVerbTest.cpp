// kvo-map retile, run as a user runs it: the table of shapes gets its edge pieces, tiles of no
// material stay, a second run changes nothing, and a map that cannot be read writes nothing.

#include "EdgeShapes.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

namespace {

// `shape`'s rows placed into `cells`, which is otherwise left as it is.
void place(std::string& cells, const EdgeShape& shape, const std::vector<std::string>& rows) {
    const std::string alone = cellsWith(shape, rows);
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (alone[k] != '0') cells[k] = alone[k];
}

} // namespace

TEST(KvoMapRetile, GivesEachShapeOfTheTableItsPieces) {
    TempFolder folder;
    for (const EdgeShape& shape : kEdgeShapes) {
        SCOPED_TRACE(shape.name);
        const std::string in = folder.write("in.txt", rowsOf(cellsWith(shape, shape.drawn), "*"));
        const RunOutcome o = runTool({"retile", in, folder.file("out.txt")});
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out + o.err, "");
        EXPECT_EQ(readBytes(folder.file("out.txt")), rowsOf(cellsWith(shape, shape.pieces), "*"));
    }
}

TEST(KvoMapRetile, LeavesOtherTilesAndASecondRunChangesNothing) {
    TempFolder folder;
    std::string drawn(500, '0'), pieces(500, '0');
    for (const EdgeShape& shape : kEdgeShapes) {
        place(drawn, shape, shape.drawn);
        place(pieces, shape, shape.pieces);
    }
    drawn.replace(29, 3, "AFG");
    pieces.replace(29, 3, "AFG");
    const std::string map = folder.write("level.txt", rowsOf(drawn, "*"));
    const std::string expected = rowsOf(pieces, "*");
    for (int run = 0; run < 2; ++run) {
        const RunOutcome o = runTool({"retile", map, map});
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(readBytes(map), expected) << "run " << run;
    }
    EXPECT_EQ(runTool({"retile", map, "-"}).out, expected);
}

// A joined map is one level: a platform across a seam gets its end pieces at its two ends only,
// and the file keeps its row ends.
TEST(KvoMapRetile, RetilesAJoinedMapAsOneLevelAcrossItsSeams) {
    TempFolder folder;
    for (const std::string end : {"*", "\r\n"}) {
        SCOPED_TRACE(end == "*" ? "'*'" : "line breaks");
        std::string drawn, pieces;
        const std::string sky(45, '0');
        for (int row = 1; row <= 10; ++row) {
            drawn += (row == 5 ? sky + "1111111111" + sky : std::string(100, '0')) + end;
            pieces += (row == 5 ? sky + "2333333334" + sky : std::string(100, '0')) + end;
        }
        const std::string level = folder.write("nivel.txt", drawn);
        const RunOutcome o = runTool({"retile", level, level});
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(readBytes(level), pieces);
    }
}

TEST(KvoMapRetile, AMapThatCannotBeReadWritesNothing) {
    TempFolder folder;
    const std::string out = folder.file("out.txt");
    const std::string missing = folder.file("missing.txt");
    const std::string bad = folder.write("bad.txt", "11a");
    const struct {
        std::string map;
        std::string err;
    } cases[] = {
        {missing, missing + ": File not found\n"},
        {bad, bad + ": row 1, column 3 (cell 3): 'a' is not a valid integer value (tile letters "
                    "are upper-case)\n"},
    };
    for (const auto& c : cases) {
        const RunOutcome o = runTool({"retile", c.map, out});
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, c.err);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    EXPECT_EQ(runTool({"retile", bad}).status, 2);
}
