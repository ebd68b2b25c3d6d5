#include "EditorScreen.h"

namespace kvo::xdriver {
namespace {
constexpr QRgb kFrameDarkGrey = 0xff606060; // (96, 96, 96)
const QPoint kPanelTopLeft(5, 338);
} // namespace

std::optional<QPoint> findMapOrigin(const QImage& window) {
    for (int y = 0; y < window.height(); ++y)
        if (window.pixel(0, y) == kFrameDarkGrey) return QPoint(0, y);
    return std::nullopt;
}

QPoint paletteEntryCentre(int index) { return kPanelTopLeft + QPoint(8 + 40 * index + 16, 24); }

QRect paletteEntryArea(int index) {
    return QRect(kPanelTopLeft + QPoint(8 + 40 * index, 8), QSize(32, 32));
}

QRect cellArea(int cell) { return QRect(32 * ((cell - 1) % 50), 32 * ((cell - 1) / 50), 32, 32); }

QPoint cellCentre(int cell) { return cellArea(cell).center(); }

QRect currentTileArea() { return QRect(kPanelTopLeft + QPoint(24, 56), QSize(64, 65)); }

QRect statusRowArea() { return QRect(kPanelTopLeft + QPoint(120, 134), QSize(364, 14)); }

} // namespace kvo::xdriver
