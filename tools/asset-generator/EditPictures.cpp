// The 16 x 16 pictures of the editing commands: the new map and the five tools, drawn pixel by
// pixel on magenta.
#include "Artwork.h"
#include "PixelArt.h"

namespace kvo::art {

// clang-format off: pixel pictures are drawn as rows of characters, one row a line.

QImage editPicture(EditPicture which) {
    const ColourKey key = glyphColours();
    switch (which) {
    case EditPicture::NewMap: // a blank sheet with a green plus
        return fromRows(
            {
                "................",
                "..kkkkkkkk......",
                "..kppppppkk.....",
                "..kppppppkqk....",
                "..kppppppkkkk...",
                "..kpppppppppk...",
                "..kpppppppppk...",
                "..kpppppppppk...",
                "..kppppppGGGG...",
                "..kppppppGllG...",
                "..kppppGGGlgGGG.",
                "..kppppGlllgggG.",
                "..kppppGGGggsGG.",
                "..kkkkkkkGgsG...",
                ".........GGGG...",
                "................",
            },
            key);
    case EditPicture::Pencil: // a pencil, its point down to the left
        return fromRows(
            {
                "................",
                "............kk..",
                "...........kook.",
                "..........kooook",
                ".........keoook.",
                "........kyeeok..",
                ".......kYyyek...",
                "......kYyyyk....",
                ".....kYyyyk.....",
                "....kYyyyk......",
                "...kpYyyk.......",
                "...kppyk........",
                "..kpppk.........",
                "..kdpk..........",
                "..kkk...........",
                "................",
            },
            key);
    case EditPicture::Rectangle: // a filled rectangle
        return fromRows(
            {
                "................",
                "................",
                "................",
                ".kkkkkkkkkkkkkk.",
                ".kYYYYYYYYYYYyk.",
                ".kYyyyyyyyyyyrk.",
                ".kYyyyyyyyyyyrk.",
                ".kYyyyyyyyyyyrk.",
                ".kYyyyyyyyyyyrk.",
                ".kYyyyyyyyyyyrk.",
                ".kYyyyyyyyyyyrk.",
                ".kyrrrrrrrrrrrk.",
                ".kkkkkkkkkkkkkk.",
                "................",
                "................",
                "................",
            },
            key);
    case EditPicture::Fill: // a tipped bucket pouring water
        return fromRows(
            {
                "................",
                "......kkk.......",
                ".....k...k......",
                "....k.....k.....",
                "....k....kkk....",
                "....k...kpppk...",
                "....k..kpppppk..",
                "....k.kpppppppk.",
                "....kkppppppppqk",
                ".....kqpppppppqk",
                "......kqpppppqka",
                ".......kqpppqkaa",
                "........kqqqkaaa",
                ".........kkk.aaa",
                "..............a.",
                "................",
            },
            key);
    case EditPicture::Select: // a dashed frame
        return fromRows(
            {
                "................",
                "................",
                ".kk.kk.kk.kk.kk.",
                ".k............k.",
                "................",
                ".k............k.",
                ".k............k.",
                "................",
                ".k............k.",
                ".k............k.",
                "................",
                ".k............k.",
                ".kk.kk.kk.kk.kk.",
                "................",
                "................",
                "................",
            },
            key);
    case EditPicture::EdgePieces: // a brush laying grass along the top of a block
        return fromRows(
            {
                "............kkk.",
                "...........koork",
                "..........koork.",
                ".........keeEk..",
                "........keeEk...",
                ".......kdddk....",
                "......kgggk.....",
                ".....kglk.......",
                ".kkkkgggkkkkk...",
                ".kllllllllllk...",
                ".kgggggggggsk...",
                ".kGgGGgGGgGGk...",
                ".koorroorrook...",
                ".krroorroorrk...",
                ".kkkkkkkkkkkk...",
                "................",
            },
            key);
    }
    return {};
}

// clang-format on

} // namespace kvo::art
