#pragma once
// A tile picture and the drawing conventions every view shares: the colour of the picture's
// bottom-left pixel is transparent (a picture with an alpha channel, an icon or a metafile,
// keeps its own transparency instead); cells and palette entries draw unscaled from the
// top-left, cut at 32 x 32; the current-tool view stretches the whole picture.

#include <QImage>
#include <QPainter>
#include <QRect>

namespace kvo {

// A value type: copying a TilePicture gives an independent picture (Qt's implicit sharing
// makes the copy cheap until either side changes).
class TilePicture {
public:
    TilePicture() = default;
    explicit TilePicture(const QImage& source);

    bool isNull() const { return source_.isNull(); }
    const QImage& source() const { return source_; }
    // ARGB32 premultiplied, every pixel of the key colour cleared (or the picture's own alpha
    // kept); made once.
    const QImage& keyed() const { return keyed_; }
    // True when both hold the very same images (one is a copy of the other).
    bool isCopyOf(const TilePicture& other) const {
        return source_.cacheKey() == other.source_.cacheKey() &&
               keyed_.cacheKey() == other.keyed_.cacheKey();
    }

private:
    QImage source_;
    QImage keyed_;
};

// `source` as ARGB32 with every pixel whose RGB equals the bottom-left pixel's made transparent.
QImage withBottomLeftTransparent(const QImage& source);

// Unscaled from `topLeft`, cut at 32 x 32 (a cell or a palette entry).
void drawCellPicture(QPainter& painter, QPoint topLeft, const TilePicture& picture);
// The whole picture stretched to `target` without smoothing (the current-tool view).
void drawStretchedPicture(QPainter& painter, const QRect& target, const TilePicture& picture);

} // namespace kvo
