#include "kvo/TilePicture.h"

namespace kvo {

namespace {

constexpr int kCellSize = 32;

// A picture with its own transparency (an icon, a metafile) keeps it; an opaque one (a bitmap,
// a JPEG) loses its bottom-left colour.
QImage transparentForm(const QImage& source) {
    return source.hasAlphaChannel() ? source : withBottomLeftTransparent(source);
}
} // namespace

TilePicture::TilePicture(const QImage& source)
    : source_(source),
      keyed_(transparentForm(source).convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

QImage withBottomLeftTransparent(const QImage& source) {
    if (source.isNull()) return {};
    QImage keyed = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1) & RGB_MASK;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] & RGB_MASK) == key) line[x] = 0;
        }
    }
    return keyed;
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
