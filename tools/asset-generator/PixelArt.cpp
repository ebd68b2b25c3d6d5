#include "PixelArt.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace kvo::art {

QImage fromRows(std::initializer_list<const char*> rows, ColourKey key) {
    const int width = static_cast<int>(std::strlen(*rows.begin()));
    QImage picture(width, static_cast<int>(rows.size()), QImage::Format_RGB32);
    picture.fill(kMagenta);
    int y = 0;
    for (const char* row : rows) {
        if (static_cast<int>(std::strlen(row)) != width) std::abort();
        for (int x = 0; x < width; ++x) {
            if (row[x] == '.') continue;
            const auto entry = std::find_if(key.begin(), key.end(),
                                            [&](const auto& pair) { return pair.first == row[x]; });
            if (entry == key.end()) std::abort();
            picture.setPixel(x, y, entry->second);
        }
        ++y;
    }
    return picture;
}

ColourKey glyphColours() {
    static constexpr std::pair<char, QRgb> kKey[] = {
        {'k', kInk},       {'w', kWhite},     {'p', kPaper},       {'q', kPaperShade},
        {'G', kGrassDark}, {'g', kGrass},     {'l', kGrassLight},  {'s', kGrassShade},
        {'n', kNavy},      {'b', kBlue},      {'c', kBlueLight},   {'h', kSkyBlue},
        {'y', kGold},      {'Y', kGoldLight}, {'o', kBrickOrange}, {'r', kBrickBrown},
        {'a', kWater},     {'e', kSteel},     {'E', kSteelShade},  {'d', kSteelDark},
    };
    return kKey;
}

} // namespace kvo::art

namespace kvo::art {

void drawOver(QImage& target, const QImage& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (target.rect().contains(left + x, top + y) && picture.pixel(x, y) != kMagenta)
                target.setPixel(left + x, top + y, picture.pixel(x, y));
}

QRgb mix(QRgb a, QRgb b, double t) {
    const auto channel = [t](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

} // namespace kvo::art
