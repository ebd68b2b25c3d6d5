#pragma once
// A picture kept decoded, as the build embeds one: its width and height (32 bits each, least
// significant byte first), then its rows of Format_RGB32 pixels, one after another.

#include <QByteArray>
#include <QImage>

namespace kvo::pictures::detail {

QByteArray decodedPictureBytes(const QImage& picture);
// The picture over `bytes`, which it does not copy: they must outlive it. A null image when
// they hold no such picture.
QImage decodedPicture(const QByteArray& bytes);
// Its size, read from the first bytes alone.
QSize decodedPictureSize(const QByteArray& bytes);

} // namespace kvo::pictures::detail
