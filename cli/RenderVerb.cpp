// kvo-map render MAP OUT.png [--settings FILE]: the picture the editor's map view shows right
// after opening MAP, in the built-in tile pictures or in those the settings FILE names.

#include "Verbs.h"

#include "kvo/AtomicFile.h"
#include "kvo/BuiltinPictures.h"
#include "kvo/FileSystem.h"
#include "kvo/MapGrid.h"
#include "kvo/MapScene.h"
#include "kvo/PictureFile.h"
#include "kvo/TileCatalogue.h"
#include "kvo/TilePictureSettings.h"

#include <QBuffer>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <memory>

namespace kvo::cli {

namespace {

using Palette = std::array<TilePicture, kTileKindCount>;

std::string pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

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

// The pictures the settings file names, put into `palette` as the editor's start-up puts them
// into its palette: a path that names no file is skipped, a picture that fails throws.
void loadStoredPictures(const std::string& settingsPath, Palette& palette) {
    const TilePicturePaths paths = readTilePicturePaths(SettingsFile(settingsPath));
    std::unique_ptr<OffscreenApplication> application;
    if (!QCoreApplication::instance() && std::any_of(paths.begin(), paths.end(), isMetafile))
        application = std::make_unique<OffscreenApplication>();
    for (int i = 0; i < kTileKindCount; ++i)
        if (fileExists(paths[i])) palette[i] = TilePicture(loadPictureFile(paths[i]));
}

} // namespace

int renderVerb(const Invocation& invocation) {
    const Operands& operands = invocation.operands;
    MapGrid grid;
    if (!loadMap(grid, operands[0])) return kFailed;
    Palette palette;
    for (int i = 0; i < kTileKindCount; ++i) palette[i] = TilePicture(pictures::paletteTilePicture(i));
    try {
        if (invocation.option) loadStoredPictures(*invocation.option, palette);
        const QImage scene =
            renderMapScene([&](int cell) { return &palette.at(grid.cellCodes()[cell]); });
        replaceFileContent(operands[1], pngBytes(scene));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
