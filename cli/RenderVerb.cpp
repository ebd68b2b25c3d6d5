// kvo-map render [--joined] [--settings FILE] [--no-grid] [--scale N] MAP OUT.png: the picture
// the editor's map view shows right after opening MAP (or with --no-grid the level as the game
// shows it), in the built-in tile pictures or in those the settings FILE names; a joined map of
// n maps is drawn as the n map views side by side.

#include "Palette.h"
#include "Rendering.h"
#include "ToolFiles.h"
#include "Verbs.h"

#include "kvo/MapGrid.h"
#include "kvo/MapScene.h"
#include "kvo/PictureFile.h"
#include "kvo/TiledFiles.h"

#include <QPainter>

#include <cstdint>
#include <iostream>

namespace kvo::cli {

namespace {

constexpr int kLargestScale = 8;

// 1 without the option; 0 for a value that is not a whole number 1 ... 8.
int scaleOption(const Invocation& invocation) {
    const std::string* value = invocation.value("--scale");
    if (!value) return 1;
    if (value->size() != 1 || (*value)[0] < '1' || (*value)[0] > '0' + kLargestScale) return 0;
    return (*value)[0] - '0';
}

// The largest scale at which `maps` maps side by side make a picture the editor can read
// (kLargestPicturePixels).
int largestScaleFor(int maps) {
    int scale = kLargestScale;
    while (scale > 0 &&
           std::int64_t{kMapWidth} * maps * scale * kMapHeight * scale > kLargestPicturePixels)
        --scale;
    return scale;
}

// A picture beyond the limit would take gigabytes to draw, and readers would refuse it.
void refuseTooLargePicture(const std::string& map, int maps, int scale) {
    const int largest = largestScaleFor(maps);
    if (scale <= largest) return;
    throw ToolError(visible(map) + ": at --scale " + std::to_string(scale) +
                    " the picture would be " + std::to_string(kMapWidth * maps * scale) + " x " +
                    std::to_string(kMapHeight * scale) + " pixels, more than the " +
                    std::to_string(kLargestPicturePixels) + " (2^26) a picture may hold; --scale " +
                    std::to_string(largest) + " is the largest that fits");
}

} // namespace

QImage drawTiles(const MapGrid& tiles, const Palette& palette, bool grid) {
    const auto pictureOf = [&](int cell) { return &palette.pictures.picture(tiles.tileAt(cell)); };
    if (grid) return renderMapScene(tiles.size(), pictureOf);
    // As the game shows the level: tile 0 is no tile, whatever its picture, and the sky shows
    // through it.
    QImage picture(mapPixels(tiles.size()), QImage::Format_RGB32);
    picture.fill(kSkyBlue);
    QPainter painter(&picture);
    const MapSize& size = tiles.size();
    for (int cell = 1; cell <= size.cells(); ++cell)
        if (tiles.tileAt(cell) != 0)
            drawCellPicture(painter,
                            QPoint(MapGrid::kCellPixels * (size.columnOf(cell) - 1),
                                   MapGrid::kCellPixels * (size.rowOf(cell) - 1)),
                            *pictureOf(cell));
    return picture;
}

int renderVerb(const Invocation& invocation) {
    const Operands& operands = invocation.operands;
    const int scale = scaleOption(invocation);
    if (scale == 0) {
        std::cerr << "kvo-map render: --scale takes a whole number from 1 to " << kLargestScale
                  << '\n';
        return kUsage;
    }
    try {
        const Palette palette = startingPalette(invocation.value("--settings"));
        std::vector<std::string> inputs = palette.files;
        inputs.push_back(operands[0]);
        refuseOutputsOverInputs({operands[1]}, inputs);
        const JoinedMap tiles = readTileRows(invocation, operands[0]);
        refuseTooLargePicture(operands[0], tiles.maps(), scale);
        QImage scene = drawTiles(tiles.tiles, palette, !invocation.has("--no-grid"));
        if (scale > 1)
            scene =
                scene.scaled(scene.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        writeOutput(operands[1], tiled::pngBytes(scene));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
