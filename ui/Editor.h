#pragma once
// The whole editor of one run: its editing state and its five windows, created hidden (main
// window, tile picture dialog, joiner, about box, splash), the first being the main window,
// while the start-up splash is on screen, but for the joiner, which waits for the main
// window's first paint. The program and every test build their
// editor here.

#include "EditorSession.h"
#include "SplashWindow.h"

#include <functional>
#include <memory>
#include <string>

namespace kvo::ui {

class Prompts;
class MainWindow;
class TilePictureDialog;
class JoinerWindow;
class AboutBox;
class UrlOpener;

// What is added to the session before the windows are made: tools and map formats, whose items,
// buttons and file dialog entries the windows then show.
using EditorAdditions = std::function<void(EditorSession&)>;

class Editor {
public:
    // `urlOpener`: hands web addresses to the browser (the desktop's in the program, a recorder
    // in tests); `splashWaitMs`: how long the start-up splash stays (the program's
    // kSplashWaitMs, 0 in tests); `programDir`: the executable's folder, with its
    // trailing separator.
    Editor(Prompts& prompts, UrlOpener& urlOpener, int splashWaitMs, const QString& programDir,
           const EditorAdditions& additions = {});
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    EditorSession& session() { return session_; }
    MainWindow& mainWindow() { return *mainWindow_; }
    TilePictureDialog& tilePictureDialog() { return *tilePictureDialog_; }
    // Built once the main window has first been painted, or sooner where it is asked for.
    JoinerWindow& joinerWindow();
    AboutBox& aboutBox() { return *aboutBox_; }
    SplashWindow& splashWindow() { return *splashWindow_; }

    // Opens the map file `path` as Abrir opens a chosen file, inside the command guard: what
    // the program does for a map named on its command line once it has started.
    void openMapNamed(const std::string& path);

    // The running executable's folder with its trailing separator.
    static QString executableDir();

private:
    StartupSplash startupSplash_; // first: shown before anything else is built
    EditorSession session_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<TilePictureDialog> tilePictureDialog_;
    std::unique_ptr<JoinerWindow> joinerWindow_;
    std::unique_ptr<AboutBox> aboutBox_;
    std::unique_ptr<SplashWindow> splashWindow_;
    std::unique_ptr<QObject> buildJoiner_; // waits for the main window's first paint
};

} // namespace kvo::ui
