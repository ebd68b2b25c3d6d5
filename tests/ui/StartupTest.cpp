// The editor right after start-up: caption, palette texts, current tile, cells, menu, commands.

#include "EditorFixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

using StartupTest = EditorFixture;

TEST_F(StartupTest, ShowsTileZeroEverywhereWithAnUnmodifiedMap) {
    EXPECT_EQ(mainWindow().windowTitle(), QString("KVO - Map Editor 1.0     Editor de mapas 2D"));
    const QStringList texts = {"Ferramenta: Bloco vazio", QString::fromUtf8("Sólido: Não"),
                               QString::fromUtf8("Função: Transparente, mostra o cenário do game"),
                               "Valor: 0", "Ferramenta atual:"};
    for (int k = 0; k < texts.size(); ++k)
        EXPECT_EQ(child<QLabel>(QString("Label%1").arg(k + 1)).text(), texts[k]);
    const kvo::TilePicture tile0(kvo::pictures::paletteTilePicture(0));
    EXPECT_EQ(picture("featual").picture(), tile0);
    for (int cell = 1; cell <= kvo::kPlainMapSize.cells(); ++cell)
        ASSERT_EQ(cellPicture(cell), tile0) << "cell " << cell;
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(document().currentTile(), 0);
    for (int slot = 1; slot <= (kvo::kPlainMapSize.cells() + kvo::MapGrid::kSpareSlots); ++slot)
        ASSERT_EQ(grid().cellChars()[slot], '0');
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(StartupTest, MenuHoldsItsItemsInOrderWithTheirStates) {
    struct Item {
        const char* name;
        const char* caption;
        bool enabled;
        bool visible;
        const char* keys = ""; // only the new items have any
        bool icon = true;
    };
    const Item file[] = {{"Novo1", "Novo", true, true, "Ctrl+N"},
                         {"Abrir1", "Abrir", true, true},
                         {"menusave", "Salvar", false, true},
                         {"Salvarcomo1", "Salvar como", true, true},
                         {"N1", "", true, true},
                         {"rocarPalheta1", "Trocar Figuras", true, true},
                         {"N2", "", true, true},
                         {"Juntararquivos1", "Unir arquivos", true, true},
                         {"N3", "", true, true},
                         {"Arquivosrecentes1", "Arquivos recentes", true, true},
                         {"N4", "", true, true},
                         {"Sair1", "Sair", true, true}};
    QGuiApplication::clipboard()->clear(); // the clipboard is the whole test run's
    const Item edit[] = {{"Desfazer1", "Desfazer", false, true, "Ctrl+Z", false},
                         {"Refazer1", "Refazer", false, true, "Ctrl+Shift+Z", false},
                         {"N5", "", true, true, "", false},
                         {"Recortar1", "Recortar", false, true, "Ctrl+X", false},
                         {"Copiar1", "Copiar", false, true, "Ctrl+C", false},
                         {"Colar1", "Colar", false, true, "Ctrl+V", false},
                         {"Apagar1", "Apagar", false, true, "Del", false},
                         {"Selecionartudo1", "Selecionar tudo", true, true, "Ctrl+A", false},
                         {"N6", "", true, true, "", false},
                         {"Lapis1", "Lápis", true, true, "B"},
                         {"Retangulo1", "Retângulo", true, true, "R"},
                         {"Preencher1", "Preencher", true, true, "F"},
                         {"Selecao1", "Seleção", true, true, "S"},
                         {"Pinceldebordas1", "Pincel de bordas", true, true, "E"},
                         {"N7", "", true, true, "", false},
                         {"Aumentarzoom1", "Aumentar zoom", true, true, "Ctrl++", false},
                         {"Diminuirzoom1", "Diminuir zoom", true, true, "Ctrl+-", false},
                         {"Zoom25", "25 %", true, true, "", false},
                         {"Zoom50", "50 %", true, true, "", false},
                         {"Zoom100", "100 %", true, true, "Ctrl+0", false},
                         {"Zoom200", "200 %", true, true, "", false},
                         {"Mapainteiro1", "Mapa inteiro", true, true, "", false},
                         {"N8", "", true, true, "", false},
                         {"Verificarjogabilidade1", "Verificar jogabilidade", true, true,
                          "Ctrl+J", false},
                         {"Parametrosdojogo1", "Parâmetros do jogo…", true, true, "", false}};
    const Item help[] = {{"Ajudadoprograma1", "Tutorial on-line", true, true},
                         {"Sobre1", "Sobre", true, true}};
    const Item recent[] = {{"REC0", "1", true, false},
                           {"REC1", "2", true, false},
                           {"REC2", "3", true, false},
                           {"REC3", "4", true, false},
                           {"REC4", "5", true, false}};
    const auto check = [](QMenu& menu, const auto& items) {
        const QList<QAction*> actions = menu.actions();
        ASSERT_EQ(actions.size(), qsizetype(std::size(items))) << menu.title().toStdString();
        for (std::size_t k = 0; k < std::size(items); ++k) {
            QAction* action = actions[qsizetype(k)];
            SCOPED_TRACE(items[k].name);
            EXPECT_EQ(action->objectName(), QString(items[k].name));
            EXPECT_EQ(action->text(), QString::fromUtf8(items[k].caption));
            EXPECT_EQ(action->isVisible(), items[k].visible);
            if (items[k].visible) {
                EXPECT_EQ(action->isEnabled(), items[k].enabled);
            }
            EXPECT_EQ(action->isSeparator(), QString(items[k].caption).isEmpty());
            EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText),
                      QString(items[k].keys));
            if (!action->isSeparator()) {
                EXPECT_EQ(action->icon().isNull(), !items[k].icon);
            }
        }
    };
    const QList<QAction*> bar = mainWindow().menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), QString("Arquivo"));
    EXPECT_EQ(bar[1]->text(), QString("Editar"));
    EXPECT_EQ(bar[2]->text(), QString("Ajuda"));
    check(*bar[0]->menu(), file);
    check(*bar[1]->menu(), edit);
    for (const char* checked : {"Lapis1", "Zoom100"})
        EXPECT_TRUE(child<QAction>(checked).isChecked()) << checked;
    check(*bar[2]->menu(), help);
    check(child<QMenu>("Arquivosrecentes1"), recent);
}

TEST_F(StartupTest, CommandsAreNamedActionsThatNoMenuShows) {
    const QStringList names = {"abrir", "saveto", "atualizarmapa", "juntarmapas", "OMRU", "ordmru"};
    for (const QString& name : names) {
        QAction* command = mainWindow().findChild<QAction*>(name);
        ASSERT_NE(command, nullptr) << name.toStdString();
        EXPECT_FALSE(command->isVisible());
        EXPECT_TRUE(command->associatedObjects().contains(&mainWindow()));
        for (QObject* user : command->associatedObjects())
            EXPECT_EQ(qobject_cast<QMenu*>(user), nullptr) << name.toStdString();
    }
}

} // namespace
