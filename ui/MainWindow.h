#pragma once
// The main window: the scrolling map view, the palette, the menu and the main window's
// commands. The choice of the palette's tile lives here, and the map view's pointer is handed
// to the current editing tool; the file, recent-file, picture and join commands live with their
// features and reach this window through its public operations. The map view shows what the
// document says changed.

#include "MainControls.h"
#include "MainMenu.h"
#include "MapZoom.h"
#include "prompts/Prompts.h"

#include "kvo/TilePicture.h"

#include <QMainWindow>
#include <QMargins>

namespace kvo::ui {

class EditorSession;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(EditorSession& session);

    // The creation steps, run once by the editor inside the command guard while the start-up
    // splash is on screen: the caption, the map reset, tile 0's texts and picture, the hints.
    void create();

    // The caption the window has at start-up, naming no file.
    void showStartCaption();
    // Palette entry `index` is selected: its texts and picture show, and its tile becomes the
    // one painting puts into cells.
    void selectTile(int index);
    // Every cell takes a copy of the palette picture of its tile index.
    void redrawMap();

    // The palette picture of tile index 0 ... 16: what the palette shows and every cell of that
    // kind is drawn with.
    const kvo::TilePicture& palettePicture(int index) const;
    void setPalettePicture(int index, const kvo::TilePicture& picture);
    // The built-in picture of tile index 0 ... 16 (the hidden default pictures).
    const kvo::TilePicture& defaultPicture(int index) const;
    // The current tile's picture: keeps a copy of `picture`.
    void setCurrentTilePicture(const kvo::TilePicture& picture);

    // The map cell under the pointer, 0 while the pointer is off the map.
    int hoveredCell() const;

    ZoomStep zoom() const { return zoom_; }
    // The map shows at `step`; the map's point under `anchor` (in the client area's visible
    // part; the middle of the map's band when none is given) stays where it is.
    void zoomTo(ZoomStep step, std::optional<QPoint> anchor = std::nullopt);
    // `steps` fixed steps larger (positive) or smaller (negative), as far as there are any.
    void zoomBy(int steps, std::optional<QPoint> anchor = std::nullopt);

    MainMenu& menu() { return menu_; }
    FileDialog& openDialog() { return openDialog_; }
    FileDialog& saveDialog() { return saveDialog_; }

signals:
    // The main window has closed; the program ends.
    void closed();
    void zoomChanged(ZoomStep step);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connectHandlers();
    void connectMapEditing();
    int mapRoom() const;
    // The columns of the map being edited.
    int mapColumns() const;
    void showTileTexts(int index);
    // Cells 1 ... 500 take copies of the palette pictures of the tiles they hold.
    void showCells(const std::vector<int>& cells);
    void markSelectedEntry(int index);
    // Names the cell under the pointer in the palette panel; nothing for 0 (off the map).
    void showCellPosition(int cell);
    void keepPinnedControls();
    QMargins frameMargins() const;
    void applyDesignedOuterSize(const QMargins& frame, bool sizeAndPlaceToo);
    void followFrame();
    // The window, framed by `frame`, is maximised or full screen (or just leaving that state).
    bool maximised(const QMargins& frame) const;

    EditorSession& session_;
    MainControls controls_{};
    MainMenu menu_{};
    FileDialog openDialog_;
    FileDialog saveDialog_;
    // The frame the window was last sized for.
    QMargins sizedForFrame_;
    ZoomStep zoom_ = ZoomStep::Actual;
};

} // namespace kvo::ui
