#pragma once
// The tile picture dialog. Its creation step puts the palette's picture 0 into the current
// tool view and redraws the map, so every cell shows tile 0 when the editor first appears.

#include <QDialog>

namespace kvo::ui {

class EditorSession;
class MainWindow;

class TilePictureDialog : public QDialog {
    Q_OBJECT
public:
    TilePictureDialog(EditorSession& session, MainWindow& mainWindow);

    // The creation step, run once by the editor inside the command guard.
    void create();

private:
    EditorSession& session_;
    MainWindow& mainWindow_;
};

} // namespace kvo::ui
