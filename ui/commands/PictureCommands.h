#pragma once
// The tile picture dialog's commands (close, apply, defaults) and the menu item that shows it.

namespace kvo::ui {

class EditorSession;
class MainWindow;
class TilePictureDialog;

void installPictureCommands(EditorSession& session, MainWindow& mainWindow,
                            TilePictureDialog& dialog);

} // namespace kvo::ui
