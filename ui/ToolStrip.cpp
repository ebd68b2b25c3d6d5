#include "ToolStrip.h"

#include "Application.h"
#include "commands/CommandRegistry.h"

#include <QAction>
#include <QToolButton>

namespace kvo::ui {
namespace {

struct ToolButton {
    Command chooses;
    const char* name;
    const char* hint; // UTF-8
};

constexpr ToolButton kButtons[] = {
    {Command::ChoosePencil, "toolPencil",
     "Lápis (B): pinta a célula clicada e as células por onde o ponteiro passa;\n"
     "Shift+clique traça uma linha reta desde a última célula pintada"},
    {Command::ChooseRectangle, "toolRectangle",
     "Retângulo (R): arraste para preencher um retângulo; Esc cancela"},
    {Command::ChooseFill, "toolFill",
     "Preencher (F): pinta toda a região de células iguais à célula clicada"},
    {Command::ChooseSelect, "toolSelect",
     "Seleção (S): arraste para selecionar; Ctrl+C copia, Ctrl+X recorta,\n"
     "Delete apaga, Ctrl+V cola onde o ponteiro estiver, Esc desfaz a seleção"},
    {Command::ChooseEdgeBrush, "toolEdgeBrush",
     "Pincel de bordas (E): pinta como o lápis e acerta as bordas sozinho:\n"
     "com um bloco (1 a 9), água (B, C) ou lava (D, E), a célula pintada e as vizinhas\n"
     "recebem as peças de borda certas; com o bloco vazio (0), apaga e refaz as bordas"},
};

} // namespace

QWidget* buildToolStrip(QWidget* panel, const CommandRegistry& commands) {
    auto* strip = new QWidget(panel);
    strip->setObjectName(QStringLiteral("toolStrip"));
    const int width = kToolButtonSide * int(std::size(kButtons));
    strip->setGeometry(kToolStripRight - width, kToolStripTop, width, kToolButtonSide);
    int left = 0;
    for (const ToolButton& b : kButtons) {
        QAction* tool = commands.action(b.chooses);
        tool->setToolTip(QString::fromUtf8(b.hint));
        auto* button = new QToolButton(strip);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setDefaultAction(tool);
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTipDuration(kHintHidePauseMs);
        button->setGeometry(left, 0, kToolButtonSide, kToolButtonSide);
        left += kToolButtonSide;
    }
    return strip;
}

} // namespace kvo::ui
