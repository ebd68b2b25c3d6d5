#pragma once
// Every command of the editor by its id, what a command is run with, and the entries that run
// one: the designed commands' buttons that never show, the menu items, and keys of their own.
// Each entry names its command and the argument it runs it with, so one command serves many
// entries (one zoom command for every zoom item, one tool choice for every tool). A typo in a
// command is a compile error.

#include "MapZoom.h"

#include <QIcon>
#include <QString>

#include <string>
#include <variant>

namespace kvo::ui {

enum class Command {
    // The designed commands, each carried by a button that never shows.
    OpenMap,          // abrir: the open dialog, then the map read
    SaveMapAs,        // saveto: the save dialog, then the map written
    RedrawMap,        // atualizarmapa
    ShowJoiner,       // juntarmapas: the main window goes for good, the joiner comes
    OpenRecentFile,   // OMRU, with the path to open again
    PushRecentFile,   // ordmru, with the path to put first in the recent files list
    ClosePictures,    // Button1
    ApplyPictures,    // Button2
    DefaultPictures,  // Button3
    LoadRecentFiles,  // refmenumru
    StoreRecentFiles, // mruini
    // The menu items and keys.
    AskThenOpenMap,   // Abrir: the unsaved-changes question, then abrir
    SaveMap,          // Salvar
    ChangePictures,   // Trocar Figuras: the tile picture dialog
    AskThenJoin,      // Unir arquivos: the question, then juntarmapas
    ReopenRecentFile, // a recent file item, with its slot 0 ... 4: the question, then OMRU
    Quit,             // Sair: the main window's close request
    OpenTutorial,     // Tutorial on-line
    ShowAbout,        // Sobre
    NewMap,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Clear,
    SelectAll,
    ChooseTool,           // with the tool's place in the tool box
    Zoom,                 // with a zoom step, or a number of steps larger (positive) or smaller
    CheckPlayability,     // Verificar jogabilidade: the overlay and the verdict on or off
    ChangeGameParameters, // Parâmetros do jogo: the numbers the check assumes
    CancelTool,           // Esc: what the tool is doing ends, or the selection goes
};
inline constexpr int kCommandCount = int(Command::CancelTool) + 1;

// What an entry runs its command with: nothing, a number (a place, a slot, steps), a path in
// the file system's bytes, or a zoom step.
using CommandArgument = std::variant<std::monostate, int, std::string, ZoomStep>;

enum class CommandOwner { MainWindow, TilePictureDialog };

// Where an entry shows: nowhere (a designed command's button), in a menu, or nowhere but in
// the keys it has.
enum class EntryPlace { HiddenButton, FileMenu, RecentFilesMenu, EditMenu, HelpMenu, KeysOnly };

struct CommandEntry {
    QString objectName;
    QString caption;
    Command command;
    CommandArgument argument = {};
    CommandOwner owner = CommandOwner::MainWindow;
    EntryPlace place = EntryPlace::HiddenButton;
    QString keys = {}; // its shortcuts, the first shown: "Ctrl+Shift+Z; Ctrl+Y"
    QIcon icon = {};
    QString hint = {};
    QString separatorBefore = {}; // the object name of a separator line before it in its menu
    QString group = {};           // of the entries whose command checks one of them
};

} // namespace kvo::ui
