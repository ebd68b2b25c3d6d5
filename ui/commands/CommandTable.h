#pragma once
// The table of every entry point that is a command: the designed commands' hidden buttons, the
// items of "Arquivo", "Editar" and "Ajuda" in their order with their images, keys and
// separators, the recent files items, a choice of each registered tool (made from its
// description, in the tools' order) and the keys of their own.

namespace kvo::ui {

class CommandRegistry;
class ToolBox;

void addCommandEntries(CommandRegistry& commands, const ToolBox& tools);

} // namespace kvo::ui
