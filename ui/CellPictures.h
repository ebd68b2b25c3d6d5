#pragma once
// The pictures the map view's cells hold, each a copy of a picture taken when the cell was
// given it: a later change of that picture elsewhere reaches no cell. The cells that hold the
// same picture share one copy, and each distinct picture is drawn once over the sky and the
// grid lines into a tile of the cells' side on screen, which paints then copy.

#include "kvo/TilePicture.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace kvo {
class MapGrid;
class TilePalette;
} // namespace kvo

namespace kvo::ui {

class CellPictures {
public:
    explicit CellPictures(int cells);

    // Each of `cells` keeps a copy of `palette`'s picture of the tile `grid` holds
    // there.
    void hold(const std::vector<int>& cells, const kvo::MapGrid& grid,
              const kvo::TilePalette& palette);
    // The same for every cell of `grid`.
    void holdEvery(const kvo::MapGrid& grid, const kvo::TilePalette& palette);
    // What cell `at` holds: a null picture before it is given one.
    const kvo::TilePicture& picture(int at) const { return held_[cells_[at]].picture; }

    // The tile of cell `at`, and of any picture, at the side now.
    const QImage& tile(int at) { return tileOfEntry(cells_[at]); }
    const QImage& tileOf(const kvo::TilePicture& picture) { return tileOfEntry(entryOf(picture)); }
    // Tiles are `side` pixels square from now on (32 at 100 %).
    void setSide(int side);

private:
    using Entry = std::uint16_t;
    struct Held {
        kvo::TilePicture picture;
        QImage tile; // made on first use
    };

    template <typename Cells>
    void holdEach(const Cells& cells, const kvo::MapGrid& grid, const kvo::TilePalette& palette);
    // The entry of a copy of `picture`, made when there is none; `mayForget` lets it first
    // forget what no cell holds.
    Entry entryOf(const kvo::TilePicture& picture, bool mayForget = true);
    const QImage& tileOfEntry(Entry entry);
    // Forgets the pictures no cell holds any more.
    void dropUnheld();

    std::vector<Held> held_; // entry 0: no picture
    std::vector<Entry> cells_;
    int side_;
};

} // namespace kvo::ui
