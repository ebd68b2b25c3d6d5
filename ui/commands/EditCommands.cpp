#include "commands/EditCommands.h"

#include "EditorSession.h"
#include "MainWindow.h"

#include "kvo/TileBlock.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace kvo::ui {
namespace {

// "Desfazer" or "Refazer", followed by the name of the step it would take back or again.
void nameStep(QAction* item, const char* verb, const QString& step) {
    const QString text = QString::fromUtf8(verb);
    item->setText(step.isEmpty() ? text : text + QLatin1Char(' ') + step);
}

void installHistoryCommands(CommandRegistry& commands, QUndoStack& history) {
    commands.setBody(Command::Undo, [&history] { history.undo(); });
    commands.setBody(Command::Redo, [&history] { history.redo(); });
    QAction* undo = commands.action(Command::Undo);
    QAction* redo = commands.action(Command::Redo);
    undo->setEnabled(false);
    redo->setEnabled(false);
    QObject::connect(&history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    QObject::connect(&history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    QObject::connect(&history, &QUndoStack::undoTextChanged, undo,
                     [undo](const QString& step) { nameStep(undo, "Desfazer", step); });
    QObject::connect(&history, &QUndoStack::redoTextChanged, redo,
                     [redo](const QString& step) { nameStep(redo, "Refazer", step); });
}

// The selected cells become tile 0, as the undo step `name`.
void clearSelection(MapDocument& document, const char* name) {
    std::vector<CellChange> changes;
    for (int cell : document.selection()->cells(document.grid().size()))
        changes.push_back({cell, 0});
    document.edit(QString::fromUtf8(name), changes);
}

// The selection's block onto the clipboard. Colar can act at once: the windowing system may
// tell of the clipboard's change only later.
void copySelection(const MapDocument& document, QAction* paste) {
    const kvo::TileBlock block = kvo::TileBlock::of(document.grid(), *document.selection());
    QGuiApplication::clipboard()->setText(QString::fromStdString(block.text()));
    paste->setEnabled(true);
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
    const auto withSelection = [&document](auto body) {
        return [&document, body] {
            if (document.selection()) body();
        };
    };
    QAction* paste = commands.action(Command::Paste);
    commands.setBody(Command::Copy,
                     withSelection([&document, paste] { copySelection(document, paste); }));
    commands.setBody(Command::Cut, withSelection([&document, paste] {
                         copySelection(document, paste);
                         clearSelection(document, "Recortar");
                     }));
    commands.setBody(Command::Clear,
                     withSelection([&document] { clearSelection(document, "Apagar"); }));
    commands.setBody(Command::SelectAll, [&document] {
        document.select(kvo::CellArea::wholeMap(document.grid().size()));
    });
    commands.setBody(Command::Paste, [&session, &mainWindow] { startPaste(session, mainWindow); });

    const auto showSelectionState = [&commands, &document] {
        for (Command id : {Command::Cut, Command::Copy, Command::Clear})
            commands.action(id)->setEnabled(document.selection().has_value());
    };
    showSelectionState();
    QObject::connect(&document, &MapDocument::selectionChanged, commands.action(Command::Copy),
                     showSelectionState);
    const auto showClipboardState = [&clipboard = session.clipboard(), paste] {
        paste->setEnabled(clipboard.mayHoldText());
    };
    showClipboardState();
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, paste,
                     showClipboardState);
}

void installToolChoice(CommandRegistry& commands, ToolBox& tools) {
    static constexpr std::pair<Command, ToolKind> kChoices[] = {
        {Command::ChoosePencil, ToolKind::Pencil},
        {Command::ChooseRectangle, ToolKind::Rectangle},
        {Command::ChooseFill, ToolKind::Fill},
        {Command::ChooseSelect, ToolKind::Select},
        {Command::ChooseEdgeBrush, ToolKind::EdgeBrush}};
    for (const auto& [id, kind] : kChoices)
        commands.setBody(id, [&tools, kind = kind] { tools.choose(kind); });
    QObject::connect(&tools, &ToolBox::chosenChanged, commands.action(Command::ChoosePencil),
                     [&commands](ToolKind chosen) {
                         for (const auto& [id, kind] : kChoices)
                             if (kind == chosen) commands.action(id)->setChecked(true);
                     });
}

} // namespace

void installEditCommands(EditorSession& session, MainWindow& mainWindow) {
    installHistoryCommands(session.commands(), session.document().history());
    installClipboardCommands(session, mainWindow);
    installToolChoice(session.commands(), session.tools());
}

} // namespace kvo::ui
