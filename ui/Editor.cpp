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
#include "commands/MapCommands.h"
#include "commands/PictureCommands.h"
#include "commands/PlayabilityCommands.h"
#include "commands/RecentFileCommands.h"
#include "commands/ZoomCommands.h"
#include "status/UnsavedPart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

#include <functional>

namespace kvo::ui {

namespace {

// Runs `then` once, right after `window`'s first paint.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then) : then_(std::move(then)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// `window`'s own window made, not shown, and the window drawn once off screen: its controls
// polished and laid out and the glyphs of its texts rasterised, so that its first paint once it
// shows takes less (2 ms on screen). Worth it only while a splash is on screen anyway.
void prepareFirstPaint(QWidget& window) {
    window.winId();
    QImage scratch(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&scratch);
}

} // namespace

// The splash shows first; what no one sees is built while it is on screen: the main window,
// its creation steps, the tile picture dialog, the about box and the second splash; where the
// splash waits, the main window is drawn once off screen too. The tile picture dialog's
// creation reads the settings file and the stored pictures once the splash has gone, where an
// error box about them can be seen. The joiner, which nothing shows before "Unir arquivos", is
// built once the main window has been painted. Each window's creation step runs inside the
// guard: an error there shows the error box, ends that step, and the editor still starts.
Editor::Editor(Prompts& prompts, UrlOpener& urlOpener, int splashWaitMs, const QString& programDir,
               const EditorAdditions& additions)
    : startupSplash_(splashWaitMs), session_(prompts, programDir) {
    if (additions) additions(session_);
    showUnsavedChanges(session_.document(), session_.statusRow());
    addCommandEntries(session_.commands(), session_.tools());
    mainWindow_ = std::make_unique<MainWindow>(session_);
    installMapCommands(session_.commands(), *mainWindow_);
    installFileCommands(session_, *mainWindow_);
    installEditCommands(session_, *mainWindow_);
    installZoomCommands(session_.commands(), mainWindow_->viewport());
    installPlayabilityCommands(session_, *mainWindow_);
    installRecentFileCommands(session_);
    session_.guard().run([&] { mainWindow_->create(); });
    tilePictureDialog_ = std::make_unique<TilePictureDialog>(session_, *mainWindow_);
    installPictureCommands(session_, *mainWindow_, *tilePictureDialog_);
    installJoinCommands(session_, *mainWindow_,
                        [this]() -> JoinerWindow& { return joinerWindow(); });
    aboutBox_ = std::make_unique<AboutBox>();
    installHelpCommands(session_, urlOpener, *aboutBox_);
    splashWindow_ = std::make_unique<SplashWindow>();
    if (splashWaitMs > 0) prepareFirstPaint(*mainWindow_);
    startupSplash_.close();
    session_.guard().run([&] { tilePictureDialog_->create(); });
    buildJoiner_ = std::make_unique<AfterFirstPaint>(*mainWindow_, [this] { joinerWindow(); });
}

Editor::~Editor() = default;

JoinerWindow& Editor::joinerWindow() {
    if (!joinerWindow_) {
        joinerWindow_ = std::make_unique<JoinerWindow>(session_);
        closeMainWindowOnLeaving(*joinerWindow_, *mainWindow_);
        session_.guard().run([&] { joinerWindow_->create(); });
    }
    return *joinerWindow_;
}

void Editor::openMapNamed(const std::string& path) {
    session_.guard().run([&] { openNamedMap(session_, path); });
}

QString Editor::executableDir() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace kvo::ui
