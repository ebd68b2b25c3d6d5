#pragma once
// The editing state of one run, owned by the editor and handed to its windows: the map, the
// editing tools, the file names it was read from and is saved to, the palette's tile pictures, the
// prompts, the command guard and the command registry, the program's folder, how saves wait for
// a file another program holds, the folder of the settings files (beside the program where it
// may be written, else the user's), the settings file `config` (which touches no file until it
// is read or written), the recent files list, the status row's message and the clipboard's text.

#include "FileNames.h"
#include "FilePaths.h"
#include "PaintedWait.h"
#include "clipboard/ClipboardText.h"
#include "commands/CommandGuard.h"
#include "commands/CommandRegistry.h"
#include "document/MapDocument.h"
#include "status/StatusRow.h"
#include "tools/ToolBox.h"

#include "kvo/MapFormats.h"
#include "kvo/RecentFiles.h"
#include "kvo/SettingsFile.h"
#include "kvo/SettingsFolder.h"
#include "kvo/TilePalette.h"

#include <QString>

namespace kvo::ui {

class Prompts;

class EditorSession {
public:
    // `programDir`: the executable's folder with its trailing separator.
    EditorSession(Prompts& prompts, QString programDir)
        : prompts_(prompts), guard_(prompts), commands_(guard_), programDir_(std::move(programDir)),
          settingsFolder_(fileSystemPath(programDir_), kvo::SettingsEnvironment::ofThisProcess()),
          settings_(settingsFolder_.config(), lockWait_) {}
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    Prompts& prompts() { return prompts_; }
    CommandGuard& guard() { return guard_; }
    CommandRegistry& commands() { return commands_; }
    MapDocument& document() { return document_; }
    const kvo::MapGrid& grid() const { return document_.grid(); }
    ToolBox& tools() { return tools_; }
    FileNames& files() { return files_; }
    kvo::TilePalette& tilePalette() { return palette_; }
    const QString& programDir() const { return programDir_; }
    const kvo::LockWait& lockWait() const { return lockWait_; }
    // Where `config` and `editor.ini` are kept.
    const kvo::SettingsFolder& settingsFolder() const { return settingsFolder_; }
    kvo::SettingsFile& settings() { return settings_; }
    kvo::RecentFiles& recentFiles() { return recentFiles_; }
    StatusRow& statusRow() { return statusRow_; }
    ClipboardText& clipboard() { return clipboard_; }
    // The map formats Abrir tells apart and the file dialogs list; a test may add its own.
    kvo::MapFormats& mapFormats() { return mapFormats_; }

private:
    Prompts& prompts_;
    CommandGuard guard_;
    CommandRegistry commands_;
    MapDocument document_;
    ToolBox tools_{document_};
    FileNames files_;
    kvo::TilePalette palette_ = kvo::TilePalette::startingPictures();
    QString programDir_;
    kvo::LockWait lockWait_ = paintedLockWait();
    kvo::SettingsFolder settingsFolder_;
    kvo::SettingsFile settings_;
    kvo::RecentFiles recentFiles_;
    StatusRow statusRow_;
    ClipboardText clipboard_;
    kvo::MapFormats mapFormats_ = kvo::standardMapFormats();
};

} // namespace kvo::ui
