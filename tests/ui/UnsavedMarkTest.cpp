// "Alterado" at the left end of the status row for as long as the map holds changes that were
// not saved: painting, undoing back to the save and past it, a failed save, opening, Novo. The
// caption stays as designed, and a verdict of the playability check stands right of the mark.

#include "FileFlowFixture.h"

#include "FileSizeLimit.h"

namespace {

using kvo::ui::StatusPart;

class UnsavedMarkTest : public FileFlowFixture {
protected:
    QString row() { return child<QLabel>("statusRow").text(); }
    void undo() { trigger("Desfazer1"); }
    void redo() { trigger("Refazer1"); }
};

const QString kMark = QStringLiteral("Alterado");

TEST_F(UnsavedMarkTest, ShowsWhileTheMapDiffersFromItsFile) {
    EXPECT_EQ(row(), QString());
    paint(1, {1});
    EXPECT_EQ(row(), kMark);
    undo();
    EXPECT_EQ(row(), QString()) << "undone back to the empty map it started as";
    redo();
    EXPECT_EQ(row(), kMark);

    const std::string path = maps.file("saved.txt");
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Salvarcomo1");
    EXPECT_EQ(row(), QString());
    EXPECT_EQ(caption(), captionFor(QString::fromStdString(path)));
    undo();
    EXPECT_EQ(row(), kMark) << "undone past the save";
    redo();
    EXPECT_EQ(row(), QString());

    paint(2, {2});
    {
        FileSizeLimit limit(100);
        trigger("menusave");
    }
    EXPECT_EQ(row(), kMark) << "a failed save leaves the map changed";
    undo();
    EXPECT_EQ(row(), kMark) << "and no undo makes it what a file holds";

    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    EXPECT_EQ(row(), QString());
    paint(3, {3});
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    trigger("Novo1");
    EXPECT_EQ(row(), QString());
    EXPECT_EQ(shownLog().count("error: Disk full."), 1);
}

TEST_F(UnsavedMarkTest, StandsLeftOfTheVerdictAndUnderAMessage) {
    kvo::ui::StatusRow& status = editor.session().statusRow();
    paint(1, {1});
    status.setPart(StatusPart::Playability, QString::fromUtf8("Jogável: sim"));
    EXPECT_EQ(row(), kMark + kvo::ui::StatusRow::kPartGap + QString::fromUtf8("Jogável: sim"));
    status.showMessage(QStringLiteral("Nada colado"));
    EXPECT_EQ(row(), QStringLiteral("Nada colado"));
}

} // namespace
