#pragma once
// The commands of the menu "Editar": Desfazer and Refazer, named after the step they take;
// Recortar, Copiar, Colar, Apagar and Selecionar tudo with the clipboard's text; the choice of
// each editing tool, and Esc. Each is enabled only while it can act, the tool at work checked.

namespace kvo::ui {

class EditorSession;
class MainWindow;

void installEditCommands(EditorSession& session, const MainWindow& mainWindow);

} // namespace kvo::ui
