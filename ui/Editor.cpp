#include "Editor.h"

#include "AboutBox.h"
#include "JoinerWindow.h"
#include "MainWindow.h"
#include "SplashWindow.h"
#include "TilePictureDialog.h"
#include "commands/CommandTable.h"
#include "commands/EditCommands.h"
#include "commands/FileCommands.h"
#include "commands/HelpCommands.h"
#include "commands/JoinCommands.h"
#include "commands/LevelCommands.h"
#include "commands/MapCommands.h"
#include "commands/PictureCommands.h"
#include "commands/RecentFileCommands.h"
#include "commands/ZoomCommands.h"

#include <QCoreApplication>

namespace kvo::ui {

// Each window's creation step runs inside the guard: an error there shows the error box, ends
// that step, and the editor still starts.
Editor::Editor(Prompts& prompts, UrlOpener& urlOpener, int splashWaitMs, const QString& programDir,
               const EditorAdditions& additions)
    : session_(prompts, programDir) {
    if (additions) additions(session_);
    addCommandEntries(session_.commands(), session_.tools());
    mainWindow_ = std::make_unique<MainWindow>(session_);
    installMapCommands(session_.commands(), *mainWindow_);
    installFileCommands(session_, *mainWindow_);
    installLevelCommands(session_);
    installEditCommands(session_, *mainWindow_);
    installZoomCommands(session_.commands(), mainWindow_->viewport());
    installRecentFileCommands(session_);
    session_.guard().run([&] { mainWindow_->create(splashWaitMs); });
    tilePictureDialog_ = std::make_unique<TilePictureDialog>(session_, *mainWindow_);
    installPictureCommands(session_, *mainWindow_, *tilePictureDialog_);
    session_.guard().run([&] { tilePictureDialog_->create(); });
    joinerWindow_ = std::make_unique<JoinerWindow>(session_);
    installJoinCommands(session_, *mainWindow_, *joinerWindow_);
    session_.guard().run([&] { joinerWindow_->create(); });
    aboutBox_ = std::make_unique<AboutBox>();
    installHelpCommands(session_, urlOpener, *aboutBox_);
    splashWindow_ = std::make_unique<SplashWindow>();
}

Editor::~Editor() = default;

void Editor::openMapNamed(const std::string& path) {
    session_.guard().run([&] { openNamedMap(session_, path); });
}

QString Editor::executableDir() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace kvo::ui
