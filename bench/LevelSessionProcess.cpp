// bench-level-session FILE PROGRAM_DIR: a session of the editor as the program builds it, on
// the offscreen platform, with its settings in PROGRAM_DIR: FILE opened as Abrir opens it (a
// joined map as the whole level), a stroke of the pencil over eleven cells of row 5 (across the
// seam of maps 1 and 2 on a level), Salvar, and the end. Its peak memory is the figure.

#include "QuietPrompts.h"

#include "Application.h"
#include "Editor.h"
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    const std::string file = argv[1];
    const QString programDir = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    kvo::ui::prepareApplication();
    QApplication app(argc, argv);
    kvo::ui::initialiseApplication(app);

    bench::QuietPrompts prompts;
    bench::NoUrlOpener urlOpener;
    kvo::ui::Editor editor(prompts, urlOpener, 0, programDir);
    editor.mainWindow().show();
    QCoreApplication::processEvents();
    editor.openMapNamed(file);
    QCoreApplication::processEvents();
    kvo::ui::EditorSession& session = editor.session();
    session.document().selectTile(1);
    kvo::ui::ToolBox& tools = session.tools();
    tools.press({5, 45}, {});
    for (int column = 46; column <= 55; ++column)
        tools.move({5, column}, true);
    tools.release({5, 55});
    QCoreApplication::processEvents();
    session.commands().run(kvo::ui::Command::SaveMap);
    QCoreApplication::processEvents();
    return session.document().isModified() ? 1 : 0;
}
