#pragma once
// The decoders behind loadTilePicture and loadPicturePreview, one per picture family (the
// table of PictureFamilies.h). Each takes the whole file's bytes and gives the whole picture, or
// only what a tile shows of it (see TilePicture.h), never a null one; or it throws
// kvo::PictureError with its family's text.

#include "kvo/PictureFile.h"
#include "kvo/TilePicture.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>

namespace kvo::pictures::detail {

// No decoded picture may hold more pixels than this; larger claims are refused before anything
// is allocated.
inline constexpr std::int64_t kMaxPicturePixels = kLargestPicturePixels;

inline bool withinPictureLimit(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPicturePixels / height;
}

// `familyText` with the reason after it: the picture claims `width` x `height` pixels, beyond
// the limit.
std::string tooLargeText(const std::string& familyText, std::int64_t width, std::int64_t height);
// Throws `familyText` for a size that is no picture's, and tooLargeText for one beyond the limit.
void checkPictureSize(const std::string& familyText, std::int64_t width, std::int64_t height);

// `size` made smaller to fit `bounds`, its proportions kept, where it is larger (at least a pixel
// each way).
QSize fittedSize(QSize size, QSize bounds);
// The preview of a picture decoded whole.
PicturePreview previewOfWhole(const QImage& whole, QSize bounds);
// The preview of a family whose pictures are decoded whole by `decodeWhole`.
template <QImage (*decodeWhole)(const QByteArray&)>
PicturePreview wholePreview(const QByteArray& bytes, QSize bounds) {
    return previewOfWhole(decodeWhole(bytes), bounds);
}

// "Bitmap image is not valid". The result is opaque: its bottom-left colour keys it.
QImage decodeBitmap(const QByteArray& bytes);
TilePicture decodeBitmapShown(const QByteArray& bytes);
// The same reader for a bitmap inside a metafile: a null image when it is not valid.
QImage readBitmap(const QByteArray& bytes);
// "Icon image is not valid". The result carries the icon's own transparency.
QImage decodeIcon(const QByteArray& bytes);
TilePicture decodeIconShown(const QByteArray& bytes);
// "PNG image is not valid". The result carries the picture's own transparency (none where the
// file has no alpha: a PNG is never keyed by a colour).
QImage decodePng(const QByteArray& bytes);
TilePicture decodePngShown(const QByteArray& bytes);
// "JPEG error #%d" with libjpeg's message code. The result is opaque.
QImage decodeJpeg(const QByteArray& bytes);
// A large JPEG is decoded in parts: its top-left rows, cut to their first columns, and its
// last row for the bottom-left colour, then the whole at a reduced scale for the stretch.
TilePicture decodeJpegShown(const QByteArray& bytes);
// Decoded at the smallest scale that leaves the preview a pixel of its own for each of its pixels.
PicturePreview decodeJpegPreview(const QByteArray& bytes, QSize bounds);
// The size a JPEG's header gives, without decoding its pixels; errors as decodeJpeg's.
QSize jpegSize(const QByteArray& bytes);
// The JPEG text for a file too long to read (libjpeg's "image too big" code).
std::string jpegBeyondLimitsText();
// "Metafile is not valid". A metafile checked, ready to be drawn on a transparent picture
// (MetafilePicture.h); for a tile only the parts it shows are drawn.
struct Metafile;
Metafile checkedEnhancedMetafile(const QByteArray& bytes);
Metafile checkedWindowsMetafile(const QByteArray& bytes);

} // namespace kvo::pictures::detail
