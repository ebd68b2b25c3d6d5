#include "commands/PictureCommands.h"

#include "EditorSession.h"
#include "FilePaths.h"
#include "MainWindow.h"
#include "TilePictureDialog.h"

#include "kvo/FileSystem.h"
#include "kvo/PictureFile.h"

#include <QAction>

namespace kvo::ui {
namespace {

// Stores every pending pick, even the empty ones, then puts the picked pictures into the
// palette; a picked file that is gone is reported and its tile keeps its picture.
void applyPictures(EditorSession& session, MainWindow& mainWindow, TilePictureDialog& dialog) {
    const kvo::TilePicturePaths& pending = dialog.pendingFigures();
    kvo::writeTilePicturePaths(session.settings(), pending);
    for (int i = 0; i < kvo::kTileKindCount; ++i) {
        if (kvo::fileExists(pending[i]))
            mainWindow.setPalettePicture(i, kvo::loadTilePicture(pending[i]));
        else if (!pending[i].empty())
            session.prompts().showMessage(QString::fromUtf8("Figura: ") + shownPath(pending[i]) +
                                          QString::fromUtf8(" não foi encontrada..."));
    }
    session.commands().run(Command::RedrawMap);
    dialog.close();
}

// Back to the built-in pictures in the palette, the current tool's view and the previews; the
// stored picks are emptied but the pending ones are kept for a later apply.
void restoreDefaultPictures(EditorSession& session, MainWindow& mainWindow,
                            TilePictureDialog& dialog) {
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        mainWindow.setPalettePicture(i, mainWindow.defaultPicture(i));
    mainWindow.setCurrentTilePicture(mainWindow.defaultPicture(0));
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        dialog.setPreview(i, mainWindow.defaultPicture(i));
    kvo::writeTilePicturePaths(session.settings(), kvo::TilePicturePaths{});
    session.commands().run(Command::RedrawMap);
}

} // namespace

void installPictureCommands(EditorSession& session, MainWindow& mainWindow,
                            TilePictureDialog& dialog) {
    CommandRegistry& commands = session.commands();
    commands.setBody(Command::ClosePictures, [&dialog] { dialog.close(); });
    commands.setBody(Command::ApplyPictures, [&] { applyPictures(session, mainWindow, dialog); });
    commands.setBody(Command::DefaultPictures,
                     [&] { restoreDefaultPictures(session, mainWindow, dialog); });
    // Not through the guard: the dialog's own handlers run inside its modal loop, each in the
    // guard, and an error must never unwind through that loop.
    QObject::connect(mainWindow.menu().changePictures, &QAction::triggered, &dialog,
                     [&dialog] { dialog.exec(); });
}

} // namespace kvo::ui
