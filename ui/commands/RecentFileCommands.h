#pragma once
// The recent files list's commands: push a path (main window), store the list and load it into
// the menu (tile picture dialog), reopen a path (main window) and the five menu items, each
// showing the path its slot held when the list was last loaded.

namespace kvo::ui {

class EditorSession;

void installRecentFileCommands(EditorSession& session);

} // namespace kvo::ui
