// kvo-map export-tmx, export-world and import-tmx: maps to and from the Tiled map editor.

#include "Palette.h"
#include "ToolFiles.h"
#include "Verbs.h"

#include "kvo/JoinedMap.h"
#include "kvo/TiledFiles.h"

#include <filesystem>

namespace kvo::cli {

namespace {

namespace fs = std::filesystem;

// Writes every file or none, once none of them would replace an input.
int writeAll(const std::vector<FileContent>& files, std::vector<std::string> inputs,
             const Palette& palette) {
    inputs.insert(inputs.end(), palette.files.begin(), palette.files.end());
    writeOutputs(files, inputs);
    return kDone;
}

std::string stemOf(const std::string& path) { return fs::path(path).stem().string(); }

const MapFormat& tiledFormat(const Invocation& invocation) {
    return *invocation.formats->named("tmx");
}

} // namespace

int exportTmxVerb(const Invocation& invocation) {
    const std::string& map = invocation.operands[0];
    const std::string& out = invocation.operands[1];
    try {
        const Palette palette = startingPalette(invocation.value("--settings"));
        const JoinedMap tiles = readTileRows(invocation, map);
        return writeAll(tiledFormat(invocation).write(tiles, out, {palette.pictures, stemOf(map)}),
                        {map}, palette);
    } catch (const std::exception&) {
        return reportFailure();
    }
}

// One tileset beside the world for every map, which the world places side by side.
int exportWorldVerb(const Invocation& invocation) {
    const Operands& operands = invocation.operands;
    const std::string& world = operands[0];
    const Operands maps(operands.begin() + 1, operands.end());
    try {
        const Palette palette = startingPalette(invocation.value("--settings"));
        const fs::path folder =
            world == kStandardStream ? fs::path() : fs::path(world).parent_path();
        const std::string stem = world == kStandardStream ? stemOf(maps[0]) : stemOf(world);
        std::vector<FileContent> files =
            tiled::tilesetFiles(folder.string(), stem, palette.pictures);
        std::vector<std::string> tmxNames;
        for (std::size_t k = 0; k < maps.size(); ++k) {
            std::string suffix = k < 9 ? "-0" : "-";
            suffix += std::to_string(k + 1) + ".tmx";
            tmxNames.push_back(stem + suffix);
            files.push_back({(folder / tmxNames.back()).string(),
                             tiled::tmxText(readSingleMap(maps[k]), stem + "-tiles.tsx")});
        }
        files.push_back({world, tiled::worldText(tmxNames)});
        return writeAll(files, maps, palette);
    } catch (const std::exception&) {
        return reportFailure();
    }
}

// A map of 50 x 10 tiles becomes a map file, a wider one a joined map of as many maps.
int importTmxVerb(const Invocation& invocation) {
    const std::string& in = invocation.operands[0];
    const std::string& out = invocation.operands[1];
    try {
        MapRead map = tiledFormat(invocation).read({in, {}, false});
        refuseOutputsOverInputs({out}, map.files);
        map.map.rowEnds.fill(invocation.has("--line-breaks") ? RowEnding::LineBreak
                                                             : RowEnding::Star);
        const TilePalette noPictures;
        for (const FileContent& file :
             invocation.formats->named("joined")->write(map.map, out, {noPictures, {}}))
            writeOutput(file.path, file.content);
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
