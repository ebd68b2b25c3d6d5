#include "Application.h"

#include "kvo/BuiltinPictures.h"

#include <QApplication>

namespace kvo::ui {

void prepareApplication() {
    // Qt's own file dialog everywhere: a native one is no QWidget, so nothing could drive it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void initialiseApplication(QApplication& app) {
    app.setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    app.setWindowIcon(kvo::pictures::programIcon());
}

} // namespace kvo::ui
