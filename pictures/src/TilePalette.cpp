#include "kvo/TilePalette.h"

#include "kvo/BuiltinPictures.h"

namespace kvo {

TilePalette TilePalette::startingPictures() {
    TilePalette palette;
    for (int i = 0; i < kTileKindCount; ++i)
        palette.setPicture(i, pictures::paletteTile(i));
    return palette;
}

const TilePicture& TilePalette::picture(int index) const {
    return pictures_.at(static_cast<std::size_t>(index));
}

void TilePalette::setPicture(int index, const TilePicture& picture) {
    pictures_.at(static_cast<std::size_t>(index)) = picture;
}

} // namespace kvo
