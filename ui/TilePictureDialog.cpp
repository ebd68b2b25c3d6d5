#include "TilePictureDialog.h"

#include "EditorSession.h"
#include "MainWindow.h"

namespace kvo::ui {

TilePictureDialog::TilePictureDialog(EditorSession& session, MainWindow& mainWindow)
    : session_(session), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_QuitOnClose, false);
    session_.commands().addActions(CommandOwner::TilePictureDialog, *this);
}

void TilePictureDialog::create() {
    mainWindow_.setCurrentToolPicture(mainWindow_.palettePicture(0));
    session_.commands().run(Command::RedrawMap);
    session_.commands().run(Command::LoadRecentFiles);
}

} // namespace kvo::ui
