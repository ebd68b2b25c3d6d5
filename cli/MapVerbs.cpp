#include "Verbs.h"

#include "kvo/Errors.h"
#include "kvo/MapFile.h"
#include "kvo/MapGrid.h"

#include <iostream>

namespace kvo::cli {

int reportFailure() {
    try {
        throw;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return kFailed;
}

bool loadMap(MapGrid& grid, const std::string& path) {
    try {
        readMapFile(grid, path);
        return true;
    } catch (const std::exception&) {
        reportFailure();
        return false;
    }
}

int checkVerb(const Invocation& invocation) {
    const Operands& operands = invocation.operands;
    MapGrid grid;
    return loadMap(grid, operands[0]) ? kDone : kFailed;
}

int normalizeVerb(const Invocation& invocation) {
    const Operands& operands = invocation.operands;
    MapGrid grid;
    if (!loadMap(grid, operands[0])) return kFailed;
    try {
        writeMapFile(grid, operands[1]);
    } catch (const std::exception&) {
        return reportFailure();
    }
    return kDone;
}

} // namespace kvo::cli
