// An editor installed where its user may not write beside it (the package's /usr/bin): Abrir,
// Salvar como and the tile picture dialog's file dialog start in the user's home folder and the
// joiner's output is preset there, where the settings go to the user's configuration folder.
// Beside a writable program they all stay in the program's folder, as designed.

#include "JoinerWindow.h"
#include "MainWindow.h"
#include "RecordingUrlOpener.h"
#include "TempFolder.h"
#include "TilePictureDialog.h"
#include "prompts/ScriptedPrompts.h"

#include "Editor.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// An environment variable set for the test's time, and put back after.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentValue() {
        if (before_)
            ::setenv(name_, before_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

struct Folders {
    QString open, save, picture, joined;
};

Folders foldersOf(const QString& programDir) {
    kvo::ui::ScriptedPrompts prompts;
    RecordingUrlOpener urlOpener;
    kvo::ui::Editor editor(prompts, urlOpener, 0, programDir);
    const auto* output = editor.joinerWindow().findChild<QLineEdit*>(QStringLiteral("Edit11"));
    return {editor.mainWindow().openDialog().initialDir,
            editor.mainWindow().saveDialog().initialDir,
            editor.tilePictureDialog().openPictureDialog().initialDir,
            output ? output->text() : QString()};
}

TEST(PackagedFoldersTest, DialogsStartInTheHomeFolderWhereThePackagesProgramLives) {
    const TempFolder home;
    const EnvironmentValue homeValue("HOME", home.path().string());
    const EnvironmentValue configValue("XDG_CONFIG_HOME", home.file(".config"));
    const QString homeFolder = QString::fromStdString(home.path().string() + "/");
    const Folders packaged = foldersOf(QStringLiteral("/usr/bin/"));
    EXPECT_EQ(packaged.open, homeFolder);
    EXPECT_EQ(packaged.save, homeFolder);
    EXPECT_EQ(packaged.picture, homeFolder);
    EXPECT_EQ(packaged.joined, homeFolder + "mapaunido.txt");

    const TempFolder program;
    const QString programFolder = QString::fromStdString(program.path().string() + "/");
    const Folders portable = foldersOf(programFolder);
    EXPECT_EQ(portable.open, programFolder);
    EXPECT_EQ(portable.save, programFolder);
    EXPECT_EQ(portable.picture, programFolder);
    EXPECT_EQ(portable.joined, programFolder + "mapaunido.txt");
}

} // namespace
