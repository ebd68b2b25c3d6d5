// Picture files at and beyond the limit of a picture's size: a picture of 2^26 pixels loads in
// every format, anything larger is refused with its kind's text before it is read whole, or,
// for a metafile of a million records, drawn or refused in bounded time.
#include "../support/TempFolder.h"
#include "WholePicture.h"
#include "PictureFixtures.h"

#include "kvo/Errors.h"
#include "kvo/PictureFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

std::string loadMessage(const std::string& path) {
    try {
        const QImage picture = wholePicture(path);
        return "(loaded " + std::to_string(picture.width()) + " x " +
               std::to_string(picture.height()) + ")";
    } catch (const kvo::PictureError& error) {
        return error.what();
    }
}

// The text of the error `load` throws, or "(loaded)".
template <typename Load>
std::string failureOf(Load load) {
    try {
        load();
        return "(loaded)";
    } catch (const kvo::PictureError& error) {
        return error.what();
    }
}

struct Kind {
    const char* extension;
    const char* text;
};

TEST(PictureLimits, AFileOfAGigabyteIsRefusedWithItsKindsTextAndWhy) {
    const Kind kinds[] = {{"bmp", "Bitmap image is not valid"},
                          {"jpg", "JPEG error #41"},
                          {"ico", "Icon image is not valid"},
                          {"emf", "Metafile is not valid"},
                          {"wmf", "Metafile is not valid"}};
    TempFolder folder;
    for (const Kind& kind : kinds) {
        const std::string path = folder.write(std::string("big.") + kind.extension, "BM");
        ASSERT_EQ(truncate(path.c_str(), off_t{1} << 30), 0); // sparse: it takes no room
        EXPECT_EQ(loadMessage(path), std::string(kind.text) + ": the file is too large")
            << kind.extension;
    }
}

// The limit holds alike for every format, Qt's readers too (bitmaps other than 24-bit ones,
// icons, PNG pictures): a picture of 2^26 pixels loads as a tile and as a preview, one of a
// pixel more is refused saying so.
TEST(PictureLimits, EveryFormatLoadsAPictureAtTheLimitAndRefusesOneAPixelBeyond) {
    using namespace fixtures;
    const struct {
        const char* extension;
        const char* text;
        std::string atLimit, beyond;
    } cases[] = {
        {"bmp", "Bitmap image is not valid", rle8BitmapClaiming(kLimitSide, kLimitSide),
         rle8BitmapClaiming(kBeyondWidth, kBeyondHeight)},
        {"jpg", "JPEG error #41", jpegClaiming(kLimitSide),
         jpegClaiming(kBeyondWidth, kBeyondHeight)},
        {"png", "PNG image is not valid", pngClaiming(kLimitSide, kLimitSide),
         pngClaiming(kBeyondWidth, kBeyondHeight)},
        {"ico", "Icon image is not valid", iconWithPng(pngClaiming(kLimitSide, kLimitSide)),
         iconWithPng(pngClaiming(kBeyondWidth, kBeyondHeight))},
        {"emf", "Metafile is not valid", emfClaiming(kLimitSide),
         emfClaiming(kBeyondWidth, kBeyondHeight)},
        {"wmf", "Metafile is not valid", wmfClaiming(kLimitSide),
         wmfClaiming(kBeyondWidth, kBeyondHeight)},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        const std::string atLimit = folder.write(std::string("at-limit.") + c.extension, c.atLimit);
        kvo::TilePicture tile;
        kvo::PicturePreview preview;
        EXPECT_EQ(failureOf([&] { tile = kvo::loadTilePicture(atLimit); }), "(loaded)");
        EXPECT_EQ(failureOf([&] { preview = kvo::loadPicturePreview(atLimit, QSize(64, 64)); }),
                  "(loaded)");
        EXPECT_FALSE(tile.isNull());
        EXPECT_EQ(preview.size, QSize(kLimitSide, kLimitSide));

        const std::string beyond = folder.write(std::string("beyond.") + c.extension, c.beyond);
        const std::string refusal =
            std::string(c.text) + ": the picture is too large (8065 x 8321 pixels)";
        EXPECT_EQ(failureOf([&] { kvo::loadTilePicture(beyond); }), refusal);
        EXPECT_EQ(failureOf([&] { kvo::loadPicturePreview(beyond, QSize(64, 64)); }), refusal);
    }
}

TEST(PictureLimits, AMetafileOfAMillionRecordsIsDrawnOrRefused) {
    TempFolder folder;
    // A million small rectangles each: little to draw, much to walk through.
    std::string wmf = fixtures::wmfSolidBrush(qRgb(255, 0, 0)) + fixtures::wmfRecord(0x012D, {0});
    std::string emf = fixtures::emfRecord(39, {1, 0, fixtures::colorRef(qRgb(255, 0, 0)), 0}) +
                      fixtures::emfRecord(37, {1});
    const std::string wmfRectangle = fixtures::wmfRecord(0x041B, {2, 2, 1, 1});
    const std::string emfRectangle = fixtures::emfRecord(43, {1, 1, 2, 2});
    for (int i = 0; i < 1000000; ++i)
        wmf += wmfRectangle, emf += emfRectangle;
    const std::string wmfPath = folder.write(
        "million.wmf",
        fixtures::placeableMetafile(wmf + fixtures::wmfRecord(0x0000, {}), 32, 32, 96, 1));
    const std::string emfPath = folder.write(
        "million.emf", fixtures::enhancedMetafileOf(emf + fixtures::emfRecord(14, {0, 16, 20}), 847,
                                                    847, 1000003));
    // libwmf plays the records as it reads them; an enhanced metafile goes through SVG text as
    // a whole, so one of more than 100 000 records is refused before it is converted.
    EXPECT_EQ(loadMessage(wmfPath), "(loaded 32 x 32)");
    EXPECT_EQ(loadMessage(emfPath), "Metafile is not valid");
}

// Two drawings that Qt's rasteriser took 90 s and 10 s over (kept with the fuzz seeds): a pen
// under a transform stretching one axis 767 times, and a wide pen running far off the picture.
TEST(PictureLimits, APenDrawingFarCostlierThanItsPictureIsRefused) {
    for (const char* name : {"timeout-wide-stroke.emf", "wide-pen-off-picture.emf"})
        EXPECT_EQ(loadMessage(std::string(KVO_FUZZ_SEEDS_DIR) + "/fuzz_picture_emf/" + name),
                  "Metafile is not valid")
            << name;
}

} // namespace
