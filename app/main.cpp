// The editor's program: the application, its title, the five windows in order, and the
// message loop until the main window closes.

#include "Application.h"
#include "Editor.h"
#include "Unit1.h"
#include "prompts/QtPrompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    kvo::ui::prepareApplication();
    QApplication app(argc, argv);
    kvo::ui::initialiseApplication(app);
    // Only the main window's closing ends the program, whatever other window is open.
    app.setQuitOnLastWindowClosed(false);

    kvo::ui::QtPrompts prompts;
    kvo::ui::Editor editor(prompts, kvo::ui::kSplashWaitMs);
    QObject::connect(&editor.form1(), &kvo::ui::TForm1::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    editor.form1().show();
    return app.exec();
}
