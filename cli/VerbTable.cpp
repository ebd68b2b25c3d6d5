#include "Verbs.h"

#include <cstdint>

namespace kvo::cli {

const std::vector<Verb>& verbs() {
    // clang-format off: one verb a row
    static const std::vector<Verb> table{
        {"check",
         "[--quiet] [--joined | --lenient] FILE...",
         "print \"FILE: ok\" for a complete map (ten rows of 50 tiles, each followed by '*',\n"
         "      nothing after), else on stderr what FILE is (a joined map, a short file, ...) and\n"
         "      what the editor makes of it, or the editor's error; exit 1 when any fails;\n"
         "      --joined checks FILE as a joined map, --lenient only that the editor opens it;\n"
         "      --quiet prints only the failures",
         1,
         SIZE_MAX,
         {{"--quiet", false}, {"--joined", false}, {"--lenient", false}},
         checkVerb},
        {"normalize",
         "[--repair] IN OUT",
         "read IN as the editor does and write it to OUT as a 510-byte map (a joined map is\n"
         "      refused); --repair first drops the line-break bytes a text editor may have added",
         2,
         2,
         {{"--repair", false}},
         normalizeVerb},
        {"retile",
         "MAP OUT",
         "read MAP as the editor does, give every block, water and lava cell the edge piece its\n"
         "      neighbours call for (no edge at the map's border), and write it to OUT as a map;\n"
         "      a joined map is retiled as one level, across its seams, and stays a joined map",
         2,
         2,
         {},
         retileVerb},
        {"lines",
         "[--joined] MAP [OUT]",
         "print MAP as the editor holds it after opening it, 10 lines of 50 tile characters\n"
         "      (to OUT, or to standard output; a textconv for git diff); a joined map of n maps\n"
         "      gives lines of 50n; --joined takes MAP for a joined map, even of one map",
         1,
         2,
         {{"--joined", false}},
         linesVerb},
        {"diff",
         "[--joined] A B",
         "list the cells in which the maps A and B differ (\"row 3, column 17 (cell 117): 1 \u2192 "
         "B\",\n"
         "      in joined maps \"map 2, row 3, ...\"); exit 0 when they are the same, 1 when they\n"
         "      differ, 2 when one cannot be read",
         2,
         2,
         {{"--joined", false}},
         diffVerb},
        {"render",
         "[--joined] [--settings FILE] [--no-grid] [--scale N] MAP OUT.png",
         "draw MAP as the editor's map view shows it after opening it, as a 1600 x 320 PNG;\n"
         "      a joined map of n maps is drawn 1600n x 320 (--joined takes MAP for one, even\n"
         "      of one map); with --settings, in the tile pictures the settings FILE names, as\n"
         "      the editor's start-up loads them; --no-grid draws it as the game shows it (no\n"
         "      grid lines, tile 0 as plain sky), --scale N (1 to 8) enlarges without smoothing",
         2,
         2,
         {{"--joined", false}, {"--settings", true}, {"--no-grid", false}, {"--scale", true}},
         renderVerb},
        {"join",
         "[--line-breaks] [--verbose] OUT [IN1 ... IN10]",
         "join the maps IN1 ... IN10 row by row into OUT as the editor's joiner does (an empty\n"
         "      argument is an empty slot); rows end in '*', or in line breaks with\n"
         "      --line-breaks; exit 1 when a slot names no file or no complete map (OUT is\n"
         "      written all the same) or a file cannot be read; --verbose prints the joiner's\n"
         "      success message",
         1,
         11,
         {{"--line-breaks", false}, {"--verbose", false}},
         joinVerb},
        {"split",
         "JOINED PREFIX",
         "write the n maps of the joined map JOINED to PREFIX-1.txt ... PREFIX-n.txt, so that\n"
         "      joining them again (with --line-breaks where JOINED has them) gives JOINED",
         2,
         2,
         {},
         splitVerb},
        {"export-tmx",
         "[--joined] [--settings FILE] MAP OUT.tmx",
         "write MAP as a Tiled map and beside it the tileset OUT-tiles.tsx with its picture\n"
         "      OUT-tiles.png (the built-in tile pictures, or those the settings FILE names);\n"
         "      a joined map of n maps is written 50n x 10 (--joined takes MAP for one, even of\n"
         "      one map)",
         2,
         2,
         {{"--joined", false}, {"--settings", true}},
         exportTmxVerb},
        {"export-world",
         "[--settings FILE] OUT.world MAP1 [MAP2 ... MAP10]",
         "write each map as OUT-01.tmx, OUT-02.tmx, ..., one tileset OUT-tiles.tsx and the Tiled\n"
         "      world OUT.world placing the maps side by side, as the joiner lays them out (a\n"
         "      joined map is refused)",
         2,
         11,
         {{"--settings", true}},
         exportWorldVerb},
        {"import-tmx",
         "[--line-breaks] IN.tmx OUT",
         "read a Tiled map of 50 x 10 tiles made with the tileset export-tmx writes (CSV, XML or\n"
         "      base64 layer data, uncompressed, zlib or gzip) and write it to OUT as a map; one\n"
         "      of 50n x 10 becomes a joined map of n maps; --line-breaks ends the rows so",
         2,
         2,
         {{"--line-breaks", false}},
         importTmxVerb},
        {"reach",
         "[--joined] [--jump-height H] [--jump-length L] [--player-height P] [--start COL]\n"
         "      [--json] MAP...",
         "can the level be played? one line per MAP: \"finishable in 63 moves; 5 of 6 bonuses\n"
         "      reachable; unreachable: ...; 1 dead end (...)\" or \"not finishable: the run ends\n"
         "      at column 29 (lava at row 8, columns 30-33)\"; a joined map is one level; jumps\n"
         "      rise H cells (0-9, 4) and clear gaps of L columns (0-49, 4), the player fills P\n"
         "      cells (1-9, 1) and starts in column COL; --json prints one object per MAP; exit\n"
         "      0 when every MAP is finishable with every bonus, 1 otherwise, 2 when a MAP cannot\n"
         "      be read or an option is out of range",
         1,
         SIZE_MAX,
         {{"--joined", false},
          {"--jump-height", true},
          {"--jump-length", true},
          {"--player-height", true},
          {"--start", true},
          {"--json", false}},
         reachVerb},
    };
    // clang-format on
    return table;
}

} // namespace kvo::cli
