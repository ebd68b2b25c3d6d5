#include "kvo/TileBlock.h"

#include "kvo/MapGrid.h"

#include <gtest/gtest.h>

using kvo::CellArea;
using kvo::CellChange;
using kvo::MapGrid;
using kvo::TileBlock;
constexpr kvo::MapSize kPlain = kvo::kPlainMapSize;

namespace {

TEST(TileBlock, CopiesAnAreaAsRowsEachEndedByALineBreakAndReadsItBack) {
    MapGrid grid;
    grid.setTile(449, 11);
    grid.setTile(450, 16);
    grid.setTile(500, 3);
    const TileBlock block = TileBlock::of(grid, {9, 48, 10, 50});
    EXPECT_EQ(block.text(), "0BG\n003\n");
    EXPECT_EQ(kvo::readTileBlock(block.text(), kPlain).rows, block.rows);
}

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class TileBlockReading : public testing::TestWithParam<ReadCase> {};

TEST_P(TileBlockReading, TakesTheRowsOfTiles) {
    EXPECT_EQ(kvo::readTileBlock(GetParam().text, kPlain).rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TileBlockReading,
    testing::Values(ReadCase{"OneTile", "7", {"7"}},
                    ReadCase{"WindowsLineBreaks", "12\r\nAB\r\n", {"12", "AB"}},
                    ReadCase{"NoLastLineBreak", "12\nAB", {"12", "AB"}},
                    ReadCase{"RowsOfOtherLengths", "1\n\nABCD\n", {"1", "", "ABCD"}},
                    ReadCase{"EmptyRowsAtTheEnd", "\n12\n\n\r\n", {"", "12"}},
                    // Only ten rows of fifty can ever land on the map.
                    ReadCase{
                        "TallerThanTheMap", std::string("5").append(12, '\n').append("7"), {"5"}},
                    ReadCase{"WiderThanTheMap", std::string(70, 'C'), {std::string(50, 'C')}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::string text;
    std::string shows; // what the message says the character is, and where
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class TileBlockRefusal : public testing::TestWithParam<RefusedCase> {};

TEST_P(TileBlockRefusal, NamesTheCharacterAndWhereItStands) {
    try {
        kvo::readTileBlock(GetParam().text, kPlain);
        FAIL() << "read";
    } catch (const kvo::TileBlockError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().shows), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TileBlockRefusal,
    testing::Values(RefusedCase{"LowerCaseLetter", "12\n3a", "'a' na linha 2, coluna 2"},
                    RefusedCase{"Blank", "1 2", "' ' na linha 1, coluna 2"},
                    RefusedCase{"RowMarkOfAMapFile", "0000*0000*", "'*' na linha 1, coluna 5"},
                    RefusedCase{"Tab", "1\t2", "'\\t' na linha 1, coluna 2"},
                    RefusedCase{"LoneCarriageReturn", "12\r34", "'\\r' na linha 1, coluna 3"},
                    RefusedCase{"NulByte", std::string("1\0", 2), "'\\0' na linha 1, coluna 2"},
                    RefusedCase{"Escape", "\x1b[0m", "'\\x1b' na linha 1, coluna 1"},
                    RefusedCase{"Accented", "11\n1\xC3\xA9", "'\xC3\xA9' na linha 2, coluna 2"},
                    RefusedCase{"Empty", "", "não tem nenhum caractere de 0 a 9 ou de A a G"},
                    RefusedCase{"OnlyLineBreaks", "\n\r\n\n", "não tem nenhum caractere"},
                    // Tiles that could never land on the map, below its ten rows.
                    RefusedCase{"TilesBelowTheTenthRow", std::string(10, '\n') + "9",
                                "nas 10 primeiras linhas e nas 50 primeiras colunas"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(TileBlock, TheRefusalSaysWhatMayBePasted) {
    try {
        kvo::readTileBlock("x", kPlain);
        FAIL() << "read";
    } catch (const kvo::TileBlockError& error) {
        EXPECT_STREQ(error.what(), "Não foi possível colar: o texto copiado tem o caractere 'x' na "
                                   "linha 1, coluna 1.\rSó podem ser colados os caracteres de 0 a "
                                   "9 e de A a G, uma linha do texto para cada linha do mapa.");
    }
}

TEST(TileBlock, LaidOnTheMapLeavesOutWhatFallsOffIt) {
    const TileBlock block{{"12", "", "ABC"}};
    EXPECT_EQ(block.laidAt({1, 1}, kPlain),
              (std::vector<CellChange>{{1, 1}, {2, 2}, {101, 10}, {102, 11}, {103, 12}}));
    EXPECT_EQ(block.laidAt({8, 49}, kPlain),
              (std::vector<CellChange>{{399, 1}, {400, 2}, {499, 10}, {500, 11}}));
    EXPECT_TRUE(block.laidAt({10, 50}, kPlain).size() == 1);
    EXPECT_EQ(block.areaAt({1, 1}, kPlain), (CellArea{1, 1, 3, 3}));
    EXPECT_EQ(block.areaAt({9, 49}, kPlain), (CellArea{9, 49, 10, 50}));
}

} // namespace
