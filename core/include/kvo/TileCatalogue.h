#pragma once
// The 17 fixed tile kinds: identity, file character and the palette's texts.

#include <array>

namespace kvo {

inline constexpr int kTileKindCount = 17;

struct TileKind {
    int index;                // 0 ... 16, the identity in memory
    char character;           // '0' ... '9', 'A' ... 'G', the identity in files
    const char* toolText;     // Label1, UTF-8
    const char* solidityText; // Label2
    const char* functionText; // Label3
    const char* valueText;    // Label4
    bool solid;
};

const std::array<TileKind, kTileKindCount>& tileCatalogue();

// The kind of tile index `index`; an index outside 0 ... 16 throws std::out_of_range.
const TileKind& tileKind(int index);

// 0 ... 9 give '0' ... '9', 10 ... 16 give 'A' ... 'G'.
char tileCharacter(int index);

// True for '0' ... '9' and 'A' ... 'G'.
bool isTileCharacter(char c);

// 'A' ... 'G' give 10 ... 16, '0' ... '9' their value; any other character throws
// ConversionError. Lower-case letters are not tile characters.
int tileIndexOfCharacter(char c);

} // namespace kvo
