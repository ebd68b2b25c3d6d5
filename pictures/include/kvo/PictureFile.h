#pragma once
// Loads a picture file the user chose as a tile picture. The extension alone, compared without
// regard to case, picks the decoder: bmp, jpg/jpeg, ico, emf, wmf. Any size up to a sane
// limit. Failures throw kvo::PictureError with the exact text the error box shows.

#include <QImage>

#include <string>

namespace kvo {

// `path` as the file system names it (bytes, UTF-8 on Linux). Never returns a null image.
QImage loadPictureFile(const std::string& path);

} // namespace kvo
