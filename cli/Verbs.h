#pragma once
// The verbs of kvo-map. Each verb is one function taking its operands and returning the exit
// status: 0 done, 1 failed (the error text on stderr), 2 usage error; diff answers as diff(1)
// does: 0 the same, 1 different, 2 trouble.

#include "kvo/MapFormats.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kvo::cli {

using Operands = std::vector<std::string>;

// An option a verb accepts: a flag, or an option followed by its value.
struct Option {
    const char* name;
    bool takesValue;
};

// What a verb runs with: its operands and the options given, a flag with an empty value.
struct Invocation {
    Operands operands;
    std::map<std::string, std::string, std::less<>> options;
    const MapFormats* formats = nullptr; // the map formats the verbs read and write

    bool has(std::string_view name) const { return options.find(name) != options.end(); }
    // The value of option `name`, or nullptr when it was not given.
    const std::string* value(std::string_view name) const {
        const auto found = options.find(name);
        return found == options.end() ? nullptr : &found->second;
    }
};

struct Verb {
    const char* name;
    const char* operands; // as the usage line shows them
    const char* summary;
    std::size_t minOperands;
    std::size_t maxOperands;
    std::vector<Option> options;
    int (*run)(const Invocation&);
};

const std::vector<Verb>& verbs();

inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

int checkVerb(const Invocation& invocation);
int normalizeVerb(const Invocation& invocation);
int retileVerb(const Invocation& invocation);
int renderVerb(const Invocation& invocation);
int joinVerb(const Invocation& invocation);
int splitVerb(const Invocation& invocation);
int linesVerb(const Invocation& invocation);
int diffVerb(const Invocation& invocation);
int exportTmxVerb(const Invocation& invocation);
int exportWorldVerb(const Invocation& invocation);
int importTmxVerb(const Invocation& invocation);
int reachVerb(const Invocation& invocation);

} // namespace kvo::cli
