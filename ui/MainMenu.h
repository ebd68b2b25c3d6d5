#pragma once
// The main window's menu: "Arquivo" and "Ajuda" with their items, captions, images and
// initial states. No item has a keyboard shortcut.

#include <array>

class QAction;
class QMenuBar;

namespace kvo::ui {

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

MainMenu buildMainMenu(QMenuBar* bar);

} // namespace kvo::ui
