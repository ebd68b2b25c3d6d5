#include "Application.h"

#include "EditorStyle.h"
#include "WidgetStyle.h"

#include "kvo/BuiltinPictures.h"

#include <QApplication>
#include <QFont>

namespace kvo::ui {

void prepareApplication() {
    // Qt's own file dialog everywhere: a native one is no QWidget, so nothing could drive it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void initialiseApplication(QApplication& app) {
    QApplication::setStyle(new EditorStyle);
    app.setWindowIcon(kvo::pictures::programIcon());
    // Every window, box and dialog is set in the designed font.
    QApplication::setFont(designFont());
    // Only the main window's closing ends the program, whatever other window is open.
    app.setQuitOnLastWindowClosed(false);
}

} // namespace kvo::ui
