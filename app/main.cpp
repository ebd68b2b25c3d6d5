// The editor's program: the application, its title, the five windows in order, and the
// message loop until the main window closes.

#include "Application.h"
#include "Editor.h"
#include "MainWindow.h"
#include "UrlOpener.h"
#include "prompts/QtPrompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    kvo::ui::prepareApplication();
    QApplication app(argc, argv);
    kvo::ui::initialiseApplication(app);
    // Only the main window's closing ends the program, whatever other window is open.
    app.setQuitOnLastWindowClosed(false);

    kvo::ui::QtPrompts prompts;
    kvo::ui::DesktopUrlOpener urlOpener;
    kvo::ui::Editor editor(prompts, urlOpener, kvo::ui::kSplashWaitMs,
                           kvo::ui::Editor::executableDir());
    QObject::connect(&editor.mainWindow(), &kvo::ui::MainWindow::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    editor.mainWindow().show();
    return app.exec();
}
