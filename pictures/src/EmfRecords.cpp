#include "EmfRecords.h"

#include "ByteFields.h"
#include "PictureDecoders.h"

#include "kvo/Errors.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace kvo::pictures::detail {

namespace {

constexpr qsizetype kHeaderSize = 88; // up to szlMillimeters
constexpr std::uint32_t kEndOfFileRecord = 14;
// libemf2svg writes every record out as SVG text, which QtSvg then parses whole: a million
// records took 1 GB and ten seconds. A tile picture holds far fewer.
constexpr int kMaxRecords = 100000;
constexpr qsizetype kInfoHeaderSize = 40;
// The bitmaps' compressions (biCompression).
constexpr std::uint32_t kRgb = 0, kBitFields = 3, kJpeg = 4, kPng = 5;
// libemf2svg keeps a copy of every distinct pattern brush; padded to one length, they may
// not take more than this together.
constexpr std::int64_t kMaxPatternBytes = std::int64_t{1} << 26;

void putLittle32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xFF);
}

struct Record {
    qsizetype at;
    std::uint32_t type;
    std::uint32_t size;
};

// Where a record that libemf2svg reads a bitmap from keeps the offsets of its bitmap: the
// info header's offset, the bits' offset and their length, from the record's start.
struct BitmapFields {
    std::uint32_t fixedSize; // the record's fields before the bitmap
    qsizetype infoOffsetAt, bitsOffsetAt, bitsLengthAt;
    bool patternBrush;
};

// The records that carry a bitmap libemf2svg never reads (MASKBLT, PLGBLT, SETDIBITSTODEVICE,
// TRANSPARENTBLT, EXTCREATEPEN) have none here.
std::optional<BitmapFields> bitmapFieldsOf(std::uint32_t type) {
    switch (type) {
    case 76: // EMR_BITBLT
        return BitmapFields{100, 84, 92, 96, false};
    case 77:  // EMR_STRETCHBLT
    case 114: // EMR_ALPHABLEND
        return BitmapFields{108, 84, 92, 96, false};
    case 81: // EMR_STRETCHDIBITS
        return BitmapFields{80, 48, 56, 60, false};
    case 93: // EMR_CREATEMONOBRUSH
    case 94: // EMR_CREATEDIBPATTERNBRUSHPT
        return BitmapFields{32, 16, 24, 28, true};
    default:
        return std::nullopt;
    }
}

struct Bitmap {
    std::int64_t infoOffset, bitsOffset, bitsLength; // from the record's start
};

Bitmap bitmapOf(const QByteArray& bytes, const Record& record, const BitmapFields& fields) {
    return {little32(bytes, record.at + fields.infoOffsetAt),
            little32(bytes, record.at + fields.bitsOffsetAt),
            little32(bytes, record.at + fields.bitsLengthAt)};
}

// The size of an embedded JPEG or PNG picture, which QtSvg decodes, or none when it is not one.
std::optional<QSize> embeddedPictureSize(const QByteArray& picture, std::uint32_t compression) {
    if (compression == kPng) {
        if (picture.size() < 24 || !picture.startsWith("\x89PNG\r\n\x1a\n") ||
            picture.mid(12, 4) != "IHDR")
            return std::nullopt;
        const std::uint32_t width = big32(picture, 16), height = big32(picture, 20);
        if (width > INT_MAX || height > INT_MAX) return std::nullopt; // beyond what PNG allows
        return QSize(int(width), int(height));
    }
    try {
        return jpegSize(picture);
    } catch (const PictureError&) {
        return std::nullopt;
    }
}

// The pixels of `bitmap`, or none when libemf2svg could read past it: its info header and the
// colours its pixels can name must lie inside the record, and so must the bits, with every row
// the header claims (each padded to four bytes, as libemf2svg reads them).
std::optional<std::int64_t> bitmapPixels(const QByteArray& bytes, const Record& record,
                                         const Bitmap& bitmap) {
    if (bitmap.infoOffset + kInfoHeaderSize > record.size ||
        bitmap.bitsOffset + bitmap.bitsLength > record.size)
        return std::nullopt;
    const qsizetype info = record.at + qsizetype(bitmap.infoOffset);
    const std::uint32_t compression = little32(bytes, info + 16);
    if (compression == kJpeg || compression == kPng) {
        const std::optional<QSize> size = embeddedPictureSize(
            bytes.mid(record.at + qsizetype(bitmap.bitsOffset), qsizetype(bitmap.bitsLength)),
            compression);
        if (!size || !withinPictureLimit(size->width(), size->height())) return std::nullopt;
        return std::int64_t(size->width()) * size->height();
    }
    const std::int64_t width = std::int32_t(little32(bytes, info + 4)),
                       height = std::int32_t(little32(bytes, info + 8));
    const std::int64_t rows = height < 0 ? -height : height;
    const int bitsPerPixel = little32(bytes, info + 12) >> 16;
    const std::int64_t colourCount = little32(bytes, info + 32);
    const bool knownDepth = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                            bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    if ((compression != kRgb && compression != kBitFields) || !knownDepth ||
        !withinPictureLimit(width, rows))
        return std::nullopt;
    const std::int64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
    if (bitmap.bitsLength < stride * rows) return std::nullopt;
    if (bitsPerPixel <= 8) {
        const std::int64_t nameable = std::int64_t{1} << bitsPerPixel;
        const std::int64_t colours = std::min(colourCount != 0 ? colourCount : nameable, nameable);
        if (bitmap.infoOffset + kInfoHeaderSize + 4 * colours > record.size) return std::nullopt;
    }
    return width * rows;
}

bool headerWellFormed(const QByteArray& bytes) {
    const std::int64_t headerSize = little32(bytes, 4);
    if (headerSize < kHeaderSize || headerSize > bytes.size()) return false;
    const auto inHeader = [&](qsizetype countAt, qsizetype offsetAt, std::int64_t unit) {
        const std::int64_t count = little32(bytes, countAt), offset = little32(bytes, offsetAt);
        return count == 0 || (offset >= kHeaderSize && offset + count * unit <= headerSize);
    };
    return inHeader(60, 64, 2) &&                     // the description, UTF-16
           (headerSize < 100 || inHeader(88, 92, 1)); // the pixel format
}

// The records up to the end-of-file record, or none when they do not follow each other exactly.
std::optional<std::vector<Record>> recordsOf(const QByteArray& bytes) {
    std::vector<Record> records;
    for (qsizetype at = 0; at + 8 <= bytes.size() && records.size() < kMaxRecords;) {
        const Record record{at, little32(bytes, at), little32(bytes, at + 4)};
        if (record.size < 8 || record.size % 4 != 0 || record.size > bytes.size() - at)
            return std::nullopt;
        records.push_back(record);
        if (record.type == kEndOfFileRecord) return records;
        at += record.size;
    }
    return std::nullopt;
}

// `bytes` with every pattern brush's bits `length` long, each record grown with zeros where
// its bitmap would pass its end: libemf2svg copies a brush's bitmap, and compares it with the
// earlier ones, over the bits' length from the info header on.
QByteArray withPatternsOfOneLength(const QByteArray& bytes, const std::vector<Record>& records,
                                   std::uint32_t length) {
    QByteArray padded;
    qsizetype copied = 0;
    for (const Record& record : records) {
        const std::optional<BitmapFields> fields = bitmapFieldsOf(record.type);
        if (!fields || !fields->patternBrush) continue;
        const Bitmap bitmap = bitmapOf(bytes, record, *fields);
        const std::int64_t needed = std::max(bitmap.infoOffset, bitmap.bitsOffset) + length;
        const std::int64_t grown = std::max<std::int64_t>(record.size, (needed + 3) / 4 * 4);
        padded += bytes.mid(copied, record.at + record.size - copied);
        padded += QByteArray(qsizetype(grown - record.size), '\0');
        const qsizetype at = padded.size() - qsizetype(grown);
        putLittle32(padded, at + 4, std::uint32_t(grown));
        putLittle32(padded, at + fields->bitsLengthAt, length);
        copied = record.at + record.size;
    }
    padded += bytes.mid(copied);
    putLittle32(padded, 48, std::uint32_t(padded.size())); // the header's nBytes
    return padded;
}

} // namespace

std::optional<QByteArray> checkedForConverter(const QByteArray& bytes) {
    if (bytes.size() < kHeaderSize || !headerWellFormed(bytes)) return std::nullopt;
    const std::optional<std::vector<Record>> records = recordsOf(bytes);
    if (!records) return std::nullopt;
    std::int64_t pixels = 0, patterns = 0;
    std::uint32_t longestPattern = 0;
    for (const Record& record : *records) {
        const std::optional<BitmapFields> fields = bitmapFieldsOf(record.type);
        if (!fields) continue;
        if (record.size < fields->fixedSize) return std::nullopt;
        const Bitmap bitmap = bitmapOf(bytes, record, *fields);
        if (record.type == 76 && bitmap.bitsLength == 0) continue; // a fill, no bitmap
        const std::optional<std::int64_t> shown = bitmapPixels(bytes, record, bitmap);
        pixels += shown.value_or(kMaxPicturePixels + 1);
        if (pixels > kMaxPicturePixels) return std::nullopt;
        if (!fields->patternBrush) continue;
        ++patterns;
        longestPattern = std::max(longestPattern, std::uint32_t(bitmap.bitsLength));
    }
    if (patterns * longestPattern > kMaxPatternBytes) return std::nullopt;
    return patterns > 0 ? withPatternsOfOneLength(bytes, *records, longestPattern) : bytes;
}

} // namespace kvo::pictures::detail
