#pragma once
// JPEG files written with libjpeg directly, so every setting that shapes the bytes is ours.

#include <QImage>
#include <QString>

namespace kvo::art {

// Writes `picture` as a baseline JPEG at `quality` with full-resolution colour (4:4:4, no
// chroma subsampling) and optimised Huffman tables. Returns false when the file cannot be
// written.
bool writeJpeg(const QImage& picture, const QString& path, int quality);

} // namespace kvo::art
