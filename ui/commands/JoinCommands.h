#pragma once
// The way into the map joiner: "Unir arquivos" with the unsaved-changes guard, and the command
// juntarmapas, which hides the main window for good and shows the joiner's window.

#include <functional>

namespace kvo::ui {

class EditorSession;
class JoinerWindow;
class MainWindow;

// `joiner` gives the joiner's window, built when first asked for.
void installJoinCommands(EditorSession& session, MainWindow& mainWindow,
                         std::function<JoinerWindow&()> joiner);
// Leaving the joiner closes the main window, which ends the program: for a joiner just built.
void closeMainWindowOnLeaving(JoinerWindow& joiner, MainWindow& mainWindow);

} // namespace kvo::ui
