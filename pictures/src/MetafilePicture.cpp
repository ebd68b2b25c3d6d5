#include "MetafilePicture.h"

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

} // namespace

QImage wholePicture(const Metafile& metafile) {
    return drawnOn(metafile.size, QTransform(), metafile).convertToFormat(QImage::Format_ARGB32);
}

TilePicture shownParts(const Metafile& metafile) {
    const QTransform stretch =
        QTransform::fromScale(double(kStretchedPictureSize.width()) / metafile.size.width(),
                              double(kStretchedPictureSize.height()) / metafile.size.height());
    return TilePicture(drawnOn(metafile.size.boundedTo(kCellPictureSize), QTransform(), metafile),
                       drawnOn(kStretchedPictureSize, stretch, metafile), std::nullopt);
}

} // namespace kvo::pictures::detail
