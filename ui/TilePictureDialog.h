#pragma once
// The tile picture dialog "Alterando as figuras:": one preview per tile kind, a click on a
// preview picks a picture file for that kind, and the buttons run its commands (close, apply,
// defaults; their bodies are in commands/PictureCommands.cpp); only "Sair" and "Aplicar" close
// it, not Escape. Its creation step puts the
// pictures the settings name into the palette and the current tile's picture, redraws the map
// and loads the recent files.

#include "ButtonClosedDialog.h"
#include "prompts/Prompts.h"

#include "kvo/TilePicture.h"
#include "kvo/TilePictureSettings.h"

#include <array>

namespace kvo::ui {

class EditorSession;
class MainWindow;
class PictureBox;

class TilePictureDialog : public ButtonClosedDialog {
    Q_OBJECT
public:
    TilePictureDialog(EditorSession& session, MainWindow& mainWindow);

    // The creation step, run once by the editor inside the command guard.
    void create();

    // Preview `index` is clicked: the user picks a picture file for that tile kind.
    void pickPicture(int index);

    // The full path last picked for each tile kind in this run, empty where none was.
    const kvo::TilePicturePaths& pendingFigures() const { return pendingFigures_; }
    // The dialog a preview's click opens: where it starts, its file types.
    const FileDialog& openPictureDialog() const { return openPicture_; }
    const kvo::TilePicture& preview(int index) const;
    void setPreview(int index, const kvo::TilePicture& picture);

protected:
    // A close request of the window system does not close it either: the title bar asks for no
    // close box, but a window manager may draw one anyway (openbox does).
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();

    EditorSession& session_;
    MainWindow& mainWindow_;
    std::array<PictureBox*, kvo::kTileKindCount> previews_{};
    kvo::TilePicturePaths pendingFigures_{};
    FileDialog openPicture_;
};

} // namespace kvo::ui
