#pragma once
// The 17 fixed tile kinds: identity, file character, the palette's texts, and the material and
// the edge piece of it that a kind is (EdgeRules.h).

#include <array>

namespace kvo {

inline constexpr int kTileKindCount = 17;

// What the edge rules join: cells of one material take the pieces of it their neighbours call
// for.
enum class Material { None, Block, Water, Lava };

// Which piece of its material a kind is. A block is nine pieces: its inside and its eight edges
// and corners; a liquid its body and its top.
enum class EdgeRole {
    None,
    Inside,
    TopLeft,
    Top,
    TopRight,
    Left,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Body,
    Surface,
};

struct TileKind {
    int index;                // 0 ... 16, the identity in memory
    char character;           // '0' ... '9', 'A' ... 'G', the identity in files
    const char* tileText;     // Label1, UTF-8
    const char* solidityText; // Label2
    const char* functionText; // Label3
    const char* valueText;    // Label4
    bool solid;
    Material material;
    EdgeRole role;
};

const std::array<TileKind, kTileKindCount>& tileCatalogue();

// The kind of tile index `index`; an index outside 0 ... 16 throws std::out_of_range.
const TileKind& tileKind(int index);

// 0 ... 9 give '0' ... '9', 10 ... 16 give 'A' ... 'G'.
char tileCharacter(int index);

// True for the characters of the kinds: '0' ... '9' and 'A' ... 'G'.
bool isTileCharacter(char c);

// 'A' ... 'G' give 10 ... 16, '0' ... '9' their value; any other character throws
// ConversionError. Lower-case letters are not tile characters.
int tileIndexOfCharacter(char c);

// The kind that is piece `role` of `material`; nullptr when none is.
const TileKind* kindOfPiece(Material material, EdgeRole role);

} // namespace kvo
