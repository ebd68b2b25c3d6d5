// A tile keeps only what it shows of a picture file: its top-left 32 x 32 pixels and the whole
// stretched to 64 x 65. A JPEG is decoded, and a metafile drawn, in those parts only, and the
// parts show what the whole picture shows there.
#include "WholePicture.h"
#include "PictureFixtures.h"
#include "TempFolder.h"
#include "ToolRun.h"

#include "kvo/PictureFile.h"
#include "kvo/TilePicture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace fixtures;

constexpr QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && qAlpha(a) == qAlpha(b);
}

// How many pixels of `a` and `b` (of one size) differ by more than `tolerance`.
int differingPixels(const QImage& a, const QImage& b, int tolerance) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += !near(a.pixel(x, y), b.pixel(x, y), tolerance);
    return differing;
}

// Red, green and blue bands from the top, 1000 x 1200 pixels: the bottom-left is blue.
QImage bands() {
    QImage image(1000, 1200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, y < 400 ? kRed : y < 800 ? kGreen : kBlue);
    return image;
}

// The picture loaded in its parts, beside the parts taken from the whole picture.
struct BothWays {
    kvo::TilePicture inParts;
    kvo::TilePicture fromWhole;
};

BothWays loadedBothWays(const std::string& name, const std::string& bytes) {
    TempFolder folder;
    const std::string path = folder.write(name, bytes);
    return {kvo::loadTilePicture(path), kvo::TilePicture(wholePicture(path))};
}

TEST(ShownParts, ALargeJpegDecodedInPartsShowsWhatTheWholeShows) {
    const BothWays jpeg = loadedBothWays("bands.jpg", encoded(bands(), "JPG", 95));
    ASSERT_EQ(jpeg.inParts.cell().size(), kvo::kCellPictureSize);
    ASSERT_EQ(jpeg.inParts.stretched().size(), kvo::kStretchedPictureSize);
    // The top-left rows are decoded at full scale, as the whole picture's.
    EXPECT_EQ(jpeg.inParts.cell(), jpeg.fromWhole.cell());
    // The stretch comes from a picture decoded at an eighth of the size: each of its pixels is
    // the mean of a block where the whole picture's stretch takes one pixel of the block.
    EXPECT_TRUE(near(jpeg.inParts.stretched().pixel(32, 10), kRed, 8));
    EXPECT_TRUE(near(jpeg.inParts.stretched().pixel(32, 32), kGreen, 8));
    // The key is the whole picture's bottom-left colour: the blue band is transparent.
    EXPECT_EQ(qAlpha(jpeg.inParts.stretched().pixel(32, 60)), 0);
    EXPECT_LE(differingPixels(jpeg.inParts.stretched(), jpeg.fromWhole.stretched(), 8), 64 * 2);
}

TEST(ShownParts, AMetafileDrawnInPartsShowsWhatTheWholeShows) {
    // The 32-unit fixture's shapes at 12 units an inch fill 256 x 256 pixels; the enhanced
    // metafile of 640 x 640 pixels holds its square in the top-left corner.
    for (const auto& [name, bytes] :
         {std::pair{"shapes.wmf", windowsMetafile(32, 32, 12)},
          std::pair{"square.emf", enhancedMetafile(847 * 20, 847 * 20)}}) {
        SCOPED_TRACE(name);
        const BothWays metafile = loadedBothWays(name, bytes);
        EXPECT_EQ(metafile.inParts.cell(), metafile.fromWhole.cell());
        // Drawn at the stretch's own size, the shapes' edges may fall a pixel apart from those
        // sampled out of the whole picture.
        EXPECT_LE(differingPixels(metafile.inParts.stretched(), metafile.fromWhole.stretched(), 0),
                  64 * 4)
            << name;
    }
}

// The open-picture dialog's pane shows a picture fitted into 128 x 128 and the whole one's size.
TEST(ShownParts, APreviewIsDecodedOrDrawnAtTheSizeItShows) {
    TempFolder folder;
    const kvo::PicturePreview jpeg = kvo::loadPicturePreview(
        folder.write("bands.jpg", encoded(bands(), "JPG", 95)), QSize(128, 128));
    EXPECT_EQ(jpeg.size, QSize(1000, 1200));
    ASSERT_EQ(jpeg.picture.size(), QSize(106, 128));
    EXPECT_TRUE(near(jpeg.picture.pixel(50, 10), kRed, 8));
    EXPECT_TRUE(near(jpeg.picture.pixel(50, 64), kGreen, 8));
    EXPECT_TRUE(near(jpeg.picture.pixel(50, 118), kBlue, 8));
    // The 32-pixel shapes in a 640-pixel picture, drawn at a fifth of its size.
    const kvo::PicturePreview metafile = kvo::loadPicturePreview(
        folder.write("shapes.wmf", windowsMetafile(640, 640, 96)), QSize(128, 128));
    EXPECT_EQ(metafile.size, QSize(640, 640));
    ASSERT_EQ(metafile.picture.size(), QSize(128, 128));
    EXPECT_EQ(metafile.picture.pixel(1, 1), kRed);
    EXPECT_EQ(qAlpha(metafile.picture.pixel(100, 100)), 0);
    // A picture that fits shows as it is.
    const kvo::PicturePreview small =
        kvo::loadPicturePreview(folder.write("small.wmf", windowsMetafile()), QSize(128, 128));
    EXPECT_EQ(small.picture, wholePicture(folder.file("small.wmf")));
}

struct Claiming {
    const char* extension;
    std::string bytes;
};

// `kvo-map render --settings` with one tiny file claiming a picture at the limit for all 17
// tiles: before only the shown parts were kept, that took 8.9 GB.
TEST(ShownParts, TinyFilesClaimingHugePicturesTakeLittleMemory) {
    const Claiming files[] = {
        {"jpg", jpegClaiming(kLimitSide)},
        {"wmf", wmfClaiming(kLimitSide)},
        {"emf", emfClaiming(kLimitSide)},
        {"bmp", rle8BitmapClaiming(kLimitSide, kLimitSide)},
        {"ico", iconWithPng(pngClaiming(kLimitSide, kLimitSide))},
        {"png", pngClaiming(kLimitSide, kLimitSide)},
    };
    TempFolder folder;
    std::string map;
    for (int row = 0; row < 10; ++row)
        map += std::string("0123456789ABCDEFG0123456789ABCDEFG0123456789ABCDEF") + "*";
    const std::string mapPath = folder.write("map.txt", map);
    for (const Claiming& file : files) {
        SCOPED_TRACE(file.extension);
        const std::string picture = folder.write(std::string("huge.") + file.extension, file.bytes);
        std::string settings = "[FIGURAS]\r\n";
        for (int i = 0; i < 17; ++i)
            settings += std::to_string(i) + "=" + picture + "\r\n";
        const std::string settingsPath = folder.write("config", settings);
        const RunOutcome run =
            runTool({"render", "--settings", settingsPath, mapPath, folder.file("out.png")});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_LT(run.peakKilobytes, 512 * 1024) << "peak of " << run.peakKilobytes << " KB";
    }
}

} // namespace
