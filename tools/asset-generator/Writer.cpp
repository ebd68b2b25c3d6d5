#include "Writer.h"
#include "Artwork.h"
#include "JpegWriter.h"

#include <QDir>

namespace kvo::art {

namespace {

constexpr char kTileCharacters[] = "0123456789ABCDEFG";
// Fixed, so a regenerated JPEG is the same file byte for byte; high, so the pixel letters
// keep clean edges.
constexpr int kJpegQuality = 95;

struct Output {
    QString name;
    QImage picture;
};

bool save(const QDir& folder, const Output& output) {
    const QString path = folder.filePath(output.name);
    if (output.name.endsWith(QStringLiteral(".jpg")))
        return writeJpeg(output.picture, path, kJpegQuality);
    // Opaque RGB888 gives 24-bit bitmaps and PNGs without an alpha channel.
    return output.picture.convertToFormat(QImage::Format_RGB888).save(path);
}

std::vector<Output> allPictures() {
    std::vector<Output> outputs;
    for (int i = 0; i < kTileKinds; ++i) {
        const QChar suffix = QChar::fromLatin1(kTileCharacters[i]);
        outputs.push_back({QStringLiteral("pad") + suffix + QStringLiteral(".bmp"),
                           tilePicture(i, TileVariant::Default)});
        outputs.push_back({QStringLiteral("fe") + suffix + QStringLiteral(".bmp"),
                           tilePicture(i, TileVariant::Palette)});
    }
    for (int k = 0; k < 10; ++k)
        outputs.push_back({QStringLiteral("menu%1.bmp").arg(k), menuImage(k)});
    outputs.push_back({QStringLiteral("mais.bmp"), helpHintPicture()});
    outputs.push_back({QStringLiteral("glyph-defaults.bmp"), defaultsGlyph()});
    outputs.push_back({QStringLiteral("glyph-apply.bmp"), applyGlyph()});
    outputs.push_back({QStringLiteral("glyph-join.bmp"), joinGlyph()});
    const std::pair<const char*, EditPicture> editPictures[] = {
        {"edit-new.bmp", EditPicture::NewMap},
        {"tool-pencil.bmp", EditPicture::Pencil},
        {"tool-rectangle.bmp", EditPicture::Rectangle},
        {"tool-fill.bmp", EditPicture::Fill},
        {"tool-select.bmp", EditPicture::Select},
        {"mode-edge-pieces.bmp", EditPicture::EdgePieces}};
    for (const auto& [name, which] : editPictures)
        outputs.push_back({QString::fromLatin1(name), editPicture(which)});
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        outputs.push_back({QStringLiteral("icon-%1.png").arg(size), programIcon(size)});
    outputs.push_back({QStringLiteral("splash.jpg"), splashPicture()});
    outputs.push_back({QStringLiteral("about.jpg"), aboutPicture()});
    return outputs;
}

} // namespace

bool writeAllPictures(const QString& folder, QString& failed) {
    const QDir dir(folder);
    for (const Output& output : allPictures()) {
        if (!save(dir, output)) {
            failed = dir.filePath(output.name);
            return false;
        }
    }
    return true;
}

} // namespace kvo::art
