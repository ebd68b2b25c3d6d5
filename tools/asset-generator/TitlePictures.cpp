// The program icon, the splash and the about picture: block letters over little scenes built
// from the tile pictures themselves, so they share the tiles' look.
#include "Artwork.h"
#include "Palette.h"
#include "PixelArt.h"
#include "PixelFont.h"

#include <cmath>
#include <utility>

namespace kvo::art {

// Pixel pictures are drawn as rows of characters, one row a line.
// clang-format off

namespace {

constexpr TextStyle kGreenTitle{kGrass, kGrassLight, kGrassDark, kWoodDark, 2, 3};

QImage opaque(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Every other pixel of a tile picture: a 16 x 16 version for small scenes.
QImage halfTile(int index) {
    QImage half(kTileSize / 2, kTileSize / 2, QImage::Format_RGB32);
    const QImage tile = tilePicture(index, TileVariant::Palette);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x)
            half.setPixel(x, y, tile.pixel(2 * x, 2 * y));
    return half;
}

// The letters of the small icons: sky, block, grass, water and the gold ring.
ColourKey iconColours() {
    static constexpr std::pair<char, QRgb> kKey[] = {
        {'h', kSkyBlue},    {'o', kBrickOrange}, {'r', kBrickBrown}, {'l', kGrassLight},
        {'g', kGrass},      {'s', kGrassShade},  {'G', kGrassDark},  {'a', kWater},
        {'c', kWaterLight}, {'f', kWaterFoam},   {'d', kWaterDeep},  {'Y', kGoldLight},
        {'y', kGold},       {'z', kGoldShade},   {'Z', kGoldDark},
    };
    return kKey;
}

// The two sizes of title bars and menus are too small for the tile characters: a grass block
// beside a pool of water under a bonus ring, each in a few large shapes.
QImage icon16() {
    return fromRows(
        {
            "hhhhhhhhhhhhhhhh",
            "hhhhhhhhhhYYyyhh",
            "hhhhhhhhhYYhhyzh",
            "hhhhhhhhhYhhhhzh",
            "hhhhhhhhhyhhhhZh",
            "hhhhhhhhhyzhhzZh",
            "llllllllhhzzZZhh",
            "glgggglghhhhhhhh",
            "gggsgggshhhhhhhh",
            "sGoosGrrhffhhhff",
            "oGoorGrrfccffcca",
            "oooorrrraaaaaaaa",
            "rrrrooooaacaaaaa",
            "rrrrooooaaaaacca",
            "rrrroooodaaaaaad",
            "rrrroooodddddddd",
        },
        iconColours());
}

QImage icon24() {
    return fromRows(
        {
            "hhhhhhhhhhhhhhhhhhhhhhhh",
            "hhhhhhhhhhhhhhYYyyhhhhhh",
            "hhhhhhhhhhhhhYYyyyzhhhhh",
            "hhhhhhhhhhhhYYyhhyzzhhhh",
            "hhhhhhhhhhhhYyhhhhzzhhhh",
            "hhhhhhhhhhhhyyhhhhzZhhhh",
            "hhhhhhhhhhhhyzzhhzzZhhhh",
            "hhhhhhhhhhhhhzzzzZZhhhhh",
            "hhhhhhhhhhhhhhzZZZhhhhhh",
            "llllllllllllhhhhhhhhhhhh",
            "gglgggglgggghhhhhhhhhhhh",
            "gggggsgggggshhhhhhhhhhhh",
            "sgsGgssgsGgshhhffhhhhhff",
            "oGoooosGrrrrhffccffhhffc",
            "oGoooorGrrrrfcccaccfffca",
            "oooooorrrrrraaaaaaaaaaaa",
            "oooooorrrrrraaaaaaaaaaaa",
            "oooooorrrrrraaaaacaaaaaa",
            "rrrrrrooooooaaaaaaaaaaaa",
            "rrrrrrooooooaaaaaaaaacca",
            "rrrrrrooooooaaccaaaaaaaa",
            "rrrrrroooooodaaaaaaaaaad",
            "rrrrrroooooodddaaaaaaddd",
            "rrrrrroooooodddddddddddd",
        },
        iconColours());
}

QImage icon32() {
    QImage icon = opaque(32, 32, kSkyBlue);
    paintText(icon, textMask("01AB*", 1), 1, 3, {kInk, kNavy, kSkyBlue, kSkyBlue, 0, 0});
    drawOver(icon, halfTile(3), 0, 16);
    drawOver(icon, halfTile(12), 16, 16);
    return icon;
}

// Nearest-neighbour enlargement by a whole factor keeps the pixel look sharp.
QImage enlarged(const QImage& picture, int factor) {
    QImage big(picture.width() * factor, picture.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, picture.pixel(x / factor, y / factor));
    return big;
}

// Horizontal planks 27 pixels high with wavy grain, lit along their top edge.
QImage woodenWall(int width, int height) {
    constexpr int kPlank = 27;
    QImage wall = opaque(width, height, kWood);
    for (int y = 0; y < height; ++y) {
        const int plank = y / kPlank, row = y % kPlank;
        const int seam = (plank * 131 + 57) % 200 + 70;
        for (int x = 0; x < width; ++x) {
            if (row == 0 || x == seam) {
                wall.setPixel(x, y, kWoodDark);
                continue;
            }
            const double grain =
                std::sin(row * 0.55 + plank * 1.3 + 1.8 * std::sin(x * 0.031 + plank));
            QRgb colour = grain > 0.55 ? mix(kWood, kWoodLight, grain - 0.4)
                                       : mix(kWood, kWoodDark, 0.25 - 0.25 * grain);
            if (row == 1) colour = kWoodLight;
            if (row == kPlank - 1) colour = mix(colour, kWoodDark, 0.5);
            wall.setPixel(x, y, colour);
        }
    }
    return wall;
}

void drawTileRow(QImage& picture, std::initializer_list<int> tiles, int top) {
    int left = 0;
    for (int index : tiles) {
        drawOver(picture, tilePicture(index, TileVariant::Palette).copy(0, 0, kTileSize, kTileSize),
                 left, top);
        left += kTileSize;
    }
}

} // namespace

QImage programIcon(int size) {
    // Larger sizes enlarge the biggest design that fits a whole number of times, so every
    // pixel stays a sharp square: 48 is the 24 design doubled, 64 and up the 32 design.
    using Design = QImage (*)();
    for (const auto& [base, design] :
         {std::pair<int, Design>{32, icon32}, {24, icon24}, {16, icon16}})
        if (size % base == 0) return enlarged(design(), size / base);
    return {};
}

QImage splashPicture() {
    QImage splash = woodenWall(339, 189);
    const TextMask title = textMask("Map Editor", 5);
    paintText(splash, title, (339 - title.width) / 2, 48, kGreenTitle);
    drawTileRow(splash, {2, 3, 3, 3, 4, 12, 12, 12, 2, 3, 4}, 157);
    drawOver(splash, tilePicture(16, TileVariant::Palette).copy(0, 0, kTileSize, kTileSize), 192,
             118);
    drawOver(splash, tilePicture(16, TileVariant::Palette).copy(0, 0, kTileSize, kTileSize), 224,
             118);
    return splash;
}

QImage aboutPicture() {
    QImage about = opaque(176, 180, kSkyBlue);
    const TextMask name = textMask("KVO", 6);
    paintText(about, name, (176 - name.width) / 2, 24, kGreenTitle);
    drawOver(about, tilePicture(16, TileVariant::Palette).copy(0, 0, kTileSize, kTileSize), 72, 80);
    drawTileRow(about, {2, 3, 4, 12, 12, 12}, 116);
    drawTileRow(about, {7, 8, 9, 11, 11, 11}, 148);
    return about;
}

// clang-format on

} // namespace kvo::art
