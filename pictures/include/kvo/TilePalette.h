#pragma once
// The palette's 17 tile pictures, one per tile kind: what the palette shows and what every map
// cell of that kind is drawn with. The editor and `kvo-map` both draw from one.

#include "kvo/TileCatalogue.h"
#include "kvo/TilePicture.h"

#include <array>

namespace kvo {

class TilePalette {
public:
    // The palette's built-in starting pictures.
    static TilePalette startingPictures();

    // The picture of tile index 0 ... 16 (std::out_of_range for any other index).
    const TilePicture& picture(int index) const;
    void setPicture(int index, const TilePicture& picture);

private:
    std::array<TilePicture, kTileKindCount> pictures_;
};

} // namespace kvo
