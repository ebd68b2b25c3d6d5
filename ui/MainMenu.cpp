#include "MainMenu.h"

#include "kvo/BuiltinPictures.h"
#include "kvo/TilePicture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

namespace kvo::ui {
namespace {

constexpr int kRecentImage = 9;

// Image k of the menu's image list; a picture without alpha is masked by its bottom-left colour.
QIcon menuIcon(int k) {
    QImage image = kvo::pictures::menuImage(k);
    if (!image.hasAlphaChannel()) image = kvo::withBottomLeftTransparent(image);
    return QIcon(QPixmap::fromImage(image));
}

QAction* addItem(QMenu* menu, const char* name, const char* caption, int image) {
    QAction* item = menu->addAction(menuIcon(image), QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    return item;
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

} // namespace

MainMenu buildMainMenu(QMenuBar* bar) {
    MainMenu m{};
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = addMenu(bar, "Arquivo1", "Arquivo", bar);
    m.Abrir1 = addItem(file, "Abrir1", "Abrir", 0);
    m.menusave = addItem(file, "menusave", "Salvar", 1);
    m.menusave->setEnabled(false);
    m.Salvarcomo1 = addItem(file, "Salvarcomo1", "Salvar como", 2);
    addSeparator(file, "N1");
    m.rocarPalheta1 = addItem(file, "rocarPalheta1", "Trocar Figuras", 3);
    addSeparator(file, "N2");
    m.Juntararquivos1 = addItem(file, "Juntararquivos1", "Unir arquivos", 4);
    addSeparator(file, "N3");
    QMenu* recent = new QMenu(QStringLiteral("Arquivos recentes"), file);
    recent->setObjectName(QStringLiteral("Arquivosrecentes1"));
    m.Arquivosrecentes1 = file->addMenu(recent);
    m.Arquivosrecentes1->setIcon(menuIcon(6));
    m.Arquivosrecentes1->setObjectName(QStringLiteral("Arquivosrecentes1"));
    for (int k = 0; k < 5; ++k) {
        const QByteArray name = "REC" + QByteArray::number(k);
        const QByteArray caption = QByteArray::number(k + 1);
        m.REC[k] = addItem(recent, name.constData(), caption.constData(), kRecentImage);
        m.REC[k]->setVisible(false);
    }
    addSeparator(file, "N4");
    m.Sair1 = addItem(file, "Sair1", "Sair", 5);
    QMenu* help = addMenu(bar, "Ajuda1", "Ajuda", bar);
    m.Ajudadoprograma1 = addItem(help, "Ajudadoprograma1", "Tutorial on-line", 7);
    m.Sobre1 = addItem(help, "Sobre1", "Sobre", 8);
    return m;
}

} // namespace kvo::ui
