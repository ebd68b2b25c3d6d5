#include "MetafilePicture.h"

#include "PictureDecoders.h"

#include "kvo/Errors.h"

namespace kvo::pictures::detail {

namespace {

QImage drawnOn(QSize size, const QTransform& view, const Metafile& metafile) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) throw PictureError("Metafile is not valid");
    picture.fill(Qt::transparent);
    if (!metafile.draw(picture, view)) throw PictureError("Metafile is not valid");
    return picture;
}

// The transform that draws a picture of `from` pixels at `to`.
QTransform scaledFrom(QSize from, QSize to) {
    return QTransform::fromScale(double(to.width()) / from.width(),
                                 double(to.height()) / from.height());
}

} // namespace

TilePicture shownParts(const Metafile& metafile) {
    return TilePicture(
        drawnOn(metafile.size.boundedTo(kCellPictureSize), QTransform(), metafile),
        drawnOn(kStretchedPictureSize, scaledFrom(metafile.size, kStretchedPictureSize), metafile),
        std::nullopt);
}

PicturePreview fittedPicture(const Metafile& metafile, QSize bounds) {
    const QSize fitted = fittedSize(metafile.size, bounds);
    return {drawnOn(fitted, scaledFrom(metafile.size, fitted), metafile)
                .convertToFormat(QImage::Format_ARGB32),
            metafile.size};
}

} // namespace kvo::pictures::detail
