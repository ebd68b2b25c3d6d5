#include "commands/Command.h"

namespace kvo::ui {

const std::array<CommandInfo, kCommandCount>& commandTable() {
    using enum Command;
    constexpr auto main = CommandOwner::MainWindow;
    constexpr auto pictures = CommandOwner::TilePictureDialog;
    constexpr auto item = CommandShown::MenuItem;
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
        {NewMap, "Novo1", "Novo", main, item, "Ctrl+N"},
        {Undo, "Desfazer1", "Desfazer", main, item, "Ctrl+Z"},
        {Redo, "Refazer1", "Refazer", main, item, "Ctrl+Shift+Z; Ctrl+Y"},
        {Cut, "Recortar1", "Recortar", main, item, "Ctrl+X"},
        {Copy, "Copiar1", "Copiar", main, item, "Ctrl+C"},
        {Paste, "Colar1", "Colar", main, item, "Ctrl+V"},
        {Clear, "Apagar1", "Apagar", main, item, "Del"},
        {SelectAll, "Selecionartudo1", "Selecionar tudo", main, item, "Ctrl+A"},
        {ChoosePencil, "Lapis1", "Lápis", main, item, "B"},
        {ChooseRectangle, "Retangulo1", "Retângulo", main, item, "R"},
        {ChooseFill, "Preencher1", "Preencher", main, item, "F"},
        {ChooseSelect, "Selecao1", "Seleção", main, item, "S"},
        {ChooseEdgeBrush, "Pinceldebordas1", "Pincel de bordas", main, item, "E"},
        {ZoomIn, "Aumentarzoom1", "Aumentar zoom", main, item, "Ctrl++; Ctrl+="},
        {ZoomOut, "Diminuirzoom1", "Diminuir zoom", main, item, "Ctrl+-"},
        {Zoom25, "Zoom25", "25 %", main, item},
        {Zoom50, "Zoom50", "50 %", main, item},
        {Zoom100, "Zoom100", "100 %", main, item, "Ctrl+0"},
        {Zoom200, "Zoom200", "200 %", main, item},
        {ZoomWholeMap, "Mapainteiro1", "Mapa inteiro", main, item},
    }};
    return table;
}

} // namespace kvo::ui
