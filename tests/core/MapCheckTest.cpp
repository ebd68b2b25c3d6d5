#include "kvo/MapCheck.h"
#include "JoinedMaps.h"
#include "kvo/MapFile.h"

#include <gtest/gtest.h>

using namespace kvo;

namespace {

using Kind = MapVerdict::Kind;

const std::string kMap = seededMapText(3);
const char kEditorReadsInRows[] =
    "; the editor reads the file's tiles one after another into rows of 50, skipping every '*'";

std::string withoutStars(const std::string& text) {
    std::string tiles;
    for (const char c : text)
        if (c != '*') tiles += c;
    return tiles;
}

} // namespace

TEST(MapCheck, OnlyTheWrittenLayoutIsComplete) {
    EXPECT_TRUE(isCompleteMap(kMap));
    std::string moved = kMap;
    std::swap(moved[50], moved[49]);
    std::string lower = kMap;
    lower[0] = 'a';
    for (const std::string& bytes : {kMap.substr(1), kMap + "*", moved, lower, withoutStars(kMap),
                                     std::string(), joinedSeededText({3}, "\r\n")})
        EXPECT_FALSE(isCompleteMap(bytes)) << bytes;
}

TEST(MapCheck, SaysWhatAFileTheEditorLoadsIsAndWhatTheEditorMakesOfIt) {
    std::string shortRow = kMap;
    shortRow.erase(120, 1);    // row 3 holds 49 tiles
    shortRow.insert(170, "1"); // row 4 holds 51
    const struct {
        const char* name;
        std::string bytes;
        bool more;
        Kind kind;
        std::string text;
    } cases[] = {
        {"complete", kMap, false, Kind::Complete, ""},
        {"joined", joinedSeededText({1, 2, 3}, "\r\n"), false, Kind::Joined,
         "a joined map of 3 maps, not a single map"},
        {"empty", "", false, Kind::Incomplete,
         "the file is empty; the editor opens it without changing a cell and keeps the rest of "
         "the map shown before"},
        {"stars", "*****", false, Kind::Incomplete,
         "the file holds no tiles; the editor opens it without changing a cell and keeps the "
         "rest of the map shown before"},
        {"end of text first", "\x1a" + kMap, false, Kind::Incomplete,
         "the file holds no tiles; the editor opens it without changing a cell and keeps the "
         "rest of the map shown before"},
        {"one tile", "7", false, Kind::Incomplete,
         "the file holds 1 tile, fewer than a map's 500; the editor fills cell 1 with it and "
         "keeps the rest of the map shown before"},
        {"300 tiles", std::string(300, '1') + "*", false, Kind::Incomplete,
         "the file holds 300 tiles, fewer than a map's 500; the editor fills cells 1 to 300 with "
         "them and keeps the rest of the map shown before"},
        {"bytes after", kMap + "12*", false, Kind::Incomplete,
         "the map is complete, but 3 bytes follow its tenth '*'; the editor loads the map and "
         "leaves them out, and Salvar drops them"},
        {"end of text after", kMap + "\x1a", false, Kind::Incomplete,
         "the map is complete, but 1 byte follows its tenth '*'; the editor loads the map and "
         "leaves them out, and Salvar drops them"},
        {"more after", kMap + std::string(100, '\x1a'), true, Kind::Incomplete,
         "the map is complete, but more than 100 bytes follow its tenth '*'; the editor loads the "
         "map and leaves them out, and Salvar drops them"},
        {"no stars", withoutStars(kMap), false, Kind::Incomplete,
         std::string("row 1 goes on past 50 tiles without a '*'") + kEditorReadsInRows},
        {"no tenth star", kMap.substr(0, 509), false, Kind::Incomplete,
         std::string("row 10 ends without its '*'") + kEditorReadsInRows},
        {"a short row", shortRow, false, Kind::Incomplete,
         std::string("row 3 holds 49 tiles before its '*', not 50") + kEditorReadsInRows},
        {"more tiles", std::string(1020, '3') + "x", false, Kind::Incomplete,
         std::string("row 1 goes on past 50 tiles without a '*'") + kEditorReadsInRows +
             ", shows the first 500 and Salvar drops the rest"},
        {"a joined row one tile short", joinedSeededText({1, 2}, "*").erase(3, 1), false,
         Kind::Incomplete,
         std::string("row 1 goes on past 50 tiles without a '*'") + kEditorReadsInRows +
             ", shows the first 500 and Salvar drops the rest"},
    };
    for (const auto& c : cases) {
        const MapVerdict verdict = judgeMapFile(c.bytes, c.more);
        EXPECT_EQ(verdict.kind, c.kind) << c.name;
        EXPECT_EQ(verdict.text, c.text) << c.name;
    }
    EXPECT_EQ(judgeMapFile(joinedSeededText({1, 2, 3, 4}, "*"), false).maps, 4);
}

TEST(MapCheck, AFileTheEditorCannotReadGivesTheEditorsError) {
    const struct {
        std::string bytes;
        int slot;
        char offending;
    } cases[] = {
        {"11a", 3, 'a'},
        {kMap + "\r\n", 501, '\r'},
        {joinedSeededText({3}, "\r\n"), 51, '\r'},
        {kMap + "12\n", 503, '\n'},
    };
    for (const auto& c : cases) {
        try {
            judgeMapFile(c.bytes, false);
            ADD_FAILURE() << c.bytes;
        } catch (const MapCharacterError& error) {
            EXPECT_EQ(error.slot(), c.slot);
            EXPECT_EQ(error.offending(), c.offending);
        }
    }
}
