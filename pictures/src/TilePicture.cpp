#include "kvo/TilePicture.h"

#include <cstdint>
#include <cstring>
#include <vector>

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

// The source index under the centre of each of `count` pixels stretched from `length`.
std::vector<int> centresOf(int count, int length) {
    std::vector<int> centres(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        centres[static_cast<std::size_t>(i)] =
            static_cast<int>((2 * std::int64_t{i} + 1) * length / (2 * std::int64_t{count}));
    return centres;
}

// `whole` stretched to `size` as a painter draws it unsmoothed: each pixel takes the picture's
// pixel under its centre. Qt's own scaling goes through a general transformation, several
// times slower for the 35 pictures a start-up makes.
QImage stretchedUnsmoothed(const QImage& whole, QSize size) {
    if (whole.isNull()) return {};
    const bool raw = whole.format() == QImage::Format_RGB32 ||
                     whole.format() == QImage::Format_ARGB32 ||
                     whole.format() == QImage::Format_ARGB32_Premultiplied;
    QImage stretched(size, raw                       ? whole.format()
                           : whole.hasAlphaChannel() ? QImage::Format_ARGB32
                                                     : QImage::Format_RGB32);
    if (stretched.isNull()) return stretched;
    const std::vector<int> columns = centresOf(size.width(), whole.width());
    const std::vector<int> rows = centresOf(size.height(), whole.height());
    const qsizetype rowBytes = stretched.bytesPerLine();
    for (int y = 0; y < size.height(); ++y) {
        const int from = rows[static_cast<std::size_t>(y)];
        uchar* row = stretched.bits() + y * rowBytes;
        if (y > 0 && from == rows[static_cast<std::size_t>(y - 1)]) { // enlarged: a row again
            std::memcpy(row, row - rowBytes, static_cast<std::size_t>(rowBytes));
            continue;
        }
        auto* out = reinterpret_cast<QRgb*>(row);
        if (raw) {
            const auto* in = reinterpret_cast<const QRgb*>(whole.constScanLine(from));
            for (std::size_t x = 0; x < columns.size(); ++x)
                out[x] = in[columns[x]];
        } else {
            for (std::size_t x = 0; x < columns.size(); ++x)
                out[x] = whole.pixel(columns[x], from);
        }
    }
    return stretched;
}

QImage topLeftOf(const QImage& whole) {
    return whole.copy(QRect(QPoint(0, 0), kCellPictureSize).intersected(whole.rect()));
}

} // namespace

TilePicture::TilePicture(const QImage& whole)
    : TilePicture(whole,
                  whole.hasAlphaChannel() ? Transparency::OwnAlpha : Transparency::BottomLeftKey) {}

TilePicture::TilePicture(const QImage& whole, Transparency transparency) {
    const std::optional<QRgb> key = transparency == Transparency::BottomLeftKey && !whole.isNull()
                                        ? std::optional<QRgb>(bottomLeftColour(whole))
                                        : std::nullopt;
    const QSize stretch = kStretchedPictureSize;
    if (std::int64_t{whole.width()} * whole.height() > stretch.width() * stretch.height()) {
        *this = TilePicture(topLeftOf(whole), stretchedUnsmoothed(whole, stretch), key);
        return;
    }
    // No larger than its stretch (the built-in pictures): made transparent once, whole, then
    // cut and stretched, which gives the same pixels.
    const QImage drawn = drawnForm(whole, key);
    cell_ = topLeftOf(drawn);
    stretched_ = stretchedUnsmoothed(drawn, stretch);
}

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
