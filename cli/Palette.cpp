#include "Palette.h"

#include "ToolFiles.h"

#include "kvo/FileSystem.h"
#include "kvo/PictureFile.h"
#include "kvo/SettingsFile.h"
#include "kvo/TilePictureSettings.h"

#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace kvo::cli {

namespace {

// Drawing into a QImage needs no application object, but a metafile's text goes through Qt's
// fonts, which do. For that case only the tool makes one on the offscreen platform, so it
// still needs no display.
class OffscreenApplication {
public:
    OffscreenApplication() : application_(argc_, argv_) {}

private:
    char name_[8] = "kvo-map";
    char platformOption_[10] = "-platform";
    char platform_[10] = "offscreen";
    char* argv_[4] = {name_, platformOption_, platform_, nullptr};
    int argc_ = 3;
    QGuiApplication application_;
};

bool isMetafile(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".emf" || extension == ".wmf";
}

} // namespace

Palette startingPalette(const std::string* settingsPath) {
    Palette palette{TilePalette::startingPictures(), {}};
    if (!settingsPath) return palette;
    palette.files.push_back(*settingsPath);
    const TilePicturePaths paths = namingFile(
        *settingsPath, [&] { return readTilePicturePaths(SettingsFile(*settingsPath)); });
    std::unique_ptr<OffscreenApplication> application;
    if (!QCoreApplication::instance() && std::any_of(paths.begin(), paths.end(), isMetafile))
        application = std::make_unique<OffscreenApplication>();
    for (int i = 0; i < kTileKindCount; ++i) {
        if (!fileExists(paths[i])) continue;
        palette.pictures.setPicture(
            i, namingFile(paths[i], [&] { return loadTilePicture(paths[i]); }));
        palette.files.push_back(paths[i]);
    }
    return palette;
}

} // namespace kvo::cli
