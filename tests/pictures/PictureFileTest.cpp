// Loading the user's picture files: each kind decodes to its picture, every damaged or
// refused file gives its exact text, and loaded pictures follow the drawing conventions.
#include "ErrorText.h"
#include "WholePicture.h"
#include "PictureFixtures.h"
#include "TempFolder.h"

#include "kvo/Errors.h"
#include "kvo/PictureFile.h"
#include "kvo/TilePicture.h"

#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <sys/stat.h>

#include <array>
#include <cstdio> // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using namespace fixtures;

constexpr QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// Quarters of four colours: red top-left, green top-right, blue bottom-left, white bottom-right.
QImage quarters(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           y < height / 2 ? (x < width / 2 ? kRed : kGreen)
                                          : (x < width / 2 ? kBlue : kWhite));
    return image;
}

// `bytes` with the little-endian field of `width` bytes at `at` set to `value`.
std::string withSize(std::string bytes, std::size_t at, std::uint32_t value, std::size_t width) {
    if (at + width > bytes.size()) throw std::out_of_range("field beyond the fixture");
    for (std::size_t i = 0; i < width; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xFF);
    return bytes;
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && qAlpha(a) == qAlpha(b);
}

struct GoodFile {
    std::string name;
    std::string fileName;
    std::function<std::string()> bytes;
    QSize size;
    std::vector<std::pair<QPoint, QRgb>> probes; // qRgba(0,0,0,0) for a transparent pixel
    int tolerance = 0;
};

void PrintTo(const GoodFile& good, std::ostream* out) { *out << good.fileName; }

class LoadsGoodFile : public testing::TestWithParam<GoodFile> {};

TEST_P(LoadsGoodFile, ToItsPicture) {
    const GoodFile& good = GetParam();
    TempFolder folder;
    const QImage picture = wholePicture(folder.write(good.fileName, good.bytes()));
    ASSERT_EQ(picture.size(), good.size);
    for (const auto& [point, colour] : good.probes) {
        const QRgb got = picture.pixel(point);
        EXPECT_TRUE(qAlpha(colour) == 0 ? qAlpha(got) == 0 : near(got, colour, good.tolerance))
            << "at " << point.x() << "," << point.y() << ": " << std::hex << got;
    }
}

QImage iconPicture() {
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            icon.setPixel(x, y, kGreen);
    return icon;
}

const std::vector<std::pair<QPoint, QRgb>> kQuarterProbes{
    {{1, 1}, kRed}, {{38, 1}, kGreen}, {{1, 38}, kBlue}, {{38, 38}, kWhite}};
const std::vector<std::pair<QPoint, QRgb>> kMetafileProbes{{{8, 8}, kRed},
                                                           {{28, 18}, kGreen},
                                                           {{5, 21}, kBlue},
                                                           {{0, 31}, qRgba(0, 0, 0, 0)},
                                                           {{31, 0}, qRgba(0, 0, 0, 0)}};

INSTANTIATE_TEST_SUITE_P(
    PictureFile, LoadsGoodFile,
    testing::Values(
        GoodFile{"Bitmap",
                 "quarters.bmp",
                 [] { return encoded(quarters(40, 40), "BMP"); },
                 {40, 40},
                 kQuarterProbes},
        GoodFile{"UpperCaseExtension",
                 "QUARTERS.BMP",
                 [] { return encoded(quarters(40, 40), "BMP"); },
                 {40, 40},
                 kQuarterProbes},
        GoodFile{"Jpeg",
                 "quarters.jpg",
                 [] { return encoded(quarters(40, 40), "JPG", 100); },
                 {40, 40},
                 kQuarterProbes,
                 8},
        GoodFile{"JpegLongExtension",
                 "quarters.Jpeg",
                 [] { return encoded(quarters(40, 40), "JPG", 100); },
                 {40, 40},
                 kQuarterProbes,
                 8},
        GoodFile{"Icon",
                 "square.ico",
                 [] { return encoded(iconPicture(), "ICO"); },
                 {16, 16},
                 {{{8, 8}, kGreen}, {{1, 1}, qRgba(0, 0, 0, 0)}, {{0, 15}, qRgba(0, 0, 0, 0)}}},
        GoodFile{"Png",
                 "square.png",
                 [] { return encoded(iconPicture(), "PNG"); },
                 {16, 16},
                 {{{8, 8}, kGreen}, {{1, 1}, qRgba(0, 0, 0, 0)}, {{0, 15}, qRgba(0, 0, 0, 0)}}},
        GoodFile{"OpaquePng",
                 "quarters.PNG",
                 [] { return encoded(quarters(40, 40), "PNG"); },
                 {40, 40},
                 kQuarterProbes},
        GoodFile{"WindowsMetafile",
                 "shapes.wmf",
                 [] { return windowsMetafile(); },
                 {32, 32},
                 kMetafileProbes},
        // Text needs an application object, which this test program has not: it is left out.
        GoodFile{"WindowsMetafileWithText",
                 "text.wmf",
                 [] { return windowsMetafileWithText(); },
                 {100, 40},
                 {}},
        GoodFile{"EnhancedMetafileWithText",
                 "text.emf",
                 [] { return enhancedMetafileWithText(); },
                 {32, 32},
                 {}},
        GoodFile{"EnhancedMetafile",
                 "square.emf",
                 [] { return enhancedMetafile(); },
                 {32, 32},
                 {{{12, 12}, kRed}, {{1, 1}, qRgba(0, 0, 0, 0)}, {{0, 31}, qRgba(0, 0, 0, 0)}}}),
    [](const testing::TestParamInfo<GoodFile>& info) { return info.param.name; });

struct RefusedFile {
    std::string name;
    std::string fileName;
    std::function<std::string()> bytes;
    std::string message;
};

void PrintTo(const RefusedFile& refused, std::ostream* out) { *out << refused.fileName; }

class RefusesFile : public testing::TestWithParam<RefusedFile> {};

TEST_P(RefusesFile, WithItsText) {
    const RefusedFile& refused = GetParam();
    TempFolder folder;
    const std::string path = folder.write(refused.fileName, refused.bytes());
    EXPECT_EQ(errorText<kvo::PictureError>([&] { wholePicture(path); }), refused.message);
}

std::string bitmap() { return encoded(quarters(40, 40), "BMP"); }
std::string jpeg() { return encoded(quarters(40, 40), "JPG", 90); }
std::string cut(const std::string& bytes, std::size_t keep) { return bytes.substr(0, keep); }

// A 24-bit bitmap header claiming 100000 x 100000 pixels, followed by one row.
std::string hugeBitmapHeader() {
    Bytes b;
    b.raw("BM").u32(0).u32(0).u32(54).u32(40).u32(100000).u32(100000).u16(1).u16(24).u32(0).u32(0);
    b.u32(0).u32(0).u32(0).u32(0);
    return b.raw(std::string(300000, '\x7F')).str();
}

// A progressive JPEG whose first scan comes again `copies` times: libjpeg only warns about
// the repeated scans, and each of them walks the whole picture again.
std::string jpegWithRepeatedFirstScan(int copies) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setProgressiveScanWrite(true);
    writer.write(quarters(64, 64));
    const std::string jpeg = bytes.toStdString();
    const std::size_t scan = jpeg.find("\xFF\xDA");
    std::size_t end = scan + 2;
    while (!(std::uint8_t(jpeg[end]) == 0xFF && jpeg[end + 1] != 0 &&
             (std::uint8_t(jpeg[end + 1]) & 0xF8) != 0xD0))
        ++end; // the next marker after the scan's entropy-coded data
    std::string repeated;
    for (int i = 0; i < copies; ++i)
        repeated += jpeg.substr(scan, end - scan);
    return jpeg.substr(0, end) + repeated + jpeg.substr(end);
}

// An icon of one entry whose bitmap header claims 100000 x 100000 pixels.
std::string hugeIcon() {
    Bytes bitmap;
    bitmap.u32(40).u32(100000).u32(200000).u16(1).u16(32).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    bitmap.raw(std::string(4096, '\0'));
    Bytes icon;
    icon.u16(0).u16(1).u16(1).u32(0).u16(1).u16(32).u32(std::uint32_t(bitmap.size())).u32(22);
    return icon.raw(bitmap.str()).str();
}

const char kSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' "
                    "height='8'/></svg>";
const char kXbm[] =
    "#define a_width 8\n#define a_height 8\nstatic char a_bits[] = {0,0,0,0,0,0,0,0};\n";

INSTANTIATE_TEST_SUITE_P(
    PictureFile, RefusesFile,
    testing::Values(
        RefusedFile{"Tiff", "picture.tif", [] { return encoded(quarters(8, 8), "TIFF"); },
                    "Unknown picture file extension (.tif)"},
        RefusedFile{"ExtensionAsWritten", "picture.Gif", [] { return std::string("GIF89a"); },
                    "Unknown picture file extension (.Gif)"},
        RefusedFile{"NoExtension", "picture", [] { return bitmap(); },
                    "Unknown picture file extension (.)"},
        RefusedFile{"DamagedBitmap", "damaged.bmp", [] { return "BM" + std::string(60, 'x'); },
                    "Bitmap image is not valid"},
        RefusedFile{"BitmapCutShort", "cut.bmp",
                    [] { return cut(bitmap(), bitmap().size() - 100); },
                    "Bitmap image is not valid"},
        RefusedFile{"EmptyBitmap", "empty.bmp", [] { return std::string(); },
                    "Bitmap image is not valid"},
        // Beyond the limit of 2^26 pixels: the format's text says why.
        RefusedFile{"HugeBitmap", "huge.bmp", [] { return hugeBitmapHeader(); },
                    "Bitmap image is not valid: the picture is too large (100000 x 100000 pixels)"},
        RefusedFile{"SvgNamedBitmap", "drawing.bmp", [] { return std::string(kSvg); },
                    "Bitmap image is not valid"},
        RefusedFile{"XbmNamedBitmap", "drawing.bmp", [] { return std::string(kXbm); },
                    "Bitmap image is not valid"},
        RefusedFile{"NotAJpeg", "damaged.jpg", [] { return std::string("not a JPEG at all"); },
                    "JPEG error #53"},
        RefusedFile{"EmptyJpeg", "empty.jpeg", [] { return std::string(); }, "JPEG error #42"},
        RefusedFile{"HugeJpeg", "huge.jpg", [] { return jpegClaiming(65000); },
                    "JPEG error #41: the picture is too large (65000 x 65000 pixels)"},
        RefusedFile{"JpegBeyondLibjpegsLargest", "huge.jpg", [] { return jpegClaiming(65535); },
                    "JPEG error #41: the picture is too large (65535 x 65535 pixels)"},
        RefusedFile{"JpegWithEndlessScans", "scans.jpg",
                    [] { return jpegWithRepeatedFirstScan(300); }, "JPEG error #41"},
        RefusedFile{"HugeIcon", "huge.ico", [] { return hugeIcon(); },
                    "Icon image is not valid: the picture is too large (100000 x 100000 pixels)"},
        RefusedFile{"DamagedIcon", "damaged.ico",
                    [] { return std::string("\0\0\1\0\1\0garbage", 13); },
                    "Icon image is not valid"},
        RefusedFile{"SvgNamedIcon", "drawing.ico", [] { return std::string(kSvg); },
                    "Icon image is not valid"},
        RefusedFile{"DamagedPng", "damaged.png",
                    [] { return std::string("\x89PNG\r\n\x1a\n", 8) + std::string(60, 'x'); },
                    "PNG image is not valid"},
        RefusedFile{"PngCutShort", "cut.png",
                    [] { return cut(encoded(quarters(40, 40), "PNG"), 60); },
                    "PNG image is not valid"},
        RefusedFile{"EmptyPng", "empty.png", [] { return std::string(); },
                    "PNG image is not valid"},
        RefusedFile{"HugePng", "huge.png",
                    [] { return pngSized(encoded(quarters(8, 8), "PNG"), 100000, 100000); },
                    "PNG image is not valid: the picture is too large (100000 x 100000 pixels)"},
        RefusedFile{"SvgNamedPng", "drawing.png", [] { return std::string(kSvg); },
                    "PNG image is not valid"},
        RefusedFile{"WmfWithoutPlaceableHeader", "plain.wmf",
                    [] { return windowsMetafile().substr(22); }, "Metafile is not valid"},
        RefusedFile{"WmfWithWrongChecksum", "checksum.wmf",
                    [] { return withSize(windowsMetafile(), 20, 0x1234, 2); },
                    "Metafile is not valid"},
        RefusedFile{"WmfCutShort", "cut.wmf",
                    [] { return cut(windowsMetafile(), windowsMetafile().size() - 40); },
                    "Metafile is not valid"},
        RefusedFile{"HugeWmf", "huge.wmf", [] { return windowsMetafile(30000, 30000, 1); },
                    "Metafile is not valid: the picture is too large (2880000 x 2880000 pixels)"},
        RefusedFile{"WmfDrawingTooMuch", "slow.wmf",
                    [] { return windowsMetafileFilling(8000, 100000); }, "Metafile is not valid"},
        RefusedFile{"EmfDrawingTooMuch", "slow.emf", [] { return enhancedMetafileFilling(50000); },
                    "Metafile is not valid"},
        RefusedFile{"EmfWithoutSignature", "unsigned.emf",
                    [] { return withSize(enhancedMetafile(), 40, 0, 4); }, "Metafile is not valid"},
        RefusedFile{
            "EmfDescriptionOutsideItsHeader", "description.emf",
            [] { return withSize(withSize(enhancedMetafileWithText(), 60, 50, 4), 64, 100, 4); },
            "Metafile is not valid"},
        RefusedFile{"EmfRecordBeyondTheEnd", "record.emf",
                    [] { return withSize(enhancedMetafile(), 112, 4000, 4); },
                    "Metafile is not valid"},
        RefusedFile{"EmfCutShort", "cut.emf", [] { return cut(enhancedMetafile(), 60); },
                    "Metafile is not valid"},
        RefusedFile{
            "HugeEmf", "huge.emf", [] { return enhancedMetafile(2000000000, 2000000000); },
            "Metafile is not valid: the picture is too large (75590551 x 75590551 pixels)"}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return info.param.name; });

// The open-picture dialog lists the families of the table in their designed texts and order.
TEST(PictureFile, TheDialogListsTheFamiliesAsDesigned) {
    EXPECT_EQ(kvo::pictureFileFilter(),
              "Imagens Bitmaps (*.bmp)|*.bmp|Imagens JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
              "Imagens PNG (*.png)|*.png|\xC3\x8D" "cones (*.ico)|*.ico|"
              "Metarquivos avan\xC3\xA7" "ados (*.emf)|*.emf|Metarquivos (*.wmf)|*.wmf");
}

TEST(PictureFile, AFileThatCannotBeOpenedIsNamed) {
    TempFolder folder;
    const std::string missing = folder.file("missing.bmp");
    EXPECT_EQ(errorText<kvo::PictureError>([&] { wholePicture(missing); }),
              "Cannot open file " + missing);
    std::filesystem::create_directory(folder.file("folder.jpg"));
    EXPECT_EQ(errorText<kvo::PictureError>([&] { wholePicture(folder.file("folder.jpg")); }),
              "Cannot open file " + folder.file("folder.jpg"));
    // A pipe with no writer would block a plain open for ever.
    ASSERT_EQ(mkfifo(folder.file("pipe.wmf").c_str(), 0600), 0);
    EXPECT_EQ(errorText<kvo::PictureError>([&] { wholePicture(folder.file("pipe.wmf")); }),
              "Cannot open file " + folder.file("pipe.wmf"));
}

// An 8 x 8 CMYK JPEG by libjpeg's own compressor, which marks it as Adobe's (inks stored
// inverted): every pixel stores `inks`.
std::string cmykJpeg(std::array<unsigned char, 4> inks) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &out, &length);
    info.image_width = info.image_height = 8;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::array<unsigned char, 32> row{};
    for (std::size_t x = 0; x < row.size(); ++x)
        row[x] = inks[x % 4];
    for (int y = 0; y < 8; ++y) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), length);
    std::free(out);
    return bytes;
}

TEST(PictureFile, ACmykJpegBecomesRgb) {
    TempFolder folder;
    // Stored inverted: no cyan, full magenta and yellow, no black is red; half black alone is grey.
    const QImage red = wholePicture(folder.write("red.jpg", cmykJpeg({255, 0, 0, 255})));
    EXPECT_TRUE(near(red.pixel(4, 4), kRed, 4)) << std::hex << red.pixel(4, 4);
    const QImage dark = wholePicture(folder.write("dark.jpg", cmykJpeg({255, 255, 255, 128})));
    EXPECT_TRUE(near(dark.pixel(4, 4), qRgb(128, 128, 128), 4)) << std::hex << dark.pixel(4, 4);
}

TEST(PictureFile, AJpegCutShortIsStillLoaded) {
    TempFolder folder;
    const std::string whole = jpeg();
    const QImage picture = wholePicture(folder.write("cut.jpg", cut(whole, whole.size() * 2 / 3)));
    EXPECT_EQ(picture.size(), QSize(40, 40));
    EXPECT_TRUE(near(picture.pixel(1, 1), kRed, 8));
}

QImage drawnInACell(const QImage& picture) {
    QImage cell(40, 40, QImage::Format_RGB32);
    cell.fill(Qt::black);
    QPainter painter(&cell);
    kvo::drawCellPicture(painter, QPoint(0, 0), kvo::TilePicture(picture));
    return cell;
}

TEST(PictureFile, ABitmapWithAWhiteBottomLeftDrawsItsWhiteTransparent) {
    TempFolder folder;
    QImage source = quarters(8, 8);
    source.setPixel(0, 7, kWhite);
    const QImage cell =
        drawnInACell(wholePicture(folder.write("white.bmp", encoded(source, "BMP"))));
    EXPECT_EQ(cell.pixel(0, 7), qRgb(0, 0, 0));
    EXPECT_EQ(cell.pixel(7, 7), qRgb(0, 0, 0));
    EXPECT_EQ(cell.pixel(1, 7), kBlue);
    EXPECT_EQ(cell.pixel(1, 1), kRed);
}

TEST(PictureFile, PicturesWithTheirOwnTransparencyAreNotKeyed) {
    TempFolder folder;
    // The metafile's bottom-left is transparent, its red is not the key colour of anything.
    const QImage metafile =
        drawnInACell(wholePicture(folder.write("shapes.wmf", windowsMetafile())));
    EXPECT_EQ(metafile.pixel(8, 8), kRed);
    EXPECT_EQ(metafile.pixel(0, 31), qRgb(0, 0, 0));
    QImage icon = iconPicture();
    icon.setPixel(0, 15, kGreen); // an opaque bottom-left pixel keys nothing in an icon
    const QImage cell = drawnInACell(wholePicture(folder.write("icon.ico", encoded(icon, "ICO"))));
    EXPECT_EQ(cell.pixel(0, 15), kGreen);
    EXPECT_EQ(cell.pixel(8, 8), kGreen);
    EXPECT_EQ(cell.pixel(1, 1), qRgb(0, 0, 0));
}

TEST(PictureFile, APictureLargerThanACellShowsItsTopLeftOnly) {
    TempFolder folder;
    const QImage cell =
        drawnInACell(wholePicture(folder.write("big.bmp", encoded(quarters(64, 64), "BMP"))));
    EXPECT_EQ(cell.pixel(31, 31), kRed);
    EXPECT_EQ(cell.pixel(32, 0), qRgb(0, 0, 0));
    EXPECT_EQ(cell.pixel(0, 32), qRgb(0, 0, 0));
}

} // namespace

// 24-bit bitmaps are read without Qt's reader; they must come out as Qt reads them, in both row
// orders and with rows padded to four bytes.
TEST(PictureFile, A24BitBitmapReadsAsQtReadsItInBothRowOrders) {
    QImage source(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(50 * x, 80 * y, 7 * x + y));
    const std::string bottomUp = encoded(source, "BMP");
    ASSERT_EQ(static_cast<unsigned char>(bottomUp[28]), 24);
    // The same rows stored top-down: a negative height and the rows in the other order.
    std::string topDown = bottomUp;
    const std::size_t offset = static_cast<unsigned char>(bottomUp[10]), stride = 16;
    for (int y = 0; y < 3; ++y)
        topDown.replace(offset + stride * y, stride, bottomUp, offset + stride * (2 - y), stride);
    topDown = withSize(topDown, 22, std::uint32_t(-3), 4);
    TempFolder folder;
    EXPECT_EQ(wholePicture(folder.write("up.bmp", bottomUp)), source);
    EXPECT_EQ(wholePicture(folder.write("down.bmp", topDown)), source);
    const QByteArray qtBytes(topDown.data(), qsizetype(topDown.size()));
    EXPECT_EQ(QImage::fromData(qtBytes, "BMP").convertToFormat(QImage::Format_RGB32), source);
}
