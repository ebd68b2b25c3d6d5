#include "kvo/BuiltinPictures.h"

#include "kvo/TileCatalogue.h"
#include "kvo/TilePicture.h"

#include "DecodedPicture.h"
#include "PictureDecoders.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <array>
#include <map>

namespace kvo::pictures {

namespace {

constexpr int kMenuImages = 10;

// A committed picture's bytes, read where the program holds them (the resources are stored
// uncompressed: no copy is made, and no file is opened).
QByteArray assetBytes(const QString& fileName) {
    return QResource(QStringLiteral(":/kvo/assets/") + fileName).uncompressedData();
}

// Every built-in picture read through asset() is a bitmap.
QImage asset(const QString& fileName) { return detail::readBitmap(assetBytes(fileName)); }

// The JPEG pictures go through the project's own libjpeg decoder, as user pictures do.
QImage jpegAsset(const QString& fileName) {
    const QByteArray bytes = assetBytes(fileName);
    return bytes.isEmpty() ? QImage() : detail::decodeJpeg(bytes);
}

// A picture the build decoded (the resource lives as long as the program: no copy is made).
QByteArray decodedAsset(const QString& fileName) {
    return QResource(QStringLiteral(":/kvo/decoded/") + fileName).uncompressedData();
}

// The program icon's shipped sizes, decoded only when a size is asked for: a platform that
// shows no window icons never decodes one. It has one look in every mode and state.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize actual = actualSize(size, QIcon::Normal, QIcon::Off);
        if (actual.isEmpty()) return {};
        const int shipped = shippedSizeFor(std::max(actual.width(), actual.height()));
        QPixmap& decoded = decoded_[shipped];
        if (decoded.isNull())
            decoded = QPixmap(QStringLiteral(":/kvo/assets/icon-%1.png").arg(shipped));
        return decoded.size() == actual
                   ? decoded
                   : decoded.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size.boundedTo(QSize(kShipped.back(), kShipped.back()));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kShipped)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("kvo-program-icon"); }

private:
    static constexpr std::array<int, 7> kShipped{16, 24, 32, 48, 64, 128, 256};
    // The smallest shipped size that covers `side`, else the largest.
    static int shippedSizeFor(int side) {
        for (int shipped : kShipped)
            if (shipped >= side) return shipped;
        return kShipped.back();
    }
    std::map<int, QPixmap> decoded_;
};

QString tileName(const char* prefix, int index) {
    return QString::fromLatin1(prefix) + QChar::fromLatin1(tileCharacter(index));
}

QImage tileAsset(const char* prefix, int index) {
    if (index < 0 || index >= kTileKindCount) return {};
    return asset(tileName(prefix, index) + QStringLiteral(".bmp"));
}

// What a tile keeps of a built-in bitmap, as the build made it: its cell and its stretch.
TilePicture decodedTile(const QString& name) {
    const std::vector<QImage> parts =
        detail::decodedPictures(decodedAsset(name + QStringLiteral(".tile")));
    if (parts.size() != 2) return {};
    return TilePicture(parts[0], parts[1], std::nullopt);
}

TilePicture decodedTile(const char* prefix, int index) {
    if (index < 0 || index >= kTileKindCount) return {};
    return decodedTile(tileName(prefix, index));
}

QIcon keyedIcon(const QImage& picture) {
    return picture.isNull() ? QIcon()
                            : QIcon(QPixmap::fromImage(withBottomLeftTransparent(picture)));
}

} // namespace

QImage defaultTilePicture(int index) { return tileAsset("pad", index); }

QImage paletteTilePicture(int index) { return tileAsset("fe", index); }

QImage helpHintPicture() { return asset(QStringLiteral("mais.bmp")); }

QImage menuImage(int k) {
    if (k < 0 || k >= kMenuImages) return {};
    return asset(QStringLiteral("menu%1.bmp").arg(k));
}

QIcon menuIcon(int k) { return keyedIcon(menuImage(k)); }

QIcon editIcon(EditIcon which) {
    static constexpr const char* kFiles[] = {"edit-new.bmp",       "tool-pencil.bmp",
                                             "tool-rectangle.bmp", "tool-fill.bmp",
                                             "tool-select.bmp",    "tool-edge-brush.bmp"};
    return keyedIcon(asset(QString::fromLatin1(kFiles[static_cast<int>(which)])));
}

QIcon programIcon() { return QIcon(new ProgramIconEngine); }

QSize splashPictureSize() {
    return detail::decodedPictureSize(decodedAsset(QStringLiteral("splash.pixels")));
}

TilePicture defaultTile(int index) { return decodedTile("pad", index); }

TilePicture paletteTile(int index) { return decodedTile("fe", index); }

TilePicture helpHintTile() { return decodedTile(QStringLiteral("mais")); }

QImage glyph(Glyph which) {
    switch (which) {
    case Glyph::Close:
        return menuImage(5); // the same white cross on a green square
    case Glyph::Defaults:
        return asset(QStringLiteral("glyph-defaults.bmp"));
    case Glyph::Apply:
        return asset(QStringLiteral("glyph-apply.bmp"));
    case Glyph::OpenFolder:
        return menuImage(0); // the same open green folder
    case Glyph::Join:
        return asset(QStringLiteral("glyph-join.bmp"));
    }
    return {};
}

QIcon glyphIcon(Glyph which) { return keyedIcon(glyph(which)); }

QImage splashPicture() {
    const std::vector<QImage> decoded =
        detail::decodedPictures(decodedAsset(QStringLiteral("splash.pixels")));
    return decoded.empty() ? QImage() : decoded.front();
}

QImage aboutPicture() { return jpegAsset(QStringLiteral("about.jpg")); }

} // namespace kvo::pictures
