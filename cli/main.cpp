// kvo-map: the editor's map work from the command line, with no display.

#include "ToolFiles.h"
#include "Verbs.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace {

using kvo::cli::Verb;

constexpr char kExitStatuses[] =
    "exit status: 0 done, 1 failed (the error on stderr), 2 usage error;\n"
    "  diff: 0 the same, 1 different, 2 a map that cannot be read;\n"
    "  reach: 0 every level finishable with every bonus, 1 not, 2 a map that cannot be read\n";

void printUsage(std::ostream& out) {
    out << "usage: kvo-map VERB [OPTIONS] OPERANDS...\n"
           "       kvo-map --help | VERB --help\n\n"
           "\"-\" as an output writes to standard output (render, lines, export-tmx's map);\n"
           "\"--\" ends the options. An output that is one of the inputs (by any name, hard\n"
           "link or symbolic link) is refused, but normalize, retile and join, which\n"
           "rewrite a map in its own format, may write over their input. A folder is no\n"
           "output, and a verb that writes several files writes all of them or none.\n\n"
           "verbs:\n";
    for (const Verb& verb : kvo::cli::verbs())
        out << "  " << verb.name << ' ' << verb.operands << "\n      " << verb.summary << '\n';
    out << '\n' << kExitStatuses;
}

void printVerbUsage(std::ostream& out, const Verb& verb) {
    out << "usage: kvo-map " << verb.name << ' ' << verb.operands << '\n'
        << "  " << verb.summary << "\n\n"
        << kExitStatuses;
}

bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

const Verb* findVerb(const std::string& name) {
    const auto& table = kvo::cli::verbs();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const Verb& verb) { return name == verb.name; });
    return it == table.end() ? nullptr : &*it;
}

const kvo::cli::Option* findOption(const Verb& verb, const std::string& name) {
    const auto it =
        std::find_if(verb.options.begin(), verb.options.end(),
                     [&](const kvo::cli::Option& option) { return name == option.name; });
    return it == verb.options.end() ? nullptr : &*it;
}

// True when --help or -h stands before any "--": the help is shown whatever else is given.
bool asksForHelp(const std::vector<std::string>& args) {
    const auto end = std::find(args.begin(), args.end(), "--");
    return std::any_of(args.begin(), end, isHelp);
}

// Splits the arguments after the verb into its operands and its options; after "--" every
// argument is an operand, and so is "-" (standard output). False when an option is unknown,
// repeated or lacks its value, or the number of operands is wrong.
bool parseArguments(const Verb& verb, const std::vector<std::string>& args,
                    kvo::cli::Invocation& invocation) {
    bool optionsEnded = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            invocation.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const kvo::cli::Option* option = findOption(verb, arg);
        if (!option) {
            std::cerr << "kvo-map " << verb.name << ": unknown option '" << kvo::cli::visible(arg)
                      << "'\n";
            return false;
        }
        if (invocation.has(arg) || (option->takesValue && k + 1 == args.size())) return false;
        invocation.options[arg] = option->takesValue ? args[++k] : std::string();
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
    if (isHelp(args[0])) {
        printUsage(std::cout);
        return kvo::cli::kDone;
    }
    const Verb* verb = findVerb(args[0]);
    if (!verb) {
        std::cerr << "kvo-map: unknown verb '" << kvo::cli::visible(args[0]) << "'\n";
        printUsage(std::cerr);
        return kvo::cli::kUsage;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (asksForHelp(rest)) {
        printVerbUsage(std::cout, *verb);
        return kvo::cli::kDone;
    }
    const kvo::MapFormats formats = kvo::standardMapFormats();
    kvo::cli::Invocation invocation;
    invocation.formats = &formats;
    if (!parseArguments(*verb, rest, invocation)) {
        printVerbUsage(std::cerr, *verb);
        return kvo::cli::kUsage;
    }
    return verb->run(invocation);
}
