// The drawing conventions every view shares: the bottom-left colour is transparent, cells cut
// at 32 x 32, the current-tool view stretches without smoothing; and the grid's rule.
#include "kvo/BuiltinPictures.h"
#include "kvo/MapScene.h"
#include "kvo/TilePicture.h"

#include "MapWidths.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kBackground = qRgb(0, 0, 80);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kMagenta = qRgb(255, 0, 255);

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

QImage pictureFromRows(const std::vector<std::vector<QRgb>>& rows) {
    QImage picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                   QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, rows[y][x]);
    return picture;
}

TEST(Drawing, EveryPixelOfTheBottomLeftColourIsTransparent) {
    const QRgb red = qRgb(200, 0, 0), nearWhite = qRgb(254, 255, 255);
    const QImage source =
        pictureFromRows({{red, kWhite, nearWhite}, {kWhite, red, kWhite}, {kWhite, red, red}});
    QImage target = canvas(5, 5);
    QPainter painter(&target);
    kvo::drawCellPicture(painter, QPoint(1, 1), kvo::TilePicture(source));
    painter.end();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const QRgb expected = source.pixel(x, y) == kWhite ? kBackground : source.pixel(x, y);
            EXPECT_EQ(target.pixel(x + 1, y + 1), expected) << x << "," << y;
        }
    EXPECT_EQ(target.pixel(0, 0), kBackground);
}

TEST(Drawing, CellsShowOnlyTheTopLeft32By32Pixels) {
    QImage big(40, 40, QImage::Format_RGB888);
    big.fill(qRgb(10, 200, 10));
    big.setPixel(0, 39, qRgb(255, 0, 255));
    QImage target = canvas(48, 48);
    QPainter painter(&target);
    kvo::drawCellPicture(painter, QPoint(0, 0), kvo::TilePicture(big));
    painter.end();
    EXPECT_EQ(target.pixel(31, 31), qRgb(10, 200, 10));
    EXPECT_EQ(target.pixel(32, 5), kBackground);
    EXPECT_EQ(target.pixel(5, 32), kBackground);
}

TEST(Drawing, CurrentTileViewStretchesTheWholePictureWithoutSmoothing) {
    const QImage source = kvo::pictures::defaultTilePicture(1);
    QImage target = canvas(64, 65);
    QPainter painter(&target);
    kvo::drawStretchedPicture(painter, target.rect(), kvo::TilePicture(source));
    painter.end();
    // Nearest pixel: target row y shows source row (y + 0.5) * 33 / 65; the magenta bottom
    // row stays transparent.
    for (int y = 0; y < 65; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb shown = source.pixel(x / 2, (2 * y + 1) * 33 / 130);
            ASSERT_EQ(target.pixel(x, y), shown == qRgb(255, 0, 255) ? kBackground : shown)
                << x << "," << y;
        }
    }
}

// Pictures smaller and larger than the stretch, of 32-bit and other formats, keyed or with their
// own alpha: the stretch takes the pixel under each centre, its key colour cleared, and the cell
// the top-left corner.
TEST(Drawing, TheStretchAndTheCellTakeTheSamePixelsFromAnyPicture) {
    const struct {
        QSize size;
        QImage::Format format;
    } cases[] = {{{32, 33}, QImage::Format_RGB32},
                 {{150, 70}, QImage::Format_RGB32},
                 {{150, 70}, QImage::Format_RGB888},
                 {{20, 90}, QImage::Format_ARGB32},
                 {{150, 70}, QImage::Format_RGBA8888}};
    for (const auto& c : cases) {
        QImage source(c.size, c.format);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y,
                                (x + y) % 7 == 0 ? kMagenta
                                                 : qRgba(3 * x, 2 * y, 90, 255 - (x % 3) * 40));
        source.setPixel(0, source.height() - 1, kMagenta);
        const bool keyed = !source.hasAlphaChannel();
        const kvo::TilePicture picture(source);
        // What each pixel of the picture shows once drawn: the key cleared, or its own alpha.
        const auto drawn = [&](int x, int y) {
            const QRgb pixel = source.pixel(x, y);
            if (keyed) return (pixel & RGB_MASK) == (kMagenta & RGB_MASK) ? 0u : pixel;
            return qPremultiply(pixel); // kept premultiplied, as pixel() reads it back
        };
        const QSize stretch = kvo::kStretchedPictureSize;
        ASSERT_EQ(picture.stretched().size(), stretch) << c.size.width();
        for (int y = 0; y < stretch.height(); ++y)
            for (int x = 0; x < stretch.width(); ++x)
                ASSERT_EQ(picture.stretched().pixel(x, y),
                          drawn((2 * x + 1) * c.size.width() / (2 * stretch.width()),
                                (2 * y + 1) * c.size.height() / (2 * stretch.height())))
                    << c.size.width() << " x " << c.size.height() << " at " << x << "," << y;
        const QSize cell = c.size.boundedTo(kvo::kCellPictureSize);
        ASSERT_EQ(picture.cell().size(), cell);
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                ASSERT_EQ(picture.cell().pixel(x, y), drawn(x, y)) << x << "," << y;
    }
}

class MapSceneWidth : public MapWidthTest {};

// What the map view and kvo-map render draw before any cell has a picture: the window's sky
// blue with a light grey line along the right and bottom edge of every cell.
TEST_P(MapSceneWidth, AnEmptyMapShowsTheGridLinesOverTheSky) {
    const QImage scene = kvo::renderMapScene(GetParam(), [](int) { return nullptr; });
    const int width = 32 * GetParam().columns();
    ASSERT_EQ(scene.size(), QSize(width, 320));
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool line = x % 32 == 31 || y % 32 == 31;
            ASSERT_EQ(scene.pixel(x, y), line ? qRgb(224, 224, 224) : kvo::kSkyBlue.rgb())
                << x << "," << y;
        }
    }
}

// Each cell's picture at its place, the last cell's at the map's bottom-right corner.
TEST_P(MapSceneWidth, EachCellShowsItsPictureAtItsPlace) {
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.setPixel(0, 31, qRgb(0, 0, 255)); // the key colour
    const kvo::TilePicture picture(red);
    const kvo::MapSize size = GetParam();
    const int last = size.cells(), second = size.cellAt(2, size.columns());
    const QImage scene = kvo::renderMapScene(
        size, [&](int cell) { return cell == last || cell == second ? &picture : nullptr; });
    const int right = 32 * size.columns() - 1;
    EXPECT_EQ(scene.pixel(right, 319), qRgb(255, 0, 0));
    EXPECT_EQ(scene.pixel(right, 32), qRgb(255, 0, 0));
    EXPECT_EQ(scene.pixel(right - 32, 319), qRgb(224, 224, 224));
    EXPECT_EQ(scene.pixel(right, 31), qRgb(224, 224, 224));
}

KVO_AT_EVERY_MAP_WIDTH(MapSceneWidth);

TEST(Drawing, ExposedPartOnlyIsPainted) {
    QImage target = canvas(kvo::kMapWidth, kvo::kMapHeight);
    QPainter painter(&target);
    kvo::drawMapScene(painter, QRect(40, 40, 10, 10), kvo::kPlainMapSize,
                      [](int) { return nullptr; });
    painter.end();
    EXPECT_EQ(target.pixel(45, 45), kvo::kSkyBlue.rgb());
    EXPECT_EQ(target.pixel(39, 45), kBackground);
    EXPECT_EQ(target.pixel(50, 45), kBackground);
}

} // namespace
