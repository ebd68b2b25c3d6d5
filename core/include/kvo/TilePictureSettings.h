#pragma once
// Where the settings keep the user's tile pictures: section "FIGURAS", key "0" ... "16" (the
// tile index in decimal, never the tile character) holding the picture file's full path, empty
// for the built-in picture. Paths are bytes as the file system names them.

#include "kvo/SettingsFile.h"
#include "kvo/TileCatalogue.h"

#include <array>
#include <string>

namespace kvo {

inline constexpr char kPictureSection[] = "FIGURAS";

using TilePicturePaths = std::array<std::string, kTileKindCount>;

// The 17 stored paths, read in tile index order.
TilePicturePaths readTilePicturePaths(const SettingsStore& settings);
// Writes all 17 keys in tile index order; an empty path leaves its key with an empty value.
void writeTilePicturePaths(SettingsStore& settings, const TilePicturePaths& paths);

} // namespace kvo
