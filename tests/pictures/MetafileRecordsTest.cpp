// Metafile records that name objects or carry bitmaps, as a hostile file would use them: a
// Windows metafile's object table stays typed whatever the records do with it.
#include "ErrorText.h"
#include "WholePicture.h"
#include "PictureFixtures.h"
#include "TempFolder.h"

#include "kvo/Errors.h"
#include "kvo/PictureFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace fixtures;

constexpr QRgb kRed = qRgb(255, 0, 0), kBlue = qRgb(0, 0, 255);
constexpr QRgb kTransparent = qRgba(0, 0, 0, 0);

// Pen styles as a metafile writes them: the style number 3 makes a brush of the pattern kind
// when its bytes are read as a brush.
std::string wmfPen(int style, QRgb colour) {
    return wmfRecord(0x02FA,
                     {style, 1, 0, int(colorRef(colour) & 0xFFFF), int(colorRef(colour) >> 16)});
}
std::string wmfNullPen() { return wmfPen(5, 0); }
std::string wmfSelect(int slot) { return wmfRecord(0x012D, {slot}); }
std::string wmfDelete(int slot) { return wmfRecord(0x01F0, {slot}); }
std::string wmfSave() { return wmfRecord(0x001E, {}); }
std::string wmfRestore() { return wmfRecord(0x0127, {std::uint16_t(-1)}); }
std::string wmfPalette() { return wmfRecord(0x00F7, {0x0300, 0}); }
std::string wmfEmptyRegion() { return wmfRecord(0x06FF, {0, 6, 0, 0, 0, 0}); }
// The rectangle (left, top)-(right, bottom), filled with the brush, outlined with the pen.
std::string wmfRectangle(int left, int top, int right, int bottom) {
    return wmfRecord(0x041B, {bottom, right, top, left});
}

std::string repeated(const std::string& record, int times) {
    std::string records;
    for (int i = 0; i < times; ++i)
        records += record;
    return records;
}

struct ObjectCase {
    std::string name;
    std::string records;        // before the end-of-file record
    int tableSize;              // the object slots the header claims
    std::optional<QRgb> filled; // the colour at the middle of the last rectangle, or refused
};

void PrintTo(const ObjectCase& c, std::ostream* out) { *out << c.name; }

class WmfObjectTable : public testing::TestWithParam<ObjectCase> {};

// Each case ends with the rectangle (18,18)-(30,30) and, where it loads, is probed at (24,24).
TEST_P(WmfObjectTable, KeepsItsKinds) {
    const ObjectCase& c = GetParam();
    const std::string records = c.records + wmfRectangle(18, 18, 30, 30) + wmfRecord(0, {});
    TempFolder folder;
    const std::string path =
        folder.write("objects.wmf", placeableMetafile(records, 32, 32, 96, c.tableSize));
    if (!c.filled) {
        EXPECT_EQ(errorText<kvo::PictureError>([&] { wholePicture(path); }),
                  "Metafile is not valid");
        return;
    }
    const QImage picture = wholePicture(path);
    EXPECT_EQ(picture.pixel(24, 24), *c.filled) << std::hex << picture.pixel(24, 24);
}

INSTANTIATE_TEST_SUITE_P(
    PictureFile, WmfObjectTable,
    testing::Values(
        ObjectCase{"ASelectedBrush", wmfSolidBrush(kRed) + wmfSelect(0) + wmfNullPen(), 2, kRed},
        // The device is left with its stock brush, which fills nothing.
        ObjectCase{"ABrushDeletedWhileSelected",
                   wmfSolidBrush(kRed) + wmfSelect(0) + wmfNullPen() + wmfDelete(0), 2,
                   kTransparent},
        // The slot of the deleted brush then holds a pen, whose bytes read as a brush would
        // name a pattern bitmap at a garbage address.
        ObjectCase{"ABrushDeletedWhileSelectedAndItsSlotGivenToAPen",
                   wmfSolidBrush(kRed) + wmfSelect(0) + wmfNullPen() + wmfDelete(0) +
                       wmfPen(3, kBlue),
                   2, kTransparent},
        // A saved device context restored after its brush was deleted and its slot refilled.
        ObjectCase{"ARestoredBrushThatWasDeletedMeanwhile",
                   wmfSolidBrush(kRed) + wmfSave() + wmfSolidBrush(kBlue) + wmfNullPen() +
                       wmfDelete(0) + wmfPen(3, kBlue) + wmfRestore(),
                   3, kTransparent},
        ObjectCase{"ABrushSelectedAgainAfterTheSave",
                   wmfSolidBrush(kRed) + wmfSave() + wmfSolidBrush(kBlue) + wmfNullPen() +
                       wmfSelect(0) + wmfDelete(1) + wmfRestore() + wmfNullPen(),
                   4, kRed},
        // Selecting a slot that holds no brush, pen or font changes nothing.
        ObjectCase{"SelectingAPaletteARegionOrAnEmptySlot",
                   wmfSolidBrush(kRed) + wmfNullPen() + wmfPalette() + wmfEmptyRegion() +
                       wmfSelect(2) + wmfSelect(3) + wmfSelect(4),
                   5, kRed},
        // A region filled with a slot that holds a pen, or with an empty one, is refused.
        ObjectCase{"FillingARegionWithAPen",
                   wmfEmptyRegion() + wmfNullPen() + wmfRecord(0x0228, {0, 1}), 2, std::nullopt},
        ObjectCase{"FillingARegionWithAnEmptySlot",
                   wmfEmptyRegion() + wmfSolidBrush(kRed) + wmfDelete(1) +
                       wmfRecord(0x0228, {0, 1}),
                   2, std::nullopt},
        ObjectCase{"SelectingBeyondTheTable", wmfSolidBrush(kRed) + wmfSelect(7), 2, std::nullopt},
        // libwmf frees no pattern brush's bitmap when it stops at an error while it plays, here
        // a polygon set whose counts run past its points (a leak the sanitizers report).
        ObjectCase{"APatternBrushThenARecordOnlyPlayingRefuses",
                   wmfRecord(0x0142, {5, 0}, dib(4, 4, kBlue)) +
                       wmfRecord(0x0538, {2, 3, 0xFFFD, 0xFFFD, 0xFFFD, 0x02F4, 2, 2, 12, 0x01F0, 0,
                                          4, 0, 0x01F0, 1}),
                   2, std::nullopt},
        // libwmf looks for an empty slot from the first at every creation: thousands of slots
        // filled one by one took seconds.
        ObjectCase{"FillingTensOfThousandsOfSlots", repeated(wmfPen(0, kBlue), 65534), 65535,
                   std::nullopt},
        // Three pattern brushes of 1096 bytes each whose bitmaps claim 8192 x 4096 pixels:
        // each brush keeps its bitmap decoded while it lives.
        ObjectCase{"PatternBrushesClaimingMoreThanAPicture",
                   repeated(wmfRecord(0x0142, {5, 0},
                                      rle8BitmapClaiming(kLimitSide, kLimitSide / 2).substr(14)),
                            3),
                   3, std::nullopt},
        ObjectCase{"RestoringWithNothingSaved", wmfSolidBrush(kRed) + wmfRestore(), 1,
                   std::nullopt}),
    [](const testing::TestParamInfo<ObjectCase>& info) { return info.param.name; });

} // namespace

namespace {

using fixtures::EmfBitmapRecord;

std::string emfOf(const std::string& records) {
    return fixtures::enhancedMetafileOf(records + fixtures::emfRecord(14, {0, 16, 20}), 847, 847,
                                        2);
}

// `width` x `height` pixels of `colour`, 24 bits a pixel, rows padded to four bytes.
std::string rgbBits(int width, int height, QRgb colour) {
    std::string row;
    for (int x = 0; x < width; ++x)
        row += std::string{char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour))};
    row.resize((row.size() + 3) / 4 * 4, '\0');
    std::string bits;
    for (int y = 0; y < height; ++y)
        bits += row;
    return bits;
}

std::string blueSquare(EmfBitmapRecord kind) {
    return fixtures::emfBitmapRecord(kind, fixtures::dibInfo(2, 2, 24), rgbBits(2, 2, kBlue));
}

// A pattern brush of a `side` x `side` bitmap, selected, filling (4,4)-(20,20).
std::string patternFill(int side, QRgb colour) {
    return fixtures::emfBitmapRecord(EmfBitmapRecord::CreateDibPatternBrush,
                                     fixtures::dibInfo(side, side, 24),
                                     rgbBits(side, side, colour)) +
           fixtures::emfRecord(37, {1}) + fixtures::emfRecord(43, {4, 4, 20, 20}) +
           fixtures::emfRecord(40, {1});
}

// `record` with its little-endian field at `at` set to `value`.
std::string withField(std::string record, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        record[at + std::size_t(i)] = char(value >> (8 * i) & 0xFF);
    return record;
}

std::string oneBitSquares(int count, int side) {
    const std::string square = fixtures::emfBitmapRecord(
        EmfBitmapRecord::StretchDiBits, fixtures::dibInfo(side, side, 1, 0, {0, 0xFFFFFF}),
        std::string(std::size_t((side + 31) / 32 * 4 * side), '\x0F'));
    return repeated(square, count);
}

struct BitmapCase {
    std::string name;
    std::string records;       // before the end-of-file record
    std::optional<QRgb> shown; // at (8,8) once loaded (opaque black: loads, any colour)
};

void PrintTo(const BitmapCase& c, std::ostream* out) { *out << c.name; }

class EmfBitmapRecords : public testing::TestWithParam<BitmapCase> {};

constexpr QRgb kAnything = qRgb(0, 0, 0);

TEST_P(EmfBitmapRecords, AreDrawnOrRefused) {
    const BitmapCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.write("bitmaps.emf", emfOf(c.records));
    if (!c.shown) {
        EXPECT_EQ(errorText<kvo::PictureError>([&] { wholePicture(path); }),
                  "Metafile is not valid");
        return;
    }
    const QImage picture = wholePicture(path);
    if (*c.shown == kAnything) return;
    EXPECT_EQ(picture.pixel(8, 8), *c.shown) << std::hex << picture.pixel(8, 8);
}

INSTANTIATE_TEST_SUITE_P(
    PictureFile, EmfBitmapRecords,
    testing::Values(
        BitmapCase{"BitBlt", blueSquare(EmfBitmapRecord::BitBlt), kBlue},
        BitmapCase{"StretchBlt", blueSquare(EmfBitmapRecord::StretchBlt), kBlue},
        BitmapCase{"StretchDiBits", blueSquare(EmfBitmapRecord::StretchDiBits), kBlue},
        BitmapCase{"AlphaBlend", blueSquare(EmfBitmapRecord::AlphaBlend), kBlue},
        BitmapCase{"APatternBrush", patternFill(8, kRed), kAnything},
        // libemf2svg compared the second brush's bitmap with the first over the second's
        // length, past the end of its copy of the first.
        BitmapCase{"APatternBrushThenALargerOne", patternFill(1, kRed) + patternFill(8, kBlue),
                   kAnything},
        BitmapCase{"AMonochromeBrush",
                   fixtures::emfBitmapRecord(EmfBitmapRecord::CreateMonoBrush,
                                             fixtures::dibInfo(8, 8, 1, 0, {0, 0xFFFFFF}),
                                             std::string(32, '\x55')) +
                       fixtures::emfRecord(37, {1}) + fixtures::emfRecord(43, {4, 4, 20, 20}),
                   kAnything},
        BitmapCase{"RowsCutShort",
                   fixtures::emfBitmapRecord(EmfBitmapRecord::StretchDiBits,
                                             fixtures::dibInfo(1, 64, 24),
                                             std::string(3 * 64, '\x7F')),
                   std::nullopt},
        BitmapCase{"NoColourTable",
                   fixtures::emfBitmapRecord(EmfBitmapRecord::StretchDiBits,
                                             fixtures::dibInfo(4, 4, 8), std::string(16, '\x10')),
                   std::nullopt},
        BitmapCase{"RunLengthBits",
                   fixtures::emfBitmapRecord(EmfBitmapRecord::StretchDiBits,
                                             fixtures::dibInfo(4, 4, 8, 1, {kRed, kBlue}, 4),
                                             std::string("\x04\x01\x00\x01", 4)),
                   std::nullopt},
        // Its bits run on into the next record.
        BitmapCase{"BitsPastTheirRecord",
                   withField(blueSquare(EmfBitmapRecord::StretchDiBits), 60, 64) +
                       fixtures::emfRecord(43, {4, 4, 20, 20}) +
                       fixtures::emfRecord(43, {1, 1, 2, 2}),
                   std::nullopt},
        // Five bitmaps of 4096 x 4096 pixels: more than a picture may hold, together.
        BitmapCase{"BitmapsBeyondOnePicture", oneBitSquares(5, 4096), std::nullopt},
        // An embedded PNG claiming 3090759680 x 3495952384 pixels, more than 2^63 together.
        BitmapCase{"AnEmbeddedPngBeyondWhatPngAllows",
                   fixtures::emfBitmapRecord(
                       EmfBitmapRecord::StretchDiBits, fixtures::dibInfo(8, 8, 0, 5),
                       fixtures::pngSized(fixtures::pngClaiming(8, 8), 0xB8394000, 0xD0600000)),
                   std::nullopt},
        BitmapCase{"ClaimingAHugeBitmap",
                   fixtures::emfBitmapRecord(EmfBitmapRecord::StretchDiBits,
                                             fixtures::dibInfo(100000, 100000, 1, 0, {0, 1}),
                                             std::string(64, '\0')),
                   std::nullopt}),
    [](const testing::TestParamInfo<BitmapCase>& info) { return info.param.name; });

} // namespace
