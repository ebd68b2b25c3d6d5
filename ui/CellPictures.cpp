#include "CellPictures.h"

#include "kvo/MapGrid.h"
#include "kvo/MapScene.h"
#include "kvo/TileCatalogue.h"
#include "kvo/TilePalette.h"

#include <array>
#include <optional>
#include <ranges>

#include <QPainter>

namespace kvo::ui {
namespace {

constexpr int kDesignSide = kvo::MapGrid::kCellPixels;
// Pictures replaced long ago are forgotten once this many are kept.
constexpr std::size_t kMostHeld = 4 * kvo::kTileKindCount;

// `tile` (32 x 32) at `side` x `side` by whole pixels, never blended. Smaller, each pixel takes
// the last pixel of the block it stands for, so a cell keeps its grid lines along its right and
// bottom edges; larger, each pixel of the tile becomes a block.
QImage scaledTile(const QImage& tile, int side) {
    QImage scaled(side, side, QImage::Format_RGB32);
    const auto source = [side](int at) {
        return side < kDesignSide ? (at + 1) * kDesignSide / side - 1 : at * kDesignSide / side;
    };
    for (int y = 0; y < side; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(tile.constScanLine(source(y)));
        auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < side; ++x)
            out[x] = in[source(x)];
    }
    return scaled;
}

QImage composedTile(const kvo::TilePicture& picture, int side) {
    QImage tile(kDesignSide, kDesignSide, QImage::Format_RGB32);
    QPainter painter(&tile);
    kvo::drawMapScene(painter, tile.rect(), kvo::kPlainMapSize,
                      [&picture](int) { return picture.isNull() ? nullptr : &picture; });
    painter.end();
    return side == kDesignSide ? tile : scaledTile(tile, side);
}

} // namespace

CellPictures::CellPictures(int cells)
    : held_(1), cells_(std::size_t(cells), 0), side_(kDesignSide) {}

void CellPictures::hold(const std::vector<int>& cells, const kvo::MapGrid& grid,
                        const kvo::TilePalette& palette) {
    holdEach(cells, grid, palette);
}

void CellPictures::holdEvery(const kvo::MapGrid& grid, const kvo::TilePalette& palette) {
    holdEach(std::views::iota(1, grid.size().cells() + 1), grid, palette);
}

// Each tile's picture is looked up once, however many cells take it.
template <typename Cells>
void CellPictures::holdEach(const Cells& cells, const kvo::MapGrid& grid,
                            const kvo::TilePalette& palette) {
    if (held_.size() + kvo::kTileKindCount > kMostHeld) dropUnheld();
    std::array<std::optional<Entry>, kvo::kTileKindCount> entries;
    for (int cell : cells) {
        const int tile = grid.tileAt(cell);
        std::optional<Entry>& entry = entries[std::size_t(tile)];
        if (!entry) entry = entryOf(palette.picture(tile), false);
        cells_[std::size_t(cell - 1)] = *entry; // the grid holds the cell, so the view does
    }
}

void CellPictures::setSide(int side) {
    side_ = side;
    for (Held& held : held_)
        held.tile = QImage();
}

CellPictures::Entry CellPictures::entryOf(const kvo::TilePicture& picture, bool mayForget) {
    for (Entry entry = 0; entry < held_.size(); ++entry)
        if (held_[entry].picture.isCopyOf(picture)) return entry;
    if (mayForget && held_.size() >= kMostHeld) dropUnheld();
    held_.push_back({picture, QImage()});
    return Entry(held_.size() - 1);
}

const QImage& CellPictures::tileOfEntry(Entry entry) {
    Held& held = held_[entry];
    if (held.tile.isNull()) held.tile = composedTile(held.picture, side_);
    return held.tile;
}

void CellPictures::dropUnheld() {
    std::vector<Entry> moved(held_.size(), 0);
    std::vector<bool> used(held_.size(), false);
    used[0] = true;
    for (Entry entry : cells_)
        used[entry] = true;
    std::vector<Held> kept;
    for (Entry entry = 0; entry < held_.size(); ++entry) {
        if (!used[entry]) continue;
        moved[entry] = Entry(kept.size());
        kept.push_back(std::move(held_[entry]));
    }
    held_ = std::move(kept);
    for (Entry& entry : cells_)
        entry = moved[entry];
}

} // namespace kvo::ui
