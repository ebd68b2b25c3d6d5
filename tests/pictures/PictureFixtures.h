#pragma once
// Small picture files of every kind the loader reads, made here: bitmaps, JPEGs and icons by
// Qt's writers, metafiles record by record.

#include <QBuffer>
#include <QImage>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {

inline std::string encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes.toStdString();
}

// Little-endian fields, appended one after another.
class Bytes {
public:
    Bytes& u16(std::uint32_t value) {
        for (int i = 0; i < 2; ++i)
            bytes_.push_back(char(value >> (8 * i) & 0xFF));
        return *this;
    }
    Bytes& u32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(char(value >> (8 * i) & 0xFF));
        return *this;
    }
    Bytes& raw(const std::string& bytes) {
        bytes_ += bytes;
        return *this;
    }
    const std::string& str() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

inline std::uint32_t colorRef(QRgb rgb) {
    return qRed(rgb) | qGreen(rgb) << 8 | std::uint32_t(qBlue(rgb)) << 16;
}

// A 24-bit device-independent bitmap (info header, bottom-up rows) of one colour.
inline std::string dib(int width, int height, QRgb colour) {
    Bytes b;
    const int stride = (width * 3 + 3) / 4 * 4;
    b.u32(40)
        .u32(width)
        .u32(height)
        .u16(1)
        .u16(24)
        .u32(0)
        .u32(stride * height)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0);
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
        row[3 * x] = char(qBlue(colour));
        row[3 * x + 1] = char(qGreen(colour));
        row[3 * x + 2] = char(qRed(colour));
    }
    for (int y = 0; y < height; ++y)
        b.raw(row);
    return b.str();
}

// One metafile record: its size in 16-bit words, its function, its parameter words.
inline std::string wmfRecord(std::uint16_t function, std::initializer_list<int> words,
                             const std::string& tail = {}) {
    Bytes b;
    b.u32(std::uint32_t(3 + words.size() + tail.size() / 2)).u16(function);
    for (int word : words)
        b.u16(std::uint32_t(word) & 0xFFFF);
    return b.raw(tail).str();
}

// A placeable metafile of `width` x `height` units at `unitsPerInch` around `records` (which
// end with the end-of-file record) using `objects` object slots.
inline std::string placeableMetafile(const std::string& records, int width, int height,
                                     int unitsPerInch = 96, int objects = 3) {
    Bytes placeable;
    placeable.u32(0x9AC6CDD7).u16(0).u16(0).u16(0).u16(width).u16(height).u16(unitsPerInch).u32(0);
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < 20; i += 2)
        checksum ^= std::uint16_t(std::uint8_t(placeable.str()[i]) |
                                  std::uint8_t(placeable.str()[i + 1]) << 8);
    placeable.u16(checksum);
    std::uint32_t largest = 0;
    for (std::size_t at = 0; at < records.size();) {
        const std::uint32_t words = std::uint8_t(records[at]) | std::uint8_t(records[at + 1]) << 8;
        largest = std::max(largest, words);
        at += 2 * words;
    }
    Bytes header;
    header.u16(1)
        .u16(9)
        .u16(0x0300)
        .u32(std::uint32_t(9 + records.size() / 2))
        .u16(objects)
        .u32(largest)
        .u16(0);
    return placeable.str() + header.str() + records;
}

inline std::string wmfSolidBrush(QRgb colour) {
    return wmfRecord(0x02FC, {0, int(colorRef(colour) & 0xFFFF), int(colorRef(colour) >> 16), 0});
}

// A placeable metafile of 32 x 32 pixels: a red rectangle at (2,2)-(14,14), a green triangle
// (16,16) (30,16) (30,30) and an 8 x 8 blue bitmap at (2,18), no pen.
inline std::string windowsMetafile(int width = 32, int height = 32, int unitsPerInch = 96) {
    std::string records;
    records += wmfSolidBrush(qRgb(255, 0, 0)) + wmfRecord(0x012D, {0});     // object 0
    records += wmfRecord(0x02FA, {5, 0, 0, 0, 0}) + wmfRecord(0x012D, {1}); // a null pen, object 1
    records += wmfRecord(0x041B, {14, 14, 2, 2}); // rectangle: bottom, right, top, left
    records += wmfSolidBrush(qRgb(0, 255, 0)) + wmfRecord(0x012D, {2});
    records += wmfRecord(0x0324, {3, 16, 16, 30, 16, 30, 30});
    // DIBSTRETCHBLT: SRCCOPY, source height, width, y, x, destination height, width, y, x.
    records +=
        wmfRecord(0x0B41, {0x0020, 0x00CC, 4, 4, 0, 0, 8, 8, 18, 2}, dib(4, 4, qRgb(0, 0, 255)));
    records += wmfRecord(0x0000, {});
    return placeableMetafile(records, width, height, unitsPerInch);
}

// 100 x 40 pixels holding the text "Hello" at (2,20) in a 12-pixel font.
inline std::string windowsMetafileWithText() {
    Bytes font; // height, width, escapement, orientation, weight, eight flag bytes, the face
    font.u16(std::uint16_t(-12))
        .u16(0)
        .u16(0)
        .u16(0)
        .u16(400)
        .u32(0)
        .u32(0)
        .raw(std::string("Arial\0\0\0", 8));
    const std::string records =
        wmfRecord(0x02FB, {}, font.str()) + wmfRecord(0x012D, {0}) +
        wmfRecord(0x0521, {5}, std::string("Hello\0", 6) + Bytes().u16(20).u16(2).str()) +
        wmfRecord(0x0000, {});
    return placeableMetafile(records, 100, 40, 96, 1);
}

// A small metafile that fills its whole picture of `side` pixels `count` times.
inline std::string windowsMetafileFilling(int side, int count) {
    std::string records = wmfSolidBrush(qRgb(255, 0, 0)) + wmfRecord(0x012D, {0});
    const std::string fill = wmfRecord(0x041B, {side, side, 0, 0});
    for (int i = 0; i < count; ++i)
        records += fill;
    return placeableMetafile(records + wmfRecord(0x0000, {}), side, side, 96, 1);
}

inline std::string emfRecord(std::uint32_t type, std::initializer_list<std::uint32_t> values) {
    Bytes b;
    b.u32(type).u32(std::uint32_t(8 + 4 * values.size()));
    for (std::uint32_t value : values)
        b.u32(value);
    return b.str();
}

// The enhanced metafile records that carry a device-independent bitmap and draw or hold it.
enum class EmfBitmapRecord : std::uint32_t {
    BitBlt = 76,
    StretchBlt = 77,
    StretchDiBits = 81,
    CreateMonoBrush = 93,
    CreateDibPatternBrush = 94,
    AlphaBlend = 114,
};

// A record of `kind` whose bitmap is `info` (its info header and colour table) and `bits`,
// laid out after the record's fixed part, drawn over (x, y)-(x + size, y + size) in device
// pixels; a brush record puts its brush in handle 1.
inline std::string emfBitmapRecord(EmfBitmapRecord kind, const std::string& info,
                                   const std::string& bits, int x = 4, int y = 4, int size = 8) {
    const std::uint32_t identity[] = {0x3F800000, 0, 0, 0x3F800000, 0, 0}; // a transform of floats
    const auto ux = std::uint32_t(x), uy = std::uint32_t(y), us = std::uint32_t(size);
    Bytes fixed;
    switch (kind) {
    case EmfBitmapRecord::BitBlt:
    case EmfBitmapRecord::StretchBlt:
    case EmfBitmapRecord::AlphaBlend: {
        const bool stretched = kind != EmfBitmapRecord::BitBlt;
        const std::uint32_t offset = stretched ? 108 : 100;
        fixed.u32(0).u32(0).u32(31).u32(31).u32(ux).u32(uy).u32(us).u32(us);
        fixed.u32(kind == EmfBitmapRecord::AlphaBlend ? 0x00FF0000 : 0x00CC0020).u32(0).u32(0);
        for (std::uint32_t value : identity)
            fixed.u32(value);
        fixed.u32(0).u32(0).u32(offset).u32(std::uint32_t(info.size()));
        fixed.u32(offset + std::uint32_t(info.size())).u32(std::uint32_t(bits.size()));
        if (stretched) fixed.u32(us).u32(us);
        break;
    }
    case EmfBitmapRecord::StretchDiBits:
        fixed.u32(0).u32(0).u32(31).u32(31).u32(ux).u32(uy).u32(0).u32(0).u32(us).u32(us);
        fixed.u32(80).u32(std::uint32_t(info.size()));
        fixed.u32(80 + std::uint32_t(info.size())).u32(std::uint32_t(bits.size()));
        fixed.u32(0).u32(0x00CC0020).u32(us).u32(us);
        break;
    case EmfBitmapRecord::CreateMonoBrush:
    case EmfBitmapRecord::CreateDibPatternBrush:
        fixed.u32(1).u32(0).u32(32).u32(std::uint32_t(info.size()));
        fixed.u32(32 + std::uint32_t(info.size())).u32(std::uint32_t(bits.size()));
        break;
    }
    std::string body = fixed.str() + info + bits;
    body.resize((body.size() + 3) / 4 * 4, '\0');
    return Bytes().u32(std::uint32_t(kind)).u32(std::uint32_t(8 + body.size())).raw(body).str();
}

// A BITMAPINFOHEADER of the given fields and `colours` colour table entries after it.
inline std::string dibInfo(std::int32_t width, std::int32_t height, int bits,
                           std::uint32_t compression = 0, std::vector<QRgb> colours = {},
                           std::uint32_t imageSize = 0) {
    Bytes b;
    b.u32(40).u32(std::uint32_t(width)).u32(std::uint32_t(height)).u16(1).u16(std::uint32_t(bits));
    b.u32(compression).u32(imageSize).u32(0).u32(0).u32(std::uint32_t(colours.size())).u32(0);
    for (QRgb colour : colours)
        b.u32(colour & 0xFFFFFF);
    return b.str();
}

// An enhanced metafile around `records` (which end with the end-of-file record): bounds
// (0,0)-(31,31) and a frame of `frameRight` x `frameBottom` hundredths of a millimetre on a
// reference device of 96 pixels an inch.
inline std::string enhancedMetafileOf(const std::string& records, std::int32_t frameRight,
                                      std::int32_t frameBottom, std::uint32_t recordCount) {
    const std::uint32_t total = std::uint32_t(108 + records.size());
    Bytes header;
    header.u32(1).u32(108).u32(0).u32(0).u32(31).u32(31);                                // bounds
    header.u32(0).u32(0).u32(std::uint32_t(frameRight)).u32(std::uint32_t(frameBottom)); // frame
    header.u32(0x464D4520)
        .u32(0x10000)
        .u32(total)
        .u32(recordCount + 1)
        .u16(2)
        .u16(0)
        .u32(0)
        .u32(0)
        .u32(0);
    header.u32(1024).u32(768).u32(271).u32(203).u32(0).u32(0).u32(0).u32(271000).u32(203000);
    return header.str() + records;
}

// 32 x 32 pixels (847 hundredths of a millimetre): a red rectangle over (4,4)-(20,20), no pen.
inline std::string enhancedMetafile(std::int32_t frameRight = 847, std::int32_t frameBottom = 847) {
    std::string records;
    records += emfRecord(39, {1, 0, colorRef(qRgb(255, 0, 0)), 0}); // solid brush, handle 1
    records += emfRecord(37, {1});
    records += emfRecord(37, {0x80000008}); // the stock null pen
    records += emfRecord(43, {4, 4, 20, 20});
    records += emfRecord(14, {0, 16, 20}); // end of file
    return enhancedMetafileOf(records, frameRight, frameBottom, 5);
}

// 32 x 32 pixels holding the text "Hi<&>" (UTF-16) at (2,20).
inline std::string enhancedMetafileWithText() {
    const std::u16string text = u"Hi<&>";
    std::string utf16;
    for (char16_t c : text)
        utf16 += std::string{char(c & 0xFF), char(c >> 8)};
    utf16.resize((utf16.size() + 3) / 4 * 4, '\0');
    const std::uint32_t stringOffset = 76,
                        spacingOffset = stringOffset + std::uint32_t(utf16.size());
    Bytes record;
    record.u32(84).u32(spacingOffset + 4 * std::uint32_t(text.size()));          // EXTTEXTOUTW
    record.u32(0).u32(0).u32(31).u32(31).u32(1).u32(0x3F800000).u32(0x3F800000); // bounds, mode,
                                                                                 // scales
    record.u32(2)
        .u32(20)
        .u32(std::uint32_t(text.size()))
        .u32(stringOffset)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(31)
        .u32(31);
    record.u32(spacingOffset).raw(utf16);
    for (std::size_t i = 0; i < text.size(); ++i)
        record.u32(6);
    return enhancedMetafileOf(record.str() + emfRecord(14, {0, 16, 20}), 847, 847, 2);
}

// A small enhanced metafile of 4000 x 4000 pixels that fills all of it `count` times.
inline std::string enhancedMetafileFilling(int count) {
    std::string records = emfRecord(39, {1, 0, colorRef(qRgb(255, 0, 0)), 0}) + emfRecord(37, {1});
    const std::string fill = emfRecord(43, {0, 0, 4000, 4000});
    for (int i = 0; i < count; ++i)
        records += fill;
    const std::int32_t frame = 4000 * 2540 / 96;
    return enhancedMetafileOf(records + emfRecord(14, {0, 16, 20}), frame, frame,
                              std::uint32_t(count + 3));
}

} // namespace fixtures

namespace fixtures {

// Small files claiming pictures of the most pixels a picture may have, 2^26 (8192 x 8192).
// Decoded whole, each would fill 256 MB.
inline constexpr int kLimitSide = 8192;
// The fewest pixels beyond the limit, 2^26 + 1.
inline constexpr int kBeyondWidth = 8065, kBeyondHeight = 8321;

// A JPEG of a few hundred bytes whose frame claims `width` x `height`: libjpeg decodes the
// rest of the missing picture grey.
inline std::string jpegClaiming(int width, int height) {
    QImage grey(8, 8, QImage::Format_Grayscale8);
    grey.fill(128);
    std::string jpeg = encoded(grey, "JPG", 50);
    const std::size_t frame = jpeg.find("\xFF\xC0");
    for (const auto& [at, value] : {std::pair(frame + 5, height), std::pair(frame + 7, width)}) {
        jpeg[at] = char(value >> 8);
        jpeg[at + 1] = char(value & 0xFF);
    }
    return jpeg;
}
inline std::string jpegClaiming(int side) { return jpegClaiming(side, side); }

// A placeable metafile of 46 bytes: a frame of `width` x `height` pixels and no records.
inline std::string wmfClaiming(int width, int height) {
    return placeableMetafile(wmfRecord(0x0000, {}), width, height, 96, 0);
}
inline std::string wmfClaiming(int side) { return wmfClaiming(side, side); }

// An enhanced metafile whose frame is `width` x `height` pixels.
inline std::string emfClaiming(int width, int height) {
    const auto hundredthsMm = [](int pixels) {
        return std::int32_t(std::lround(pixels * 2540.0 / 96));
    };
    return enhancedMetafile(hundredthsMm(width), hundredthsMm(height));
}
inline std::string emfClaiming(int side) { return emfClaiming(side, side); }

// A run-length bitmap of 1080 bytes claiming `width` x `height` at 8 bits a pixel: a palette
// of 256 greys and the end-of-bitmap code.
inline std::string rle8BitmapClaiming(int width, int height) {
    Bytes palette;
    for (std::uint32_t grey = 0; grey < 256; ++grey)
        palette.u32(grey * 0x010101);
    const std::string data("\x00\x01", 2);
    Bytes b;
    const std::uint32_t offset = 14 + 40 + std::uint32_t(palette.size());
    b.raw("BM").u32(offset + std::uint32_t(data.size())).u32(0).u32(offset);
    b.u32(40).u32(std::uint32_t(width)).u32(std::uint32_t(height)).u16(1).u16(8).u32(1);
    b.u32(std::uint32_t(data.size())).u32(0).u32(0).u32(256).u32(0);
    return b.raw(palette.str()).raw(data).str();
}

// A PNG of a few kilobytes, black at one bit a pixel, of `width` x `height`.
inline std::string pngClaiming(int width, int height) {
    QImage black(width, height, QImage::Format_Mono);
    black.fill(0);
    return encoded(black, "PNG");
}

inline std::string big32(std::uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[std::size_t(i)] = char(value >> (8 * (3 - i)) & 0xFF);
    return bytes;
}

// A PNG chunk: its length, `type`, `data` and the CRC-32 of the type and data.
inline std::string pngChunk(const std::string& type, const std::string& data,
                            std::uint32_t length) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (char byte : type + data) {
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return big32(length) + type + data + big32(~crc);
}
inline std::string pngChunk(const std::string& type, const std::string& data) {
    return pngChunk(type, data, std::uint32_t(data.size()));
}

// `png` with its header's size set to `width` x `height`.
inline std::string pngSized(const std::string& png, std::uint32_t width, std::uint32_t height) {
    return png.substr(0, 8) + pngChunk("IHDR", big32(width) + big32(height) + png.substr(24, 5)) +
           png.substr(33);
}

// An icon file holding that PNG as its one image.
inline std::string iconWithPng(const std::string& png) {
    Bytes icon;
    icon.u16(0).u16(1).u16(1).raw(std::string(4, '\0')).u16(1).u16(32);
    return icon.u32(std::uint32_t(png.size())).u32(22).raw(png).str();
}

} // namespace fixtures
