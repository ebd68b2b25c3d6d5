#pragma once
// What the application object carries for the editor: its title and its start-up settings.

#include <QString>

class QApplication;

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
// Style, icon and font of the application, and that only the main window's closing ends the
// program; after it is built.
void initialiseApplication(QApplication& app);

} // namespace kvo::ui
