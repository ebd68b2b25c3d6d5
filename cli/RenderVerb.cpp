// kvo-map render [--joined] [--settings FILE] MAP OUT.png: the picture the editor's map view
// shows right after opening MAP, in the built-in tile pictures or in those the settings FILE
// names; a joined map of n maps is drawn as the n map views side by side.

#include "Verbs.h"

#include "kvo/AtomicFile.h"
#include "kvo/BuiltinPictures.h"
#include "kvo/FileSystem.h"
#include "kvo/JoinedMap.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/MapScene.h"
#include "kvo/PictureFile.h"
#include "kvo/TileCatalogue.h"
#include "kvo/TilePictureSettings.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>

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

// The built-in palette pictures, or those the settings file names, put into the palette as the
// editor's start-up puts them: a path that names no file is skipped, a picture that fails throws.
Palette startingPalette(const std::string* settingsPath) {
    Palette palette;
    for (int i = 0; i < kTileKindCount; ++i) palette[i] = TilePicture(pictures::paletteTilePicture(i));
    if (!settingsPath) return palette;
    const TilePicturePaths paths = readTilePicturePaths(SettingsFile(*settingsPath));
    std::unique_ptr<OffscreenApplication> application;
    if (!QCoreApplication::instance() && std::any_of(paths.begin(), paths.end(), isMetafile))
        application = std::make_unique<OffscreenApplication>();
    for (int i = 0; i < kTileKindCount; ++i)
        if (fileExists(paths[i])) palette[i] = TilePicture(loadPictureFile(paths[i]));
    return palette;
}

QImage renderMap(const std::string& path, const Palette& palette) {
    MapGrid grid;
    readMapFile(grid, path);
    return renderMapScene([&](int cell) { return &palette.at(grid.cellCodes()[cell]); });
}

// Map k of the joined map is columns 50k + 1 ... 50k + 50 of every row.
QImage renderJoinedMap(const std::string& path, const Palette& palette) {
    const JoinedMap joined = readJoinedMap(path);
    QImage picture(kMapWidth * joined.maps, kMapHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int k = 0; k < joined.maps; ++k) {
        const QImage scene = renderMapScene([&](int cell) {
            const auto& row = joined.rows[static_cast<std::size_t>(MapGrid::rowOf(cell) - 1)];
            const int column = MapGrid::kColumns * k + MapGrid::columnOf(cell) - 1;
            return &palette.at(row[static_cast<std::size_t>(column)]);
        });
        painter.drawImage(kMapWidth * k, 0, scene);
    }
    return picture;
}

} // namespace

int renderVerb(const Invocation& invocation) {
    const Operands& operands = invocation.operands;
    try {
        const Palette palette = startingPalette(invocation.value("--settings"));
        const QImage scene = invocation.has("--joined") ? renderJoinedMap(operands[0], palette)
                                                        : renderMap(operands[0], palette);
        replaceFileContent(operands[1], pngBytes(scene));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
