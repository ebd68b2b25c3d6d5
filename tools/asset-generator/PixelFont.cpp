#include "PixelFont.h"

#include <cstdlib>
#include <cstring>

namespace kvo::art {

namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kDescender = 2; // rows below the line that a letter such as "p" reaches into

struct Letter {
    char character;
    const char* rows[kGlyphHeight];
    int drop = 0; // rows the letter sits lower than the others
};

constexpr Letter kLetters[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'*', {".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    // Lower-case bowls get three rows of room, so the outline cannot close them.
    {'a', {".....", ".....", ".####", "#...#", "#...#", "#..##", ".##.#"}},
    {'p', {"####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."}, kDescender},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {'t', {".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

const Letter& letter(char c) {
    for (const Letter& known : kLetters)
        if (known.character == c) return known;
    std::abort(); // a letter the pictures do not use
}

} // namespace

TextMask textMask(const char* text, int scale) {
    const int letters = static_cast<int>(std::strlen(text));
    TextMask mask;
    mask.width = (letters * (kGlyphWidth + 1) - 1) * scale;
    mask.height = (kGlyphHeight + kDescender) * scale;
    mask.covered.assign(static_cast<std::size_t>(mask.width * mask.height), false);
    for (int i = 0; i < letters; ++i) {
        const Letter& glyph = letter(text[i]);
        for (int y = 0; y < kGlyphHeight * scale; ++y)
            for (int x = 0; x < kGlyphWidth * scale; ++x)
                if (glyph.rows[y / scale][x / scale] == '#')
                    mask.covered[(y + glyph.drop * scale) * mask.width +
                                 i * (kGlyphWidth + 1) * scale + x] = true;
    }
    return mask;
}

void paintText(QImage& picture, const TextMask& mask, int left, int top, const TextStyle& style) {
    const int reach = style.outlineWidth + style.shadowOffset;
    const auto near = [&](int x, int y, int dx0, int dy0, int radius) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (mask.at(x - dx0 + dx, y - dy0 + dy)) return true;
        return false;
    };
    for (int y = -reach; y < mask.height + reach; ++y) {
        for (int x = -reach; x < mask.width + reach; ++x) {
            const int px = left + x, py = top + y;
            if (!picture.rect().contains(px, py)) continue;
            const int off = style.shadowOffset;
            if (mask.at(x, y))
                picture.setPixel(px, py,
                                 mask.at(x, y - style.outlineWidth) ? style.fill : style.highlight);
            else if (near(x, y, 0, 0, style.outlineWidth))
                picture.setPixel(px, py, style.outline);
            else if (near(x, y, off, off, style.outlineWidth))
                picture.setPixel(px, py, style.shadow);
        }
    }
}

} // namespace kvo::art
