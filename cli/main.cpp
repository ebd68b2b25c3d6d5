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
    kvo::cli::Invocation invocation{{args.begin() + 1, args.end()}};
    kvo::cli::Operands& operands = invocation.operands;
    if (operands.size() == 1 && (operands[0] == "--help" || operands[0] == "-h")) {
        printVerbUsage(std::cout, *verb);
        return kvo::cli::kDone;
    }
    if (verb->option && !operands.empty() && operands[0] == verb->option) {
        invocation.option = true;
        operands.erase(operands.begin());
    }
    if (operands.size() < verb->minOperands || operands.size() > verb->maxOperands) {
        printVerbUsage(std::cerr, *verb);
        return kvo::cli::kUsage;
    }
    return verb->run(invocation);
}
