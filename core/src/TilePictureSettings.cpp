#include "kvo/TilePictureSettings.h"

#include <filesystem>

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

bool namesExistingFile(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

} // namespace kvo
