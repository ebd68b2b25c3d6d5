#pragma once
// Maps in the formats of the Tiled map editor: a TMX map on the sky blue of one tile layer in
// CSV whose cell of tile index i holds global tile id i + 1 (tile 0 an empty cell, global id 0),
// an external TSX tileset of the 17 tile pictures as one 544 x 32 PNG strip, and a world file
// placing several maps side by side.

#include "kvo/JoinedMap.h"
#include "kvo/MapFormat.h"
#include "kvo/MapGrid.h"
#include "kvo/TilePalette.h"

#include <QImage>

#include <string>
#include <vector>

namespace kvo::tiled {

// Even ten joined maps take about a hundred kilobytes in Tiled's widest form, XML; a file of a
// map or a tileset larger than this is no map of this editor, and is not read.
inline constexpr std::size_t kLargestFile = std::size_t{1} << 20;

// The TMX text of the map `tiles`, of any width (50n x 10 tiles for n maps side by side),
// written as Tiled writes it: UTF-8, LF line ends, a line of the CSV data per row.
std::string tmxText(const MapGrid& tiles, const std::string& tilesetSource);

// The TSX text of the editor's tileset: tile i carries its tile character as the property
// "name" and its tool text as its type; Tiled's terrain sets (corner Wang sets) for the block,
// water and lava give its terrain brush the edge pieces.
std::string tilesetText(const std::string& name, const std::string& imageSource);

// The 17 palette pictures side by side, each as a map cell shows it (its top-left 32 x 32,
// the bottom-left colour made transparent): Tiled applies a colour key only to a tileset of one
// picture, and each tile picture has its own key.
QImage tileStrip(const TilePalette& palette);

// The picture strip `stem`-tiles.png and the tileset `stem`-tiles.tsx in `folder` that names
// it, as a map beside them names the tileset.
std::vector<FileContent> tilesetFiles(const std::string& folder, const std::string& stem,
                                      const TilePalette& palette);

// `picture` as the bytes of a PNG file.
std::string pngBytes(const QImage& picture);

// The TMX text `tmx` of the file `path` with the tiles of its one tile layer replaced by
// `tiles`, CSV as tmxText() writes them; every other byte stays as it is, the tileset reference
// and the other layers too. A text that is no UTF-8, or holds no tile layer of the width of
// `tiles`, throws FileRefusal naming the file: nothing can be written into it.
std::string tmxWithTiles(const std::string& tmx, const std::string& path, const MapGrid& tiles);

// The Tiled world file placing the maps `tmxFiles` (as the world names them) from left to
// right, 1600 pixels apart, as the map joiner lays them out.
std::string worldText(const std::vector<std::string>& tmxFiles);

// A TMX map as the editor holds it, and the files it was made from.
struct TmxMap {
    JoinedMap tiles;                // n maps for a map 50n tiles wide, rows ended by "*"
    std::vector<std::string> files; // the map, its tileset and the tileset's pictures
    std::string text;               // the map's file as it was read
};

// The TMX map at `path`, read as Tiled means it: 10 tiles high and 50n wide (n = 1 ... 10), as
// export-tmx writes a map or a joined map. A map this editor cannot hold throws a FileRefusal
// that names the file and says why.
TmxMap readTmxMap(const std::string& path);

} // namespace kvo::tiled
