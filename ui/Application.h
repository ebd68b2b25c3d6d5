#pragma once
// What the application object carries for the editor: its title and its start-up settings.

#include <QString>

class QApplication;
class QCoreApplication;

namespace kvo::ui {

// The caption of every message box. It is not Qt's application display name: the xcb backend
// would append that to every window title.
inline constexpr char kApplicationTitle[] = "KVO - Map Editor 1.0";
inline constexpr char kVersionText[] = "1.0";
inline constexpr int kSplashWaitMs = 1500;
// A hint disappears this long after it appeared (Qt keeps it per widget: every widget with a
// hint gets it).
inline constexpr int kHintHidePauseMs = 5000;

// Settings Qt reads while the application object is built: call before constructing it.
void prepareApplication();
// Style, icon, font and Qt's own texts of the application, and that only the main window's
// closing ends the program; after it is built.
void initialiseApplication(QApplication& app);

// Installs Qt's Brazilian-Portuguese texts (file dialogs, standard buttons, context menus) from
// `folder`; false, and Qt keeps its English, when the folder holds no readable translation.
bool installQtTranslations(QCoreApplication& app, const QString& folder);

} // namespace kvo::ui
