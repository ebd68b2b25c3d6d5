#pragma once
// The verbs of kvo-map. Each verb is one function taking its operands and returning the exit
// status: 0 done, 1 failed (the error text on stderr), 2 usage error.

#include <string>
#include <vector>

namespace kvo {
class MapGrid;
}

namespace kvo::cli {

using Operands = std::vector<std::string>;

struct Verb {
    const char* name;
    const char* operands; // as the usage line shows them
    const char* summary;
    std::size_t operandCount;
    int (*run)(const Operands&);
};

const std::vector<Verb>& verbs();

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// Reads `path` into `grid`, a fresh map as the editor holds it after start-up, the way the
// editor's Abrir reads it. Prints the error text on stderr and returns false on failure.
bool loadMap(MapGrid& grid, const std::string& path);
// Prints the error text of the exception being handled on stderr; returns kFailed.
int reportFailure();

int checkVerb(const Operands& operands);
int normalizeVerb(const Operands& operands);
int renderVerb(const Operands& operands);

} // namespace kvo::cli
