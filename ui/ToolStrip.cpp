#include "ToolStrip.h"

#include "Application.h"
#include "machinery/CommandRegistry.h"
#include "tools/ToolBox.h"

#include <QAction>
#include <QToolButton>

namespace kvo::ui {

namespace {

// The gap that sets the mode's toggle apart from the tools.
constexpr int kModeGap = 6;

// The button at `left` in the strip, showing and triggering `action`.
void addButton(QWidget* strip, int left, const char* name, QAction* action) {
    auto* button = new QToolButton(strip);
    button->setObjectName(QString::fromLatin1(name));
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTipDuration(kHintHidePauseMs);
    button->setGeometry(left, 0, kToolButtonSide, kToolButtonSide);
}

} // namespace

QWidget* buildToolStrip(QWidget* panel, const ToolBox& tools, const CommandRegistry& commands) {
    auto* strip = new QWidget(panel);
    strip->setObjectName(QStringLiteral("toolStrip"));
    const int toolsWidth = kToolButtonSide * tools.count();
    const int width = toolsWidth + kModeGap + kToolButtonSide;
    strip->setGeometry(kToolStripRight - width, kToolStripTop, width, kToolButtonSide);
    for (int place = 0; place < tools.count(); ++place)
        addButton(strip, kToolButtonSide * place, tools.tool(place).description().buttonName,
                  commands.action(Command::ChooseTool, place));
    addButton(strip, toolsWidth + kModeGap, "toolEdgePieces", commands.action(Command::EdgePieces));
    return strip;
}

} // namespace kvo::ui
