// A map whose last save was killed while it rewrote the file in place: the earlier content
// waits in a backup beside it. Abrir reads the map and says where the backup is; Salvar writes
// nothing until the backup is deleted, and the edits stay flagged meanwhile.

#include "FileFlowFixture.h"

namespace {

TEST_F(FileFlowFixture, AbrirAndSalvarReportTheBackupOfAnInterruptedSave) {
    const std::string path = writeMap("m.txt", '3');
    const std::string backup = maps.write(".m.txt.kvo-backup", mapText('1'));
    const QString found = QString::fromStdString(
        "error: An interrupted save left the earlier content of this file in " + backup);
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    EXPECT_EQ(shownLog(),
              QStringList({"open", found + "; delete that copy once it is no longer needed."}));
    EXPECT_TRUE(gridHoldsEveryCellAs('3'));
    EXPECT_TRUE(viewShowsEveryCellAs('3'));

    paint(5, {1});
    trigger("menusave");
    EXPECT_EQ(shownLog().constLast(), found + "; nothing was written. Delete that copy once it "
                                              "is no longer needed, then save again.");
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(readBytes(path), mapText('3'));

    std::filesystem::remove(backup);
    trigger("menusave");
    EXPECT_EQ(shownLog().constLast(), "message: O arquivo foi gravado com sucesso...");
    EXPECT_EQ(readBytes(path)[0], '5');
}

} // namespace
