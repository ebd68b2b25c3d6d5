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
        MapGrid grid;
        readMap(grid, operands[0]);
        writeOutput(operands.size() > 1 ? operands[1] : kStandardStream, mapLines(grid));
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

// Like diff(1): 0 when the maps are the same, 1 when they differ, 2 when one cannot be read.
int diffVerb(const Invocation& invocation) {
    MapGrid before, after;
    try {
        readMap(before, invocation.operands[0]);
        readMap(after, invocation.operands[1]);
    } catch (const std::exception&) {
        reportFailure();
        return kUsage;
    }
    const std::vector<CellDifference> differences = differingCells(before, after);
    for (const CellDifference& d : differences)
        std::cout << "row " << MapGrid::rowOf(d.cell) << ", column " << MapGrid::columnOf(d.cell)
                  << " (cell " << d.cell << "): " << d.before << " \u2192 " << d.after << '\n';
    return differences.empty() ? kDone : kFailed;
}

} // namespace kvo::cli
