#pragma once
// The main window's menu: "Arquivo" and "Ajuda" with their items, captions, images and
// initial states. No item has a keyboard shortcut.

#include <array>

class QAction;
class QMenuBar;

namespace kvo::ui {

struct MainMenu {
    QAction* Abrir1;
    QAction* menusave;
    QAction* Salvarcomo1;
    QAction* rocarPalheta1;
    QAction* Juntararquivos1;
    QAction* Arquivosrecentes1;
    std::array<QAction*, 5> REC; // REC0 ... REC4
    QAction* Sair1;
    QAction* Ajudadoprograma1;
    QAction* Sobre1;
};

MainMenu buildMainMenu(QMenuBar* bar);

} // namespace kvo::ui
