#include "kvo/BuiltinPictures.h"

#include "kvo/TileCatalogue.h"
#include "kvo/TilePicture.h"

#include "PictureDecoders.h"

#include <QFile>
#include <QPixmap>

namespace kvo::pictures {

namespace {

constexpr int kMenuImages = 10;

QImage asset(const QString& fileName) {
    return QImage(QStringLiteral(":/kvo/assets/") + fileName);
}

// The JPEG pictures go through the project's own libjpeg decoder, as user pictures do.
QImage jpegAsset(const QString& fileName) {
    QFile file(QStringLiteral(":/kvo/assets/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return detail::decodeJpeg(file.readAll());
}

QImage tileAsset(const char* prefix, int index) {
    if (index < 0 || index >= kTileKindCount) return {};
    return asset(QString::fromLatin1(prefix) + QChar::fromLatin1(tileCharacter(index)) +
                 QStringLiteral(".bmp"));
}

QIcon keyedIcon(const QImage& picture) {
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(withBottomLeftTransparent(picture)));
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

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/kvo/assets/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

QImage glyph(Glyph which) {
    switch (which) {
    case Glyph::Close: return menuImage(5); // the same white cross on a green square
    case Glyph::Defaults: return asset(QStringLiteral("glyph-defaults.bmp"));
    case Glyph::Apply: return asset(QStringLiteral("glyph-apply.bmp"));
    case Glyph::OpenFolder: return menuImage(0); // the same open green folder
    case Glyph::Join: return asset(QStringLiteral("glyph-join.bmp"));
    }
    return {};
}

QIcon glyphIcon(Glyph which) { return keyedIcon(glyph(which)); }

QImage splashPicture() { return jpegAsset(QStringLiteral("splash.jpg")); }

QImage aboutPicture() { return jpegAsset(QStringLiteral("about.jpg")); }

} // namespace kvo::pictures
