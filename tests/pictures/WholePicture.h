#pragma once
// The whole picture a picture file holds, for comparing what a tile shows with it.

#include "kvo/PictureFile.h"

#include <QImage>

#include <string>

// Its preview where no bounds make it smaller; the loader's errors.
inline QImage wholePicture(const std::string& path) {
    return kvo::loadPicturePreview(path, QSize(1 << 20, 1 << 20)).picture;
}
