// Where the settings files are kept: beside a program whose folder may be written, else in the
// user's configuration folder with the system's defaults, as a normal user finds it. Root may
// write any folder, so the cases of a user run in a child process as nobody.

#include "ChildProcess.h"
#include "TempFolder.h"

#include "kvo/Errors.h"
#include "kvo/SettingsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

using kvo::SettingsEnvironment;
using kvo::SettingsFile;
using kvo::SettingsFolder;
using kvo::SettingsPlace;
namespace fs = std::filesystem;

std::string shown(const SettingsPlace& place) {
    return place.path + " | " + place.defaults + " | " + (place.makesFolders ? "makes" : "");
}

constexpr char kNoUser[] = "cannot become nobody";

// A program folder that only root may write, a home folder and a folder of system defaults that
// belong to the user the test runs as in `asUser`.
class SettingsOfAUserTest : public testing::Test {
protected:
    void SetUp() override {
        fs::permissions(top.path(), fs::perms(0755));
        for (const std::string& folder : {program, home, system}) {
            fs::create_directories(folder);
            if (geteuid() == 0 && folder != program) {
                ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
            }
        }
        fs::permissions(program, fs::perms(0555));
    }

    // `body`'s text, as nobody where the test runs as root.
    std::string asUser(const std::function<std::string()>& body) {
        return textFromChild([&] {
            if (geteuid() == 0 && !becomeNobody()) return std::string(kNoUser);
            return body();
        });
    }

    SettingsEnvironment homeOnly() const { return {home, "", system}; }

    TempFolder top;
    const std::string program = top.file("program/");
    const std::string home = top.file("home");
    const std::string system = top.file("xdg");
};

TEST(SettingsFolderTest, AWritableProgramFolderKeepsBothFilesBesideTheProgram) {
    TempFolder folder;
    const std::string program = folder.path().string() + "/";
    const SettingsFolder settings(program, {"/home/someone", "/home/someone/cfg", "/etc/xdg"});
    EXPECT_TRUE(settings.besideProgram());
    EXPECT_EQ(settings.path(), program);
    EXPECT_EQ(shown(settings.config()), program + "config |  | ");
    EXPECT_EQ(shown(settings.editorIni()), program + "editor.ini |  | ");
}

// The package's /usr/bin is dpkg's: not even root keeps settings there.
TEST(SettingsFolderTest, TheSystemsProgramFolderIsNeverTheSettingsFolder) {
    TempFolder defaults;
    const SettingsFolder settings("/usr/bin/", {"/root", "", defaults.path().string()});
    EXPECT_FALSE(settings.besideProgram());
    EXPECT_EQ(shown(settings.config()), "/root/.config/kvo-map-editor/config |  | makes");
}

TEST_F(SettingsOfAUserTest, AProgramFolderTheUserCannotWriteGivesTheUsersConfigurationFolder) {
    const std::string found = asUser([&] {
        std::string text;
        for (const SettingsEnvironment& environment :
             {homeOnly(), SettingsEnvironment{home, home + "/cfg", system},
              SettingsEnvironment{home, "cfg", system}, SettingsEnvironment{"", "", system}})
            text += SettingsFolder(program, environment).path() + "\n";
        return text;
    });
    if (found == kNoUser) GTEST_SKIP() << kNoUser;
    EXPECT_EQ(found, home + "/.config/kvo-map-editor/\n" +     // $HOME/.config by default
                         home + "/cfg/kvo-map-editor/\n" +     // $XDG_CONFIG_HOME
                         home + "/.config/kvo-map-editor/\n" + // a relative one is no folder
                         program + "\n"); // no home at all: the writes fail, naming the file
}

// Each file takes its defaults from the first folder of $XDG_CONFIG_DIRS that holds it.
TEST_F(SettingsOfAUserTest, EachFilesDefaultsComeFromTheFirstSystemFolderHoldingIt) {
    const std::string first = top.file("first"), second = top.file("second");
    fs::create_directories(first + "/kvo-map-editor");
    fs::create_directories(second + "/kvo-map-editor");
    top.write("first/kvo-map-editor/editor.ini", "");
    top.write("second/kvo-map-editor/editor.ini", "");
    top.write("second/kvo-map-editor/config", "");
    const std::string found = asUser([&] {
        const SettingsFolder settings(program, {home, "", "xdg:" + first + ":" + second + "/"});
        return shown(settings.config()) + "\n" + shown(settings.editorIni());
    });
    if (found == kNoUser) GTEST_SKIP() << kNoUser;
    const std::string user = home + "/.config/kvo-map-editor/";
    EXPECT_EQ(found, user + "config | " + second + "/kvo-map-editor/config | makes\n" + user +
                         "editor.ini | " + first + "/kvo-map-editor/editor.ini | makes");
}

// The defaults are read while the user has no file; the first write makes the user's folders,
// which only the user may enter, and copies the defaults there with the new entry; from then on
// the user's file alone counts.
TEST_F(SettingsOfAUserTest, TheSystemsDefaultsAreReadUntilTheFirstWriteCopiesThem) {
    fs::create_directories(system + "/kvo-map-editor");
    const std::string defaults =
        top.write("xdg/kvo-map-editor/config", "[FIGURAS]\r\n3=/usr/share/tiles/spike.bmp\r\n");
    const std::string found = asUser([&] {
        const SettingsFolder folder(program, homeOnly());
        SettingsFile settings(folder.config());
        std::string text = settings.read("FIGURAS", "3") + "\n";
        settings.write("RECENTES", "0", "/maps/a.txt");
        struct stat info {};
        for (const std::string& made : {home + "/.config", folder.path()})
            if (::stat(made.c_str(), &info) == 0)
                text += std::to_string(info.st_mode & 0777) + "\n";
        text += readBytes(settings.path()) + "\n";
        return text + settings.read("FIGURAS", "3") + "\n" + readBytes(program + "config");
    });
    if (found == kNoUser) GTEST_SKIP() << kNoUser;
    EXPECT_EQ(found,
              "/usr/share/tiles/spike.bmp\n448\n448\n"
              "[FIGURAS]\r\n3=/usr/share/tiles/spike.bmp\r\n[RECENTES]\r\n0=/maps/a.txt\r\n\n"
              "/usr/share/tiles/spike.bmp\n");
    EXPECT_EQ(readBytes(defaults), "[FIGURAS]\r\n3=/usr/share/tiles/spike.bmp\r\n");
}

// Once the user has a file, even one without the key, the defaults are not read.
TEST(SettingsFileTest, DefaultsCountOnlyWhileThereIsNoFile) {
    TempFolder folder;
    const std::string defaults = folder.write("defaults", "[FIGURAS]\r\n3=/spike.bmp\r\n");
    const SettingsPlace place{folder.file("config"), defaults};
    EXPECT_EQ(SettingsFile(place).read("FIGURAS", "3"), "/spike.bmp");
    folder.write("config", "[RECENTES]\r\n");
    EXPECT_EQ(SettingsFile(place).read("FIGURAS", "3"), "");
    SettingsFile(place).write("FIGURAS", "4", "/bonus.bmp");
    EXPECT_EQ(readBytes(place.path), "[RECENTES]\r\n[FIGURAS]\r\n4=/bonus.bmp\r\n");
}

// A home the user cannot write: the write names the user's file, and nothing is made anywhere.
TEST_F(SettingsOfAUserTest, AUserFolderThatCannotBeMadeFailsNamingTheUsersFile) {
    const std::string found = asUser([&] {
        fs::permissions(home, fs::perms(0555));
        SettingsFile settings(SettingsFolder(program, homeOnly()).config());
        try {
            settings.write("RECENTES", "0", "/maps/a.txt");
            return std::string("written");
        } catch (const kvo::SettingsError& error) {
            return std::string(error.what());
        }
    });
    if (found == kNoUser) GTEST_SKIP() << kNoUser;
    EXPECT_EQ(found, "Unable to write to " + home + "/.config/kvo-map-editor/config");
    EXPECT_FALSE(fs::exists(home + "/.config"));
    EXPECT_FALSE(fs::exists(program + "config"));
}

} // namespace
