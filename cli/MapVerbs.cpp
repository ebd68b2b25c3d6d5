// kvo-map check, normalize and retile: reading maps as the editor's Abrir reads them.

#include "ToolFiles.h"
#include "Verbs.h"

#include "kvo/EdgeRules.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/TileCatalogue.h"

#include <iostream>

namespace kvo::cli {

// Reports each file: "FILE: ok" on stdout (not with --quiet), its error on stderr.
int checkVerb(const Invocation& invocation) {
    const bool quiet = invocation.has("--quiet");
    int status = kDone;
    for (const std::string& path : invocation.operands) {
        MapGrid grid;
        try {
            readMap(grid, path);
            if (!quiet) std::cout << visible(path) << ": ok\n";
        } catch (const std::exception&) {
            status = reportFailure();
        }
    }
    return status;
}

int normalizeVerb(const Invocation& invocation) {
    const std::string& in = invocation.operands[0];
    const std::string& out = invocation.operands[1];
    const MapReading reading =
        invocation.has("--repair") ? MapReading::DropLineBreaks : MapReading::Strict;
    try {
        MapGrid grid;
        namingFile(in, [&] { readMapFile(grid, in, reading, Openable::AlsoPipesAndDevices); });
        writeOutput(out, mapFileText(grid));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

// Every block, water and lava cell gets the piece its neighbours call for; the other cells stay.
int retileVerb(const Invocation& invocation) {
    const std::string& in = invocation.operands[0];
    const std::string& out = invocation.operands[1];
    try {
        MapGrid grid;
        readMap(grid, in);
        const auto tileOf = [&](int cell) { return grid.cellCodes()[cell]; };
        for (const CellChange& change : retileChanges(tileOf))
            grid.storeReadTile(change.cell, tileCharacter(change.tile), change.tile);
        writeOutput(out, mapFileText(grid));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
