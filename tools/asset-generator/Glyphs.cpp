// The 16 x 16 button glyphs of the tile picture dialog and the joiner, and the 32 x 32 help
// hint picture, drawn pixel by pixel on magenta.
#include "Artwork.h"
#include "PixelArt.h"

namespace kvo::art {

// clang-format off: pixel pictures are drawn as rows of characters, one row a line.

// A grass block beside a pool of water under a gold coin.
QImage defaultsGlyph() {
    return fromRows(
        {
            "................",
            "................",
            "..........GG....",
            ".........GYyG...",
            ".........GyyG...",
            "..........GG....",
            "................",
            "lllllllll.......",
            "ggglggglg.......",
            "GsGGsGGsG.......",
            "oorroorrowwwwwww",
            "oorroorrocaacaaa",
            "rroorroorraaaaaa",
            "rroorroorraaacaa",
            "oorroorroaaaaaaa",
            "................",
        },
        glyphColours());
}

// A picture laid over another, with a curved arrow coming down on it.
QImage applyGlyph() {
    return fromRows(
        {
            ".........bbb....",
            "kkkkkkkk....bb..",
            "khhhhhhk.....b..",
            "khhYhhhk.....b..",
            "khhhhlhk...bbbbb",
            "khhhlglk....bbb.",
            "kllgggsk.....b..",
            "kggkkkkkkkkkk...",
            "kkkkhhhhhhhhk...",
            "...khhhhhhYhk...",
            "...khhhhhhhhk...",
            "...khhhlhhhhk...",
            "...khhlglhhhk...",
            "...khlgggllhk...",
            "...kkkkkkkkkk...",
            "................",
        },
        glyphColours());
}

// Two pages with a plus sign between them.
QImage joinGlyph() {
    return fromRows(
        {
            "................",
            "kkkkk......kkkkk",
            "kpppk......kpppk",
            "kpqpk......kpqpk",
            "kpppk......kpppk",
            "kpqpk..gg..kpqpk",
            "kpppk..gg..kpppk",
            "kpqpkggggggkpqpk",
            "kpppkggggggkpppk",
            "kpqpk..gg..kpqpk",
            "kpppk..gg..kpppk",
            "kpqpk......kpqpk",
            "kpppk......kpppk",
            "kkkkk......kkkkk",
            "................",
            "................",
        },
        glyphColours());
}

// A blue arrow pointing down and to the right under a circled plus sign.
QImage helpHintPicture() {
    return fromRows(
        {
            "................................", "................................",
            "....................nnnnnn......", "...................nnwwwwnn.....",
            "..................nwwwbbwwwn....", ".................nnwwwbbwwwnn...",
            "..nnnnn..........nwwwwbbwwwwn...", "..ncccnn.........nwbbbbbbbbwn...",
            "..ncbbcnn........nwbbbbbbbbwn...", "..ncbbbcnn.......nwwwwbbwwwwn...",
            "..nncbbbcnn......nnwwwbbwwwnn...", "...nncbbbcnn......nwwwbbwwwn....",
            "....nncbbbcnn......nnwwwwnn.....", ".....nncbbbcnn......nnnnnn......",
            "......nncbbbcnn.................", ".......nncbbbcnn................",
            "........nncbbbcnn...............", ".........nncbbbcnn.......nnn....",
            "..........nncbbbcnn.....nncn....", "...........nncbbbcnn...nncbn....",
            "............nncbbbcnn.nncbbn....", ".............nncbbbcnnncbbbn....",
            "..............nncbbbcncbbbbn....", "...............nncbbbcbbbbbn....",
            "................nncbbbbbbbbn....", ".................nncbbbbbbbn....",
            "................nncbbbbbbbbn....", "...............nncbbbbbbbbbn....",
            "..............nncbbbbbbbbbbn....", "..............ncbbbbbbbbbbbn....",
            "..............nnnnnnnnnnnnnn....", "................................",
        },
        glyphColours());
}

// clang-format on

} // namespace kvo::art
