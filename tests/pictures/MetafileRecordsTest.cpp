// Metafile records that name objects or carry bitmaps, as a hostile file would use them: a
// Windows metafile's object table stays typed whatever the records do with it.
#include "ErrorText.h"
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
        EXPECT_EQ(errorText<kvo::PictureError>([&] { kvo::loadPictureFile(path); }),
                  "Metafile is not valid");
        return;
    }
    const QImage picture = kvo::loadPictureFile(path);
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
        // libwmf looks for an empty slot from the first at every creation: thousands of slots
        // filled one by one took seconds.
        ObjectCase{"FillingTensOfThousandsOfSlots", repeated(wmfPen(0, kBlue), 65534), 65535,
                   std::nullopt},
        ObjectCase{"RestoringWithNothingSaved", wmfSolidBrush(kRed) + wmfRestore(), 1,
                   std::nullopt}),
    [](const testing::TestParamInfo<ObjectCase>& info) { return info.param.name; });

} // namespace
