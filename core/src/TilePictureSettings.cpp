#include "kvo/TilePictureSettings.h"

namespace kvo {

TilePicturePaths readTilePicturePaths(const SettingsStore& settings) {
    TilePicturePaths paths;
    for (int i = 0; i < kTileKindCount; ++i)
        paths[i] = settings.read(kPictureSection, std::to_string(i));
    return paths;
}

void writeTilePicturePaths(SettingsStore& settings, const TilePicturePaths& paths) {
    for (int i = 0; i < kTileKindCount; ++i)
        settings.write(kPictureSection, std::to_string(i), paths[i]);
}

} // namespace kvo
