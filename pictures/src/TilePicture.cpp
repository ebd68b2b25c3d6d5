#include "kvo/TilePicture.h"

namespace kvo {

namespace {

// `image` (RGB32 or ARGB32) as `format` with every pixel whose RGB equals `key` cleared; the
// others are copied, those of an RGB32 image made opaque, so that one may be given as ARGB32
// premultiplied. One pass: the pictures of a start-up are keyed while the user waits.
QImage clearedKey(const QImage& image, QRgb key, QImage::Format format) {
    if (image.isNull()) return {};
    QImage keyed(image.size(), format);
    if (keyed.isNull()) return keyed;
    const QRgb opaque = image.format() == QImage::Format_RGB32 ? ~RGB_MASK : 0;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(keyed.bits() + y * keyed.bytesPerLine());
        for (int x = 0; x < width; ++x)
            out[x] = (in[x] & RGB_MASK) == key ? 0 : in[x] | opaque;
    }
    return keyed;
}

QRgb bottomLeftColour(const QImage& image) { return image.pixel(0, image.height() - 1) & RGB_MASK; }

// A part of a picture as it is drawn: an opaque picture without its key colour, one with its
// own transparency as it is.
QImage drawnForm(const QImage& part, std::optional<QRgb> key) {
    constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
    if (!key) return part.convertToFormat(kFormat);
    return clearedKey(part.convertToFormat(QImage::Format_RGB32), *key, kFormat);
}

QImage topLeftOf(const QImage& whole) {
    return whole.copy(QRect(QPoint(0, 0), kCellPictureSize).intersected(whole.rect()));
}

} // namespace

TilePicture::TilePicture(const QImage& whole)
    : TilePicture(whole,
                  whole.hasAlphaChannel() ? Transparency::OwnAlpha : Transparency::BottomLeftKey) {}

TilePicture::TilePicture(const QImage& whole, Transparency transparency)
    : TilePicture(
          topLeftOf(whole),
          whole.scaled(kStretchedPictureSize, Qt::IgnoreAspectRatio, Qt::FastTransformation),
          transparency == Transparency::BottomLeftKey && !whole.isNull()
              ? std::optional<QRgb>(bottomLeftColour(whole))
              : std::nullopt) {}

TilePicture::TilePicture(const QImage& topLeft, const QImage& stretched, std::optional<QRgb> key)
    : cell_(drawnForm(topLeft, key)), stretched_(drawnForm(stretched, key)) {}

QImage withBottomLeftTransparent(const QImage& source) {
    if (source.isNull()) return {};
    return clearedKey(source.convertToFormat(QImage::Format_ARGB32), bottomLeftColour(source),
                      QImage::Format_ARGB32);
}

void drawCellPicture(QPainter& painter, QPoint topLeft, const TilePicture& picture) {
    if (!picture.isNull()) painter.drawImage(topLeft, picture.cell());
}

void drawStretchedPicture(QPainter& painter, const QRect& target, const TilePicture& picture) {
    if (picture.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture.stretched());
    painter.restore();
}

} // namespace kvo
