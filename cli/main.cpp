// kvo-map: the editor's map work from the command line, with no display.

#include "Verbs.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace {

using kvo::cli::Verb;

void printUsage(std::ostream& out) {
    out << "usage: kvo-map VERB OPERANDS...\n"
           "       kvo-map --help | VERB --help\n\nverbs:\n";
    for (const Verb& verb : kvo::cli::verbs())
        out << "  " << verb.name << ' ' << verb.operands << "\n      " << verb.summary << '\n';
    out << "\nexit status: 0 done, 1 failed (the error on stderr), 2 usage error\n";
}

void printVerbUsage(std::ostream& out, const Verb& verb) {
    out << "usage: kvo-map " << verb.name << ' ' << verb.operands << '\n'
        << "  " << verb.summary << '\n';
}

const Verb* findVerb(const std::string& name) {
    const auto& table = kvo::cli::verbs();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const Verb& verb) { return name == verb.name; });
    return it == table.end() ? nullptr : &*it;
}

const kvo::cli::Option* findOption(const Verb& verb, const std::string& name) {
    const auto it = std::find_if(verb.options.begin(), verb.options.end(),
                                 [&](const kvo::cli::Option& option) { return name == option.name; });
    return it == verb.options.end() ? nullptr : &*it;
}

// Splits the arguments after the verb into its operands and its options; after "--" every
// argument is an operand. False when an option is repeated or lacks its value, or the number
// of operands is wrong.
bool parseArguments(const Verb& verb, const std::vector<std::string>& args,
                    kvo::cli::Invocation& invocation) {
    bool optionsEnded = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const kvo::cli::Option* option = optionsEnded ? nullptr : findOption(verb, args[k]);
        if (!optionsEnded && args[k] == "--") {
            optionsEnded = true;
        } else if (!option) {
            invocation.operands.push_back(args[k]);
        } else {
            if (invocation.has(args[k]) || (option->takesValue && k + 1 == args.size()))
                return false;
            const std::string& name = args[k];
            invocation.options[name] = option->takesValue ? args[++k] : std::string();
        }
    }
    const std::size_t count = invocation.operands.size();
    return count >= verb.minOperands && count <= verb.maxOperands;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        printUsage(std::cerr);
        return kvo::cli::kUsage;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        printUsage(std::cout);
        return kvo::cli::kDone;
    }
    const Verb* verb = findVerb(args[0]);
    if (!verb) {
        std::cerr << "kvo-map: unknown verb '" << args[0] << "'\n";
        printUsage(std::cerr);
        return kvo::cli::kUsage;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h")) {
        printVerbUsage(std::cout, *verb);
        return kvo::cli::kDone;
    }
    kvo::cli::Invocation invocation;
    if (!parseArguments(*verb, rest, invocation)) {
        printVerbUsage(std::cerr, *verb);
        return kvo::cli::kUsage;
    }
    return verb->run(invocation);
}
