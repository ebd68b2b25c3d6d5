#include "commands/CommandTable.h"

#include "machinery/CommandRegistry.h"
#include "tools/ToolBox.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/RecentFiles.h"

namespace kvo::ui {
namespace {

using enum Command;
using enum EntryPlace;
using kvo::pictures::menuIcon;

constexpr int kRecentImage = 9;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// A designed command's button that never shows.
CommandEntry button(const char* name, const char* caption, Command id,
                    CommandOwner owner = CommandOwner::MainWindow) {
    return {.objectName = text(name), .caption = text(caption), .command = id, .owner = owner};
}

void addHiddenButtons(CommandRegistry& commands) {
    const auto pictures = CommandOwner::TilePictureDialog;
    for (CommandEntry entry : {
             button("abrir", "Abrir", OpenMap),
             button("saveto", "Salvar como", SaveMapAs),
             button("atualizarmapa", "Atualiza mapa", RedrawMap),
             button("juntarmapas", "Joiner", ShowJoiner),
             button("OMRU", "ABRIR MRU", OpenRecentFile),
             button("ordmru", "Ordena MRU", PushRecentFile),
             button("Button1", "Sair", ClosePictures, pictures),
             button("Button2", "Aplicar", ApplyPictures, pictures),
             button("Button3", "Usar figuras padrão do editor", DefaultPictures, pictures),
             button("refmenumru", "refresh menu MRU", LoadRecentFiles, pictures),
             button("mruini", "MRU > INI", StoreRecentFiles, pictures),
         })
        commands.add(std::move(entry));
}

// "Arquivo": the designed items, with no keys, and "Novo" first.
void addFileItems(CommandRegistry& commands) {
    commands.add({.objectName = text("Novo1"),
                  .caption = text("Novo"),
                  .command = NewMap,
                  .place = FileMenu,
                  .keys = text("Ctrl+N"),
                  .icon = kvo::pictures::editIcon(kvo::pictures::EditIcon::NewMap)});
    const struct {
        const char* name;
        const char* caption;
        Command id;
        int image;
        const char* separatorBefore = "";
    } designed[] = {{"Abrir1", "Abrir", AskThenOpenMap, 0},
                    {"menusave", "Salvar", SaveMap, 1},
                    {"Salvarcomo1", "Salvar como", SaveMapAs, 2},
                    {"rocarPalheta1", "Trocar Figuras", ChangePictures, 3, "N1"},
                    {"Juntararquivos1", "Unir arquivos", AskThenJoin, 4, "N2"}};
    for (const auto& item : designed)
        commands.add({.objectName = text(item.name),
                      .caption = text(item.caption),
                      .command = item.id,
                      .place = FileMenu,
                      .icon = menuIcon(item.image),
                      .separatorBefore = text(item.separatorBefore)});
    const QIcon recentIcon = menuIcon(kRecentImage); // decoded once for all five
    for (int slot = 0; slot < kvo::RecentFiles::kSlots; ++slot)
        commands.add({.objectName = QStringLiteral("REC%1").arg(slot),
                      .caption = QString::number(slot + 1),
                      .command = ReopenRecentFile,
                      .argument = slot,
                      .place = RecentFilesMenu,
                      .icon = recentIcon,
                      .separatorBefore = slot == 0 ? text("N3") : QString()});
    commands.add({.objectName = text("Sair1"),
                  .caption = text("Sair"),
                  .command = Quit,
                  .place = FileMenu,
                  .icon = menuIcon(5),
                  .separatorBefore = text("N4")});
}

CommandEntry editItem(const char* name, const char* caption, Command id, const char* keys,
                      CommandArgument argument = {}, const char* separatorBefore = "",
                      const char* group = "") {
    return {.objectName = text(name),
            .caption = text(caption),
            .command = id,
            .argument = std::move(argument),
            .place = EditMenu,
            .keys = text(keys),
            .separatorBefore = text(separatorBefore),
            .group = text(group)};
}

// "Editar": the history, the clipboard, one item for each tool, the zoom, the playability
// check and its numbers.
void addEditItems(CommandRegistry& commands, const ToolBox& tools) {
    for (CommandEntry entry : {
             editItem("Desfazer1", "Desfazer", Undo, "Ctrl+Z"),
             editItem("Refazer1", "Refazer", Redo, "Ctrl+Shift+Z; Ctrl+Y"),
             editItem("Recortar1", "Recortar", Cut, "Ctrl+X", {}, "N5"),
             editItem("Copiar1", "Copiar", Copy, "Ctrl+C"),
             editItem("Colar1", "Colar", Paste, "Ctrl+V"),
             editItem("Apagar1", "Apagar", Clear, "Del"),
             editItem("Selecionartudo1", "Selecionar tudo", SelectAll, "Ctrl+A"),
         })
        commands.add(std::move(entry));
    for (int place = 0; place < tools.count(); ++place) {
        const ToolDescription& tool = tools.tool(place).description();
        CommandEntry entry = editItem(tool.itemName, tool.caption, ChooseTool, tool.key, place,
                                      place == 0 ? "N6" : "", "tools");
        entry.icon = tool.icon;
        entry.hint = text(tool.hint);
        commands.add(std::move(entry));
    }
    for (CommandEntry entry : {
             editItem("Aumentarzoom1", "Aumentar zoom", Zoom, "Ctrl++; Ctrl+=", 1, "N7"),
             editItem("Diminuirzoom1", "Diminuir zoom", Zoom, "Ctrl+-", -1),
             editItem("Zoom25", "25 %", Zoom, "", ZoomStep::Quarter, "", "zoom"),
             editItem("Zoom50", "50 %", Zoom, "", ZoomStep::Half, "", "zoom"),
             editItem("Zoom100", "100 %", Zoom, "Ctrl+0", ZoomStep::Actual, "", "zoom"),
             editItem("Zoom200", "200 %", Zoom, "", ZoomStep::Double, "", "zoom"),
             editItem("Mapainteiro1", "Mapa inteiro", Zoom, "", ZoomStep::WholeMap, "", "zoom"),
             editItem("Verificarjogabilidade1", "Verificar jogabilidade", CheckPlayability,
                      "Ctrl+J", {}, "N8"),
             editItem("Parametrosdojogo1", "Parâmetros do jogo…", ChangeGameParameters, ""),
         })
        commands.add(std::move(entry));
}

void addHelpItems(CommandRegistry& commands) {
    commands.add({.objectName = text("Ajudadoprograma1"),
                  .caption = text("Tutorial on-line"),
                  .command = OpenTutorial,
                  .place = HelpMenu,
                  .icon = menuIcon(7)});
    commands.add({.objectName = text("Sobre1"),
                  .caption = text("Sobre"),
                  .command = ShowAbout,
                  .place = HelpMenu,
                  .icon = menuIcon(8)});
}

} // namespace

void addCommandEntries(CommandRegistry& commands, const ToolBox& tools) {
    addHiddenButtons(commands);
    addFileItems(commands);
    addEditItems(commands, tools);
    addHelpItems(commands);
    commands.add({.objectName = text("Cancelar1"),
                  .caption = text("Cancelar"),
                  .command = CancelTool,
                  .place = KeysOnly,
                  .keys = text("Esc")});
}

} // namespace kvo::ui
