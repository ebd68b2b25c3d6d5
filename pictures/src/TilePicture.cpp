#include "kvo/TilePicture.h"

namespace kvo {

namespace {

constexpr int kCellSize = 32;

// `image` (RGB32 or ARGB32) as `format` with every pixel whose RGB equals its bottom-left
// pixel's cleared; the others are copied, those of an RGB32 image made opaque, so that one may
// be given as ARGB32 premultiplied. One pass: the pictures of a start-up are keyed
// while the user waits.
QImage clearedKey(const QImage& image, QImage::Format format) {
    if (image.isNull()) return {};
    QImage keyed(image.size(), format);
    if (keyed.isNull()) return keyed;
    const QRgb key = image.pixel(0, image.height() - 1) & RGB_MASK;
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

// A picture with its own transparency (an icon, a metafile) keeps it; an opaque one (a bitmap,
// a JPEG) loses its bottom-left colour.
QImage keyedForm(const QImage& source) {
    constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
    if (source.hasAlphaChannel()) return source.convertToFormat(kFormat);
    return clearedKey(source.convertToFormat(QImage::Format_RGB32), kFormat);
}

} // namespace

TilePicture::TilePicture(const QImage& source) : source_(source), keyed_(keyedForm(source)) {}

QImage withBottomLeftTransparent(const QImage& source) {
    return clearedKey(source.convertToFormat(QImage::Format_ARGB32), QImage::Format_ARGB32);
}

void drawCellPicture(QPainter& painter, QPoint topLeft, const TilePicture& picture) {
    if (picture.isNull()) return;
    const QRect cut = QRect(0, 0, kCellSize, kCellSize).intersected(picture.keyed().rect());
    painter.drawImage(topLeft, picture.keyed(), cut);
}

void drawStretchedPicture(QPainter& painter, const QRect& target, const TilePicture& picture) {
    if (picture.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture.keyed());
    painter.restore();
}

} // namespace kvo
