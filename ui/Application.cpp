#include "Application.h"

#include "EditorStyle.h"
#include "WidgetStyle.h"

#include "kvo/BuiltinPictures.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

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
    // Debian's qt6-translations-l10n; the editor's own texts never go through a translation.
    installQtTranslations(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Only the main window's closing ends the program, whatever other window is open.
    app.setQuitOnLastWindowClosed(false);
}

bool installQtTranslations(QCoreApplication& app, const QString& folder) {
    auto translator = std::make_unique<QTranslator>(&app);
    if (!translator->load(QStringLiteral("qtbase_pt_BR"), folder)) return false;
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace kvo::ui
