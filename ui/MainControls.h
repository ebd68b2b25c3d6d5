#pragma once
// The controls of the main window's client area, built at their designed places: one surface
// 1642 px wide that scrolls, with the map view, the end label, the hidden default pictures,
// the invisible end block and the palette panel; the help picture sits on the viewport.

#include <array>

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

namespace kvo::ui {

class MapView;
class PictureBox;

inline constexpr int kTileCount = 17;

struct MainControls {
    QScrollArea* clientArea;
    QWidget* surface;
    MapView* grid;
    QLabel* Label6;
    PictureBox* mais;
    std::array<PictureBox*, kTileCount> pad;
    QFrame* Fim;
    QFrame* Panel1;
    std::array<PictureBox*, kTileCount> fe;
    QFrame* Bevel8;
    PictureBox* featual;
    std::array<QLabel*, 5> labels; // Label1 ... Label5
};

// Builds the controls inside `window` in their creation order and returns them.
MainControls buildMainControls(QWidget* window);

// The palette panel's left edge on the surface that keeps it 5 px from the visible left edge.
inline constexpr int kPanelInset = 5;

} // namespace kvo::ui
