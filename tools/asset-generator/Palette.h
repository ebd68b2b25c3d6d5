#pragma once
// The colours every built-in picture is drawn from, so the whole set shares one palette.
// Light falls from the top left: lighter tones face up and left, darker ones down and right.

#include <QRgb>

namespace kvo::art {

inline constexpr QRgb kMagenta = qRgb(255, 0, 255); // the transparency colour

inline constexpr QRgb kFrameDark = qRgb(96, 96, 96);
inline constexpr QRgb kFrameLight = qRgb(224, 224, 224);

inline constexpr QRgb kBrickOrange = qRgb(223, 111, 31);
inline constexpr QRgb kBrickBrown = qRgb(111, 39, 15);
inline constexpr QRgb kSandLight = qRgb(255, 212, 132);
inline constexpr QRgb kSandDark = qRgb(224, 192, 64);

inline constexpr QRgb kGrassLight = qRgb(150, 228, 84);
inline constexpr QRgb kGrass = qRgb(72, 180, 48);
inline constexpr QRgb kGrassShade = qRgb(36, 132, 36);
inline constexpr QRgb kGrassDark = qRgb(16, 84, 24);

inline constexpr QRgb kWater = qRgb(0, 144, 224);
inline constexpr QRgb kWaterLight = qRgb(72, 184, 240);
inline constexpr QRgb kWaterFoam = qRgb(192, 232, 255);
inline constexpr QRgb kWaterDeep = qRgb(0, 112, 192);
inline constexpr QRgb kWaterGlint = qRgb(36, 164, 232); // between the water and its light

inline constexpr QRgb kLavaYellow = qRgb(255, 224, 64);
inline constexpr QRgb kLavaAmber = qRgb(252, 180, 32); // between the yellow and the orange
inline constexpr QRgb kLavaOrange = qRgb(248, 136, 0);
inline constexpr QRgb kLavaRed = qRgb(216, 48, 0);
inline constexpr QRgb kLavaDarkRed = qRgb(128, 16, 0);

inline constexpr QRgb kSteelLight = qRgb(220, 220, 228);
inline constexpr QRgb kSteel = qRgb(168, 168, 176);
inline constexpr QRgb kSteelShade = qRgb(112, 112, 124);
inline constexpr QRgb kSteelDark = qRgb(56, 56, 68);

inline constexpr QRgb kGoldLight = qRgb(255, 244, 160);
inline constexpr QRgb kGold = qRgb(248, 196, 16);
inline constexpr QRgb kGoldShade = qRgb(200, 136, 0);
inline constexpr QRgb kGoldDark = qRgb(120, 72, 0);

inline constexpr QRgb kSkyBlue = qRgb(166, 202, 240);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kInk = qRgb(24, 24, 40);
inline constexpr QRgb kPaper = qRgb(248, 248, 240);
inline constexpr QRgb kPaperShade = qRgb(176, 176, 184);
inline constexpr QRgb kNavy = qRgb(16, 40, 112);
inline constexpr QRgb kBlue = qRgb(40, 96, 200);
inline constexpr QRgb kBlueLight = qRgb(112, 168, 240);

inline constexpr QRgb kWoodLight = qRgb(196, 140, 80);
inline constexpr QRgb kWood = qRgb(160, 104, 52);
inline constexpr QRgb kWoodDark = qRgb(104, 62, 28);

} // namespace kvo::art
