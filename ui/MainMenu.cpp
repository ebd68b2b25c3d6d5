#include "MainMenu.h"

#include "machinery/CommandRegistry.h"

#include "kvo/BuiltinPictures.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace kvo::ui {
namespace {

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption) {
    auto* menu = new QMenu(QString::fromUtf8(caption), bar);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    bar->addMenu(menu);
    return menu;
}

// "Arquivos recentes", in "Arquivo" where its first item comes.
QMenu* addRecentFilesMenu(QMenu* file) {
    auto* recent = new QMenu(QStringLiteral("Arquivos recentes"), file);
    recent->setObjectName(QStringLiteral("Arquivosrecentes1"));
    // With every item hidden the submenu pops up 0 x 0, and a window once sized 0 x 0 while
    // hidden stays off the screen for good: Qt clears that mark only on a resize while shown,
    // and a menu is always sized before it shows. One pixel keeps the empty submenu a window.
    recent->setMinimumSize(1, 1);
    QAction* item = file->addMenu(recent);
    item->setIcon(kvo::pictures::menuIcon(6));
    item->setObjectName(QStringLiteral("Arquivosrecentes1"));
    return recent;
}

} // namespace

void buildMainMenu(QMenuBar* bar, const CommandRegistry& commands) {
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = addMenu(bar, "Arquivo1", "Arquivo");
    std::map<EntryPlace, QMenu*> menus = {{EntryPlace::FileMenu, file},
                                          {EntryPlace::EditMenu, addMenu(bar, "Editar1", "Editar")},
                                          {EntryPlace::HelpMenu, addMenu(bar, "Ajuda1", "Ajuda")}};
    for (const CommandRegistry::Entry& slot : commands.entries()) {
        const CommandEntry& entry = slot.entry;
        if (entry.place == EntryPlace::RecentFilesMenu && !menus.contains(entry.place)) {
            if (!entry.separatorBefore.isEmpty())
                file->addSeparator()->setObjectName(entry.separatorBefore);
            menus[entry.place] = addRecentFilesMenu(file);
        } else if (!menus.contains(entry.place)) {
            continue; // shown in no menu
        } else if (!entry.separatorBefore.isEmpty()) {
            menus[entry.place]->addSeparator()->setObjectName(entry.separatorBefore);
        }
        menus[entry.place]->addAction(slot.action);
    }
}

} // namespace kvo::ui
