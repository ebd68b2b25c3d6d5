#pragma once
// The main window: the scrolling map view, the palette panel with the tool strip, and the menu,
// whose items and keys are the command table's. It shows the editing session and hands it the
// user's input: the map view's pointer goes to the editing tools, a palette entry's click or a
// right click on a cell chooses a tile. What it shows follows the session's signals: the cells
// and the selection the document reports, the tool's overlay, the palette's pictures, the
// current tile's texts, picture and frame, and the caption naming the current file. The
// commands live with their features (commands/) and reach this window through its public
// operations; the zoom is the viewport's, the designed sizes the frame-following size's.

#include "FrameFollowingSize.h"
#include "MainControls.h"
#include "MapViewport.h"
#include "prompts/Prompts.h"

#include "kvo/TilePicture.h"

#include <QMainWindow>

#include <functional>

namespace kvo::ui {

class EditorSession;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(EditorSession& session);

    // The creation steps, run once by the editor inside the command guard while the start-up
    // splash is on screen: the caption, the dialogs' folder, tile 0 chosen, the hints.
    void create();

    // Every cell takes a copy of the palette picture of its tile index.
    void redrawMap();
    // The built-in picture of tile index 0 ... 16 (the hidden default pictures).
    const kvo::TilePicture& defaultPicture(int index) const;
    // The map cell under the pointer, 0 while the pointer is off the map.
    int hoveredCell() const;

    MapViewport& viewport() { return *viewport_; }
    MapView& mapView() { return *controls_.mapView; }
    FileDialog& openDialog() { return openDialog_; }
    FileDialog& saveDialog() { return saveDialog_; }
    // What a close request asks first, inside the command guard: true lets the window close.
    void setCloseQuery(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

signals:
    // The main window has closed; the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectInput();
    void showSession();
    void showCaption();
    void showTileTexts(int index);
    // Cells 1 ... 500 take copies of the palette pictures of the tiles they hold.
    void showCells(const std::vector<int>& cells);
    // Names the cell under the pointer in the palette panel; nothing for 0 (off the map).
    void showCellPosition(int cell);
    // Keeps the palette panel 5 px from the visible left edge and the help picture near the
    // bottom-right corner of the window's frame.
    void keepPinnedControls();

    EditorSession& session_;
    MainControls controls_{};
    FileDialog openDialog_;
    FileDialog saveDialog_;
    MapViewport* viewport_; // made once the controls are
    FrameFollowingSize size_;
    std::function<bool()> mayClose_ = [] { return true; };
};

} // namespace kvo::ui
