// The colours and shapes of the built-in tile pictures that the editor's users count on.
#include "kvo/BuiltinPictures.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kvo::pictures::defaultTilePicture;
using kvo::pictures::paletteTilePicture;

constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kOrange = qRgb(223, 111, 31);
constexpr QRgb kBrown = qRgb(111, 39, 15);

QRgb checker(int x, int y, QRgb light, QRgb dark, bool swapped = false) {
    return ((x / 8 + y / 8) % 2 == 1) != swapped ? dark : light;
}

TEST(TileShapes, CheckerboardsStartWithTheLightSquareAtTheTopLeft) {
    const struct {
        int index;
        QRgb light, dark;
    } cases[] = {
        {1, kOrange, kBrown},
        {10, qRgb(255, 212, 132), qRgb(224, 192, 64)},
    };
    for (const auto& c : cases) {
        const QImage tile = defaultTilePicture(c.index);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(tile.pixel(x, y), checker(x, y, c.light, c.dark))
                    << c.index << " at " << x << "," << y;
    }
}

TEST(TileShapes, SidePiecesShowTheirEdgeAtAGlance) {
    // The row of squares along the edge faces the light (left) or turns away from it (right,
    // bottom), and on it the edge line swaps the two checker colours; the rest is block 1.
    const struct {
        int index;
        QRect squares, line;
        QPoint inward;
        bool lit;
    } cases[] = {
        {5, {0, 0, 8, 32}, {0, 0, 2, 32}, {1, 0}, true},
        {6, {24, 0, 8, 32}, {30, 0, 2, 32}, {-1, 0}, false},
        {8, {0, 24, 32, 8}, {0, 30, 32, 2}, {0, -1}, false},
    };
    const QImage block = defaultTilePicture(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const QImage tile = defaultTilePicture(c.index);
        int greyChange = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QPoint at(x, y);
                if (!c.squares.contains(at)) {
                    ASSERT_EQ(tile.pixel(at), block.pixel(at)) << x << "," << y;
                    continue;
                }
                const QRgb plain = checker(x, y, kOrange, kBrown, c.line.contains(at));
                const int change = qGray(tile.pixel(at)) - qGray(plain);
                EXPECT_TRUE(c.lit ? change > 0 : change < 0) << x << "," << y;
                greyChange += change;
                if (c.line.contains(at) && !c.line.contains(at + c.inward)) {
                    EXPECT_NE(tile.pixel(at), tile.pixel(at + c.inward))
                        << "the edge line does not stand out at " << x << "," << y;
                }
            }
        }
        const int squarePixels = c.squares.width() * c.squares.height();
        EXPECT_GE(std::abs(greyChange) / squarePixels, 24) << "an edge too faint to see";
    }
}

TEST(TileShapes, EmptyTileIsASunkenFrameAroundTheTransparencyColour) {
    const QImage tile = defaultTilePicture(0);
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(tile.pixel(i, 0), qRgb(96, 96, 96));
        EXPECT_EQ(tile.pixel(0, i), qRgb(96, 96, 96));
    }
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(tile.pixel(i, 31), qRgb(224, 224, 224));
        EXPECT_EQ(tile.pixel(31, i), qRgb(224, 224, 224));
    }
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x)
            ASSERT_EQ(tile.pixel(x, y), kMagenta) << x << "," << y;
}

TEST(TileShapes, PalettePicturesOfTheGrassEndsLackOnlyTheEdgeLine) {
    // Below the grass the built-in 2 and 4 carry the edge of the side pieces 5 and 6 (mirror
    // images: 2's on the left, 4's on the right); the palette's show the plain block there.
    const struct { int index, side, squaresLeft; } cases[] = {{2, 5, 0}, {4, 6, 24}};
    for (const auto& c : cases) {
        const QImage builtin = defaultTilePicture(c.index);
        const QImage palette = paletteTilePicture(c.index);
        for (int y = 0; y < 33; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (x < c.squaresLeft || x >= c.squaresLeft + 8) {
                    ASSERT_EQ(builtin.pixel(x, y), palette.pixel(x, y))
                        << c.index << " at " << x << "," << y;
                    continue;
                }
                if (y < 22 || y > 31) continue; // grass blades hang down to row 21
                EXPECT_EQ(palette.pixel(x, y), checker(x, y, kOrange, kBrown))
                    << c.index << " at " << x << "," << y;
                EXPECT_EQ(builtin.pixel(x, y), defaultTilePicture(c.side).pixel(x, y))
                    << c.index << " at " << x << "," << y;
            }
        }
    }
    for (int i : {0, 1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        EXPECT_EQ(defaultTilePicture(i), paletteTilePicture(i)) << i;
}

TEST(TileShapes, TransparencyShowsWhereEachKindLetsTheBackgroundThrough) {
    // (tile, pixel that must be transparent, pixel that must be covered)
    const struct {
        int index;
        QPoint clear, covered;
    } cases[] = {
        {2, {0, 0}, {31, 0}},    {3, {-1, -1}, {0, 0}},   {4, {31, 0}, {0, 0}},
        {7, {0, 31}, {31, 31}},  {9, {31, 31}, {0, 31}},  {12, {16, 0}, {16, 31}},
        {14, {16, 0}, {16, 31}}, {15, {2, 16}, {15, 31}}, {16, {16, 16}, {16, 8}},
        {11, {-1, -1}, {0, 0}},  {13, {-1, -1}, {0, 0}},
    };
    for (const auto& c : cases) {
        const QImage tile = paletteTilePicture(c.index);
        if (c.clear.x() >= 0) {
            EXPECT_EQ(tile.pixel(c.clear), kMagenta) << c.index;
        }
        EXPECT_NE(tile.pixel(c.covered), kMagenta) << c.index;
    }
    for (int i : {1, 3, 5, 6, 8, 10, 11, 13}) {
        const QImage tile = paletteTilePicture(i).copy(0, 0, 32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_NE(tile.pixel(x, y), kMagenta) << i << " covers its cell";
    }
}

TEST(TileShapes, GrassTopsAreLitAlongTheirWholeUpperOutline) {
    // The first covered pixel of every column is the light grass, round the corners too.
    constexpr QRgb kGrassLight = qRgb(150, 228, 84);
    for (int index : {2, 3, 4}) {
        const QImage tile = defaultTilePicture(index);
        for (int x = 0; x < 32; ++x) {
            int top = 0;
            while (top < 32 && tile.pixel(x, top) == kMagenta)
                ++top;
            ASSERT_LT(top, 32) << index << " column " << x;
            EXPECT_EQ(tile.pixel(x, top), kGrassLight) << index << " column " << x;
        }
    }
}

TEST(TileShapes, SpikeRisesFromTheBottomEdgeToOneLitPixel) {
    const QImage tile = defaultTilePicture(15);
    std::vector<int> covered; // how many pixels each row covers
    int brightest = 0;
    for (int y = 0; y < 32; ++y) {
        int count = 0;
        for (int x = 0; x < 32; ++x) {
            if (tile.pixel(x, y) == kMagenta) continue;
            ++count;
            brightest = std::max(brightest, qGray(tile.pixel(x, y)));
        }
        covered.push_back(count);
    }
    const auto tip = std::find_if(covered.begin(), covered.end(), [](int n) { return n > 0; });
    ASSERT_NE(tip, covered.end());
    EXPECT_EQ(*tip, 1) << "one-pixel point";
    EXPECT_TRUE(std::is_sorted(tip, covered.end())) << "widens steadily towards the bottom edge";
    EXPECT_GT(covered.back(), 1) << "stands on the bottom edge";
    EXPECT_LE(covered.back(), 16) << "a narrow spike";
    const int tipRow = static_cast<int>(tip - covered.begin());
    int tipColumn = 0;
    while (tile.pixel(tipColumn, tipRow) == kMagenta)
        ++tipColumn;
    EXPECT_EQ(qGray(tile.pixel(tipColumn, tipRow)), brightest) << "the point is lit";
}

TEST(TileShapes, AllSeventeenKindsLookDifferent) {
    for (int a = 0; a < 17; ++a)
        for (int b = a + 1; b < 17; ++b)
            EXPECT_NE(paletteTilePicture(a).copy(0, 0, 32, 32),
                      paletteTilePicture(b).copy(0, 0, 32, 32))
                << a << " " << b;
}

} // namespace
