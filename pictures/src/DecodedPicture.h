#pragma once
// Pictures kept decoded, as the build embeds them: each one its width, height and QImage format
// (32 bits each, least significant byte first), then its rows of 32-bit pixels, one after
// another; the pictures of a file follow each other.

#include <QByteArray>
#include <QImage>

#include <vector>

namespace kvo::pictures::detail {

// `picture` kept in its format, which must have 32-bit pixels.
QByteArray decodedPictureBytes(const QImage& picture);
// The pictures over `bytes`, which they do not copy: the bytes must outlive them. None when the
// bytes hold no such pictures.
std::vector<QImage> decodedPictures(const QByteArray& bytes);
// The first picture's size, read from its first bytes alone.
QSize decodedPictureSize(const QByteArray& bytes);

} // namespace kvo::pictures::detail
