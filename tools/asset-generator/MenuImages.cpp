// The ten 16 x 16 images of the main menu, drawn pixel by pixel on magenta.
#include "Artwork.h"
#include "PixelArt.h"

#include <array>

namespace kvo::art {

// clang-format off: pixel pictures are drawn as rows of characters, one row a line.

QImage menuImage(int k) {
    const ColourKey key = glyphColours();
    const std::array<QImage, 10> images{
        // 0: an open green folder
        fromRows(
            {
                "................",
                "................",
                ".GGGG...........",
                "GllllG..........",
                "GlgggGGGGGGGG...",
                "GlgggggggggsG...",
                "GlgGGGGGGGGGGGGG",
                "GlGlllllllllllG.",
                "GlGlgggggggggsG.",
                "GGlggggggggggG..",
                "GGlgggggggggsG..",
                "GlggggggggggG...",
                "GGGGGGGGGGGGG...",
                "................",
                "................",
                "................",
            },
            key),
        // 1: a diskette
        fromRows(
            {
                "................",
                ".nnnnnnnnnnnnn..",
                ".ncwwwwwwwwwbbn.",
                ".ncwqqqqqqqwbbn.",
                ".ncwwwwwwwwwbbn.",
                ".ncwqqqqqqqwbbn.",
                ".ncwwwwwwwwwbbn.",
                ".ncbbbbbbbbbbbn.",
                ".ncbbbbbbbbbbbn.",
                ".ncbeeeeeeeebbn.",
                ".ncbeddeeeeebbn.",
                ".ncbeddeeeeebbn.",
                ".ncbeeeeeeeebbn.",
                ".nnnnnnnnnnnnnn.",
                "................",
                "................",
            },
            key),
        // 2: a smaller diskette
        fromRows(
            {
                "................",
                "................",
                "................",
                "................",
                "...nnnnnnnnn....",
                "...ncwwwwwbbn...",
                "...ncwqqqwbbn...",
                "...ncwwwwwbbn...",
                "...ncbbbbbbbn...",
                "...ncbeeeebbn...",
                "...ncbeddebbn...",
                "...ncbeeeebbn...",
                "...nnnnnnnnnn...",
                "................",
                "................",
                "................",
            },
            key),
        // 3: a framed landscape picture
        fromRows(
            {
                "................",
                ".rrrrrrrrrrrrrr.",
                ".roooooooooooor.",
                ".rohhhhhhhhYYor.",
                ".rohhhhhhhhYYor.",
                ".rohhhhhhhhhhor.",
                ".rohhhhlhhhhhor.",
                ".rohhhlglhhhhor.",
                ".rohhlgggllhhor.",
                ".rohlgggggglhor.",
                ".rolggggsggggor.",
                ".roggsssssgggor.",
                ".roooooooooooor.",
                ".rrrrrrrrrrrrrr.",
                "................",
                "................",
            },
            key),
        // 4: two sheets of paper
        fromRows(
            {
                "................",
                ".kkkkkkkkk......",
                ".kpppppppk......",
                ".kpqqqqqpk......",
                ".kppppkkkkkkkkk.",
                ".kpqqqkpppppppk.",
                ".kppppkpqqqqqpk.",
                ".kpqqqkpppppppk.",
                ".kppppkpqqqqqpk.",
                ".kpqqqkpppppppk.",
                ".kppppkpqqqqqpk.",
                ".kkkkkkpppppppk.",
                "......kpqqqqqpk.",
                "......kpppppppk.",
                "......kkkkkkkkk.",
                "................",
            },
            key),
        // 5: a white cross on a green square
        fromRows(
            {
                "................",
                ".GGGGGGGGGGGGGG.",
                ".GllllllllllllG.",
                ".GlggggggggggsG.",
                ".GlgwwggggwwgsG.",
                ".GlggwwggwwggsG.",
                ".GlgggwwwwgggsG.",
                ".GlggggwwggggsG.",
                ".GlgggwwwwgggsG.",
                ".GlggwwggwwggsG.",
                ".GlgwwggggwwgsG.",
                ".GlggggggggggsG.",
                ".GlggggggggggsG.",
                ".GlsssssssssssG.",
                ".GGGGGGGGGGGGGG.",
                "................",
            },
            key),
        // 6: a green clock
        fromRows(
            {
                "................",
                "....GGGGGGGG....",
                "...GGllllllGG...",
                "..GlllwkwwllgG..",
                ".GGlwwwkwwwwgGG.",
                ".GllwwwkwwwwggG.",
                ".GlwwwwkwwwwwgG.",
                ".GlwwwwkwwwwwsG.",
                ".GlwwwwkkkkwwgG.",
                ".GlwwwwwwwwwwgG.",
                ".GllwwwwwwwwggG.",
                ".GGlwwwwwwwwgGG.",
                "..GgggwwwwgggG..",
                "...GGggsgggGG...",
                "....GGGGGGGG....",
                "................",
            },
            key),
        // 7: a green question mark
        fromRows(
            {
                "................",
                "....GGGGGG......",
                "...GllllggG.....",
                "..GlgGGGGggG....",
                "..GgG....GggG...",
                "..GGG....GggG...",
                "........GggsG...",
                ".......GggsG....",
                "......GggsG.....",
                "......GgsG......",
                "......GGGG......",
                "................",
                "......GGGG......",
                "......GlgG......",
                "......GgsG......",
                "......GGGG......",
            },
            key),
        // 8: a green envelope
        fromRows(
            {
                "................",
                "................",
                "................",
                ".GGGGGGGGGGGGGG.",
                ".GGwwwwwwwwwwGG.",
                ".GlGwwwwwwwwGlG.",
                ".GggGwwwwwwGggG.",
                ".GgggGwwwwGgggG.",
                ".GggggGwwGggggG.",
                ".GgggggGGgggggG.",
                ".GggggggggggggG.",
                ".GggggggggggggG.",
                ".GGGGGGGGGGGGGG.",
                "................",
                "................",
                "................",
            },
            key),
        // 9: a green round bullet
        fromRows(
            {
                "................",
                "................",
                ".......GG.......",
                ".....GGggGG.....",
                "....GllllggG....",
                "...GlwwwllggG...",
                "...GlwwwllggG...",
                "..GglwwwllggsG..",
                "..GglllllggssG..",
                "...GglllggssG...",
                "...GgggggsssG...",
                "....GgggsssG....",
                ".....GGssGG.....",
                ".......GG.......",
                "................",
                "................",
            },
            key),
    };
    return k >= 0 && k < 10 ? images[k] : QImage();
}

// clang-format on

} // namespace kvo::art
