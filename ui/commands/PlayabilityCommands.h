#pragma once
// The playability check's commands in "Editar": "Verificar jogabilidade" turns the check, its
// overlay over the map view and its verdict in the status row on and off (checked while on);
// "Parâmetros do jogo…" asks for the numbers the check assumes and keeps them in editor.ini.
// The overlay is made when the check is first turned on.

namespace kvo::ui {

class EditorSession;
class MainWindow;

void installPlayabilityCommands(EditorSession& session, MainWindow& mainWindow);

} // namespace kvo::ui
