// The metafile decoders' seeds. Besides small valid files and the shapes of published faults,
// each decoder gets files that use every record kind it plays, and the object table and the
// bitmap records as a hostile file uses them: objects deleted while selected and their slots
// given to another kind, bitmaps that claim more than they hold.

#include "PictureFixtures.h"
#include "SeedFolder.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using fixtures::Bytes;
using fixtures::EmfBitmapRecord;
using fixtures::emfRecord;
using fixtures::wmfRecord;

// `emf` with `records` (of `count` records) put in front of its own, the header's totals kept.
std::string withRecordsFirst(const std::string& emf, const std::string& records,
                             std::uint32_t count) {
    std::string out = emf.substr(0, 108) + records + emf.substr(108);
    const auto put = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            out[at + std::size_t(i)] = char(value >> (8 * i) & 0xFF);
    };
    const auto get = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | std::uint8_t(out[at + std::size_t(i)]);
        return value;
    };
    put(48, std::uint32_t(out.size()));
    put(52, get(52) + count);
    return out;
}

std::string gradientFill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         std::uint32_t mode) {
    Bytes b;
    b.u32(118).u32(8 + 16 + 12 + 32 + 8).u32(0).u32(0).u32(31).u32(31).u32(2).u32(1).u32(mode);
    b.u32(std::uint32_t(x1)).u32(std::uint32_t(y1)).u16(0xFF00).u16(0).u16(0).u16(0xFF00);
    b.u32(std::uint32_t(x2)).u32(std::uint32_t(y2)).u16(0).u16(0).u16(0xFF00).u16(0xFF00);
    return b.u32(0).u32(1).str();
}

void publishedEmfFaultSeeds(const Seeds& seeds) {
    const std::string t = "fuzz_picture_emf";
    seeds.save(t, "rectangle.emf", fixtures::enhancedMetafile());
    seeds.save(t, "text.emf", fixtures::enhancedMetafileWithText());
    seeds.save(t, "claims-100000-square.emf",
               fixtures::enhancedMetafile(100000 * 2540 / 96, 100000 * 2540 / 96));
    seeds.save(t, "fills-many-times.emf", fixtures::enhancedMetafileFilling(200));
    // CVE-2021-3481 (QtSvg's gradient drawing read out of bounds): gradients of zero length
    // and of extreme coordinates, in both directions.
    std::string gradients = gradientFill(4, 4, 4, 4, 0) + gradientFill(4, 4, 4, 4, 1) +
                            gradientFill(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0) +
                            gradientFill(INT32_MAX, 0, INT32_MIN, 0, 1);
    seeds.save(t, "cve-2021-3481-degenerate-gradients.emf",
               withRecordsFirst(fixtures::enhancedMetafile(), gradients, 4));
    // CVE-2023-32573 (QtSvg used a font's units per em uninitialised): text in a font of
    // zero height and no face.
    Bytes font;
    font.u32(82)
        .u32(8 + 4 + 92)
        .u32(1)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .raw(std::string(64, '\0'));
    const std::string select = fixtures::emfRecord(37, {1});
    seeds.save(t, "cve-2023-32573-zero-height-font.emf",
               withRecordsFirst(fixtures::enhancedMetafileWithText(), font.str() + select, 2));
    // A header whose description lies beyond the header.
    std::string description = fixtures::enhancedMetafile();
    description[60] = '\x40';
    description[64] = '\xF0';
    seeds.save(t, "description-outside-header.emf", description);
}

// ---- enhanced metafiles

std::uint32_t floatBits(float value) { return std::bit_cast<std::uint32_t>(value); }

// A record of `type` with the 32-bit `values` and then `tail`.
std::string emfRecordWith(std::uint32_t type, std::initializer_list<std::uint32_t> values,
                          const std::string& tail) {
    std::string body;
    for (std::uint32_t value : values)
        body += Bytes().u32(value).str();
    body += tail;
    body.resize((body.size() + 3) / 4 * 4, '\0');
    return Bytes().u32(type).u32(std::uint32_t(8 + body.size())).raw(body).str();
}

// 32-bit points, or 16-bit ones, after a bounding rectangle and their count.
std::string emfPoints(std::uint32_t type, const std::vector<std::pair<int, int>>& points,
                      bool sixteenBits = false) {
    Bytes b;
    for (const auto& [x, y] : points)
        sixteenBits ? b.u16(std::uint32_t(x)).u16(std::uint32_t(y))
                    : b.u32(std::uint32_t(x)).u32(std::uint32_t(y));
    return emfRecordWith(type, {0, 0, 31, 31, std::uint32_t(points.size())}, b.str());
}

// Two polygons of three points each, as POLYPOLYGON (8) or POLYPOLYGON16 (91) write them.
std::string emfPolygons(std::uint32_t type, bool sixteenBits) {
    Bytes b;
    b.u32(3).u32(3);
    for (int point : {2, 2, 12, 2, 2, 12, 20, 20, 30, 20, 20, 30})
        sixteenBits ? b.u16(std::uint32_t(point)) : b.u32(std::uint32_t(point));
    return emfRecordWith(type, {0, 0, 31, 31, 2, 6}, b.str());
}

// A region of one rectangle, as RGNDATA.
std::string regionData() {
    return Bytes()
        .u32(32)
        .u32(1)
        .u32(1)
        .u32(16)
        .u32(4)
        .u32(4)
        .u32(20)
        .u32(20)
        .u32(4)
        .u32(4)
        .u32(20)
        .u32(20)
        .str();
}

// A LOGFONTW of `height` pixels in Liberation Sans.
std::string logFont(std::int32_t height) {
    Bytes b;
    b.u32(std::uint32_t(height)).u32(0).u32(0).u32(0).u32(400).u32(0).u32(0);
    std::string face(64, '\0');
    const std::string name = "Liberation Sans";
    for (std::size_t i = 0; i < name.size(); ++i)
        face[2 * i] = name[i];
    return b.raw(face).str();
}

// EXTTEXTOUTW of `text` (ASCII) at (x, y) with its spacing.
std::string emfText(int x, int y, const std::string& text) {
    std::string utf16;
    for (char c : text)
        utf16 += std::string{c, '\0'};
    utf16.resize((utf16.size() + 3) / 4 * 4, '\0');
    const std::uint32_t stringAt = 76, spacingAt = stringAt + std::uint32_t(utf16.size());
    Bytes spacing;
    for (std::size_t i = 0; i < text.size(); ++i)
        spacing.u32(6);
    return emfRecordWith(84,
                         {0, 0, 31, 31, 1, floatBits(1), floatBits(1), std::uint32_t(x),
                          std::uint32_t(y), std::uint32_t(text.size()), stringAt, 0, 0, 0, 31, 31,
                          spacingAt},
                         utf16 + spacing.str());
}

// EMF+ records in a comment: the header, a fill of solid red rectangles, the end.
std::string emfPlusComment() {
    Bytes plus;
    plus.u16(0x4001).u16(0).u32(28).u32(16).u32(0xDBC01002).u32(0).u32(96).u32(96);
    plus.u16(0x400A).u16(0x8000).u32(12 + 8 + 16).u32(8 + 16).u32(0xFFFF0000).u32(1);
    for (float value : {4.0f, 4.0f, 16.0f, 16.0f})
        plus.u32(floatBits(value));
    plus.u16(0x4002).u16(0).u32(12).u32(0);
    return emfRecordWith(70, {std::uint32_t(4 + plus.size()), 0x2B464D45}, plus.str());
}

const std::uint32_t kRed = fixtures::colorRef(qRgb(255, 0, 0));
const std::uint32_t kBlue = fixtures::colorRef(qRgb(0, 0, 255));

std::string emfOf(const std::string& records, std::uint16_t handles = 8) {
    std::string emf =
        fixtures::enhancedMetafileOf(records + emfRecord(14, {0, 16, 20}), 847, 847, 1);
    emf[56] = char(handles & 0xFF); // nHandles
    return emf;
}

// Every record kind libemf2svg draws or keeps state from, outside the bitmap records.
std::string everyDrawingRecord() {
    const std::uint32_t identity[] = {floatBits(1), 0, 0, floatBits(1), 0, 0};
    std::string r;
    r += emfRecord(17, {8}) + emfRecord(9, {32, 32}) + emfRecord(10, {0, 0}); // map mode, window
    r += emfRecord(11, {32, 32}) + emfRecord(12, {0, 0}) + emfRecord(13, {0, 0}); // viewport
    r += emfRecord(31, {1, 1, 1, 1}) + emfRecord(32, {1, 1, 1, 1});               // scales
    r += emfRecord(35,
                   {identity[0], identity[1], identity[2], identity[3], identity[4], identity[5]});
    r += emfRecord(36, {identity[0], 0, 0, identity[3], 0, 0, 1});
    r += emfRecord(18, {1}) + emfRecord(19, {2}) + emfRecord(20, {13}) + emfRecord(21, {3});
    r += emfRecord(22, {0}) + emfRecord(24, {kBlue}) + emfRecord(25, {kRed}) + emfRecord(16, {0});
    r += emfRecord(57, {1}) + emfRecord(58, {floatBits(10)}) + emfRecord(115, {0});
    r += emfRecord(38, {1, 0, 1, 0, kBlue}) + emfRecord(37, {1});   // pen
    r += emfRecord(39, {2, 0, kRed, 0}) + emfRecord(37, {2});       // solid brush
    r += emfRecord(39, {3, 2, kBlue, 4}) + emfRecord(37, {3});      // hatched brush
    r += emfRecordWith(82, {4}, logFont(-12)) + emfRecord(37, {4}); // font
    r += emfRecord(49, {5, 0x0300 | 1u << 16, kRed}) + emfRecord(48, {5}) + emfRecord(52, {});
    r += emfRecord(50, {5, 0, 1, kBlue}) + emfRecord(51, {5, 2});
    r += emfRecordWith(95, {6, 0, 0, 0, 0, 0x00010000, 2, 0, kBlue, 0, 0}, {}); // extended pen
    r += emfRecord(37, {6}) + emfRecord(37, {0x80000000 | 4}) + emfRecord(37, {0x80000007});
    r += emfRecord(27, {2, 2}) + emfRecord(54, {30, 30}) + emfRecord(15, {5, 5, kRed});
    r += emfRecord(42, {2, 2, 14, 14}) + emfRecord(43, {16, 2, 30, 14});
    r += emfRecord(44, {2, 16, 14, 30, 4, 4}) + emfRecord(45, {2, 2, 30, 30, 30, 16, 16, 2});
    r +=
        emfRecord(46, {2, 2, 30, 30, 30, 16, 16, 2}) + emfRecord(47, {2, 2, 30, 30, 30, 16, 16, 2});
    r += emfRecord(55, {2, 2, 30, 30, 30, 16, 16, 2});
    r += emfRecord(41, {16, 16, 8, floatBits(0), floatBits(270)});
    r += emfRecord(53, {8, 8, kRed, 1});
    const std::vector<std::pair<int, int>> triangle{{2, 2}, {30, 2}, {16, 30}, {2, 2}};
    for (std::uint32_t type : {2u, 3u, 4u, 5u, 6u})
        r += emfPoints(type, triangle);
    for (std::uint32_t type : {85u, 86u, 87u, 88u, 89u})
        r += emfPoints(type, triangle, true);
    r += emfPolygons(7, false) + emfPolygons(8, false) + emfPolygons(90, true) +
         emfPolygons(91, true);
    r += emfRecordWith(56, {0, 0, 31, 31, 3, 2, 2, 30, 2, 16, 30}, std::string("\x06\x02\x03", 3));
    r += emfRecordWith(92, {0, 0, 31, 31, 3},
                       Bytes()
                           .u16(2)
                           .u16(2)
                           .u16(30)
                           .u16(2)
                           .u16(16)
                           .u16(30)
                           .raw(std::string("\x06\x02\x03", 3))
                           .str());
    r += emfRecordWith(71, {0, 0, 31, 31, 48, 2}, regionData());       // fill region
    r += emfRecordWith(72, {0, 0, 31, 31, 48, 3, 1, 1}, regionData()); // frame region
    r += emfRecordWith(73, {0, 0, 31, 31, 48}, regionData());          // invert region
    r += emfRecordWith(74, {0, 0, 31, 31, 48}, regionData());          // paint region
    r += emfText(2, 20, "Hi");
    r += emfPlusComment() + emfRecordWith(70, {4, 0x43494447}, {}); // and a plain comment
    r += emfRecord(33, {}) + emfRecord(98, {1}) + emfRecord(34, {0xFFFFFFFF});
    for (std::uint32_t handle : {1u, 2u, 3u, 4u, 5u, 6u})
        r += emfRecord(40, {handle});
    return r;
}

// Paths and clipping.
std::string pathsAndClipping() {
    std::string r;
    r += emfRecord(59, {}) + emfRecord(27, {2, 2}) + emfRecord(54, {30, 2}) +
         emfRecord(54, {16, 30});
    r += emfRecord(61, {}) + emfRecord(60, {}) + emfRecord(65, {}) + emfRecord(67, {1});
    r += emfRecord(39, {1, 0, kRed, 0}) + emfRecord(37, {1});
    const std::string square = emfRecord(27, {4, 4}) + emfRecord(54, {28, 4}) +
                               emfRecord(54, {28, 28}) + emfRecord(54, {4, 28}) + emfRecord(61, {});
    for (std::uint32_t fill : {62u, 63u, 64u})
        r += emfRecord(59, {}) + square + emfRecord(60, {}) + emfRecord(fill, {0, 0, 31, 31});
    r += emfRecord(59, {}) + square + emfRecord(60, {}) + emfRecord(66, {}) +
         emfRecord(64, {0, 0, 31, 31});
    r += emfRecord(30, {4, 4, 28, 28}) + emfRecord(29, {8, 8, 12, 12}) + emfRecord(26, {1, 1});
    r += emfRecordWith(75, {48, 1}, regionData()) + emfRecord(28, {});
    r += emfRecord(43, {0, 0, 32, 32});
    return r;
}

// 2 x 2 pixels at each depth libemf2svg draws: an info header, a colour table and the rows.
std::vector<std::pair<std::string, std::string>> dibsOfEveryDepth() {
    std::vector<std::pair<std::string, std::string>> dibs;
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        std::vector<QRgb> colours;
        if (bits <= 8) colours = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
        const std::size_t stride = std::size_t((2 * bits + 31) / 32 * 4);
        dibs.emplace_back(fixtures::dibInfo(2, 2, bits, 0, colours),
                          std::string(2 * stride, '\x5A'));
    }
    return dibs;
}

// Every record that carries a bitmap, those libemf2svg draws and those it passes over.
std::string everyBitmapRecord() {
    std::string r;
    for (const auto& [info, bits] : dibsOfEveryDepth())
        r += fixtures::emfBitmapRecord(EmfBitmapRecord::StretchDiBits, info, bits);
    const std::string info = fixtures::dibInfo(2, 2, 24), bits(16, '\x7F');
    for (EmfBitmapRecord kind :
         {EmfBitmapRecord::BitBlt, EmfBitmapRecord::StretchBlt, EmfBitmapRecord::AlphaBlend})
        r += fixtures::emfBitmapRecord(kind, info, bits);
    r += fixtures::emfBitmapRecord(EmfBitmapRecord::BitBlt, {}, {}); // a pattern fill, no bitmap
    r += fixtures::emfBitmapRecord(EmfBitmapRecord::CreateDibPatternBrush, info, bits) +
         emfRecord(37, {1}) + emfRecord(43, {4, 4, 20, 20}) + emfRecord(40, {1});
    r += fixtures::emfBitmapRecord(EmfBitmapRecord::CreateMonoBrush,
                                   fixtures::dibInfo(8, 8, 1, 0, {0, 0xFFFFFF}),
                                   std::string(32, '\x55')) +
         emfRecord(37, {1}) + emfRecord(43, {4, 4, 20, 20}) + emfRecord(40, {1});
    // MASKBLT, PLGBLT, SETDIBITSTODEVICE and TRANSPARENTBLT: bitmaps libemf2svg never reads.
    for (std::uint32_t type : {78u, 79u, 80u, 116u})
        r += emfRecordWith(type, {0, 0, 31, 31, 4, 4, 8, 8, 0, 0, 0x00CC0020}, info + bits);
    r += emfRecordWith(95, {2, 52, 40, 92, 16, 0x00010000, 1, 5, kRed, 0, 0}, info + bits);
    return r;
}

// Bitmap records as a hostile file writes them.
void hostileBitmapSeeds(const Seeds& seeds, const std::string& t) {
    const auto patternFill = [](int side) {
        const std::size_t stride = std::size_t((side * 3 + 3) / 4 * 4);
        return fixtures::emfBitmapRecord(EmfBitmapRecord::CreateDibPatternBrush,
                                         fixtures::dibInfo(side, side, 24),
                                         std::string(stride * std::size_t(side), '\x40')) +
               emfRecord(37, {1}) + emfRecord(43, {4, 4, 20, 20}) + emfRecord(40, {1});
    };
    // libemf2svg compared the second brush's bitmap with the first one's copy over the
    // second's length.
    seeds.save(t, "bitmaps-second-pattern-brush-larger.emf",
               emfOf(patternFill(1) + patternFill(8)));
    const auto stretched = [](const std::string& info, const std::string& bits) {
        return emfOf(fixtures::emfBitmapRecord(EmfBitmapRecord::StretchDiBits, info, bits));
    };
    seeds.save(t, "bitmaps-rows-cut-short.emf",
               stretched(fixtures::dibInfo(1, 64, 24), std::string(3 * 64, '\x7F')));
    seeds.save(t, "bitmaps-no-colour-table.emf",
               stretched(fixtures::dibInfo(4, 4, 8), std::string(16, '\x10')));
    seeds.save(t, "bitmaps-run-length.emf",
               stretched(fixtures::dibInfo(4, 4, 8, 1, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, 4),
                         std::string("\x04\x01\x00\x01", 4)));
    seeds.save(t, "bitmaps-embedded-png.emf",
               stretched(fixtures::dibInfo(8, 8, 0, 5), fixtures::pngClaiming(8, 8)));
    // The product of its width and height passes 2^63.
    seeds.save(t, "bitmaps-embedded-png-beyond-what-png-allows.emf",
               stretched(fixtures::dibInfo(8, 8, 0, 5),
                         fixtures::pngSized(fixtures::pngClaiming(8, 8), 0xB8394000, 0xD0600000)));
    seeds.save(t, "bitmaps-embedded-jpeg.emf",
               stretched(fixtures::dibInfo(8, 8, 0, 4), fixtures::jpegClaiming(8)));
}

// ---- Windows metafiles

// A device-independent bitmap of 4 x 4 pixels, two colours, with run-length `data`.
std::string runLengthDib(int bits, std::uint32_t compression, const std::string& data) {
    Bytes b;
    b.u32(40)
        .u32(4)
        .u32(4)
        .u16(1)
        .u16(std::uint32_t(bits))
        .u32(compression)
        .u32(std::uint32_t(data.size()));
    b.u32(0).u32(0).u32(2).u32(0).u32(0x00FF0000).u32(0x000000FF);
    return b.raw(data).str();
}

std::string stretchedDib(const std::string& dib) {
    return wmfRecord(0x0B41, {0x0020, 0x00CC, 4, 4, 0, 0, 8, 8, 2, 2}, dib);
}

std::string metafileOf(const std::string& records, int tableSize = 3) {
    return fixtures::placeableMetafile(records + wmfRecord(0x0000, {}), 32, 32, 96, tableSize);
}

void publishedWmfFaultSeeds(const Seeds& seeds) {
    const std::string t = "fuzz_picture_wmf";
    seeds.save(t, "shapes.wmf", fixtures::windowsMetafile());
    seeds.save(t, "text.wmf", fixtures::windowsMetafileWithText());
    seeds.save(t, "claims-100000-square.wmf", fixtures::windowsMetafile(30000, 30000, 29));
    seeds.save(t, "fills-many-times.wmf", fixtures::windowsMetafileFilling(2000, 200));
    // CVE-2015-0848 and CVE-2015-4588 (libwmf's run-length decoder wrote past the picture):
    // runs longer than a row, moves beyond the picture, an absolute run past the data.
    seeds.save(t, "cve-2015-0848-rle8-runs-past-the-rows.wmf",
               metafileOf(stretchedDib(runLengthDib(
                   8, 1, std::string("\xFF\x01\xFF\x00\x00\x02\x7F\x7F\x04\x01\x00\x01", 12)))));
    seeds.save(t, "cve-2015-4588-rle4-absolute-past-the-data.wmf",
               metafileOf(stretchedDib(
                   runLengthDib(4, 2, std::string("\x00\xFE\x11\x00\x02\xFF\xFF", 7)))));
    // CVE-2015-4695 (reads past a record): a polygon set claiming 30000 points in a short record.
    seeds.save(t, "cve-2015-4695-polypolygon-count.wmf",
               metafileOf(wmfRecord(0x0538, {1, 30000, 0, 0, 10, 10})));
    // CVE-2015-4696 (an object used after it was deleted): a brush deleted, then selected, and
    // an object index beyond the table.
    seeds.save(t, "cve-2015-4696-select-deleted.wmf",
               metafileOf(fixtures::wmfSolidBrush(qRgb(1, 2, 3)) + wmfRecord(0x01F0, {0}) +
                          wmfRecord(0x012D, {0}) + wmfRecord(0x012D, {200}) +
                          wmfRecord(0x041B, {14, 14, 2, 2})));
    // CVE-2016-9011 (an allocation of the size a record claims): a record of 2^31 words.
    seeds.save(t, "cve-2016-9011-huge-record.wmf",
               metafileOf(Bytes().u32(0x7FFFFFFF).u16(0x041B).u16(1).u16(1).u16(0).u16(0).str()));
}

// The colour `rgb` as the two words of a COLORREF.
int low(QRgb rgb) { return int(fixtures::colorRef(rgb) & 0xFFFF); }
int high(QRgb rgb) { return int(fixtures::colorRef(rgb) >> 16); }

std::string wmfPen(int style, QRgb colour) {
    return wmfRecord(0x02FA, {style, 1, 0, low(colour), high(colour)});
}
std::string wmfBrush(int style, QRgb colour, int hatch = 0) {
    return wmfRecord(0x02FC, {style, low(colour), high(colour), hatch});
}
std::string wmfFont(int height) {
    Bytes font; // height, width, escapement, orientation, weight, eight flag bytes, the face
    font.u16(std::uint32_t(height)).u16(0).u16(450).u16(0).u16(400).u32(0).u32(0);
    return wmfRecord(0x02FB, {}, font.raw(std::string("Arial\0\0\0", 8)).str());
}
std::string wmfSelect(int slot) { return wmfRecord(0x012D, {slot}); }
std::string wmfDelete(int slot) { return wmfRecord(0x01F0, {slot}); }
std::string wmfRectangle() { return wmfRecord(0x041B, {30, 30, 18, 18}); }
// A region of one band holding one rectangle, as libwmf reads it.
std::string wmfRegion() {
    return wmfRecord(0x06FF, {0, 6, 0, 0, 0, 1, 4, 4, 20, 20, 0, 2, 4, 20, 4, 20, 2});
}
std::string wmfText(const std::string& text) {
    std::string padded = text;
    padded.resize((padded.size() + 1) / 2 * 2, '\0');
    return wmfRecord(0x0521, {int(text.size())}, padded + Bytes().u16(20).u16(2).str());
}
// EXTTEXTOUT with a clipping rectangle (option 4) and the spacing of each character.
std::string wmfExtText(const std::string& text) {
    std::string padded = text;
    padded.resize((padded.size() + 1) / 2 * 2, '\0');
    Bytes tail;
    tail.raw(padded);
    for (std::size_t i = 0; i < text.size(); ++i)
        tail.u16(6);
    return wmfRecord(0x0A32, {20, 2, int(text.size()), 4, 0, 0, 31, 31}, tail.str());
}

// Every record kind libwmf plays, in one metafile of 8 object slots.
std::string everyWmfRecord() {
    const std::string dib = fixtures::dib(4, 4, qRgb(0, 0, 255));
    std::string r;
    r += wmfRecord(0x0103, {8}) + wmfRecord(0x020B, {0, 0}) + wmfRecord(0x020C, {32, 32});
    r += wmfRecord(0x020D, {0, 0}) + wmfRecord(0x020E, {32, 32}) + wmfRecord(0x020F, {0, 0});
    r += wmfRecord(0x0211, {0, 0}) + wmfRecord(0x0410, {1, 1, 1, 1}) +
         wmfRecord(0x0412, {1, 1, 1, 1});
    r += wmfRecord(0x0104, {13}) + wmfRecord(0x020A, {0, 0}) + wmfRecord(0x0108, {0});
    r += wmfRecord(0x0106, {2}) + wmfRecord(0x0107, {3}) + wmfRecord(0x012E, {0});
    r += wmfRecord(0x0209, {low(qRgb(0, 0, 255)), high(0)}) + wmfRecord(0x0201, {0xFFFF, 0xFF});
    r += wmfRecord(0x0102, {1}) + wmfRecord(0x0231, {0, 0});
    r +=
        wmfPen(0, qRgb(0, 0, 255)) + wmfBrush(0, qRgb(255, 0, 0)) + wmfBrush(2, qRgb(0, 255, 0), 3);
    r += wmfSelect(1) + wmfFont(-12);                                             // slots 0-3
    r += wmfRecord(0x00F7, {0x0300, 1, low(qRgb(1, 2, 3)), high(qRgb(1, 2, 3))}); // slot 4
    r += wmfRecord(0x0234, {4}) + wmfRecord(0x0035, {}) + wmfRecord(0x0037, {0, 1, 0, 0});
    r += wmfRegion(); // slot 5
    r += wmfRecord(0x0214, {2, 2}) + wmfRecord(0x0213, {30, 30});
    r += wmfRecord(0x041F, {low(qRgb(255, 0, 0)), high(0), 5, 5});
    r += wmfRecord(0x0817, {2, 16, 16, 30, 30, 30, 2, 2}) +
         wmfRecord(0x081A, {2, 16, 16, 30, 30, 30, 2, 2});
    r += wmfRecord(0x0830, {2, 16, 16, 30, 30, 30, 2, 2}) + wmfRecord(0x0418, {14, 14, 2, 2});
    r += wmfRectangle() + wmfRecord(0x061C, {4, 4, 30, 30, 18, 2});
    r += wmfRecord(0x0325, {3, 2, 2, 30, 2, 16, 30}) + wmfRecord(0x0324, {3, 2, 2, 30, 2, 16, 30});
    r += wmfRecord(0x0538, {2, 3, 3, 2, 2, 12, 2, 2, 12, 20, 20, 30, 20, 20, 30});
    r += wmfRecord(0x0419, {0, low(0), high(0), 8, 8}) +
         wmfRecord(0x0548, {1, low(0), high(0), 8, 8});
    r += wmfRecord(0x061D, {0x0021, 0x00F0, 8, 8, 2, 2}); // PATCOPY
    r += wmfRecord(0x0228, {5, 1}) + wmfRecord(0x0429, {5, 2, 1, 1});
    r += wmfRecord(0x012B, {5}) + wmfRecord(0x012A, {5}) + wmfRecord(0x012C, {5});
    r += wmfRecord(0x0220, {1, 1}) + wmfRecord(0x0415, {12, 12, 8, 8}) +
         wmfRecord(0x0416, {30, 30, 2, 2});
    r += wmfRecord(0x0940, {0x0020, 0x00CC, 0, 0, 4, 4, 2, 2}, dib);
    r += wmfRecord(0x0940, {0x0062, 0x0000, 0, 0, 0, 4, 4, 2, 2}); // BLACKNESS
    r += wmfRecord(0x0B41, {0x0020, 0x00CC, 4, 4, 0, 0, 8, 8, 18, 2}, dib);
    r += wmfRecord(0x0F43, {0x0020, 0x00CC, 0, 4, 4, 0, 0, 8, 8, 2, 18}, dib);
    r += wmfRecord(0x0D33, {0, 4, 0, 0, 0, 4, 4, 20, 20}, dib);
    r += wmfRecord(0x0142, {5, 0}, dib) + wmfRectangle(); // slot 6
    r += wmfText("Hi") + wmfExtText("Ho");
    r += wmfRecord(0x001E, {}) + wmfSelect(2) + wmfRecord(0x0127, {0xFFFF});
    r += wmfRecord(0x0626, {15, 0});
    for (int slot = 0; slot <= 6; ++slot)
        r += wmfDelete(slot);
    return r;
}

// The object table as a hostile file uses it: objects deleted while selected (also in a saved
// device context), their slots filled again by another kind, and then drawn with.
void objectTableSeeds(const Seeds& seeds, const std::string& t) {
    seeds.save(t, "objects-brush-deleted-then-a-pen-in-its-slot.wmf",
               metafileOf(wmfBrush(0, qRgb(255, 0, 0)) + wmfSelect(0) + wmfDelete(0) +
                              wmfPen(3, qRgb(0, 0, 255)) + wmfRectangle(),
                          2));
    seeds.save(t, "objects-restored-brush-deleted-meanwhile.wmf",
               metafileOf(wmfBrush(0, qRgb(255, 0, 0)) + wmfRecord(0x001E, {}) +
                              wmfBrush(0, qRgb(0, 0, 255)) + wmfDelete(0) + wmfPen(3, 0) +
                              wmfRecord(0x0127, {0xFFFF}) + wmfRectangle(),
                          3));
    seeds.save(t, "objects-font-deleted-then-a-brush-in-its-slot.wmf",
               metafileOf(wmfFont(-12) + wmfDelete(0) + wmfBrush(3, 0) + wmfText("Hi"), 2));
    seeds.save(t, "objects-pattern-brush-deleted-while-selected.wmf",
               metafileOf(wmfRecord(0x0142, {5, 0}, fixtures::dib(4, 4, qRgb(0, 255, 0))) +
                              wmfDelete(0) + wmfRectangle() +
                              wmfRecord(0x0142, {5, 0}, fixtures::dib(2, 2, 0)) +
                              wmfRecord(0x061D, {0x0021, 0x00F0, 8, 8, 2, 2}),
                          1));
    // Pattern brushes keep their bitmaps decoded: three of 8192 x 4096 pixels in 3 KB.
    std::string brushes;
    for (int i = 0; i < 3; ++i)
        brushes +=
            wmfRecord(0x0142, {5, 0},
                      fixtures::rle8BitmapClaiming(fixtures::kLimitSide, fixtures::kLimitSide / 2)
                          .substr(14));
    seeds.save(t, "objects-pattern-brushes-of-huge-bitmaps.wmf",
               metafileOf(brushes + wmfRectangle(), 3));
    seeds.save(t, "objects-region-filled-with-a-pen.wmf",
               metafileOf(wmfRegion() + wmfPen(0, 0) + wmfRecord(0x0228, {0, 1}), 2));
    // libwmf looks for an empty slot from the first at every creation.
    std::string fill;
    for (int i = 0; i < 6000; ++i)
        fill += wmfPen(0, 0);
    seeds.save(t, "objects-thousands-of-slots.wmf", metafileOf(fill, 6000));
}

// The embedded bitmaps of every depth, stretched.
std::string bitmapsOfEveryDepth() {
    std::string r;
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        std::vector<QRgb> colours;
        if (bits <= 8) colours = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
        const std::size_t stride = std::size_t((4 * bits + 31) / 32 * 4);
        r += stretchedDib(fixtures::dibInfo(4, 4, bits, 0, colours) +
                          std::string(4 * stride, '\x5A'));
    }
    return r;
}

} // namespace

void enhancedMetafileSeeds(const Seeds& seeds) {
    publishedEmfFaultSeeds(seeds);
    const std::string t = "fuzz_picture_emf";
    seeds.save(t, "every-drawing-record.emf", emfOf(everyDrawingRecord()));
    seeds.save(t, "paths-and-clipping.emf", emfOf(pathsAndClipping()));
    // libemf2svg leaves an aborted path's SVG open.
    seeds.save(t, "path-aborted.emf",
               emfOf(emfRecord(59, {}) + emfRecord(27, {2, 2}) + emfRecord(54, {30, 30}) +
                     emfRecord(68, {}) + emfRecord(43, {4, 4, 20, 20})));
    seeds.save(t, "every-bitmap-record.emf", emfOf(everyBitmapRecord()));
    hostileBitmapSeeds(seeds, t);
    // Objects deleted while selected, their handles created again as another kind.
    seeds.save(t, "objects-deleted-while-selected.emf",
               emfOf(emfRecord(39, {1, 0, kRed, 0}) + emfRecord(37, {1}) + emfRecord(40, {1}) +
                     emfRecord(38, {1, 0, 1, 0, kBlue}) + emfRecord(43, {4, 4, 20, 20}) +
                     emfRecord(37, {1}) + emfRecord(37, {9}) + emfRecord(40, {9}) +
                     emfRecord(43, {8, 8, 24, 24})));
    seeds.save(t, "claims-the-limit.emf", fixtures::emfClaiming(fixtures::kLimitSide));
}

void windowsMetafileSeeds(const Seeds& seeds) {
    publishedWmfFaultSeeds(seeds);
    const std::string t = "fuzz_picture_wmf";
    seeds.save(t, "every-record.wmf", metafileOf(everyWmfRecord(), 8));
    seeds.save(t, "bitmaps-every-depth.wmf", metafileOf(bitmapsOfEveryDepth()));
    objectTableSeeds(seeds, t);
    seeds.save(t, "claims-the-limit.wmf", fixtures::wmfClaiming(fixtures::kLimitSide));
}
