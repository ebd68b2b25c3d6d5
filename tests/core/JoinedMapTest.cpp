#include "kvo/JoinedMap.h"
#include "ChildProcess.h"
#include "ErrorText.h"
#include "JoinedMaps.h"
#include "TempFolder.h"
#include "kvo/Errors.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/TileCatalogue.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace kvo;

namespace {

MapGrid gridOf(const std::string& mapText) {
    MapGrid grid;
    readMapText(grid, mapText);
    return grid;
}

// Rows of mixed ends: the joiner writes one kind, but every row end is kept as it stands.
std::string mixedEnds() {
    std::string text = joinedSeededText({1, 2}, "*");
    std::string mixed;
    for (std::size_t row = 0; row < 10; ++row)
        mixed += text.substr(101 * row, 100) + (row % 3 ? "*" : "\r\n");
    return mixed;
}

} // namespace

TEST(JoinedMapRecognition, TakesTenRowsOfTwoToTenMapsAndNothingElse) {
    const std::string two = joinedSeededText({1, 2}, "*");
    const struct {
        const char* name;
        std::string bytes;
        int maps; // 0: not a joined map
    } cases[] = {
        {"two maps", two, 2},
        {"three maps, line breaks", joinedSeededText({3, 4, 5}, "\r\n"), 3},
        {"ten maps", joinedSeededText({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "*"), 10},
        {"mixed row ends", mixedEnds(), 2},
        {"the text ends at a byte 0x1A", two + "\x1a" + "junk", 2},
        {"a map", seededMapText(1), 0},
        {"a map with line breaks", joinedSeededText({1}, "\r\n"), 0},
        {"eleven maps", joinedSeededText({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "*"), 0},
        {"a row one tile short", two.substr(0, 150) + two.substr(151), 0},
        {"a byte after the tenth row", two + "0", 0},
        {"bare line feeds", joinedSeededText({1, 2}, "\n"), 0},
        {"a carriage return alone", joinedSeededText({1, 2}, "\r"), 0},
        {"nine rows", two.substr(0, 909), 0},
        {"a lower-case tile", "a" + two.substr(1), 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        const std::optional<JoinedMap> joined = recogniseJoinedMap(c.bytes);
        EXPECT_EQ(joined ? joined->maps() : 0, c.maps) << c.name;
    }
}

TEST(JoinedMapRecognition, ReadsTheFileAndItsFailuresPassOn) {
    TempFolder folder;
    const std::string joined = folder.write("j.txt", joinedSeededText({1, 2, 3}, "*"));
    ASSERT_TRUE(recogniseJoinedMapFile(joined));
    EXPECT_EQ(recogniseJoinedMapFile(joined)->maps(), 3);
    EXPECT_FALSE(recogniseJoinedMapFile(folder.write("m.txt", seededMapText(1))));
    EXPECT_EQ(errorText<InOutError>([&] { recogniseJoinedMapFile(folder.file("none.txt")); }),
              "File not found");
}

TEST(JoinedMap, GivesEachMapAndTheTextBackByteForByte) {
    const std::string text = joinedSeededText({4, 9, 13}, "\r\n");
    const JoinedMap joined = joinedMapOfText(text);
    EXPECT_EQ(joinedMapText(joined), text);
    EXPECT_EQ(joinedMapText(joinedMapOfText(mixedEnds())), mixedEnds());
    // Map k fills cells 1 ... 500; the slots beyond the map keep what they held.
    MapGrid grid;
    readMapText(grid, std::string(550, '7'));
    readMapOfJoinedMap(grid, joined, 2);
    EXPECT_EQ(mapFileText(grid), seededMapText(9));
    EXPECT_EQ(grid.cellChars()[501], '7');
    EXPECT_EQ(grid.cellCodes()[500], tileIndexOfCharacter(grid.cellChars()[500]));
    EXPECT_THROW(readMapOfJoinedMap(grid, joined, 4), std::out_of_range);
    EXPECT_THROW(readMapOfJoinedMap(grid, joined, 0), std::out_of_range);
    EXPECT_EQ(joinedMapText(joinedMapOf(gridOf(seededMapText(6)))), seededMapText(6));
    // Map k is columns 50k - 49 ... 50k of the tiles, one map 150 wide.
    EXPECT_EQ(joined.tiles.size(), MapSize(150));
    EXPECT_EQ(mapFileText(joined.tiles).substr(50, 50), seededMapText(9).substr(0, 50));
}

TEST(JoinedMapFile, WritingAMapBackKeepsTheOtherMapsAndTheRowEnds) {
    TempFolder folder;
    for (const std::string& end : {std::string("*"), std::string("\r\n")}) {
        const std::string path = folder.write("j.txt", joinedSeededText({1, 2, 3}, end));
        writeMapIntoJoinedFile(gridOf(seededMapText(7)), path, 2, 3);
        EXPECT_EQ(readBytes(path), joinedSeededText({1, 7, 3}, end)) << end.size();
    }
    const std::string mixed = folder.write("mixed.txt", mixedEnds());
    writeMapIntoJoinedFile(gridOf(seededMapText(2)), mixed, 2, 2);
    EXPECT_EQ(readBytes(mixed), mixedEnds());
}

TEST(JoinedMapFile, AFileThatIsNoLongerTheJoinedMapIsLeftAsItIs) {
    TempFolder folder;
    const MapGrid grid = gridOf(seededMapText(7));
    const struct {
        const char* name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"two maps now", joinedSeededText({1, 2}, "*"),
         "The file is now a joined map of 2 maps, no longer a joined map of 3 maps; nothing was "
         "written"},
        {"a map now", seededMapText(1),
         "The file is now a joined map of 1 map, no longer a joined map of 3 maps; nothing was "
         "written"},
        {"broken", joinedSeededText({1, 2, 3}, "*") + "x",
         "The file is no longer a joined map of 3 maps (row 11, column 1: a joined map ends "
         "after its tenth row); nothing was written"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write("j.txt", c.bytes);
        EXPECT_EQ(errorText<JoinedMapError>([&] { writeMapIntoJoinedFile(grid, path, 2, 3); }),
                  c.error)
            << c.name;
        EXPECT_EQ(readBytes(path), c.bytes) << c.name;
    }
    const std::string path = folder.write("j.txt", joinedSeededText({1, 2, 3}, "*"));
    EXPECT_EQ(
        errorText<InOutError>([&] { writeMapIntoJoinedFile(grid, folder.file("none.txt"), 1, 3); }),
        "File not found");
    EXPECT_THROW(writeMapIntoJoinedFile(grid, path, 4, 3), std::out_of_range);
    // A cell holding no tile character is refused, not written.
    MapGrid bad = grid;
    bad.storeReadTile(3, 'x', 0);
    EXPECT_THROW(writeMapIntoJoinedFile(bad, path, 1, 3), ConversionError);
    EXPECT_EQ(readBytes(path), joinedSeededText({1, 2, 3}, "*"));
}

// The write goes through the atomic writer: a write that fails midway leaves the file whole.
TEST(JoinedMapFile, AFailedWriteLeavesTheJoinedFileAsItWas) {
    TempFolder folder;
    const std::string before = joinedSeededText({1, 2}, "*");
    const std::string path = folder.write("j.txt", before);
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of ending the process
        const rlimit limit{200, 200};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string error = errorText<InOutError>(
            [&] { writeMapIntoJoinedFile(gridOf(seededMapText(5)), path, 1, 2); });
        _exit(error == "Disk full" ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail";
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Two editors with maps 1 and 2 of one joined file open save at the same moment, again and
// again: the saves take turns, so each keeps the other's map.
TEST(JoinedMapFile, SavesOfTwoMapsAtOnceKeepBoth) {
    TempFolder folder;
    const std::string path = folder.write("j.txt", joinedSeededText({1, 2, 3}, "\r\n"));
    constexpr int kSaves = 40;
    const bool done = inTwoProcessesAtOnce([&](int who) {
        for (int save = 0; save < kSaves; ++save)
            writeMapIntoJoinedFile(gridOf(seededMapText(10 * who + save % 7)), path, who + 1, 3);
        return 0;
    });
    ASSERT_TRUE(done);
    const int last = (kSaves - 1) % 7;
    EXPECT_EQ(readBytes(path), joinedSeededText({last, 10 + last, 3}, "\r\n"));
}
