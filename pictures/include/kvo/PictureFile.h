#pragma once
// Loads a picture file the user chose as a tile picture. The extension alone, compared without
// regard to case, picks the decoder: bmp, jpg/jpeg, ico, emf, wmf. Any size up to a sane
// limit: a picture of more than 2^26 pixels, a metafile whose drawing would fill more than
// 2^31 pixels, or an enhanced metafile of more than 100 000 records, is refused with its
// kind's invalid-picture text. Failures throw kvo::PictureError with the exact text the error
// box shows.
//
// Bitmaps and JPEGs come back opaque (their bottom-left colour keys them, see TilePicture.h);
// icons and metafiles with their own alpha. Text in a metafile needs a QGuiApplication (Qt's
// font database); without one it is left out.

#include <QImage>

#include <string>

namespace kvo {

// `path` as the file system names it (bytes, UTF-8 on Linux). Never returns a null image.
QImage loadPictureFile(const std::string& path);

} // namespace kvo
