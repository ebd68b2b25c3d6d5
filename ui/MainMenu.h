#pragma once
// The main window's menu bar, made from the command table: "Arquivo" with its designed items
// ("Novo" first) and the submenu "Arquivos recentes", "Editar" between the two, "Ajuda", each
// with its entries in the table's order and the separator lines the entries name.

class QMenuBar;

namespace kvo::ui {

class CommandRegistry;

// `commands` holds the main window's actions already.
void buildMainMenu(QMenuBar* bar, const CommandRegistry& commands);

} // namespace kvo::ui
