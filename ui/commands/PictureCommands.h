#pragma once
// The tile picture dialog's commands (close, apply, defaults) and "Trocar Figuras", which shows
// it.

namespace kvo::ui {

class EditorSession;
class MainWindow;
class TilePictureDialog;

void installPictureCommands(EditorSession& session, const MainWindow& mainWindow,
                            TilePictureDialog& dialog);

} // namespace kvo::ui
