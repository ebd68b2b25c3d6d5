#pragma once
// Every command of the editor: one id, the object name of the hidden button that carries it,
// its caption and the window that owns it. A typo in a command is a compile error.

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
};

enum class CommandOwner { MainWindow, TilePictureDialog };

struct CommandInfo {
    Command id;
    const char* objectName;
    const char* caption; // UTF-8
    CommandOwner owner;
};

inline constexpr int kCommandCount = 11;

// Entry k is the command whose id is k.
const std::array<CommandInfo, kCommandCount>& commandTable();

} // namespace kvo::ui
