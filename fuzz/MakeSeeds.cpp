// Writes the fuzz targets' seed inputs into the folder given (fuzz/seeds/): small valid files
// of every kind, and files in the shapes of the faults published against the decoders behind
// them, made here from the faults' descriptions.
//   kvo-fuzz-seeds fuzz/seeds

#include "PictureFixtures.h"
#include "SeedFolder.h"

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
    // 1080 bytes claiming as many pixels as Qt's bitmap reader takes: decoded whole, 128 MB.
    seeds.save(t, "claims-the-limit.bmp",
               fixtures::rle8BitmapClaiming(fixtures::kLimitSide, fixtures::kLimitSide / 2));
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
    seeds.save(t, "claims-the-limit.ico",
               fixtures::iconWithPng(
                   fixtures::pngClaiming(fixtures::kLimitSide, fixtures::kLimitSide / 2)));
}

// ---- PNG

// A PNG of the header fields given, with `chunks` before its one image data chunk, which holds
// `rows` deflated.
std::string pngFile(std::uint32_t width, std::uint32_t height, int depth, int colourType,
                    const std::string& chunks, const std::string& rows) {
    const QByteArray deflated = qCompress(QByteArray::fromStdString(rows)).mid(4); // zlib stream
    const std::string header = fixtures::big32(width) + fixtures::big32(height) +
                               std::string{char(depth), char(colourType), 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + fixtures::pngChunk("IHDR", header) + chunks +
           fixtures::pngChunk("IDAT", deflated.toStdString()) + fixtures::pngChunk("IEND", "");
}

void pngSeeds(const Seeds& seeds) {
    const std::string t = "fuzz_picture_png";
    QImage rgba = sample(16, 16).convertToFormat(QImage::Format_ARGB32);
    rgba.setPixel(0, 0, qRgba(0, 0, 0, 0));
    rgba.setPixel(1, 0, qRgba(200, 10, 10, 128));
    const std::string rgb = fixtures::encoded(sample(16, 16), "png");
    seeds.save(t, "rgba.png", fixtures::encoded(rgba, "png"));
    seeds.save(t, "rgb.png", rgb);
    seeds.save(t, "palette-with-alpha.png",
               fixtures::encoded(rgba.convertToFormat(QImage::Format_Indexed8), "png"));
    seeds.save(t, "grey-16-bits.png",
               fixtures::encoded(sample(8, 8).convertToFormat(QImage::Format_Grayscale16), "png"));
    seeds.save(t, "one-bit.png", fixtures::pngClaiming(16, 16));
    seeds.save(t, "cut-short.png", rgb.substr(0, rgb.size() * 2 / 3));
    seeds.save(t, "claims-100000-square.png", fixtures::pngSized(rgb, 100000, 100000));
    seeds.save(t, "claims-the-limit.png",
               fixtures::pngClaiming(fixtures::kLimitSide, fixtures::kLimitSide / 2));
    // CVE-2015-8126 (libpng copied a palette longer than the bit depth allows): a one-bit
    // picture with a palette and transparency of 256 entries.
    std::string palette, alpha(256, '\x80');
    for (int i = 0; i < 256; ++i)
        palette += std::string{char(i), char(255 - i), char(i / 2)};
    seeds.save(t, "cve-2015-8126-palette-longer-than-the-depth.png",
               pngFile(8, 8, 1, 3,
                       fixtures::pngChunk("PLTE", palette) + fixtures::pngChunk("tRNS", alpha),
                       std::string(8 * 2, '\x00')));
    // CVE-2011-3026 (an overflow when libpng inflated a text chunk): a compressed text that
    // inflates to 16 MB.
    const QByteArray zeros = qCompress(QByteArray(16 << 20, '\0'), 9).mid(4);
    seeds.save(
        t, "cve-2011-3026-text-inflating-to-megabytes.png",
        pngFile(8, 8, 8, 0,
                fixtures::pngChunk("zTXt", std::string("Comment\0\0", 9) + zeros.toStdString()),
                std::string(8 * 9, '\x00')));
    // CVE-2017-12652 (libpng took chunk lengths beyond 2^31 - 1): a text chunk claiming 2^31.
    seeds.save(t, "cve-2017-12652-chunk-length-beyond-31-bits.png",
               pngFile(8, 8, 8, 0, fixtures::pngChunk("tEXt", "a\0b", 0x80000003),
                       std::string(8 * 9, '\x00')));
    // CVE-2018-13785 (an overflow checking the length of a row): one row of 2^31 - 1 pixels at
    // 64 bits each.
    seeds.save(t, "cve-2018-13785-row-of-2-31-pixels.png",
               pngFile(0x7FFFFFFF, 1, 16, 6, {}, std::string(64, '\x00')));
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
    // A few hundred bytes claiming the most pixels a picture may have.
    seeds.save(t, "claims-the-limit.jpg", fixtures::jpegClaiming(fixtures::kLimitSide));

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

// Levels for the playability check: the five bytes of H, L, P, the start column and how the
// text is read, then the text.
void reachSeeds(const Seeds& seeds) {
    const std::string t = "fuzz_reach";
    std::string flat, gapOverTheSeam;
    for (int r = 0; r < 10; ++r) {
        flat += std::string(50, r == 9 ? '1' : '0') + "*";
        gapOverTheSeam += (r == 9 ? std::string(47, '1') + "00000" + std::string(48, '1')
                                  : std::string(100, '0')) +
                          "\r\n";
    }
    std::string hazards = flat;
    hazards.replace(9 * 51 + 10, 12, "DDDFFFBBBBGG");
    hazards.replace(4 * 51 + 30, 5, "11G11");
    seeds.save(t, "flat.txt", std::string("\x04\x04\x00\x00\x00", 5) + flat);
    seeds.save(t, "gap-over-the-seam.txt",
               std::string("\x04\x04\x00\x00\x00", 5) + gapOverTheSeam);
    seeds.save(t, "largest-numbers.txt", std::string("\x09\x31\x08\xFF\x00", 5) + hazards);
    seeds.save(t, "tall-player-short-file.txt", std::string("\x02\x00\x05\x03\x00", 5) + "1B*G");
    // A level of four rows read byte by byte: a pool under a ledge, lava beside it.
    seeds.save(t, "free-form.bin",
               std::string("\x04\x02\x01\x00\x07", 5) +
                   std::string("\x00\x00\x00\x01\x00\x00\x10\x00"
                               "\x00\x00\x00\x01\x00\x00\x00\x00"
                               "\x01\x0B\x0B\x0B\x0D\x0D\x00\x01"
                               "\x01\x01\x01\x01\x01\x01\x0F\x01",
                               32));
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
    pngSeeds(seeds);
    jpegSeeds(seeds);
    enhancedMetafileSeeds(seeds);
    windowsMetafileSeeds(seeds);
    joinSeeds(seeds);
    settingsSeeds(seeds);
    tileBlockSeeds(seeds);
    reachSeeds(seeds);
    return 0;
}
