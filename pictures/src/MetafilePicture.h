#pragma once
// A metafile's picture drawn on transparency: whole, or only the parts a tile shows, each
// drawn at its own size, so that a metafile claiming a huge picture draws little.

#include "kvo/PictureFile.h"
#include "kvo/TilePicture.h"

#include <QImage>
#include <QPaintDevice>
#include <QTransform>

#include <functional>

namespace kvo::pictures::detail {

// A metafile checked and ready to be drawn.
struct Metafile {
    QSize size; // its picture's, in pixels
    // Paints the picture onto `target` under `view`, a transform of the picture's pixels;
    // false when the metafile fails while it is drawn. It keeps what it needs.
    std::function<bool(QPaintDevice& target, const QTransform& view)> draw;
};

// Its top-left corner at its own scale and the whole stretched to 64 x 65, or "Metafile is not
// valid" when it cannot be drawn.
TilePicture shownParts(const Metafile& metafile);
// The whole drawn at the size that fits `bounds`, ARGB32, with the size of the whole picture;
// the same errors.
PicturePreview fittedPicture(const Metafile& metafile, QSize bounds);

// The tile picture and the preview of a metafile family whose files `checked` reads.
template <Metafile (*checked)(const QByteArray&)>
TilePicture metafileShown(const QByteArray& bytes) {
    return shownParts(checked(bytes));
}
template <Metafile (*checked)(const QByteArray&)>
PicturePreview metafilePreview(const QByteArray& bytes, QSize bounds) {
    return fittedPicture(checked(bytes), bounds);
}

} // namespace kvo::pictures::detail
