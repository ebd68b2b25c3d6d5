#pragma once
// A tile picture and the drawing conventions every view shares: the colour of the picture's
// bottom-left pixel is transparent (a picture with an alpha channel, an icon or a metafile,
// keeps its own transparency instead); cells and palette entries draw unscaled from the
// top-left, cut at 32 x 32; the current-tool view stretches the whole picture to 64 x 65.
//
// A tile picture keeps only what those views show: its top-left 32 x 32 pixels and the whole
// picture stretched to 64 x 65, each already made transparent. However large the picture file,
// a tile holds two small images.

#include <QImage>
#include <QPainter>
#include <QRect>

#include <optional>

namespace kvo {

inline constexpr QSize kCellPictureSize(32, 32);
inline constexpr QSize kStretchedPictureSize(64, 65);

// How a picture shows what is behind it.
enum class Transparency {
    BottomLeftKey, // opaque pictures (bitmaps, JPEGs): the bottom-left pixel's colour
    OwnAlpha,      // icons, metafiles and PNG pictures: their alpha channel
};

// A value type: copying a TilePicture gives an independent picture (Qt's implicit sharing
// makes the copy cheap until either side changes).
class TilePicture {
public:
    TilePicture() = default;
    // What the views show of `whole`; keyed by its bottom-left colour unless it has an alpha
    // channel.
    explicit TilePicture(const QImage& whole);
    TilePicture(const QImage& whole, Transparency transparency);
    // A picture decoded in its parts: `topLeft`, its top-left corner (at most 32 x 32), and
    // `stretched`, the whole picture stretched to 64 x 65; `key`, for an opaque picture, the
    // colour of the whole picture's bottom-left pixel.
    TilePicture(const QImage& topLeft, const QImage& stretched, std::optional<QRgb> key);

    bool isNull() const { return cell_.isNull(); }
    // ARGB32 premultiplied, the key colour cleared (or the picture's own alpha kept).
    const QImage& cell() const { return cell_; }
    const QImage& stretched() const { return stretched_; }
    // True when both hold the very same images (one is a copy of the other).
    bool isCopyOf(const TilePicture& other) const {
        return cell_.cacheKey() == other.cell_.cacheKey() &&
               stretched_.cacheKey() == other.stretched_.cacheKey();
    }
    // The same pixels shown, wherever they came from.
    bool operator==(const TilePicture& other) const {
        return cell_ == other.cell_ && stretched_ == other.stretched_;
    }

private:
    QImage cell_;
    QImage stretched_;
};

// `source` as ARGB32 with every pixel whose RGB equals the bottom-left pixel's made transparent.
QImage withBottomLeftTransparent(const QImage& source);

// Unscaled from `topLeft`, cut at 32 x 32 (a cell or a palette entry).
void drawCellPicture(QPainter& painter, QPoint topLeft, const TilePicture& picture);
// The whole picture stretched to `target` without smoothing (the current-tool view).
void drawStretchedPicture(QPainter& painter, const QRect& target, const TilePicture& picture);

} // namespace kvo
