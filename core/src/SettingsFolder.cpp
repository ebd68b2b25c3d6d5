#include "kvo/SettingsFolder.h"

#include "kvo/FileSystem.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace kvo {

namespace {

constexpr char kFolderName[] = "kvo-map-editor/";

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A folder named in the environment counts only as an absolute path.
bool isAbsolute(const std::string& folder) { return !folder.empty() && folder.front() == '/'; }

std::string withSeparator(std::string folder) {
    if (folder.back() != '/') folder += '/';
    return folder;
}

// Whether the settings may be kept in the program's folder: this process may make and replace
// files there (for root: the file system lets anybody), and the folder is none of the system's
// own under /usr, whose files belong to the package manager (/usr/local is the administrator's).
bool keepsSettings(const std::string& folder) {
    const bool systemFolder = folder.starts_with("/usr/") && !folder.starts_with("/usr/local/");
    return !systemFolder && ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The user's configuration folder, with its trailing separator: $XDG_CONFIG_HOME, else
// $HOME/.config; nothing without either.
std::string userConfigFolder(const SettingsEnvironment& environment) {
    if (isAbsolute(environment.configHome)) return withSeparator(environment.configHome);
    if (isAbsolute(environment.home)) return withSeparator(environment.home) + ".config/";
    return {};
}

// The absolute folders of $XDG_CONFIG_DIRS in their order, /etc/xdg where it names none.
std::vector<std::string> systemConfigFolders(const std::string& configDirs) {
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= configDirs.size()) {
        std::size_t colon = configDirs.find(':', start);
        if (colon == std::string::npos) colon = configDirs.size();
        const std::string folder = configDirs.substr(start, colon - start);
        if (isAbsolute(folder)) folders.push_back(withSeparator(folder) + kFolderName);
        start = colon + 1;
    }
    if (folders.empty()) folders.push_back(std::string("/etc/xdg/") + kFolderName);
    return folders;
}

} // namespace

SettingsEnvironment SettingsEnvironment::ofThisProcess() {
    SettingsEnvironment environment{environmentValue("HOME"), environmentValue("XDG_CONFIG_HOME"),
                                    environmentValue("XDG_CONFIG_DIRS")};
    if (environment.home.empty())
        if (const passwd* user = ::getpwuid(::getuid())) environment.home = user->pw_dir;
    return environment;
}

SettingsFolder::SettingsFolder(const std::string& programDir,
                               const SettingsEnvironment& environment)
    : programDir_(programDir), folder_(programDir) {
    if (keepsSettings(programDir)) return;
    const std::string userFolder = userConfigFolder(environment);
    if (userFolder.empty()) return; // nowhere else: the writes fail naming the file there
    folder_ = userFolder + kFolderName;
    systemFolders_ = systemConfigFolders(environment.configDirs);
}

SettingsPlace SettingsFolder::place(const std::string& name) const {
    if (besideProgram()) return {folder_ + name, {}, false};
    for (const std::string& system : systemFolders_)
        if (fileExists(system + name)) return {folder_ + name, system + name, true};
    return {folder_ + name, {}, true};
}

} // namespace kvo
