// Windows metafiles: libwmf parses and plays the records (its lite interface, without its own
// output devices), our QPainter layer draws them on a transparent picture. Only placeable
// metafiles are pictures: their header gives the frame and so the size, at 96 pixels an inch.
#include "ByteFields.h"
#include "Libwmf.h"
#include "MetafilePicture.h"
#include "PaintCost.h"
#include "PictureDecoders.h"
#include "WmfPainterDevice.h"

#include "kvo/Errors.h"

#include <cmath>
#include <memory>

namespace kvo::pictures::detail {

const Libwmf& libwmf() {
    static const Libwmf functions;
    return functions;
}

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableSize = 22;
constexpr qsizetype kMetaHeaderSize = 18;
constexpr double kPixelsPerInch = 96.0;
constexpr char kMetafileText[] = "Metafile is not valid";

struct Placeable {
    QSizeF frameUnits;
    QSize pictureSize;
    int objectSlots = 0;
    std::int64_t largestRecordWords = 0;
};

// The placeable header with a matching checksum (the XOR of its first ten words), a frame
// and a unit, and the metafile header after it, whose largest record fits in the file; a
// frame of no picture's size or beyond the limit throws.
bool readPlaceable(const QByteArray& bytes, Placeable& placeable) {
    if (bytes.size() < kPlaceableSize + kMetaHeaderSize) return false;
    if ((std::uint32_t(little16(bytes, 2)) << 16 | little16(bytes, 0)) != kPlaceableKey)
        return false;
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= little16(bytes, 2 * i);
    if (checksum != little16(bytes, 20)) return false;
    const int width =
        std::abs(std::int16_t(little16(bytes, 10)) - std::int16_t(little16(bytes, 6)));
    const int height =
        std::abs(std::int16_t(little16(bytes, 12)) - std::int16_t(little16(bytes, 8)));
    const int unitsPerInch = little16(bytes, 14);
    const std::int64_t largestRecordWords = std::int64_t(little16(bytes, kPlaceableSize + 14))
                                                << 16 |
                                            little16(bytes, kPlaceableSize + 12);
    if (unitsPerInch == 0 || 2 * largestRecordWords > bytes.size()) return false;
    const auto pixels = [&](int units) {
        return std::int64_t(std::lround(units * kPixelsPerInch / unitsPerInch));
    };
    checkPictureSize(kMetafileText, pixels(width), pixels(height));
    placeable.frameUnits = QSizeF(width, height);
    placeable.pictureSize = QSize(int(pixels(width)), int(pixels(height)));
    placeable.objectSlots = little16(bytes, kPlaceableSize + 10);
    placeable.largestRecordWords = largestRecordWords;
    return true;
}

struct DestroyApi {
    void operator()(wmfAPI* api) const { libwmf().liteDestroy(api); }
};

// Plays the metafile onto `target` under `view`; false on any error libwmf reports.
bool play(QByteArray bytes, QPaintDevice& target, const QTransform& view,
          const Placeable& placeable, const std::vector<WmfRecordUse>& records) {
    WmfPainterDevice device(target, placeable.pictureSize, placeable.frameUnits, records);
    device.painter().setTransform(view);
    wmfAPI_Options options{};
    options.function = WmfPainterDevice::install;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_DEBUG | WMF_OPT_NO_ERROR;
    wmfAPI* created = nullptr;
    if (libwmf().liteCreate(&created, flags, &options) != wmf_E_None || !created) return false;
    const std::unique_ptr<wmfAPI, DestroyApi> api(created);
    device.attach(api.get());
    wmfD_Rect bounds{};
    return libwmf().memoryOpen(api.get(), reinterpret_cast<unsigned char*>(bytes.data()),
                               long(bytes.size())) == wmf_E_None &&
           libwmf().scan(api.get(), 0, &bounds) == wmf_E_None &&
           libwmf().play(api.get(), 0, &bounds) == wmf_E_None;
}

[[noreturn]] void refuse() { throw PictureError(kMetafileText); }

// Where the records that carry a device-independent bitmap keep it: the parameter word it
// begins at, as libwmf reads it; none for other records.
std::optional<int> bitmapWordOf(const WmfRecordUse& record) {
    switch (record.function) {
    case 0x0142: // DIBCREATEPATTERNBRUSH
        return 2;
    case 0x0940: // DIBBITBLT, which of 9 words carries none
        return record.end - record.start == kWmfRecordHeader + 2 * 9 ? std::nullopt
                                                                     : std::optional(8);
    case 0x0B41: // DIBSTRETCHBLT
        return 10;
    case 0x0D33: // SETDIBTODEV
        return 9;
    case 0x0F43: // STRETCHDIB
        return 11;
    default:
        return std::nullopt;
    }
}

// The pixels the embedded bitmaps claim together, by their info headers (the 12-byte form or
// one of the longer ones).
std::int64_t embeddedBitmapPixels(const QByteArray& bytes,
                                  const std::vector<WmfRecordUse>& records) {
    std::int64_t pixels = 0;
    for (const WmfRecordUse& record : records) {
        const std::optional<int> word = bitmapWordOf(record);
        if (!word) continue;
        const qsizetype info = record.start + kWmfRecordHeader + 2 * *word;
        if (info + 16 > record.end) continue; // too short to be read at all
        const bool core = little32(bytes, info) == 12;
        const std::int64_t width = core ? little16(bytes, info + 4) : signed32(bytes, info + 4);
        const std::int64_t height = core ? little16(bytes, info + 6) : signed32(bytes, info + 8);
        pixels += std::min(std::abs(width) * std::abs(height), kMaxPicturePixels + 1);
    }
    return pixels;
}

} // namespace

// The metafile with its headers, its object table and what drawing it would cost checked.
Metafile checkedWindowsMetafile(const QByteArray& bytes) {
    Placeable placeable;
    if (!readPlaceable(bytes, placeable)) refuse();
    std::optional<std::vector<WmfRecordUse>> records =
        followObjectTable(bytes, kPlaceableSize + kMetaHeaderSize, placeable.objectSlots,
                          placeable.largestRecordWords);
    // Each embedded bitmap is decoded whole, and a pattern brush keeps its bitmap while it lives.
    if (!records || embeddedBitmapPixels(bytes, *records) > kMaxPicturePixels) refuse();
    PaintCostCounter cost(placeable.pictureSize);
    if (!play(bytes, cost, QTransform(), placeable, *records) || !cost.withinBudget()) refuse();
    return {placeable.pictureSize, [bytes, placeable, records = std::move(*records)](
                                       QPaintDevice& target, const QTransform& view) {
                return play(bytes, target, view, placeable, records);
            }};
}

} // namespace kvo::pictures::detail
