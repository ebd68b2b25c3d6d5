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

// The rounded-off outer corner of a piece: `cornerX`, `cornerY` is its corner pixel.
struct Corner {
    int cornerX = -1, cornerY = -1;
    bool present() const { return cornerX >= 0; }
    // (u, v): distance from the corner along the row and up or down the column.
    QPoint at(int u, int v) const {
        return {cornerX == 0 ? u : 31 - u, cornerY == 0 ? v : 31 - v};
    }
};

constexpr int kCornerBox = 10; // a rounded corner stays within this many pixels of each edge

bool inCornerBox(const Corner& corner, QPoint p) {
    return corner.present() && std::abs(p.x() - corner.cornerX) < kCornerBox &&
           std::abs(p.y() - corner.cornerY) < kCornerBox;
}

struct EdgePiece {
    int index;
    bool palette; // the palette's picture, else the built-in one
    QRect lines;  // where the two checker colours are swapped; an empty rect is no line
    QRect more;   // a second line
    int firstRow; // the first row below the grass and its blades
    Corner corner;
};

// Every edge piece as its kind describes it: the block's checkerboard with the colours swapped
// on the two outer columns or rows of each of its edges, a corner rounded off into the
// transparency colour, and the grass ends with the line below their grass in the built-in
// pictures only.
const EdgePiece kEdgePieces[] = {
    {5, false, {0, 0, 2, 32}, {}, 0, {}},
    {6, false, {30, 0, 2, 32}, {}, 0, {}},
    {8, false, {0, 30, 32, 2}, {}, 0, {}},
    {7, false, {0, 0, 2, 32}, {0, 30, 32, 2}, 0, {0, 31}},
    {9, false, {30, 0, 2, 32}, {0, 30, 32, 2}, 0, {31, 31}},
    {2, false, {0, 0, 2, 32}, {}, 21, {0, 0}},
    {4, false, {30, 0, 2, 32}, {}, 21, {31, 0}},
    {2, true, {}, {}, 21, {0, 0}},
    {4, true, {}, {}, 21, {31, 0}},
    {5, true, {0, 0, 2, 32}, {}, 0, {}},
    {9, true, {30, 0, 2, 32}, {0, 30, 32, 2}, 0, {31, 31}},
};

QImage pictureOf(const EdgePiece& piece) {
    return piece.palette ? paletteTilePicture(piece.index) : defaultTilePicture(piece.index);
}

bool onLine(const EdgePiece& piece, QPoint p) {
    return piece.lines.contains(p) || piece.more.contains(p);
}

TEST(TileShapes, EdgePiecesSwapTheCheckerColoursOnTheirTwoOuterColumnsOrRows) {
    for (const EdgePiece& piece : kEdgePieces) {
        SCOPED_TRACE(testing::Message() << piece.index << (piece.palette ? " palette" : ""));
        const QImage tile = pictureOf(piece);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QPoint at(x, y);
                if (inCornerBox(piece.corner, at)) continue;
                // Between the grass blades the block shows through.
                const bool block = tile.pixel(at) == kOrange || tile.pixel(at) == kBrown;
                if (y < piece.firstRow && !block) continue;
                ASSERT_EQ(tile.pixel(at), checker(x, y, kOrange, kBrown, onLine(piece, at)))
                    << x << "," << y;
            }
        }
    }
}

TEST(TileShapes, CornerPiecesAreRoundedOffIntoTheTransparencyColour) {
    for (const EdgePiece& piece : kEdgePieces) {
        if (!piece.corner.present()) continue;
        SCOPED_TRACE(testing::Message() << piece.index << (piece.palette ? " palette" : ""));
        const QImage tile = pictureOf(piece);
        const auto clear = [&](int u, int v) {
            return tile.pixel(piece.corner.at(u, v)) == kMagenta;
        };
        // How many transparent pixels each row has from the edge, the corner's row first.
        std::vector<int> cut;
        for (int v = 0; v < kCornerBox; ++v) {
            int u = 0;
            while (u < kCornerBox && clear(u, v))
                ++u;
            for (int w = u; w < kCornerBox; ++w)
                ASSERT_FALSE(clear(w, v)) << "a hole at " << w << "," << v;
            cut.push_back(u);
        }
        EXPECT_GE(cut.front(), 4) << "too small to see as a rounded corner";
        EXPECT_LT(cut.front(), kCornerBox);
        EXPECT_EQ(cut.back(), 0);
        EXPECT_TRUE(std::is_sorted(cut.rbegin(), cut.rend())) << "the outline turns steadily";
        for (int v = 0; v < kCornerBox; ++v)
            for (int u = 0; u < kCornerBox; ++u)
                EXPECT_EQ(clear(u, v), clear(v, u)) << "not round at " << u << "," << v;
        EXPECT_GT(cut.front() - cut[1], 0) << "a square notch, not a rounded corner";
        EXPECT_LT(cut[cut.front() - 1], cut.front()) << "a diagonal cut, not a rounded corner";
    }
}

TEST(TileShapes, EdgeLinesFollowTheRoundedBottomCorners) {
    // Below the grass a rounded corner joins the two edge lines: every block pixel that
    // touches the transparency colour has its checker colours swapped.
    for (const EdgePiece& piece : kEdgePieces) {
        if (!piece.corner.present() || piece.firstRow > 0) continue;
        SCOPED_TRACE(piece.index);
        const QImage tile = pictureOf(piece);
        for (int v = 0; v < kCornerBox; ++v) {
            for (int u = 0; u < kCornerBox; ++u) {
                const QPoint at = piece.corner.at(u, v);
                if (tile.pixel(at) == kMagenta) continue;
                const bool touchesClear =
                    (u > 0 && tile.pixel(piece.corner.at(u - 1, v)) == kMagenta) ||
                    (v > 0 && tile.pixel(piece.corner.at(u, v - 1)) == kMagenta);
                const QRgb plain = checker(at.x(), at.y(), kOrange, kBrown);
                const QRgb swapped = checker(at.x(), at.y(), kOrange, kBrown, true);
                if (touchesClear || onLine(piece, at)) {
                    EXPECT_EQ(tile.pixel(at), swapped) << u << "," << v;
                } else {
                    EXPECT_TRUE(tile.pixel(at) == plain || tile.pixel(at) == swapped)
                        << u << "," << v;
                }
            }
        }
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

TEST(TileShapes, PalettePicturesDifferFromTheBuiltInOnesOnlyInTheGrassEndsEdgeLine) {
    // The palette's 2 and 4 are the built-in ones without the line below the grass (the
    // test above checks the line); their grass and corners are the same.
    for (int i : {2, 4}) {
        const QImage builtin = defaultTilePicture(i);
        const QImage palette = paletteTilePicture(i);
        int differing = 0;
        for (int y = 0; y < 33; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (builtin.pixel(x, y) == palette.pixel(x, y)) continue;
                ++differing;
                EXPECT_TRUE(x < 2 || x > 29) << i << " at " << x << "," << y;
                EXPECT_EQ(palette.pixel(x, y), checker(x, y, kOrange, kBrown))
                    << i << " at " << x << "," << y;
            }
        }
        EXPECT_GT(differing, 2 * 10) << i << ": no line below the grass";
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
