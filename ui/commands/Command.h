#pragma once
// Every command of the editor: one id, its object name, its caption and the window that owns
// it. The designed commands are carried by never-visible buttons, each run by the entry points
// that use it; the others are menu items with their keys. A typo in a command is a compile
// error.

#include <array>

namespace kvo::ui {

enum class Command {
    OpenMap,          // abrir
    SaveMapAs,        // saveto
    RedrawMap,        // atualizarmapa
    JoinMaps,         // juntarmapas
    OpenRecentFile,   // OMRU
    PushRecentFile,   // ordmru
    ClosePictures,    // Button1
    ApplyPictures,    // Button2
    DefaultPictures,  // Button3
    LoadRecentFiles,  // refmenumru
    StoreRecentFiles, // mruini
    NewMap,           // Novo
    Undo,             // Desfazer
    Redo,             // Refazer
    Cut,              // Recortar
    Copy,             // Copiar
    Paste,            // Colar
    Clear,            // Apagar
    SelectAll,        // Selecionar tudo
    ChoosePencil,     // Lápis
    ChooseRectangle,  // Retângulo
    ChooseFill,       // Preencher
    ChooseSelect,     // Seleção
    ChooseEdgeBrush,  // Pincel de bordas
    ZoomIn,           // Aumentar zoom
    ZoomOut,          // Diminuir zoom
    Zoom25,           // 25 %
    Zoom50,           // 50 %
    Zoom100,          // 100 %
    Zoom200,          // 200 %
    ZoomWholeMap,     // Mapa inteiro
};

enum class CommandOwner { MainWindow, TilePictureDialog };

// A designed command is carried by a button that never shows; the others are menu items.
enum class CommandShown { HiddenButton, MenuItem };

struct CommandInfo {
    Command id;
    const char* objectName;
    const char* caption; // UTF-8
    CommandOwner owner;
    CommandShown shown = CommandShown::HiddenButton;
    const char* keys = ""; // a menu item's shortcuts, the first shown: "Ctrl+Shift+Z; Ctrl+Y"
};

inline constexpr int kCommandCount = 31;

// Entry k is the command whose id is k.
const std::array<CommandInfo, kCommandCount>& commandTable();

} // namespace kvo::ui
