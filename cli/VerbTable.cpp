#include "Verbs.h"

namespace kvo::cli {

const std::vector<Verb>& verbs() {
    static const std::vector<Verb> table{
        {"check", "FILE", "read FILE as the editor opens a map; report the first error", 1, 1, {},
         checkVerb},
        {"normalize", "IN OUT", "read IN as the editor does and write it to OUT as a 510-byte map", 2,
         2, {}, normalizeVerb},
        {"render", "[--joined] [--settings FILE] MAP OUT.png",
         "draw MAP as the editor's map view shows it after opening it, as a 1600 x 320 PNG;\n"
         "      with --joined, MAP is a joined map of n maps, drawn 1600n x 320; with --settings,\n"
         "      in the tile pictures the settings FILE names, as the editor's start-up loads them",
         2, 2, {{"--joined", false}, {"--settings", true}}, renderVerb},
        {"join", "[--line-breaks] OUT [IN1 ... IN10]",
         "join the maps IN1 ... IN10 row by row into OUT as the editor's joiner does (an empty\n"
         "      argument is an empty slot); rows end in '*', or in line breaks with --line-breaks",
         1, 11, {{"--line-breaks", false}}, joinVerb},
    };
    return table;
}

} // namespace kvo::cli
