#pragma once
// The controls of the main window's client area, built at their designed places: one surface
// 1642 px wide that scrolls, with the map view (in the band at the top it shows in), the end
// label, the hidden default pictures, the invisible end block and the palette panel; the help
// picture sits on the viewport. Additions to the design sit in the panel's free space: the frame
// that marks the selected palette entry, the line that names the cell under the pointer, the
// status row left of it and the tool strip. At a zoom other than 100 % the map's end, its label and the end block follow
// the map.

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
    QWidget* mapBand; // the map view moves up and down in it when the map is taller
    MapView* mapView;
    QLabel* endLabel;
    PictureBox* helpPicture;
    std::array<PictureBox*, kvo::kTileKindCount> defaultPictures;
    QFrame* endBlock;
    QFrame* palettePanel;
    std::array<PictureBox*, kvo::kTileKindCount> palette;
    QFrame* selectedEntryFrame; // around the selected entry, outside its picture
    QFrame* currentTileFrame;
    PictureBox* currentTile;
    std::array<QLabel*, 4> tileTexts; // the current tile's name, solidity, function and value
    QLabel* currentTileCaption;
    QLabel* cellPosition; // row, column and number of the cell under the pointer
    QLabel* statusRow;    // the bottom row from the tile texts' left edge to the cell position
};

// Builds the controls inside `window` in their creation order and returns them; the palette
// entries show `palette`'s pictures.
MainControls buildMainControls(QWidget* window, const kvo::TilePalette& palette);

// What the surface holds right of the map: the invisible end block and its gap to the map.
inline constexpr int kEndBlockGap = 22, kEndBlockWidth = 20;

// The map view's cells become `cellSide` pixels; the band, the end label, the end block and the
// surface follow the map's width.
void fitControlsToMap(MainControls& c, int cellSide);

// The palette panel's left edge on the surface that keeps it 5 px from the visible left edge.
inline constexpr int kPanelInset = 5;

// Where the selected-entry frame stands for palette entry `index`: a 2-px line with a 1-px
// gap around the entry's 32 x 32 picture, inside the 8 px between entries.
QRect selectedEntryFrameGeometry(int index);

} // namespace kvo::ui
