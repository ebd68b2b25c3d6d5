#include "Verbs.h"

namespace kvo::cli {

const std::vector<Verb>& verbs() {
    static const std::vector<Verb> table{
        {"check", "FILE", "read FILE as the editor opens a map; report the first error", 1, nullptr,
         checkVerb},
        {"normalize", "IN OUT", "read IN as the editor does and write it to OUT as a 510-byte map", 2,
         nullptr, normalizeVerb},
        {"render", "MAP OUT.png [--settings FILE]",
         "draw MAP as the editor's map view shows it after opening it, as a 1600 x 320 PNG; "
         "with --settings, in the tile pictures the settings FILE names, as the editor's "
         "start-up loads them",
         2, "--settings", renderVerb},
    };
    return table;
}

} // namespace kvo::cli
