// kvo-map check and normalize: reading maps as the editor's Abrir reads them.

#include "ToolFiles.h"
#include "Verbs.h"

#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"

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
            if (!quiet) std::cout << path << ": ok\n";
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

} // namespace kvo::cli
