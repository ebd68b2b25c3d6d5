// kvo-map render MAP OUT.png: the picture the editor's map view shows right after opening MAP.

#include "Verbs.h"

#include "kvo/AtomicFile.h"
#include "kvo/BuiltinPictures.h"
#include "kvo/MapGrid.h"
#include "kvo/MapScene.h"
#include "kvo/TileCatalogue.h"

#include <QBuffer>

#include <array>

namespace kvo::cli {

namespace {

std::string pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace

int renderVerb(const Operands& operands) {
    MapGrid grid;
    if (!loadMap(grid, operands[0])) return kFailed;
    // Drawing into a QImage needs no application object and so no display or platform plug-in.
    std::array<TilePicture, kTileKindCount> palette;
    for (int i = 0; i < kTileKindCount; ++i) palette[i] = TilePicture(pictures::paletteTilePicture(i));
    const QImage scene =
        renderMapScene([&](int cell) { return &palette.at(grid.cellCodes()[cell]); });
    try {
        replaceFileContent(operands[1], pngBytes(scene));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
