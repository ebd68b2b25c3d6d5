#include "ToolStrip.h"

#include "Application.h"
#include "machinery/CommandRegistry.h"
#include "tools/ToolBox.h"

#include <QAction>
#include <QToolButton>

namespace kvo::ui {

QWidget* buildToolStrip(QWidget* panel, const ToolBox& tools, const CommandRegistry& commands) {
    auto* strip = new QWidget(panel);
    strip->setObjectName(QStringLiteral("toolStrip"));
    const int width = kToolButtonSide * tools.count();
    strip->setGeometry(kToolStripRight - width, kToolStripTop, width, kToolButtonSide);
    for (int place = 0; place < tools.count(); ++place) {
        auto* button = new QToolButton(strip);
        button->setObjectName(QString::fromLatin1(tools.tool(place).description().buttonName));
        button->setDefaultAction(commands.action(Command::ChooseTool, place));
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTipDuration(kHintHidePauseMs);
        button->setGeometry(kToolButtonSide * place, 0, kToolButtonSide, kToolButtonSide);
    }
    return strip;
}

} // namespace kvo::ui
