#pragma once
// Loads a picture file the user chose as a tile picture. The extension alone, compared without
// regard to case, picks the decoder: bmp, jpg/jpeg, ico, png, emf, wmf. Any size up to a sane
// limit: a picture of more than 2^26 pixels is refused with its kind's invalid-picture text
// and the reason after it; a metafile whose drawing would fill more than 2^31 pixels, or an
// enhanced metafile of more than 100 000 records, with its kind's text. Failures throw
// kvo::PictureError with the exact text the error box shows.
//
// Bitmaps and JPEGs come back opaque (their bottom-left colour keys them, see TilePicture.h);
// icons, PNG pictures and metafiles with their own alpha. Text in a metafile needs a
// QGuiApplication (Qt's font database); without one it is left out.

#include "kvo/TilePicture.h"

#include <QImage>

#include <cstdint>
#include <string>

namespace kvo {

// The most pixels a picture may hold, whatever its format: 2^26, what 256 MB hold at 32 bits a
// pixel.
inline constexpr std::int64_t kLargestPicturePixels = std::int64_t{1} << 26;

// `path` as the file system names it (bytes, UTF-8 on Linux). Only what a tile shows of the
// picture (see TilePicture.h), decoded or drawn in those parts where the format allows, so that
// a small file claiming a huge picture takes little memory. Never returns a null picture.
TilePicture loadTilePicture(const std::string& path);

// What a preview of a picture file shows: the picture made smaller to fit `bounds` where it is
// larger (its proportions kept, smoothed), and the size of the whole picture. A JPEG is decoded,
// a metafile drawn, at about the size shown; the same errors.
struct PicturePreview {
    QImage picture;
    QSize size;
};
PicturePreview loadPicturePreview(const std::string& path, QSize bounds);

// The open-picture dialog's list of the families, "Imagens Bitmaps (*.bmp)|*.bmp|...", in the
// order of their table (UTF-8).
std::string pictureFileFilter();

} // namespace kvo
