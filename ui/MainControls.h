#pragma once
// The controls of the main window's client area, built at their designed places: one surface
// 1642 px wide that scrolls, with the map view, the end label, the hidden default pictures,
// the invisible end block and the palette panel; the help picture sits on the viewport.

#include "kvo/TileCatalogue.h"

#include <array>

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

namespace kvo::ui {

class MapView;
class PictureBox;

struct MainControls {
    QScrollArea* clientArea;
    QWidget* surface;
    MapView* mapView;
    QLabel* endLabel;
    PictureBox* helpPicture;
    std::array<PictureBox*, kvo::kTileKindCount> defaultPictures;
    QFrame* endBlock;
    QFrame* palettePanel;
    std::array<PictureBox*, kvo::kTileKindCount> palette;
    QFrame* currentToolFrame;
    PictureBox* currentTool;
    std::array<QLabel*, 4> toolTexts; // tool, solidity, function and value text
    QLabel* currentToolCaption;
};

// Builds the controls inside `window` in their creation order and returns them.
MainControls buildMainControls(QWidget* window);

// The palette panel's left edge on the surface that keeps it 5 px from the visible left edge.
inline constexpr int kPanelInset = 5;

} // namespace kvo::ui
