#pragma once
// The picture families a tile picture may be read from: one row each, which the loader picks a
// decoder from, the open-picture dialog lists and the fuzz targets are made of (one target,
// fuzz_picture_<name>, a row; fuzz/CMakeLists.txt reads the names from PictureFamilies.cpp).

#include "PictureDecoders.h"

#include <string>
#include <vector>

namespace kvo::pictures::detail {

struct PictureFamily {
    const char* name;                    // lower case, as the fuzz target names it
    const char* dialogText;              // the open-picture dialog's entry, UTF-8
    std::vector<const char*> extensions; // lower case, the first its name
    TilePicture (*decodeShown)(const QByteArray&);
    PicturePreview (*decodePreview)(const QByteArray&, QSize bounds);
    std::string (*text)(); // its text for a picture that is not valid
};

// In the order the dialog lists them.
const std::vector<PictureFamily>& pictureFamilies();

// The family named `name`, or nullptr.
const PictureFamily* pictureFamilyNamed(const std::string& name);

} // namespace kvo::pictures::detail
