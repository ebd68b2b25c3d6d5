#include "Verbs.h"

#include <cstdint>

namespace kvo::cli {

const std::vector<Verb>& verbs() {
    // clang-format off: one verb a row
    static const std::vector<Verb> table{
        {"check",
         "[--quiet] FILE...",
         "read each FILE as the editor opens a map; print \"FILE: ok\", or its first error on\n"
         "      stderr; exit 1 when any fails; --quiet prints only the errors",
         1,
         SIZE_MAX,
         {{"--quiet", false}},
         checkVerb},
        {"normalize",
         "[--repair] IN OUT",
         "read IN as the editor does and write it to OUT as a 510-byte map; --repair first drops\n"
         "      the line-break bytes a text editor may have added",
         2,
         2,
         {{"--repair", false}},
         normalizeVerb},
        {"retile",
         "MAP OUT",
         "read MAP as the editor does, give every block, water and lava cell the edge piece its\n"
         "      neighbours call for (no edge at the map's border), and write it to OUT as a map",
         2,
         2,
         {},
         retileVerb},
        {"lines",
         "MAP [OUT]",
         "print MAP as the editor holds it after opening it, 10 lines of 50 tile characters\n"
         "      (to OUT, or to standard output; a textconv for git diff)",
         1,
         2,
         {},
         linesVerb},
        {"diff",
         "A B",
         "list the cells in which the maps A and B differ (\"row 3, column 17 (cell 117): 1 \u2192 "
         "B\");\n"
         "      exit 0 when they are the same, 1 when they differ, 2 when one cannot be read",
         2,
         2,
         {},
         diffVerb},
        {"render",
         "[--joined] [--settings FILE] [--no-grid] [--scale N] MAP OUT.png",
         "draw MAP as the editor's map view shows it after opening it, as a 1600 x 320 PNG;\n"
         "      with --joined, MAP is a joined map of n maps, drawn 1600n x 320; with --settings,\n"
         "      in the tile pictures the settings FILE names, as the editor's start-up loads "
         "them;\n"
         "      --no-grid draws it as the game shows it (no grid lines, tile 0 as plain sky),\n"
         "      --scale N (1 to 8) enlarges without smoothing",
         2,
         2,
         {{"--joined", false}, {"--settings", true}, {"--no-grid", false}, {"--scale", true}},
         renderVerb},
        {"join",
         "[--line-breaks] OUT [IN1 ... IN10]",
         "join the maps IN1 ... IN10 row by row into OUT as the editor's joiner does (an empty\n"
         "      argument is an empty slot); rows end in '*', or in line breaks with --line-breaks",
         1,
         11,
         {{"--line-breaks", false}},
         joinVerb},
        {"export-tmx",
         "[--joined] [--settings FILE] MAP OUT.tmx",
         "write MAP as a Tiled map and beside it the tileset OUT-tiles.tsx with its picture\n"
         "      OUT-tiles.png (the built-in tile pictures, or those the settings FILE names);\n"
         "      with --joined, MAP is a joined map of n maps, written 50n x 10",
         2,
         2,
         {{"--joined", false}, {"--settings", true}},
         exportTmxVerb},
        {"export-world",
         "[--settings FILE] OUT.world MAP1 [MAP2 ... MAP10]",
         "write each map as OUT-01.tmx, OUT-02.tmx, ..., one tileset OUT-tiles.tsx and the Tiled\n"
         "      world OUT.world placing the maps side by side, as the joiner lays them out",
         2,
         11,
         {{"--settings", true}},
         exportWorldVerb},
        {"import-tmx",
         "IN.tmx OUT",
         "read a Tiled map of 50 x 10 tiles made with the tileset export-tmx writes (CSV, XML or\n"
         "      base64 layer data, uncompressed, zlib or gzip) and write it to OUT as a map",
         2,
         2,
         {},
         importTmxVerb},
    };
    // clang-format on
    return table;
}

} // namespace kvo::cli
