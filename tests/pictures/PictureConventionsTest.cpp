// Every built-in picture file keeps the conventions the views rely on: its size, 24 bits a
// pixel, and magenta as the bottom-left (transparency) colour.
#include "kvo/BuiltinPictures.h"
#include "kvo/PictureFile.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr char kTileCharacters[] = "0123456789ABCDEFG";

struct KeyedPicture {
    QString file;
    QSize size;
};

std::vector<KeyedPicture> keyedPictures() {
    std::vector<KeyedPicture> pictures;
    for (int i = 0; i < 17; ++i) {
        for (const char* prefix : {"pad", "fe"})
            pictures.push_back(
                {QString::fromLatin1(prefix) + QChar::fromLatin1(kTileCharacters[i]) + ".bmp",
                 QSize(32, 33)});
    }
    for (int k = 0; k < 10; ++k)
        pictures.push_back({QStringLiteral("menu%1.bmp").arg(k), QSize(16, 16)});
    for (const char* glyph : {"glyph-defaults.bmp", "glyph-apply.bmp", "glyph-join.bmp"})
        pictures.push_back({QString::fromLatin1(glyph), QSize(16, 16)});
    pictures.push_back({QStringLiteral("mais.bmp"), QSize(32, 32)});
    return pictures;
}

int bitsPerPixel(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray header = file.read(30);
    return header.size() == 30 && header.startsWith("BM") ? static_cast<unsigned char>(header[28])
                                                          : -1;
}

TEST(PictureConventions, BitmapsAre24BitWithAMagentaKey) {
    for (const KeyedPicture& expected : keyedPictures()) {
        SCOPED_TRACE(expected.file.toStdString());
        const QString path = QStringLiteral(KVO_ASSETS_DIR "/") + expected.file;
        EXPECT_EQ(bitsPerPixel(path), 24);
        const QImage picture(path);
        ASSERT_EQ(picture.size(), expected.size);
        EXPECT_EQ(picture.pixel(0, picture.height() - 1), kMagenta);
    }
}

TEST(PictureConventions, TilePicturesHaveAnAllMagentaBottomRow) {
    for (int i = 0; i < 17; ++i) {
        for (const QImage& picture :
             {kvo::pictures::defaultTilePicture(i), kvo::pictures::paletteTilePicture(i)}) {
            ASSERT_EQ(picture.size(), QSize(32, 33)) << "tile " << i;
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(picture.pixel(x, 32), kMagenta) << "tile " << i << ", x " << x;
        }
    }
}

TEST(PictureConventions, EveryApiPictureHasItsSize) {
    using namespace kvo::pictures;
    const std::vector<std::pair<QImage, QSize>> cases{
        {helpHintPicture(), {32, 32}},        {splashPicture(), {339, 189}},
        {aboutPicture(), {176, 180}},         {glyph(Glyph::Close), {16, 16}},
        {glyph(Glyph::Defaults), {16, 16}},   {glyph(Glyph::Apply), {16, 16}},
        {glyph(Glyph::OpenFolder), {16, 16}}, {glyph(Glyph::Join), {16, 16}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first.size(), cases[i].second) << "case " << i;
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(menuImage(k).size(), QSize(16, 16)) << "menu image " << k;
    EXPECT_TRUE(menuImage(10).isNull());
    EXPECT_TRUE(defaultTilePicture(17).isNull());
    EXPECT_TRUE(paletteTilePicture(-1).isNull());
}

QImage iconFile(int size) {
    return QImage(QStringLiteral(KVO_ASSETS_DIR "/icon-%1.png").arg(size))
        .convertToFormat(QImage::Format_RGB32);
}

// The editor reads its bitmaps without Qt's reader: each must come out as Qt reads it.
TEST(PictureConventions, EveryBitmapReadsAsQtReadsIt) {
    const QImage read[] = {kvo::pictures::defaultTilePicture(4),
                           kvo::pictures::paletteTilePicture(16), kvo::pictures::menuImage(3),
                           kvo::pictures::helpHintPicture(),
                           kvo::pictures::glyph(kvo::pictures::Glyph::Apply)};
    const char* files[] = {"pad4.bmp", "feG.bmp", "menu3.bmp", "mais.bmp", "glyph-apply.bmp"};
    for (std::size_t k = 0; k < std::size(files); ++k) {
        SCOPED_TRACE(files[k]);
        const QImage byQt(QStringLiteral(KVO_ASSETS_DIR "/") + QLatin1String(files[k]));
        ASSERT_FALSE(byQt.isNull());
        EXPECT_EQ(read[k], byQt.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(PictureConventions, ProgramIconShipsEverySize) {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(QStringLiteral(KVO_ASSETS_DIR "/icon-%1.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_FALSE(icon.hasAlphaChannel()) << size;
    }
}

TEST(PictureConventions, LargeIconsEnlargeADrawnSizeByWholePixels) {
    // (size, drawn size it enlarges): every pixel of the drawn design becomes a sharp square.
    const std::pair<int, int> cases[] = {{48, 24}, {64, 32}, {128, 32}, {256, 32}};
    for (const auto& [size, drawn] : cases) {
        const QImage big = iconFile(size);
        const QImage small = iconFile(drawn);
        const int factor = size / drawn;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(big.pixel(x, y), small.pixel(x / factor, y / factor))
                    << size << " at " << x << "," << y;
    }
    // The small sizes are drawn for their size, not shrunk from the 32 design.
    for (int size : {16, 24}) {
        for (Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation})
            EXPECT_NE(iconFile(size), iconFile(32).scaled(size, size, Qt::IgnoreAspectRatio, mode))
                << size;
    }
}

// The sampling factors of each colour component in a baseline JPEG's frame header.
std::vector<int> samplingFactors(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = file.readAll();
    const qsizetype frame = data.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0 || frame + 10 > data.size()) return {};
    const int components = static_cast<unsigned char>(data[frame + 9]);
    std::vector<int> factors;
    for (int c = 0; c < components && frame + 11 + 3 * c < data.size(); ++c)
        factors.push_back(static_cast<unsigned char>(data[frame + 11 + 3 * c]));
    return factors;
}

// The build embeds the splash decoded: the pixels the JPEG gives, as a preview with room for
// the whole picture decodes them.
TEST(PictureConventions, SplashPictureIsItsJpegDecoded) {
    const kvo::PicturePreview decoded =
        kvo::loadPicturePreview(KVO_ASSETS_DIR "/splash.jpg", QSize(1000, 1000));
    EXPECT_EQ(kvo::pictures::splashPicture(), decoded.picture);
    EXPECT_EQ(kvo::pictures::splashPictureSize(), decoded.size);
}

// The tiles the build made of the built-in bitmaps are those a tile makes of them at run time.
TEST(PictureConventions, BuiltInTilesAreTheirBitmapsAsATileKeepsThem) {
    using namespace kvo::pictures;
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(defaultTile(i), kvo::TilePicture(defaultTilePicture(i))) << "tile " << i;
        EXPECT_EQ(paletteTile(i), kvo::TilePicture(paletteTilePicture(i))) << "tile " << i;
    }
    EXPECT_EQ(helpHintTile(), kvo::TilePicture(helpHintPicture()));
    EXPECT_TRUE(defaultTile(17).isNull());
    EXPECT_TRUE(paletteTile(-1).isNull());
}

TEST(PictureConventions, TitlePicturesKeepColourAtFullResolution) {
    // 0x11 for all three components: no chroma subsampling, so coloured letter edges stay crisp.
    for (const char* name : {"splash.jpg", "about.jpg"}) {
        EXPECT_EQ(samplingFactors(QStringLiteral(KVO_ASSETS_DIR "/") + QLatin1String(name)),
                  (std::vector<int>{0x11, 0x11, 0x11}))
            << name;
    }
}

} // namespace
