#include "MainMenu.h"

#include "commands/CommandRegistry.h"

#include "kvo/BuiltinPictures.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace kvo::ui {
namespace {

constexpr int kRecentImage = 9;

QAction* addItem(QMenu* menu, const char* name, const char* caption, const QIcon& icon) {
    QAction* item = menu->addAction(icon, QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* addItem(QMenu* menu, const char* name, const char* caption, int image) {
    return addItem(menu, name, caption, kvo::pictures::menuIcon(image));
}

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption, QWidget* parent) {
    auto* menu = new QMenu(QString::fromUtf8(caption), parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    bar->addMenu(menu);
    return menu;
}

void addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// The commands' actions into `menu` in order; with `group`, checkable and one of them checked.
void addCommands(QMenu* menu, const CommandRegistry& commands, std::initializer_list<Command> ids,
                 QActionGroup* group = nullptr) {
    for (Command id : ids) {
        QAction* action = commands.action(id);
        menu->addAction(action);
        if (!group) continue;
        action->setCheckable(true);
        group->addAction(action);
    }
}

void buildEditMenu(QMenu* edit, const CommandRegistry& commands) {
    using enum Command;
    addCommands(edit, commands, {Undo, Redo});
    addSeparator(edit, "N5");
    addCommands(edit, commands, {Cut, Copy, Paste, Clear, SelectAll});
    addSeparator(edit, "N6");
    addCommands(edit, commands,
                {ChoosePencil, ChooseRectangle, ChooseFill, ChooseSelect, ChooseEdgeBrush},
                new QActionGroup(edit));
    using kvo::pictures::EditIcon;
    const std::pair<Command, EditIcon> toolIcons[] = {{ChoosePencil, EditIcon::Pencil},
                                                      {ChooseRectangle, EditIcon::Rectangle},
                                                      {ChooseFill, EditIcon::Fill},
                                                      {ChooseSelect, EditIcon::Select},
                                                      {ChooseEdgeBrush, EditIcon::EdgeBrush}};
    for (const auto& [id, icon] : toolIcons)
        commands.action(id)->setIcon(kvo::pictures::editIcon(icon));
    commands.action(ChoosePencil)->setChecked(true);
    addSeparator(edit, "N7");
    addCommands(edit, commands, {ZoomIn, ZoomOut});
    addCommands(edit, commands, {Zoom25, Zoom50, Zoom100, Zoom200, ZoomWholeMap},
                new QActionGroup(edit));
}

} // namespace

MainMenu buildMainMenu(QMenuBar* bar, const CommandRegistry& commands) {
    MainMenu m{};
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = addMenu(bar, "Arquivo1", "Arquivo", bar);
    QAction* newMap = commands.action(Command::NewMap);
    newMap->setIcon(kvo::pictures::editIcon(kvo::pictures::EditIcon::NewMap));
    file->addAction(newMap);
    m.open = addItem(file, "Abrir1", "Abrir", 0);
    m.save = addItem(file, "menusave", "Salvar", 1);
    m.save->setEnabled(false);
    m.saveAs = addItem(file, "Salvarcomo1", "Salvar como", 2);
    addSeparator(file, "N1");
    m.changePictures = addItem(file, "rocarPalheta1", "Trocar Figuras", 3);
    addSeparator(file, "N2");
    m.join = addItem(file, "Juntararquivos1", "Unir arquivos", 4);
    addSeparator(file, "N3");
    QMenu* recent = new QMenu(QStringLiteral("Arquivos recentes"), file);
    recent->setObjectName(QStringLiteral("Arquivosrecentes1"));
    // With every item hidden the submenu pops up 0 x 0, and a window once sized 0 x 0 while
    // hidden stays off the screen for good: Qt clears that mark only on a resize while shown,
    // and a menu is always sized before it shows. One pixel keeps the empty submenu a window.
    recent->setMinimumSize(1, 1);
    m.recentFiles = file->addMenu(recent);
    m.recentFiles->setIcon(kvo::pictures::menuIcon(6));
    m.recentFiles->setObjectName(QStringLiteral("Arquivosrecentes1"));
    const QIcon recentIcon = kvo::pictures::menuIcon(kRecentImage); // decoded once for all five
    for (int k = 0; k < kRecentFileItems; ++k) {
        const QByteArray name = "REC" + QByteArray::number(k);
        const QByteArray caption = QByteArray::number(k + 1);
        m.recentFileItems[k] = addItem(recent, name.constData(), caption.constData(), recentIcon);
        m.recentFileItems[k]->setVisible(false);
    }
    addSeparator(file, "N4");
    m.quit = addItem(file, "Sair1", "Sair", 5);
    buildEditMenu(addMenu(bar, "Editar1", "Editar", bar), commands);
    QMenu* help = addMenu(bar, "Ajuda1", "Ajuda", bar);
    m.tutorial = addItem(help, "Ajudadoprograma1", "Tutorial on-line", 7);
    m.about = addItem(help, "Sobre1", "Sobre", 8);
    return m;
}

} // namespace kvo::ui
