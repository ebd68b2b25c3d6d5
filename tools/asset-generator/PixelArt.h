#pragma once
// Small pictures written out pixel by pixel as rows of letters, one letter a colour.

#include <QImage>

#include <initializer_list>
#include <span>
#include <utility>

namespace kvo::art {

using ColourKey = std::span<const std::pair<char, QRgb>>;

// One string a row, all of the same length; '.' is magenta, every other letter is looked up
// in `key` (an unknown letter is a programming error and aborts).
QImage fromRows(std::initializer_list<const char*> rows, ColourKey key);

// The letters shared by the 16 x 16 pictures.
ColourKey glyphColours();

} // namespace kvo::art

namespace kvo::art {

// Copies every pixel of `picture` that is not magenta onto `target` at (left, top), clipped.
void drawOver(QImage& target, const QImage& picture, int left, int top);

// The colour a fraction `t` of the way from `a` to `b`, each channel rounded.
QRgb mix(QRgb a, QRgb b, double t);

} // namespace kvo::art
