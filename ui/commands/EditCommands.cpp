#include "commands/EditCommands.h"

#include "EditorSession.h"
#include "MainWindow.h"
#include "prompts/Prompts.h"

#include "kvo/TileBlock.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kvo::ui {
namespace {

// "Desfazer" or "Refazer", followed by the name of the step it would take back or again.
QString stepCaption(const QString& verb, const QString& step) {
    return step.isEmpty() ? verb : verb + QLatin1Char(' ') + step;
}

// Desfazer or Refazer: `take` takes the step, enabled while `can` says there is one, named
// after it by `name`.
CommandDefinition historyStep(QUndoStack& history, void (QUndoStack::*take)(),
                              bool (QUndoStack::*can)() const,
                              QString (QUndoStack::*name)() const) {
    return {.run = [&history, take](const CommandArgument&) { (history.*take)(); },
            .enabled = [&history, can](const CommandArgument&) { return (history.*can)(); },
            .caption =
                [&history, name](const QString& verb, const CommandArgument&) {
                    return stepCaption(verb, (history.*name)());
                }};
}

void installHistoryCommands(CommandRegistry& commands, QUndoStack& history) {
    commands.define(Command::Undo, historyStep(history, &QUndoStack::undo, &QUndoStack::canUndo,
                                               &QUndoStack::undoText));
    commands.define(Command::Redo, historyStep(history, &QUndoStack::redo, &QUndoStack::canRedo,
                                               &QUndoStack::redoText));
    // A stroke's later parts join its step, and the history signals as if it had moved: the
    // items are asked again only when it has a step more or less, or stands elsewhere.
    QObject::connect(&history, &QUndoStack::indexChanged, &history,
                     [&commands, &history, shown = std::pair(-1, -1)]() mutable {
                         const std::pair now(history.index(), history.count());
                         if (now == shown) return;
                         shown = now;
                         commands.refresh({Command::Undo, Command::Redo});
                     });
}

// The selected cells become tile 0, as the undo step `name`.
void clearSelection(MapDocument& document, const char* name) {
    std::vector<CellChange> changes;
    for (int cell : document.selection()->cells(document.grid().size()))
        changes.push_back({cell, 0});
    document.edit(QString::fromUtf8(name), changes);
}

// The selection's block onto the clipboard. Colar is asked again at once: the windowing system
// may tell of the clipboard's change only later.
void copySelection(const MapDocument& document, CommandRegistry& commands) {
    const kvo::TileBlock block = kvo::TileBlock::of(document.grid(), *document.selection());
    QGuiApplication::clipboard()->setText(QString::fromStdString(block.text()));
    commands.refresh({Command::Paste});
}

// The clipboard's block follows the pointer until a click lays it; text that is no block is
// refused with a message, and an owner that does not give the text is named in the status row.
void startPaste(EditorSession& session, const MainWindow& mainWindow) {
    const std::optional<QString> text = session.clipboard().read();
    if (!text) {
        session.statusRow().showMessage(
            QString::fromUtf8("Nada colado: o dono da área de transferência não respondeu."));
        return;
    }
    kvo::TileBlock block;
    try {
        block = kvo::readTileBlock(text->toStdString(), session.grid().size());
    } catch (const kvo::TileBlockError& refused) {
        session.prompts().showMessage(QString::fromUtf8(refused.what()));
        return;
    }
    const int hovered = mainWindow.hoveredCell();
    session.tools().paste(
        std::move(block),
        hovered ? std::optional(kvo::CellPlace::of(hovered, session.grid().size())) : std::nullopt);
}

void installClipboardCommands(EditorSession& session, const MainWindow& mainWindow) {
    CommandRegistry& commands = session.commands();
    MapDocument& document = session.document();
    const auto withSelection = [&document](std::function<void()> body) {
        return CommandDefinition{
            .run =
                [&document, body](const CommandArgument&) {
                    if (document.selection()) body();
                },
            .enabled =
                [&document](const CommandArgument&) { return document.selection().has_value(); }};
    };
    commands.define(Command::Copy,
                    withSelection([&document, &commands] { copySelection(document, commands); }));
    commands.define(Command::Cut, withSelection([&document, &commands] {
                        copySelection(document, commands);
                        clearSelection(document, "Recortar");
                    }));
    commands.define(Command::Clear,
                    withSelection([&document] { clearSelection(document, "Apagar"); }));
    commands.refreshWhen(&document, &MapDocument::selectionChanged,
                         {Command::Cut, Command::Copy, Command::Clear});
    commands.define(Command::SelectAll, [&document] {
        document.select(kvo::CellArea::wholeMap(document.grid().size()));
    });
    commands.define(Command::Paste,
                    {.run = [&session, &mainWindow](
                                const CommandArgument&) { startPaste(session, mainWindow); },
                     .enabled = [&clipboard = session.clipboard()](
                                    const CommandArgument&) { return clipboard.mayHoldText(); }});
    commands.refreshWhen(QGuiApplication::clipboard(), &QClipboard::dataChanged, {Command::Paste});
}

void installToolChoice(CommandRegistry& commands, ToolBox& tools) {
    commands.define(
        Command::ChooseTool,
        {.run = [&tools](const CommandArgument& place) { tools.choose(argumentAs<int>(place)); },
         .checked = [&tools](const CommandArgument& place) -> std::optional<bool> {
             return tools.chosen() == argumentAs<int>(place);
         }});
    commands.refreshWhen(&tools, &ToolBox::chosenChanged, {Command::ChooseTool});
    commands.define(Command::CancelTool, [&tools] { tools.cancel(); });
}

} // namespace

void installEditCommands(EditorSession& session, const MainWindow& mainWindow) {
    installHistoryCommands(session.commands(), session.document().history());
    installClipboardCommands(session, mainWindow);
    installToolChoice(session.commands(), session.tools());
}

} // namespace kvo::ui
