#pragma once
// The way into the map joiner: "Unir arquivos" with the unsaved-changes guard, and the command
// juntarmapas, which hides the main window for good and shows the joiner's window.

namespace kvo::ui {

class EditorSession;
class JoinerWindow;
class MainWindow;

void installJoinCommands(EditorSession& session, MainWindow& mainWindow, JoinerWindow& joiner);

} // namespace kvo::ui
