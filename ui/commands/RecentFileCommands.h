#pragma once
// The recent files list's commands: push a path (main window), store the list and load it into
// the menu (tile picture dialog), reopen an entry (main window) and the five menu items.

namespace kvo::ui {

class EditorSession;
class MainWindow;

void installRecentFileCommands(EditorSession& session, MainWindow& mainWindow);

} // namespace kvo::ui
