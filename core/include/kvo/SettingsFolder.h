#pragma once
// The one place that decides where the editor keeps its settings files, `config` and
// `editor.ini`. Beside the executable where its folder is writable (a build folder, a portable
// copy, ~/.local/bin); where it is not (a system folder such as /usr/bin), in the user's
// configuration folder, $XDG_CONFIG_HOME/kvo-map-editor (~/.config/kvo-map-editor by default),
// with the same file names and format. There, while a file does not exist yet, the first
// kvo-map-editor folder of $XDG_CONFIG_DIRS (/etc/xdg by default) that holds one gives its
// defaults, which its first write copies into the user's file.

#include "kvo/SettingsFile.h"

#include <string>
#include <vector>

namespace kvo {

// The editor's own preferences, kept apart from the designed `config` by the same rule.
inline constexpr char kEditorSettingsFileName[] = "editor.ini";

// What the folder rule reads of the process's environment.
struct SettingsEnvironment {
    std::string home;       // $HOME, or the user's home folder from the user database
    std::string configHome; // $XDG_CONFIG_HOME
    std::string configDirs; // $XDG_CONFIG_DIRS

    static SettingsEnvironment ofThisProcess();
};

class SettingsFolder {
public:
    // `programDir`: the executable's folder with its trailing separator. Asks once whether the
    // process may write that folder.
    SettingsFolder(const std::string& programDir, const SettingsEnvironment& environment);

    // Whether the settings stay beside the executable.
    bool besideProgram() const { return folder_ == programDir_; }
    // The folder, with its trailing separator.
    const std::string& path() const { return folder_; }

    SettingsPlace config() const { return place(kSettingsFileName); }
    SettingsPlace editorIni() const { return place(kEditorSettingsFileName); }

private:
    // The settings file `name` in the folder, with its defaults where the folder is the user's.
    SettingsPlace place(const std::string& name) const;

    std::string programDir_;
    std::string folder_;
    // The system folders of defaults, the most important first; none beside the executable.
    std::vector<std::string> systemFolders_;
};

} // namespace kvo
