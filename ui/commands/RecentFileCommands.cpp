#include "commands/RecentFileCommands.h"

#include "EditorSession.h"
#include "FilePaths.h"
#include "MainWindow.h"
#include "commands/FileCommands.h"
#include "commands/UnsavedChangesGuard.h"

#include "kvo/FileSystem.h"

#include <QAction>

namespace kvo::ui {
namespace {

// Each item holding a path shows it as its caption ('&' doubled, so it is no mnemonic).
void showRecentFiles(MainMenu& menu, const kvo::RecentFiles& recent) {
    for (int i = 0; i < kRecentFileItems; ++i) {
        QAction* item = menu.recentFileItems[static_cast<std::size_t>(i)];
        const std::string& path = recent.slot(i);
        if (!path.empty())
            item->setText(shownPath(path).replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setVisible(!path.empty());
    }
}

void reopenCandidate(EditorSession& session, MainWindow& mainWindow) {
    const std::string path = session.files().openCandidate;
    if (!kvo::isRegularFile(path)) {
        session.prompts().showMessage(
            QString::fromUtf8("Este arquivo não existe mais, ou está em diretório diferente..."));
        return;
    }
    const std::optional<MapToOpen> source = chooseMapToOpen(session, path);
    if (!source) return;
    openMapFile(session, mainWindow, path, *source);
    session.commands().run(Command::PushRecentFile);
}

} // namespace

void installRecentFileCommands(EditorSession& session, MainWindow& mainWindow) {
    CommandRegistry& commands = session.commands();
    kvo::RecentFiles& recent = session.recentFiles();
    commands.setBody(Command::PushRecentFile, [&] {
        if (recent.push(session.files().openCandidate))
            session.commands().run(Command::StoreRecentFiles);
    });
    commands.setBody(Command::StoreRecentFiles, [&] {
        recent.store(session.settings());
        session.commands().run(Command::LoadRecentFiles);
    });
    commands.setBody(Command::LoadRecentFiles, [&] {
        recent.load(session.settings());
        showRecentFiles(mainWindow.menu(), recent);
    });
    commands.setBody(Command::OpenRecentFile, [&] { reopenCandidate(session, mainWindow); });
    for (int slot = 0; slot < kRecentFileItems; ++slot)
        connectGuarded(session.guard(), mainWindow.menu().recentFileItems[slot],
                       &QAction::triggered, &mainWindow, [&session, &recent, slot] {
                           if (!mayDiscardChanges(session, DiscardAction::OpenAnotherMap)) return;
                           session.files().openCandidate = recent.slot(slot);
                           session.commands().run(Command::OpenRecentFile);
                       });
}

} // namespace kvo::ui
