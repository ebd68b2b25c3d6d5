// Salvar como and Salvar meeting real faults of the file system: a full disk (the kernel's
// /dev/full), a folder that takes no file or a write-protected file for a user who is not root, a
// folder where the file should be, and the settings file under a file-size limit. Each gives its
// message, the earlier file stays as it was, the edits stay flagged, and the editor goes on saving
// elsewhere.

#include "FileFlowFixture.h"
#include "FileSizeLimit.h"

#include <unistd.h>

namespace {

const QString kSaved = "message: O arquivo foi gravado com sucesso...";
const QString kImportant = QString::fromUtf8(
    "message: I M P O R T A N T E . . .\rSe você escolher um arquivo existente, os dados deste "
    "arquivo serão apagados...");

// File access as another user for a while: root takes on nobody's rights (its own are kept to
// come back to); any other user is refused by the permission bits already.
class AsAnotherUser {
public:
    AsAnotherUser() : switched_(geteuid() == 0 && setegid(65534) == 0 && seteuid(65534) == 0) {}
    ~AsAnotherUser() {
        if (switched_ && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

private:
    bool switched_;
};

struct SaveFault {
    const char* name;
    // Makes the target in `maps` and gives its path.
    std::string (*target)(const TempFolder& maps);
    bool asAnotherUser;
    QString error;
    bool salvarFindsNoFile = false; // Salvar finds no file at a folder, so it says that instead
};

void PrintTo(const SaveFault& fault, std::ostream* out) { *out << fault.name; }

class SaveFaultTest : public FileFlowFixture, public testing::WithParamInterface<SaveFault> {
protected:
    // Runs the menu item, as another user where the case asks for it.
    void triggerUnderFault(const QString& name) {
        if (!GetParam().asAnotherUser) return trigger(name);
        const AsAnotherUser other;
        trigger(name);
    }
};

TEST_P(SaveFaultTest, SalvarComoThenSalvarGiveTheErrorAndKeepTheEditsFlagged) {
    const SaveFault& fault = GetParam();
    const std::string target = fault.target(maps);
    // What stands at the target: a regular file's bytes, else its kind (a device, a folder).
    const auto earlier = [&] {
        const auto status = std::filesystem::status(target);
        return std::filesystem::is_regular_file(status)
                   ? readBytes(target)
                   : "kind " + std::to_string(int(status.type()));
    };
    const std::string before = earlier();
    paint(4, {1, 77});

    prompts.answerFileDialog(QString::fromStdString(target));
    triggerUnderFault("Salvarcomo1");
    triggerUnderFault("menusave");
    const QString salvar = fault.salvarFindsNoFile
                               ? QString::fromUtf8("message: O arquivo: %1 não foi encontrado...")
                                     .arg(QString::fromStdString(target))
                               : "error: " + fault.error;
    EXPECT_EQ(shownLog(), QStringList({kImportant, "save", "error: " + fault.error, salvar}));
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(earlier(), before);
    EXPECT_FALSE(settingsExist()); // nothing was pushed to the recent files

    // The editor goes on: the same edits saved elsewhere.
    const std::string elsewhere = programDir.file("elsewhere.txt");
    prompts.answerFileDialog(QString::fromStdString(elsewhere));
    trigger("Salvarcomo1");
    EXPECT_EQ(shownLog().constLast(), kSaved);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(readBytes(elsewhere)[0], '4');
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaultTest,
    testing::Values(
        SaveFault{"FullDisk",
                  [](const TempFolder& maps) {
                      std::filesystem::create_symlink("/dev/full", maps.file("full.txt"));
                      return maps.file("full.txt");
                  },
                  false, "Disk full."},
        SaveFault{"ReadOnlyFolderForAUserWhoIsNotRoot",
                  [](const TempFolder& maps) {
                      const std::string path = maps.write("kept.txt", std::string(510, 'B'));
                      std::filesystem::permissions(maps.path(), std::filesystem::perms(0555));
                      return path;
                  },
                  true, "File access denied."},
        // The folder would let a rename replace it; the user protected the file.
        SaveFault{"WriteProtectedFileForAUserWhoIsNotRoot",
                  [](const TempFolder& maps) {
                      const std::string path = maps.write("kept.txt", std::string(510, 'B'));
                      std::filesystem::permissions(path, std::filesystem::perms(0444));
                      std::filesystem::permissions(maps.path(), std::filesystem::perms(0777));
                      return path;
                  },
                  true, "File access denied."},
        SaveFault{"FolderWhereTheFileShouldBe",
                  [](const TempFolder& maps) {
                      std::filesystem::create_directory(maps.file("folder.txt"));
                      return maps.file("folder.txt");
                  },
                  false, "File access denied.", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileFlowFixture,
       ASettingsWriteOverTheFileSizeLimitAfterSalvarComoGivesItsMessageAndKeepsTheFile) {
    // A settings file larger than the limit, so that the map (510 bytes) is written but the
    // settings file cannot be rewritten to push it to the recent files.
    std::string settings = recentSection({}) + "[FIGURAS]\r\n";
    for (int k = 0; k < 17; ++k)
        settings += std::to_string(k) + "=" + std::string(100, 'p') + ".bmp\r\n";
    programDir.write("config", settings);
    paint(4, {1});
    const std::string path = maps.file("new.txt");
    prompts.answerFileDialog(QString::fromStdString(path));
    {
        FileSizeLimit limit(1000);
        trigger("Salvarcomo1");
    }
    // The map itself is saved (so no longer flagged); only its push to the recent files fails.
    EXPECT_EQ(shownLog(), QStringList({kImportant, "save", kSaved,
                                       "error: Unable to write to " +
                                           QString::fromStdString(settingsPath()) + "."}));
    EXPECT_EQ(settingsText(), settings);
    EXPECT_EQ(readBytes(path)[0], '4');
    EXPECT_FALSE(document().isModified());
}

} // namespace
