#pragma once
// A 5 x 7 block letter font for the titles, with two rows below the line for descenders,
// drawn without any system font so the pictures come out the same on every machine.

#include <QImage>
#include <QString>

#include <vector>

namespace kvo::art {

// Which pixels `text` covers when each font pixel is a `scale` x `scale` block; one empty
// column between letters. Only the letters the pictures use are known: "01AB*MapEditorKVO ".
struct TextMask {
    int width = 0, height = 0;
    std::vector<bool> covered; // row by row
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && covered[y * width + x];
    }
};
TextMask textMask(const char* text, int scale);

// Paints `mask` at (left, top): a drop shadow, a dark outline `outline` pixels wide, the
// letters in `fill` with `highlight` along the top of every stroke (light from the top left).
struct TextStyle {
    QRgb fill, highlight, outline, shadow;
    int outlineWidth, shadowOffset;
};
void paintText(QImage& picture, const TextMask& mask, int left, int top, const TextStyle& style);

} // namespace kvo::art
