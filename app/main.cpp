// The editor's program: the application, its title, the five windows in order, and the
// message loop until the main window closes. A map file named on the command line
// (`kvo-map-editor level1.txt`, what a file manager's "Open with" runs) is opened as Abrir
// opens a chosen file, once the main window is up.

#include "Application.h"
#include "Editor.h"
#include "MainWindow.h"
#include "UrlOpener.h"
#include "prompts/QtPrompts.h"

#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// The map named on the command line, as an absolute path in the file system's own bytes (Qt
// has taken out the arguments it handles itself). An empty name stays empty: Abrir's message.
std::optional<std::string> mapNamed(int argc, char* argv[]) {
    if (argc < 2) return std::nullopt;
    const std::string named = argv[1];
    return named.empty() ? named : std::filesystem::absolute(named).string();
}

} // namespace

int main(int argc, char* argv[]) {
    kvo::ui::prepareApplication();
    QApplication app(argc, argv);
    kvo::ui::initialiseApplication(app);

    kvo::ui::QtPrompts prompts;
    kvo::ui::DesktopUrlOpener urlOpener;
    kvo::ui::Editor editor(prompts, urlOpener, kvo::ui::kSplashWaitMs,
                           kvo::ui::Editor::executableDir());
    QObject::connect(&editor.mainWindow(), &kvo::ui::MainWindow::closed, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    editor.mainWindow().show();
    if (const auto path = mapNamed(argc, argv))
        QTimer::singleShot(0, &editor.mainWindow(),
                           [&editor, path] { editor.openMapNamed(*path); });
    return app.exec();
}
