// The Tiled map editor's TMX map with its TSX tileset and the tileset's picture strip beside it
// (TiledFiles.h). kvo-map imports and exports it; the editor opens it and writes it back.

#include "kvo/FormatFiles.h"
#include "kvo/TiledFiles.h"

#include <QBuffer>

#include <filesystem>
#include <memory>

namespace kvo {

namespace {

namespace fs = std::filesystem;

// Where files written beside a map go: its folder and its name without the extension, or for
// standard output the current folder and `fallbackStem`.
struct Beside {
    fs::path folder;
    std::string stem;

    Beside(const std::string& output, const std::string& fallbackStem)
        : folder(output == "-" ? fs::path() : fs::path(output).parent_path()),
          stem(output == "-" ? fallbackStem : fs::path(output).stem().string()) {}
    std::string name(const std::string& suffix) const { return stem + suffix; }
    std::string path(const std::string& suffix) const { return (folder / name(suffix)).string(); }
};

class TiledMapFormat final : public MapFormat {
public:
    std::string name() const override { return "tmx"; }
    FileFilter filter() const override {
        return {"Mapas do Tiled (*.tmx)", "Mapa do Tiled (*.tmx)", "*.tmx"};
    }
    bool editorOpens() const override { return true; }
    bool recognises(std::string_view bytes) const override {
        const std::size_t first = bytes.find('<');
        return first != std::string_view::npos &&
               bytes.find("<map", first) != std::string_view::npos;
    }
    MapRead read(const FileStart& file) const override {
        tiled::TmxMap map = tiled::readTmxMap(file.path);
        return {std::move(map.tiles), std::move(map.files), std::move(map.text)};
    }
    bool holds(const MapSize& size) const override { return isJoinedMapSize(size); }
    std::string refusal() const override {
        return "a Tiled map of the editor is 50n x 10 tiles, n up to 10";
    }
    // The tileset's picture strip and the tileset beside the map, then the map.
    std::vector<FileContent> write(const JoinedMap& map, const std::string& path,
                                   const WriteContext& context) const override {
        if (!holds(map.tiles.size())) throw FileRefusal(visible(path) + ": " + refusal());
        const Beside beside(path, context.standardOutputStem);
        std::vector<FileContent> files =
            tiled::tilesetFiles(beside.folder.string(), beside.stem, context.palette);
        files.push_back({path, tiled::tmxText(map.tiles, beside.name("-tiles.tsx"))});
        return files;
    }
    // Only the map's tiles change: its tileset stays the one it names, as it is.
    std::string rewrite(const JoinedMap& map, const std::string& path,
                        const EarlierFile& earlier) const override {
        if (!holds(map.tiles.size())) throw FileRefusal(visible(path) + ": " + refusal());
        const std::optional<std::string> tmx = earlier.content(tiled::kLargestFile);
        if (!tmx)
            throw FileRefusal(visible(path) + ": the file has grown far larger than any map; "
                                              "nothing was written");
        return tiled::tmxWithTiles(*tmx, path, map.tiles);
    }
};

} // namespace

std::unique_ptr<MapFormat> tiledMapFormat() { return std::make_unique<TiledMapFormat>(); }

} // namespace kvo
