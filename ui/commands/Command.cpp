#include "commands/Command.h"

namespace kvo::ui {

const std::array<CommandInfo, kCommandCount>& commandTable() {
    using enum Command;
    constexpr auto main = CommandOwner::MainWindow;
    constexpr auto pictures = CommandOwner::TilePictureDialog;
    static const std::array<CommandInfo, kCommandCount> table = {{
        {OpenMap, "abrir", "Abrir", main},
        {SaveMapAs, "saveto", "Salvar como", main},
        {RedrawMap, "atualizarmapa", "Atualiza mapa", main},
        {JoinMaps, "juntarmapas", "Joiner", main},
        {OpenRecentFile, "OMRU", "ABRIR MRU", main},
        {PushRecentFile, "ordmru", "Ordena MRU", main},
        {ClosePictures, "Button1", "Sair", pictures},
        {ApplyPictures, "Button2", "Aplicar", pictures},
        {DefaultPictures, "Button3", "Usar figuras padrão do editor", pictures},
        {LoadRecentFiles, "refmenumru", "refresh menu MRU", pictures},
        {StoreRecentFiles, "mruini", "MRU > INI", pictures},
    }};
    return table;
}

} // namespace kvo::ui
