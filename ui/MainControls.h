#pragma once
// The controls of the main window's client area, built at their designed places: one surface
// 1642 px wide that scrolls, with the map view, the end label, the hidden default pictures,
// the invisible end block and the palette panel; the help picture sits on the viewport. Two
// additions to the design sit in the panel's free space: the frame that marks the selected
// palette entry and the line that names the cell under the pointer.

#include "kvo/TileCatalogue.h"

#include <QRect>

#include <array>

class QFrame;
class QLabel;
class QWidget;

namespace kvo {
class TilePalette;
}

namespace kvo::ui {

class ClientArea;
class MapView;
class PictureBox;

struct MainControls {
    ClientArea* clientArea;
    QWidget* surface;
    MapView* mapView;
    QLabel* endLabel;
    PictureBox* helpPicture;
    std::array<PictureBox*, kvo::kTileKindCount> defaultPictures;
    QFrame* endBlock;
    QFrame* palettePanel;
    std::array<PictureBox*, kvo::kTileKindCount> palette;
    QFrame* selectedEntryFrame; // around the selected entry, outside its picture
    QFrame* currentToolFrame;
    PictureBox* currentTool;
    std::array<QLabel*, 4> toolTexts; // tool, solidity, function and value text
    QLabel* currentToolCaption;
    QLabel* cellPosition; // row, column and number of the cell under the pointer
};

// Builds the controls inside `window` in their creation order and returns them; the palette
// entries show `palette`'s pictures.
MainControls buildMainControls(QWidget* window, const kvo::TilePalette& palette);

// The palette panel's left edge on the surface that keeps it 5 px from the visible left edge.
inline constexpr int kPanelInset = 5;

// Where the selected-entry frame stands for palette entry `index`: a 2-px line with a 1-px
// gap around the entry's 32 x 32 picture, inside the 8 px between entries.
QRect selectedEntryFrameGeometry(int index);

} // namespace kvo::ui
