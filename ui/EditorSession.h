#pragma once
// The editing state of one run, owned by the editor and handed to its windows: the map
// document, the palette's pictures, the editing tools, the prompts, the command guard and the
// command registry, the program's folder, how saves wait for a file another program holds, the
// folder of the settings files (beside the program where it may be written, else the user's),
// the settings file `config` and the editor's own `editor.ini` (neither touches a file until it
// is read or written), the recent files list, the status row, the playability check, the
// clipboard's text and the map formats.

#include "FilePaths.h"
#include "PaintedWait.h"
#include "clipboard/ClipboardText.h"
#include "document/MapDocument.h"
#include "document/PalettePictures.h"
#include "machinery/CommandGuard.h"
#include "machinery/CommandRegistry.h"
#include "reach/PlayabilityCheck.h"
#include "status/StatusRow.h"
#include "tools/ToolBox.h"

#include "kvo/MapFormats.h"
#include "kvo/RecentFiles.h"
#include "kvo/SettingsFile.h"
#include "kvo/SettingsFolder.h"

#include <QString>

namespace kvo::ui {

class Prompts;

class EditorSession {
public:
    // `programDir`: the executable's folder with its trailing separator. The editor's own tools
    // are registered; more may be, until the windows are made.
    EditorSession(Prompts& prompts, QString programDir)
        : prompts_(prompts), guard_(prompts), commands_(guard_), programDir_(std::move(programDir)),
          settingsFolder_(fileSystemPath(programDir_), kvo::SettingsEnvironment::ofThisProcess()),
          settings_(settingsFolder_.config(), lockWait_),
          editorSettings_(settingsFolder_.editorIni(), lockWait_) {
        addBuiltInTools(tools_);
    }
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    Prompts& prompts() { return prompts_; }
    CommandGuard& guard() { return guard_; }
    CommandRegistry& commands() { return commands_; }
    MapDocument& document() { return document_; }
    const kvo::MapGrid& grid() const { return document_.grid(); }
    PalettePictures& palette() { return palette_; }
    ToolBox& tools() { return tools_; }
    const QString& programDir() const { return programDir_; }
    const kvo::LockWait& lockWait() const { return lockWait_; }
    // Where `config` and `editor.ini` are kept.
    const kvo::SettingsFolder& settingsFolder() const { return settingsFolder_; }
    kvo::SettingsFile& settings() { return settings_; }
    // The editor's own preferences, kept apart from the designed `config`.
    kvo::SettingsFile& editorSettings() { return editorSettings_; }
    kvo::RecentFiles& recentFiles() { return recentFiles_; }
    StatusRow& statusRow() { return statusRow_; }
    PlayabilityCheck& playability() { return playability_; }
    ClipboardText& clipboard() { return clipboard_; }
    // The map formats Abrir tells apart and the file dialogs list; more may be added, until the
    // windows are made.
    kvo::MapFormats& mapFormats() { return mapFormats_; }

private:
    Prompts& prompts_;
    CommandGuard guard_;
    CommandRegistry commands_;
    MapDocument document_;
    PalettePictures palette_{document_};
    ToolBox tools_{document_};
    QString programDir_;
    kvo::LockWait lockWait_ = paintedLockWait();
    kvo::SettingsFolder settingsFolder_;
    kvo::SettingsFile settings_;
    kvo::SettingsFile editorSettings_;
    kvo::RecentFiles recentFiles_;
    StatusRow statusRow_;
    PlayabilityCheck playability_{document_, editorSettings_, statusRow_};
    ClipboardText clipboard_;
    kvo::MapFormats mapFormats_ = kvo::standardMapFormats();
};

} // namespace kvo::ui
