#pragma once
// The commands of the menu "Editar": Desfazer and Refazer; Recortar, Copiar, Colar, Apagar and
// Selecionar tudo with the clipboard's text; the choice of the editing tool. Each is enabled
// only while it can act.

namespace kvo::ui {

class EditorSession;
class MainWindow;

void installEditCommands(EditorSession& session, MainWindow& mainWindow);

} // namespace kvo::ui
