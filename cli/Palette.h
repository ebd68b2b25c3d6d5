#pragma once
// The 17 tile pictures a verb draws with: the built-in ones, or those a settings file names.

#include "kvo/TilePalette.h"

#include <string>
#include <vector>

namespace kvo::cli {

struct Palette {
    TilePalette pictures;
    std::vector<std::string> files; // the settings file and the picture files read
};

// The built-in palette pictures, or those the settings file names, put into the palette as the
// editor's start-up puts them: a path that names no file is skipped, a picture that fails
// throws a ToolError naming the picture file.
Palette startingPalette(const std::string* settingsPath);

} // namespace kvo::cli
