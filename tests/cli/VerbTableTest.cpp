// kvo-map's verb table is the one list of its verbs and their options: --help is made from it,
// and the manual page and the bash completion are held to it here.

#include "Verbs.h"

#include "TempFolder.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

using kvo::cli::Verb;

// troff writes a hyphen as "\-".
std::string inTroff(const std::string& text) {
    return std::regex_replace(text, std::regex("-"), "\\-");
}

std::vector<std::string> tableNames() {
    std::vector<std::string> names;
    for (const Verb& verb : kvo::cli::verbs())
        names.push_back(verb.name);
    return names;
}

std::set<std::string> optionsOf(const Verb& verb) {
    std::set<std::string> options;
    for (const kvo::cli::Option& option : verb.options)
        options.insert(option.name);
    return options;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

TEST(VerbTable, HelpListsEveryVerbInTheTablesOrder) {
    const std::string help = runTool({"--help"}).out;
    std::size_t at = 0;
    for (const Verb& verb : kvo::cli::verbs()) {
        at = help.find(std::string("  ") + verb.name + ' ' + verb.operands + '\n', at);
        ASSERT_NE(at, std::string::npos) << verb.name;
    }
}

// Each verb's entry, ".TP" and then ".B" with the verb and its synopsis, in the table's order.
TEST(VerbTable, TheManualPageHasAnEntryForEachVerbWithItsOptions) {
    const std::string manual = readBytes(KVO_MAP_MANUAL);
    const std::string verbs = manual.substr(manual.find(".SH VERBS"));
    const std::regex entry("\\.TP\n\\.B ((?:[a-z]|\\\\-)+)([^\n]*)\n");
    std::vector<std::string> names;
    std::map<std::string, std::string> synopses;
    for (std::sregex_iterator it(verbs.begin(), verbs.end(), entry), end; it != end; ++it) {
        const std::string name = std::regex_replace((*it)[1].str(), std::regex("\\\\-"), "-");
        names.push_back(name);
        synopses[name] = (*it)[2];
    }
    EXPECT_EQ(names, tableNames());
    for (const Verb& verb : kvo::cli::verbs())
        for (const std::string& option : optionsOf(verb))
            EXPECT_NE(synopses[verb.name].find("\\fB" + inTroff(option)), std::string::npos)
                << verb.name << ' ' << option;
}

// The verbs it offers first, and after each verb that verb's options and --help.
TEST(VerbTable, TheCompletionOffersTheVerbsAndEachVerbsOptions) {
    const std::string completion = readBytes(KVO_MAP_COMPLETION);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(completion, found, std::regex("local verbs=\"([^\"]*)\"")));
    EXPECT_EQ(wordsOf(found[1]), tableNames());
    std::map<std::string, std::set<std::string>> offered;
    const std::regex branch("\n +([a-z| -]+)\\) options\\+=\" ([^\"]*)\" ;;");
    for (std::sregex_iterator it(completion.begin(), completion.end(), branch), end; it != end;
         ++it) {
        for (const std::string& name :
             wordsOf(std::regex_replace((*it)[1].str(), std::regex("\\|"), " "))) {
            const std::vector<std::string> options = wordsOf((*it)[2]);
            offered[name].insert(options.begin(), options.end());
        }
    }
    for (const Verb& verb : kvo::cli::verbs())
        EXPECT_EQ(offered[verb.name], optionsOf(verb)) << verb.name;
}

} // namespace
