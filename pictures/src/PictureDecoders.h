#pragma once
// The decoders behind loadPictureFile, one per picture family. Each takes the whole file's
// bytes, returns a non-null image or throws kvo::PictureError with its family's text.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>

namespace kvo::pictures::detail {

// No decoded picture may hold more pixels than this: 2^26, what Qt's default allocation limit
// of 256 MB holds at 32 bits a pixel. Larger claims are refused before anything is allocated.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 26;

inline bool withinPictureLimit(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPicturePixels / height;
}

// "Bitmap image is not valid". The result is opaque: its bottom-left colour keys it.
QImage decodeBitmap(const QByteArray& bytes);
// The same reader without the error: a null image when the bitmap is not valid.
QImage readBitmap(const QByteArray& bytes);
// "Icon image is not valid". The result carries the icon's own transparency.
QImage decodeIcon(const QByteArray& bytes);
// "JPEG error #%d" with libjpeg's message code. The result is opaque.
QImage decodeJpeg(const QByteArray& bytes);
// The size a JPEG's header gives, without decoding its pixels; errors as decodeJpeg's.
QSize jpegSize(const QByteArray& bytes);
// The JPEG text for a picture beyond the limits (libjpeg's "image too big" code).
std::string jpegBeyondLimitsText();
// "Metafile is not valid". Metafiles are drawn on a transparent picture.
QImage decodeEnhancedMetafile(const QByteArray& bytes);
QImage decodeWindowsMetafile(const QByteArray& bytes);

} // namespace kvo::pictures::detail
