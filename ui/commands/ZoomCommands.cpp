#include "commands/ZoomCommands.h"

#include "MainWindow.h"
#include "commands/CommandRegistry.h"

#include <QAction>

namespace kvo::ui {
namespace {

constexpr std::pair<Command, ZoomStep> kSteps[] = {{Command::Zoom25, ZoomStep::Quarter},
                                                   {Command::Zoom50, ZoomStep::Half},
                                                   {Command::Zoom100, ZoomStep::Actual},
                                                   {Command::Zoom200, ZoomStep::Double},
                                                   {Command::ZoomWholeMap, ZoomStep::WholeMap}};

} // namespace

void installZoomCommands(CommandRegistry& commands, MainWindow& mainWindow) {
    commands.setBody(Command::ZoomIn, [&mainWindow] { mainWindow.zoomBy(1); });
    commands.setBody(Command::ZoomOut, [&mainWindow] { mainWindow.zoomBy(-1); });
    for (const auto& [id, step] : kSteps)
        commands.setBody(id, [&mainWindow, step = step] { mainWindow.zoomTo(step); });
    const auto showZoom = [&commands](ZoomStep shown) {
        for (const auto& [id, step] : kSteps)
            if (step == shown) commands.action(id)->setChecked(true);
        commands.action(Command::ZoomIn)->setEnabled(shown != ZoomStep::Double);
        commands.action(Command::ZoomOut)->setEnabled(shown != ZoomStep::Quarter);
    };
    QObject::connect(&mainWindow, &MainWindow::zoomChanged, commands.action(Command::ZoomIn),
                     showZoom);
    showZoom(mainWindow.zoom());
}

} // namespace kvo::ui
