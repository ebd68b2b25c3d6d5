#pragma once
// TForm1, the main window: the scrolling map view, the palette, the menu and the commands.

#include "Commands.h"
#include "MainControls.h"
#include "MainMenu.h"
#include "prompts/Prompts.h"

#include "kvo/TilePicture.h"

#include <QMainWindow>

namespace kvo::ui {

struct EditorSession;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // `splashWaitMs` is how long the start-up splash stays (0 in tests).
    TForm1(EditorSession& session, int splashWaitMs);

    CommandSet& commands() { return commands_; }
    // The palette picture of tile index 0 ... 16 (what toolImages yields).
    const kvo::TilePicture& palettePicture(int index) const;
    // The current tool's picture: keeps a copy of `picture`.
    void setCurrentToolPicture(const kvo::TilePicture& picture);

signals:
    // The main window has closed; the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(int splashWaitMs);
    void addCommands();
    void connectHandlers();
    void showToolTexts(int index);
    void feClick(int index);
    void Image1Click(int cell);
    void atualizarmapaClick();
    void keepPinnedControls();
    void applyDesignedOuterSize();

    EditorSession& session_;
    CommandSet commands_;
    MainControls controls_{};
    MainMenu menu_{};
    FileDialog Open;
    FileDialog Save1;
    std::array<PictureBox*, kTileCount> toolImages{};
    bool shownBefore_ = false;
};

} // namespace kvo::ui
