#pragma once
// The main window's menu: "Arquivo" and "Ajuda" with their designed items, captions, images
// and initial states, none with a keyboard shortcut; "Novo" first in "Arquivo", and "Editar"
// between the two, whose items are the editing commands with their keys.

#include <array>

class QAction;
class QMenuBar;

namespace kvo::ui {

class CommandRegistry;

inline constexpr int kRecentFileItems = 5;

struct MainMenu {
    QAction* open;
    QAction* save;
    QAction* saveAs;
    QAction* changePictures;
    QAction* join;
    QAction* recentFiles;
    std::array<QAction*, kRecentFileItems> recentFileItems;
    QAction* quit;
    QAction* tutorial;
    QAction* about;
};

// `commands` holds the main window's actions already.
MainMenu buildMainMenu(QMenuBar* bar, const CommandRegistry& commands);

} // namespace kvo::ui
