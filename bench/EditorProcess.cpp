// The editor program as it starts, with a splash wait of 0 and its settings in the folder
// given as its last argument; it quits once the main window's first paint has ended (or, with
// --stay, says "painted" and idles).

#include "FirstPaint.h"

#include "Application.h"
#include "Editor.h"
#include "MainWindow.h"
#include "UrlOpener.h"
#include "prompts/QtPrompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const bool stay = bench::stayAfterFirstPaint(argc, argv);
    const QString programDir = QString::fromLocal8Bit(argv[argc - 1]) + QLatin1Char('/');
    kvo::ui::prepareApplication();
    QApplication app(argc, argv);
    kvo::ui::initialiseApplication(app);

    kvo::ui::QtPrompts prompts;
    kvo::ui::DesktopUrlOpener urlOpener;
    kvo::ui::Editor editor(prompts, urlOpener, 0, programDir);
    bench::AfterFirstPaint afterFirstPaint(editor.mainWindow(), stay);
    editor.mainWindow().show();
    return app.exec();
}
