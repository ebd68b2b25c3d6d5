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

// A verb's operands, and whether its one option was given before them.
struct Invocation {
    Operands operands;
    bool option = false;
};

struct Verb {
    const char* name;
    const char* operands; // as the usage line shows them
    const char* summary;
    std::size_t minOperands;
    std::size_t maxOperands;
    const char* option; // the one option the verb takes as its first argument, or nullptr
    int (*run)(const Invocation&);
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

int checkVerb(const Invocation& invocation);
int normalizeVerb(const Invocation& invocation);
int renderVerb(const Invocation& invocation);
int joinVerb(const Invocation& invocation);

} // namespace kvo::cli
