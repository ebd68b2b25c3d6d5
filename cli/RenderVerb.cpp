// kvo-map render [--joined] MAP OUT.png: the picture the editor's map view shows right after
// opening MAP; a joined map of n maps is drawn as the n map views side by side.

#include "Verbs.h"

#include "kvo/AtomicFile.h"
#include "kvo/BuiltinPictures.h"
#include "kvo/JoinedMap.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/MapScene.h"
#include "kvo/TileCatalogue.h"

#include <QBuffer>
#include <QPainter>

#include <array>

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

// Drawing into a QImage needs no application object and so no display or platform plug-in.
Palette startingPalette() {
    Palette palette;
    for (int i = 0; i < kTileKindCount; ++i) palette[i] = TilePicture(pictures::paletteTilePicture(i));
    return palette;
}

QImage renderMap(const std::string& path) {
    MapGrid grid;
    readMapFile(grid, path);
    const Palette palette = startingPalette();
    return renderMapScene([&](int cell) { return &palette.at(grid.cellCodes()[cell]); });
}

// Map k of the joined map is columns 50k + 1 ... 50k + 50 of every row.
QImage renderJoinedMap(const std::string& path) {
    const JoinedMap joined = readJoinedMap(path);
    const Palette palette = startingPalette();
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
        const QImage scene =
            invocation.option ? renderJoinedMap(operands[0]) : renderMap(operands[0]);
        replaceFileContent(operands[1], pngBytes(scene));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
