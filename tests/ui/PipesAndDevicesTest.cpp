// A pipe (with no writer) where the editor expects a map or its settings file: a plain open
// would block the editor for ever. Abrir and the recent entries give their no-file messages and
// leave the recent files as they were; a pipe as the settings file reads as no settings.

#include "FileFlowFixture.h"

#include <sys/stat.h>

namespace {

class PipesAndDevicesTest : public FileFlowFixture {
protected:
    std::string makePipe(const TempFolder& folder, const std::string& name) {
        const std::string path = folder.file(name);
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }
};

TEST_F(PipesAndDevicesTest, AbrirOfAPipeOrADeviceGivesTheNoFileMessage) {
    const std::string startCaption = caption().toStdString();
    for (const std::string& path : {makePipe(maps, "fifo.txt"), std::string("/dev/zero")}) {
        prompts.answerFileDialog(QString::fromStdString(path));
        trigger("Abrir1");
    }
    const QString noFile = QString::fromUtf8("message: Nenhum nome foi digitado,\rnenhum arquivo "
                                             "foi escolhido,\rou arquivo inválido...");
    EXPECT_EQ(shownLog(), QStringList({"open", noFile, "open", noFile}));
    EXPECT_EQ(caption().toStdString(), startCaption);
    EXPECT_FALSE(settingsExist()); // the recent files were not stored
}

TEST_F(PipesAndDevicesTest, ARecentEntryNamingAPipeGivesTheVanishedMessage) {
    const std::string fifo = makePipe(maps, "fifo.txt");
    writeRecent({fifo});
    runCommand(kvo::ui::Command::LoadRecentFiles);
    trigger("REC0");
    EXPECT_EQ(shownLog(), QStringList({QString::fromUtf8(
                              "message: Este arquivo não existe mais, ou está em diretório "
                              "diferente...")}));
    EXPECT_FALSE(saveEnabled());
}

TEST_F(PipesAndDevicesTest, APipeAsTheSettingsFileReadsAsNoSettings) {
    makePipe(programDir, "config");
    kvo::ui::ScriptedPrompts otherPrompts;
    const kvo::ui::Editor restarted(otherPrompts, urlOpener, 0,
                                    QString::fromStdString(programDir.path().string() + "/"));
    EXPECT_TRUE(otherPrompts.shown().empty());
    EXPECT_TRUE(std::filesystem::is_fifo(settingsPath()));
}

} // namespace
