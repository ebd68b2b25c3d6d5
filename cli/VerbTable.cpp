#include "Verbs.h"

namespace kvo::cli {

const std::vector<Verb>& verbs() {
    static const std::vector<Verb> table{
        {"check", "FILE", "read FILE as the editor opens a map; report the first error", 1, checkVerb},
        {"normalize", "IN OUT", "read IN as the editor does and write it to OUT as a 510-byte map", 2,
         normalizeVerb},
        {"render", "MAP OUT.png",
         "draw MAP as the editor's map view shows it after opening it, as a 1600 x 320 PNG", 2,
         renderVerb},
    };
    return table;
}

} // namespace kvo::cli
