#include "commands/PictureCommands.h"

#include "EditorSession.h"
#include "FilePaths.h"
#include "MainWindow.h"
#include "TilePictureDialog.h"
#include "prompts/Prompts.h"

#include "kvo/FileSystem.h"
#include "kvo/PictureFile.h"

namespace kvo::ui {
namespace {

// Stores every pending pick, even the empty ones, then puts the picked pictures into the
// palette; a picked file that is gone is reported and its tile keeps its picture. The current
// tile's picture stays as it is.
void applyPictures(EditorSession& session, TilePictureDialog& dialog) {
    const kvo::TilePicturePaths& pending = dialog.pendingFigures();
    kvo::writeTilePicturePaths(session.settings(), pending);
    for (int i = 0; i < kvo::kTileKindCount; ++i) {
        if (kvo::fileExists(pending[i]))
            session.palette().setPicture(i, kvo::loadTilePicture(pending[i]));
        else if (!pending[i].empty())
            session.prompts().showMessage(QString::fromUtf8("Figura: ") + shownPath(pending[i]) +
                                          QString::fromUtf8(" não foi encontrada..."));
    }
    session.commands().run(Command::RedrawMap);
    dialog.close();
}

// Back to the built-in pictures in the palette and the previews, and tile 0's as the current
// tile's picture, whatever the current tile is; the stored picks are emptied but the pending ones
// are kept for a later apply.
void restoreDefaultPictures(EditorSession& session, const MainWindow& mainWindow,
                            TilePictureDialog& dialog) {
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        session.palette().setPicture(i, mainWindow.defaultPicture(i));
    session.palette().setCurrentTilePicture(mainWindow.defaultPicture(0));
    for (int i = 0; i < kvo::kTileKindCount; ++i)
        dialog.setPreview(i, mainWindow.defaultPicture(i));
    kvo::writeTilePicturePaths(session.settings(), kvo::TilePicturePaths{});
    session.commands().run(Command::RedrawMap);
}

} // namespace

void installPictureCommands(EditorSession& session, const MainWindow& mainWindow,
                            TilePictureDialog& dialog) {
    CommandRegistry& commands = session.commands();
    commands.define(Command::ClosePictures, [&dialog] { dialog.close(); });
    commands.define(Command::ApplyPictures, [&] { applyPictures(session, dialog); });
    commands.define(Command::DefaultPictures,
                    [&] { restoreDefaultPictures(session, mainWindow, dialog); });
    // Not through the guard: the dialog's own handlers run inside its modal loop, each in the
    // guard, and an error must never unwind through that loop.
    commands.define(
        Command::ChangePictures,
        {.run = [&dialog](const CommandArgument&) { dialog.exec(); }, .guarded = false});
}

} // namespace kvo::ui
