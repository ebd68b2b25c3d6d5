// kvo-map lines and diff: maps as text, for terminals and version control.

#include "ToolFiles.h"
#include "Verbs.h"

#include "kvo/MapGrid.h"
#include "kvo/MapLines.h"

#include <iostream>

namespace kvo::cli {

int linesVerb(const Invocation& invocation) {
    const Operands& operands = invocation.operands;
    try {
        const std::string out = operands.size() > 1 ? operands[1] : kStandardStream;
        refuseOutputsOverInputs({out}, {operands[0]});
        const JoinedMap tiles = readTileRows(invocation, operands[0]);
        writeOutput(out, mapLines(tiles.tiles));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

// Like diff(1): 0 when the maps are the same, 1 when they differ, 2 when one cannot be read.
// The cells of joined maps are named with their map.
int diffVerb(const Invocation& invocation) {
    const std::string &a = invocation.operands[0], &b = invocation.operands[1];
    JoinedMap before, after;
    try {
        before = readTileRows(invocation, a);
        after = readTileRows(invocation, b);
    } catch (const std::exception&) {
        reportFailure();
        return kUsage;
    }
    if (before.maps() != after.maps()) {
        std::cout << visible(a) << " holds " << before.maps()
                  << (before.maps() == 1 ? " map, " : " maps, ") << visible(b) << ' '
                  << after.maps() << '\n';
        return kFailed;
    }
    const std::vector<CellDifference> differences = differingCells(before.tiles, after.tiles);
    for (const CellDifference& d : differences)
        std::cout << before.tiles.size().cellName(d.cell) << ": " << d.before << " \u2192 "
                  << d.after << '\n';
    return differences.empty() ? kDone : kFailed;
}

} // namespace kvo::cli
