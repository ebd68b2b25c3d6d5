// kvo-map export-tmx, export-world and import-tmx: maps to and from the Tiled map editor.

#include "Palette.h"
#include "Rendering.h"
#include "TmxFormat.h"
#include "ToolFiles.h"
#include "Verbs.h"

#include "kvo/JoinedMap.h"

#include <filesystem>

namespace kvo::cli {

namespace {

namespace fs = std::filesystem;

// Where files written beside an output go: its folder and its name without the extension,
// or for standard output the current folder and `fallbackStem`.
struct Beside {
    fs::path folder;
    std::string stem;

    Beside(const std::string& output, const std::string& fallbackStem)
        : folder(output == kStandardStream ? fs::path() : fs::path(output).parent_path()),
          stem(output == kStandardStream ? fallbackStem : fs::path(output).stem().string()) {}
    std::string name(const std::string& suffix) const { return stem + suffix; }
    std::string path(const std::string& suffix) const { return (folder / name(suffix)).string(); }
};

// The tileset and its picture strip beside `beside`; returns the tileset's name as a map there
// refers to it.
std::string addTileset(const Beside& beside, const Palette& palette,
                       std::vector<FileContent>& files) {
    const std::string strip = beside.name("-tiles.png"), tileset = beside.name("-tiles.tsx");
    files.push_back({beside.path("-tiles.png"), pngBytes(tileStrip(palette))});
    files.push_back({beside.path("-tiles.tsx"), tilesetText(beside.name("-tiles"), strip)});
    return tileset;
}

// Writes every file or none, once none of them would replace an input.
int writeAll(const std::vector<FileContent>& files, std::vector<std::string> inputs,
             const Palette& palette) {
    inputs.insert(inputs.end(), palette.files.begin(), palette.files.end());
    writeOutputs(files, inputs);
    return kDone;
}

std::string stemOf(const std::string& path) { return fs::path(path).stem().string(); }

} // namespace

int exportTmxVerb(const Invocation& invocation) {
    const std::string& map = invocation.operands[0];
    const std::string& out = invocation.operands[1];
    try {
        const Palette palette = startingPalette(invocation.value("--settings"));
        const JoinedMap tiles = readTileRows(map, invocation.has("--joined"));
        std::vector<FileContent> files;
        const std::string tileset = addTileset(Beside(out, stemOf(map)), palette, files);
        files.push_back({out, tmxText(tiles, tileset)});
        return writeAll(files, {map}, palette);
    } catch (const std::exception&) {
        return reportFailure();
    }
}

int exportWorldVerb(const Invocation& invocation) {
    const Operands& operands = invocation.operands;
    const std::string& world = operands[0];
    const Operands maps(operands.begin() + 1, operands.end());
    try {
        const Palette palette = startingPalette(invocation.value("--settings"));
        const Beside beside(world, stemOf(maps[0]));
        std::vector<FileContent> files;
        const std::string tileset = addTileset(beside, palette, files);
        std::vector<std::string> tmxNames;
        for (std::size_t k = 0; k < maps.size(); ++k) {
            std::string suffix = k < 9 ? "-0" : "-";
            suffix += std::to_string(k + 1) + ".tmx";
            tmxNames.push_back(beside.name(suffix));
            const JoinedMap tiles = joinedMapOfOne(readSingleMap(maps[k]));
            files.push_back({beside.path(suffix), tmxText(tiles, tileset)});
        }
        files.push_back({world, worldText(tmxNames)});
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
        TmxMap map = readTmxMap(in);
        refuseOutputsOverInputs({out}, map.files);
        map.tiles.rowEnds.fill(invocation.has("--line-breaks") ? RowEnding::LineBreak
                                                               : RowEnding::Star);
        writeOutput(out, joinedMapText(map.tiles));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
