// kvo-map check, normalize and retile: reading maps as the editor's Abrir reads them.

#include "ToolFiles.h"
#include "Verbs.h"

#include "kvo/EdgeRules.h"
#include "kvo/MapCheck.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"
#include "kvo/TileCatalogue.h"

#include <iostream>
#include <optional>

namespace kvo::cli {

namespace {

enum class CheckedAs { CompleteMap, JoinedMap, LoadingMap };

// "ok", or "ok, a joined map of 3 maps"; a file that fails throws ToolError with its reason.
std::string verdictOn(const std::string& path, CheckedAs checkedAs) {
    const MapFileBytes file = readMapFileBytes(path);
    return namingFile(path, [&]() -> std::string {
        if (checkedAs == CheckedAs::JoinedMap) {
            const JoinedMap joined = joinedMapOfText(file.bytes);
            refuseMixedRowEnds(path, joined, "; the joiner ends every row alike");
            return "ok, " + joinedMapDescription(joined.maps());
        }
        if (checkedAs == CheckedAs::LoadingMap) {
            MapGrid grid;
            readMapText(grid, file.bytes);
            return "ok";
        }
        const MapVerdict verdict = judgeMapFile(file.bytes, file.more);
        if (verdict.kind == MapVerdict::Kind::Joined)
            throw ToolError(visible(path + ": " + verdict.text +
                                    "; 'kvo-map check --joined' checks it as one"));
        if (verdict.kind == MapVerdict::Kind::Incomplete)
            throw ToolError(visible(path + ": " + verdict.text));
        return "ok";
    });
}

} // namespace

// Reports each file: "FILE: ok" on stdout (not with --quiet), its reason on stderr.
int checkVerb(const Invocation& invocation) {
    if (invocation.has("--joined") && invocation.has("--lenient")) {
        std::cerr << "kvo-map check: --joined and --lenient exclude each other\n";
        return kUsage;
    }
    const CheckedAs checkedAs = invocation.has("--joined")    ? CheckedAs::JoinedMap
                                : invocation.has("--lenient") ? CheckedAs::LoadingMap
                                                              : CheckedAs::CompleteMap;
    const bool quiet = invocation.has("--quiet");
    int status = kDone;
    for (const std::string& path : invocation.operands) {
        try {
            const std::string verdict = verdictOn(path, checkedAs);
            if (!quiet) std::cout << visible(path) << ": " << verdict << '\n';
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
        writeOutput(out, mapFileText(readSingleMap(in, reading)));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

namespace {

// Every block, water and lava cell of `grid` gets the piece its neighbours call for; the other
// cells stay.
void retile(MapGrid& grid) {
    const auto tileOf = [&](int cell) { return grid.cellCodes()[cell]; };
    for (const CellChange& change : retileChanges(grid.size(), tileOf))
        grid.storeReadTile(change.cell, tileCharacter(change.tile), change.tile);
}

} // namespace

// A joined map is retiled as one level, across the seams of its maps, and keeps its row ends.
int retileVerb(const Invocation& invocation) {
    const std::string& in = invocation.operands[0];
    const std::string& out = invocation.operands[1];
    try {
        const MapFileBytes file = readMapFileBytes(in);
        writeOutput(out, namingFile(in, [&] {
                        if (std::optional<JoinedMap> level = recogniseJoinedMap(file.bytes)) {
                            retile(level->tiles);
                            return joinedMapText(*level);
                        }
                        MapGrid grid;
                        readMapText(grid, file.bytes);
                        retile(grid);
                        return mapFileText(grid);
                    }));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
