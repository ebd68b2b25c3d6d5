// Writes the fuzz targets' seed inputs into the folder given (fuzz/seeds/): small valid files
// of every kind, and files in the shapes of the faults published against the decoders behind
// them, made here from the faults' descriptions.
//   kvo-fuzz-seeds fuzz/seeds

#include "PictureFixtures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using fixtures::Bytes;
namespace fs = std::filesystem;

// The seeds folder: one folder in it for each target.
struct Seeds {
    fs::path root;
    void save(const std::string& target, const std::string& name, const std::string& bytes) const {
        fs::create_directories(root / target);
        std::ofstream(root / target / name, std::ios::binary) << bytes;
    }
};

QImage sample(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 16, y * 16, (x ^ y) * 8));
    return image;
}

// ---- bitmaps and icons

// A file header and a BITMAPINFOHEADER with the given fields, then `rest` (masks, palette, pixels).
std::string bitmapFile(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression,
                       const std::string& rest, std::uint32_t pixelOffset = 54) {
    Bytes b;
    b.raw("BM").u32(std::uint32_t(54 + rest.size())).u32(0).u32(pixelOffset);
    b.u32(40)
        .u32(std::uint32_t(width))
        .u32(std::uint32_t(height))
        .u16(1)
        .u16(std::uint32_t(bits))
        .u32(compression);
    b.u32(0).u32(0).u32(0).u32(0).u32(0);
    return b.raw(rest).str();
}

std::string masks(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return Bytes().u32(red).u32(green).u32(blue).str();
}

void bitmapSeeds(const Seeds& seeds) {
    const std::string t = "fuzz_picture_bmp";
    seeds.save(t, "rgb.bmp", fixtures::encoded(sample(5, 3), "bmp"));
    seeds.save(t, "indexed.bmp",
               fixtures::encoded(sample(4, 4).convertToFormat(QImage::Format_Indexed8), "bmp"));
    // A header claiming 100000 x 100000 pixels.
    seeds.save(t, "claims-100000-square.bmp",
               bitmapFile(100000, 100000, 24, 0, std::string(64, '\0')));
    // CVE-2015-0295 (a division by zero in Qt's reader): bit fields whose masks are all zero.
    seeds.save(t, "cve-2015-0295-zero-masks.bmp",
               bitmapFile(2, 2, 16, 3, masks(0, 0, 0) + std::string(8, '\x55'), 66));
    // CVE-2018-19873 (a crash on malformed bit fields): masks of all 32 bits, and masks
    // wider than the pixel.
    seeds.save(t, "cve-2018-19873-full-masks.bmp",
               bitmapFile(2, 2, 32, 3,
                          masks(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF) + std::string(16, '\x7F'), 66));
    seeds.save(t, "cve-2018-19873-wide-masks.bmp",
               bitmapFile(2, 2, 16, 3,
                          masks(0xFFFF0000, 0x0000FFFF, 0xFFFFFFFF) + std::string(8, '\x7F'), 66));
    // CVE-2015-1858 (reads out of bounds on crafted bitmaps): run-length data whose runs and
    // moves go past the picture, and a palette index beyond the palette.
    const std::string palette = Bytes().u32(0x00FF0000).u32(0x0000FF00).str();
    seeds.save(t, "cve-2015-1858-rle8-overrun.bmp",
               bitmapFile(4, 4, 8, 1,
                          palette + std::string("\xFF\x01\x00\x02\x7F\x7F\xFF\x05\x00\x01", 10),
                          62));
    seeds.save(
        t, "cve-2015-1858-rle4-absolute.bmp",
        bitmapFile(4, 4, 4, 2, palette + std::string("\x00\xFF\x12\x34\x00\x00\x00\x01", 8), 62));
    seeds.save(t, "cve-2015-1858-pixel-offset-outside.bmp",
               bitmapFile(2, 2, 24, 0, std::string(16, '\0'), 0x7FFFFFF0));
    seeds.save(t, "negative-height-min.bmp",
               bitmapFile(2, INT32_MIN, 24, 0, std::string(16, '\0')));
}

// An icon file around one image: its directory entry and the image's bytes.
std::string iconFile(int width, int height, int bits, const std::string& image,
                     std::uint32_t offset = 22) {
    Bytes b;
    b.u16(0).u16(1).u16(1);
    b.raw(std::string{char(width & 0xFF), char(height & 0xFF), 0, 0})
        .u16(1)
        .u16(std::uint32_t(bits));
    b.u32(std::uint32_t(image.size())).u32(offset);
    return b.raw(image).str();
}

void iconSeeds(const Seeds& seeds) {
    const std::string t = "fuzz_picture_ico";
    QImage icon = sample(16, 16).convertToFormat(QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
    seeds.save(t, "argb.ico", fixtures::encoded(icon, "ico"));
    // CVE-2015-1858 (Qt's icon reader trusting its directory): an image offset outside the
    // file, an image whose own header claims 100000 x 100000 pixels, a directory of 65535
    // entries in a short file, and an image of zero bits a pixel.
    seeds.save(t, "cve-2015-1858-offset-outside.ico",
               iconFile(16, 16, 32, fixtures::dib(16, 16, qRgb(1, 2, 3)), 0x7FFFFFF0));
    Bytes huge;
    huge.u32(40).u32(100000).u32(200000).u16(1).u16(32).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    seeds.save(t, "cve-2015-1858-claims-100000-square.ico",
               iconFile(0, 0, 32, huge.raw(std::string(64, '\0')).str()));
    seeds.save(t, "cve-2015-1858-many-entries.ico",
               Bytes().u16(0).u16(1).u16(0xFFFF).raw(std::string(16, '\x10')).str());
    Bytes zeroBits;
    zeroBits.u32(40).u32(4).u32(8).u16(1).u16(0).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    seeds.save(t, "cve-2015-1858-zero-bits.ico",
               iconFile(4, 4, 0, zeroBits.raw(std::string(32, '\x01')).str()));
}

// ---- JPEG

// A JPEG cut into its segments; a scan keeps its entropy-coded data with it.
struct Segment {
    unsigned char marker;
    std::string bytes; // from the FF on
};

std::vector<Segment> segmentsOf(const std::string& jpeg) {
    std::vector<Segment> segments{{0xD8, jpeg.substr(0, 2)}};
    std::size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        if (marker == 0xD9) {
            segments.push_back({marker, jpeg.substr(at, 2)});
            break;
        }
        std::size_t end = at + 2 + (std::uint8_t(jpeg[at + 2]) << 8 | std::uint8_t(jpeg[at + 3]));
        if (marker ==
            0xDA) // the data runs to the next marker other than a stuffed byte or a restart
            while (end + 1 < jpeg.size() && !(jpeg[end] == '\xFF' && jpeg[end + 1] != '\0' &&
                                              (std::uint8_t(jpeg[end + 1]) & 0xF8) != 0xD0))
                ++end;
        segments.push_back({marker, jpeg.substr(at, end - at)});
        at = end;
    }
    return segments;
}

std::string joined(const std::vector<Segment>& segments) {
    std::string jpeg;
    for (const Segment& s : segments)
        jpeg += s.bytes;
    return jpeg;
}

std::string jpegOf(const QImage& image, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes.toStdString();
}

void jpegSeeds(const Seeds& seeds) {
    const std::string t = "fuzz_picture_jpg";
    const std::string baseline = jpegOf(sample(16, 16), false),
                      progressive = jpegOf(sample(16, 16), true);
    seeds.save(t, "baseline.jpg", baseline);
    seeds.save(t, "progressive.jpg", progressive);
    seeds.save(t, "grey.jpg",
               jpegOf(sample(8, 8).convertToFormat(QImage::Format_Grayscale8), false));
    seeds.save(t, "cut-short.jpg", baseline.substr(0, baseline.size() * 2 / 3));

    // A frame header claiming 100000 x 100000 pixels.
    std::vector<Segment> segments = segmentsOf(baseline);
    for (Segment& s : segments)
        if (s.marker == 0xC0) s.bytes.replace(5, 4, std::string("\x86\xA0\x86\xA0", 4));
    seeds.save(t, "claims-100000-square.jpg", joined(segments));

    // CVE-2013-6629 (libjpeg took a component named twice in one scan): the scan's second
    // component names the first again.
    segments = segmentsOf(baseline);
    for (Segment& s : segments)
        if (s.marker == 0xDA && std::uint8_t(s.bytes[4]) == 3) s.bytes[7] = s.bytes[5];
    seeds.save(t, "cve-2013-6629-component-twice.jpg", joined(segments));

    // CVE-2013-6630 (libjpeg left Huffman values unset): every table defines a single code,
    // so the scan's data meets codes no table holds.
    segments = segmentsOf(baseline);
    for (Segment& s : segments)
        if (s.marker == 0xC4) {
            std::string table = std::string("\xFF\xC4\x00\x14", 4) + s.bytes[4] + '\x01' +
                                std::string(15, '\0') + '\x00';
            s.bytes = table;
        }
    seeds.save(t, "cve-2013-6630-short-huffman-tables.jpg", joined(segments));

    // CVE-2020-35538 (libjpeg-turbo dereferenced missing coefficients of a progressive
    // picture): refinement scans come before the first scan of the DC values.
    segments = segmentsOf(progressive);
    std::vector<Segment> scans, rest;
    for (const Segment& s : segments)
        (s.marker == 0xDA ? scans : rest).push_back(s);
    std::vector<Segment> reordered(rest.begin(), rest.end() - 1);
    reordered.insert(reordered.end(), scans.rbegin(), scans.rend());
    reordered.push_back(rest.back());
    seeds.save(t, "cve-2020-35538-refinement-first.jpg", joined(reordered));
    // The DC scan alone with no AC scans at all, and the last scan missing its data.
    std::vector<Segment> dcOnly(rest.begin(), rest.end() - 1);
    dcOnly.push_back(scans.front());
    dcOnly.push_back(rest.back());
    seeds.save(t, "cve-2020-35538-dc-only.jpg", joined(dcOnly));

    // Thousands of progressive scans, each walking the whole picture again.
    std::vector<Segment> many(rest.begin(), rest.end() - 1);
    many.insert(many.end(), scans.begin(), scans.end());
    for (int i = 0; i < 3000; ++i)
        many.push_back(scans.back());
    many.push_back(rest.back());
    seeds.save(t, "thousands-of-scans.jpg", joined(many));
}

// ---- metafiles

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

void enhancedMetafileSeeds(const Seeds& seeds) {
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
    return fixtures::wmfRecord(0x0B41, {0x0020, 0x00CC, 4, 4, 0, 0, 8, 8, 2, 2}, dib);
}

std::string metafileOf(const std::string& records) {
    return fixtures::placeableMetafile(records + fixtures::wmfRecord(0x0000, {}), 32, 32);
}

void windowsMetafileSeeds(const Seeds& seeds) {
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
               metafileOf(fixtures::wmfRecord(0x0538, {1, 30000, 0, 0, 10, 10})));
    // CVE-2015-4696 (an object used after it was deleted): a brush deleted, then selected, and
    // an object index beyond the table.
    seeds.save(t, "cve-2015-4696-select-deleted.wmf",
               metafileOf(fixtures::wmfSolidBrush(qRgb(1, 2, 3)) +
                          fixtures::wmfRecord(0x01F0, {0}) + fixtures::wmfRecord(0x012D, {0}) +
                          fixtures::wmfRecord(0x012D, {200}) +
                          fixtures::wmfRecord(0x041B, {14, 14, 2, 2})));
    // CVE-2016-9011 (an allocation of the size a record claims): a record of 2^31 words.
    seeds.save(t, "cve-2016-9011-huge-record.wmf",
               metafileOf(Bytes().u32(0x7FFFFFFF).u16(0x041B).u16(1).u16(1).u16(0).u16(0).str()));
}

// ---- the map join and the settings file

void joinSeeds(const Seeds& seeds) {
    std::string map;
    for (int r = 0; r < 10; ++r)
        map += std::string(50, char('0' + r)) + "*";
    const std::string separator("\xFF\x00", 2);
    seeds.save("fuzz_mapjoin", "two-maps.bin",
               std::string("\x00\x05\x00\x00\x00", 5) + map + separator + map);
    seeds.save("fuzz_mapjoin", "line-breaks-and-missing.bin",
               std::string("\x01\xFF\x03\x0A\x00", 5) + map + separator + "12*\r\n34\x1A*" +
                   separator);
}

void settingsSeeds(const Seeds& seeds) {
    const std::string t = "fuzz_settings";
    seeds.save(t, "sections.ini",
               std::string("\x00\x04", 2) +
                   "[a]\r\nb=1\r\na=x\r\n\r\n[Pictures]\r\na=/p/a.bmp\r\n");
    seeds.save(t, "no-line-end.ini", std::string("\x11\x11", 2) + "[A]\na = value \n[b]\n1=");
    seeds.save(t, "key-first.ini",
               std::string("\x02\x22", 2) + "a=outside\r\n[ a ]\r\n a =\r\n[a]\r\na=second");
}

// Clipboard texts a paste meets: a block copied here, one from a text editor on another system,
// a map file's own row marks, and texts larger than the map.
void tileBlockSeeds(const Seeds& seeds) {
    const std::string t = "fuzz_tileblock";
    seeds.save(t, "copied.txt", "0BG\n003\n");
    seeds.save(t, "windows-line-breaks.txt", "12\r\nAB\r\n\r\nC");
    seeds.save(t, "row-marks.txt", std::string(50, '1') + "*" + std::string(50, '2') + "*");
    seeds.save(t, "lower-case-and-accents.txt", "11\n1a\n\xC3\xA9\n");
    seeds.save(t, "lone-carriage-returns.txt", "12\r34\r");
    seeds.save(t, "controls.txt", std::string("1\0\t\x1b[0m\x1a", 9));
    seeds.save(t, "larger-than-the-map.txt",
               std::string(4096, 'F') + "\n" + std::string(200, '\n') + "E");
    seeds.save(t, "only-line-breaks.txt", "\n\r\n\n");
    // Found by the fuzzer: tiles all below the ten rows that can land on the map.
    seeds.save(t, "tiles-below-the-tenth-row.txt", std::string(10, '\n') + "9");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEEDS_FOLDER\n", argv[0]);
        return 2;
    }
    const Seeds seeds{argv[1]};
    bitmapSeeds(seeds);
    iconSeeds(seeds);
    jpegSeeds(seeds);
    enhancedMetafileSeeds(seeds);
    windowsMetafileSeeds(seeds);
    joinSeeds(seeds);
    settingsSeeds(seeds);
    tileBlockSeeds(seeds);
    return 0;
}
