// Abrir, Salvar, Salvar como and the close request: the prompts in order, the caption,
// "Salvar", the modified flag, the map's stores, the view and the settings file.

#include "FileFlowFixture.h"
#include "FileSizeLimit.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

const QString kAskOpen = QString::fromUtf8(
    "confirm: O mapa atual contém informações que não foram salvas...\rDeseja abrir outro mapa "
    "e perder as alterações que não foram salvas?");
const QString kAskClose = QString::fromUtf8(
    "confirm: O mapa atual contém informações que não foram salvas...\rDeseja fechar o "
    "programa e perder as alterações que não foram salvas?");
const QString kNoFileOpened = QString::fromUtf8(
    "message: Nenhum nome foi digitado,\rnenhum arquivo foi escolhido,\rou arquivo inválido...");
const QString kImportant = QString::fromUtf8(
    "message: I M P O R T A N T E . . .\rSe você escolher um arquivo existente, os dados deste "
    "arquivo serão apagados...");
const QString kNoFileSaved =
    "message: Nenhum nome foi digitado, ou nenhum arquivo foi escolhido...";
const QString kSaved = "message: O arquivo foi gravado com sucesso...";

const QString kStartCaption = "KVO - Map Editor 1.0     Editor de mapas 2D";

using FileCommandsTest = FileFlowFixture;

TEST_F(FileCommandsTest, AbrirReadsTheFilePushesItAndNamesItInTheCaption) {
    const std::string path = writeMap("nivel1.txt", '5');
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    EXPECT_EQ(shownLog(), QStringList{"open"});
    const kvo::ui::FileDialog& dialog = prompts.shown()[0].dialog;
    // The designed list, then the Tiled maps.
    EXPECT_EQ(dialog.filter, "Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|"
                             "Mapas do Tiled (*.tmx)|*.tmx");
    EXPECT_EQ(dialog.defaultExtension, "");
    EXPECT_EQ(dialog.initialDir, QString::fromStdString(programDir.path().string() + "/"));
    EXPECT_EQ(caption(), captionFor(QString::fromStdString(path)));
    EXPECT_TRUE(saveEnabled());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(currentFile().path, path);
    EXPECT_TRUE(gridHoldsEveryCellAs('5'));
    EXPECT_TRUE(viewShowsEveryCellAs('5'));
    EXPECT_EQ(settingsText(), recentSection({path}));
    EXPECT_EQ(shownRecentItems(), QStringList({QString::fromStdString(path), "(hidden)", "(hidden)",
                                               "(hidden)", "(hidden)"}));
}

// What the program does for `kvo-map-editor level1.txt`: Abrir's steps without its dialog.
TEST_F(FileCommandsTest, AMapNamedOnTheCommandLineOpensAsAbrirWould) {
    const std::string first = writeMap("first.txt", '1');
    const std::string named = writeMap("level1.txt", 'B');
    prompts.answerFileDialog(QString::fromStdString(first));
    trigger("Abrir1");
    editor.openMapNamed(named);
    EXPECT_EQ(shownLog(), QStringList{"open"});
    EXPECT_EQ(caption(), captionFor(QString::fromStdString(named)));
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(currentFile().path, named);
    EXPECT_TRUE(gridHoldsEveryCellAs('B'));
    EXPECT_TRUE(viewShowsEveryCellAs('B'));
    EXPECT_EQ(settingsText(), recentSection({named, first}));
}

TEST_F(FileCommandsTest, AMissingOrEmptyNameOnTheCommandLineGivesAbrirsMessage) {
    for (const std::string& named : {maps.file("missing.txt"), std::string()}) {
        editor.openMapNamed(named);
        EXPECT_EQ(shownLog().constLast(), kNoFileOpened);
    }
    EXPECT_EQ(shownLog().size(), 2);
    EXPECT_EQ(caption(), kStartCaption);
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(currentFile().path.empty());
    EXPECT_FALSE(settingsExist());
}

TEST_F(FileCommandsTest, AbrirWithChangesAnsweredNoOrClosedShowsNoDialogAndChangesNothing) {
    for (const auto answer : {kvo::ui::Confirmation::No, kvo::ui::Confirmation::Closed}) {
        paint(3, {1});
        prompts.answerConfirmation(answer);
        trigger("Abrir1");
        EXPECT_EQ(shownLog().constLast(), kAskOpen);
        EXPECT_TRUE(document().isModified());
        EXPECT_EQ(grid().cellChars()[1], '3');
        EXPECT_EQ(caption(), kStartCaption);
    }
    EXPECT_EQ(shownLog(), QStringList({kAskOpen, kAskOpen}));
    EXPECT_FALSE(settingsExist());
}

TEST_F(FileCommandsTest, AbrirCancelledOrAMissingFileTypedGivesTheMessageAndReadsNothing) {
    const std::string first = writeMap("first.txt", '1');
    prompts.answerFileDialog(QString::fromStdString(first));
    trigger("Abrir1");
    paint(2, {7});
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    prompts.answerFileDialog(std::nullopt);
    trigger("Abrir1");
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    prompts.answerFileDialog(QString::fromStdString(maps.file("missing.txt")));
    trigger("Abrir1");
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    prompts.answerFileDialog(QString::fromStdString(maps.path().string())); // a folder
    trigger("Abrir1");
    EXPECT_EQ(shownLog(), QStringList({"open", kAskOpen, "open", kNoFileOpened, kAskOpen, "open",
                                       kNoFileOpened, kAskOpen, "open", kNoFileOpened}));
    EXPECT_TRUE(document().isModified()); // Yes to the guard does not count as saved
    EXPECT_EQ(grid().cellChars()[7], '2');
    EXPECT_EQ(currentFile().path, first);
    EXPECT_EQ(caption(), captionFor(QString::fromStdString(first)));
    EXPECT_EQ(settingsText(), recentSection({first}));
}

TEST_F(FileCommandsTest, AShorterFileAfterEditsKeepsTheOldTailAndCountsAsSaved) {
    paint(4, {1, 2, 3, 499, 500});
    const std::string path = maps.write("short.txt", "AB*C");
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    EXPECT_EQ(shownLog(), QStringList({kAskOpen, "open"}));
    EXPECT_EQ(
        std::string({grid().cellChars()[1], grid().cellChars()[2], grid().cellChars()[3],
                     grid().cellChars()[4], grid().cellChars()[499], grid().cellChars()[500]}),
        "ABC044");
    EXPECT_EQ(grid().cellCodes()[3], 12);
    EXPECT_EQ(grid().cellCodes()[500], 4);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(cellPicture(1), picture("feA").picture());
    EXPECT_EQ(cellPicture(500), picture("fe4").picture());
}

TEST_F(FileCommandsTest, AFileWithATrailingLineBreakLoadsAllCellsShowsTheErrorAndIsRedrawn) {
    const std::string path = writeMap("edited.txt", '9', "\r\n");
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    EXPECT_EQ(shownLog(), QStringList({"open", "error: '\r' is not a valid integer value."}));
    EXPECT_TRUE(gridHoldsEveryCellAs('9'));
    EXPECT_TRUE(viewShowsEveryCellAs('9')); // the screen shows what Salvar would write
    EXPECT_EQ(caption(), captionFor(QString::fromStdString(path)));
    EXPECT_TRUE(saveEnabled());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(settingsText(), recentSection({path}));
}

TEST_F(FileCommandsTest, ASettingsFileThatCannotBeWrittenStopsAbrirBeforeTheRead) {
    std::filesystem::create_directory(settingsPath()); // no file can be written there
    paint(6, {10});
    const std::string path = writeMap("level.txt", '1');
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    EXPECT_EQ(shownLog(), QStringList({kAskOpen, "open",
                                       QString("error: Unable to write to %1.")
                                           .arg(QString::fromStdString(settingsPath()))}));
    EXPECT_EQ(grid().cellChars()[10], '6');
    EXPECT_EQ(grid().cellChars()[1], '0');
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(currentFile().path, "");
    EXPECT_EQ(caption(), kStartCaption);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(shownRecentItems().constFirst(), "(hidden)"); // the menu was not refreshed
}

// The settings file cannot hold a line break, so a map named with one stays out of the recent
// files list; Abrir, Salvar and Salvar como do all the rest.
TEST_F(FileCommandsTest, AMapNamedWithALineBreakOpensSavesAndStaysOutOfTheRecentFiles) {
    const std::string listed = writeMap("listed.txt", '1');
    writeRecent({listed});
    runCommand(kvo::ui::Command::LoadRecentFiles);
    backdateSettings();
    const std::string opened = writeMap("linha\nquebrada.txt", 'C');
    const std::string savedAs = maps.file("outra\rlinha.txt");
    paint(6, {10});
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    prompts.answerFileDialog(QString::fromStdString(opened));
    trigger("Abrir1");
    EXPECT_TRUE(gridHoldsEveryCellAs('C'));
    EXPECT_TRUE(viewShowsEveryCellAs('C'));
    EXPECT_EQ(caption(), captionFor(QString::fromStdString(opened)));
    EXPECT_EQ(currentFile().path, opened);
    EXPECT_TRUE(saveEnabled());
    EXPECT_FALSE(document().isModified());

    paint(2, {3});
    trigger("menusave");
    EXPECT_EQ(readBytes(opened), kvo::mapFileText(grid()));
    prompts.answerFileDialog(QString::fromStdString(savedAs));
    trigger("Salvarcomo1");
    EXPECT_EQ(readBytes(savedAs), kvo::mapFileText(grid()));
    EXPECT_EQ(currentFile().path, savedAs);

    EXPECT_EQ(shownLog(), QStringList({kAskOpen, "open", kSaved, kImportant, "save", kSaved}));
    EXPECT_FALSE(settingsWrittenSinceBackdated());
    EXPECT_EQ(shownRecentItems(), QStringList({QString::fromStdString(listed), "(hidden)",
                                               "(hidden)", "(hidden)", "(hidden)"}));
}

TEST_F(FileCommandsTest, SalvarComoWarnsFirstWritesNamesAndPushesTheFile) {
    paint(7, {1, 500});
    const std::string existing = writeMap("old.txt", 'G');
    prompts.answerFileDialog(QString::fromStdString(existing));
    trigger("Salvarcomo1");
    EXPECT_EQ(shownLog(), QStringList({kImportant, "save", kSaved}));
    const kvo::ui::FileDialog& dialog = prompts.shown()[1].dialog;
    EXPECT_EQ(dialog.filter, "Arquivo de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|"
                             "Mapa do Tiled (*.tmx)|*.tmx");
    EXPECT_EQ(dialog.defaultExtension, "txt");
    EXPECT_EQ(readBytes(existing), kvo::mapFileText(grid()));
    EXPECT_EQ(readBytes(existing)[0], '7');
    EXPECT_EQ(caption(), captionFor(QString::fromStdString(existing)));
    EXPECT_TRUE(saveEnabled());
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(currentFile().path, existing);
    EXPECT_EQ(settingsText(), recentSection({existing}));

    // Salvar now writes there without a dialog and without the warning, and pushes nothing.
    paint(8, {2});
    backdateSettings();
    trigger("menusave");
    EXPECT_EQ(shownLog(), QStringList({kImportant, "save", kSaved, kSaved}));
    EXPECT_EQ(readBytes(existing), kvo::mapFileText(grid()));
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(settingsWrittenSinceBackdated());
}

TEST_F(FileCommandsTest, SalvarComoCancelledWritesNothingAndChangesNothing) {
    paint(7, {1});
    prompts.answerFileDialog(std::nullopt);
    trigger("Salvarcomo1");
    prompts.answerFileDialog(QString());
    trigger("Salvarcomo1");
    EXPECT_EQ(shownLog(),
              QStringList({kImportant, "save", kNoFileSaved, kImportant, "save", kNoFileSaved}));
    EXPECT_TRUE(document().isModified());
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(caption(), kStartCaption);
    EXPECT_FALSE(settingsExist());
}

TEST_F(FileCommandsTest, SalvarAfterTheFileVanishedShowsThePathAndGreysSalvar) {
    const std::string path = maps.file("gone.txt");
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Salvarcomo1");
    std::filesystem::remove(path);
    paint(2, {3});
    trigger("menusave");
    EXPECT_EQ(shownLog(), QStringList({kImportant, "save", kSaved,
                                       QString::fromUtf8("message: O arquivo: ") +
                                           QString::fromStdString(path) +
                                           QString::fromUtf8(" não foi encontrado...")}));
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(document().isModified());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(FileCommandsTest, AFailedSaveKeepsTheEditsFlaggedAndTheOldFileIntact) {
    const std::string path = writeMap("kept.txt", 'B');
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    paint(1, {1, 2});
    {
        FileSizeLimit limit(100);
        trigger("menusave");
    }
    EXPECT_EQ(shownLog(), QStringList({"open", "error: Disk full."}));
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(readBytes(path), mapText('B'));

    const std::string other = writeMap("other.txt", 'C');
    prompts.answerFileDialog(QString::fromStdString(other));
    {
        FileSizeLimit limit(100);
        trigger("Salvarcomo1");
    }
    EXPECT_EQ(shownLog(),
              QStringList({"open", "error: Disk full.", kImportant, "save", "error: Disk full."}));
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(readBytes(other), mapText('C'));
    EXPECT_EQ(caption(), captionFor(QString::fromStdString(other)));
    EXPECT_EQ(currentFile().path, other);
    EXPECT_EQ(settingsText(), recentSection({path})); // no push after a failed write

    // So closing still asks before the edits are lost.
    prompts.answerConfirmation(kvo::ui::Confirmation::No);
    EXPECT_FALSE(mainWindow().close());
    EXPECT_EQ(shownLog().constLast(), kAskClose);
}

struct CloseCase {
    const char* name;
    bool modified;
    std::optional<kvo::ui::Confirmation> answer; // none: no question is asked
    bool closes;
};

// ctest lists a case by its name.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class CloseRequestTest : public FileFlowFixture, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseRequestTest, AsksOnlyWithChangesAndStoresTheListOnYes) {
    const CloseCase& c = GetParam();
    const std::string path = writeMap("map.txt", '2');
    prompts.answerFileDialog(QString::fromStdString(path));
    trigger("Abrir1");
    writeRecent({"/elsewhere.txt"}); // a store writes the list in memory over it
    backdateSettings();
    if (c.modified) paint(5, {4});
    if (c.answer) prompts.answerConfirmation(*c.answer);
    int closedSignals = 0;
    QObject::connect(&mainWindow(), &kvo::ui::MainWindow::closed, [&] { ++closedSignals; });
    mainWindow().show();
    trigger("Sair1");
    EXPECT_EQ(shownLog(), c.answer ? QStringList({"open", kAskClose}) : QStringList{"open"});
    EXPECT_EQ(mainWindow().isVisible(), !c.closes);
    EXPECT_EQ(closedSignals, c.closes ? 1 : 0);
    EXPECT_EQ(document().isModified(), c.modified);
    const bool stored = c.answer == kvo::ui::Confirmation::Yes;
    EXPECT_EQ(settingsWrittenSinceBackdated(), stored);
    EXPECT_EQ(settingsText(), recentSection({stored ? path : "/elsewhere.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseRequestTest,
    testing::Values(CloseCase{"Unmodified", false, std::nullopt, true},
                    CloseCase{"ModifiedYes", true, kvo::ui::Confirmation::Yes, true},
                    CloseCase{"ModifiedNo", true, kvo::ui::Confirmation::No, false},
                    CloseCase{"ModifiedBoxClosed", true, kvo::ui::Confirmation::Closed, false}),
    [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(FileCommandsTest, TheCloseBoxAndTheSystemAskLikeSair) {
    paint(1, {1});
    mainWindow().show();
    prompts.answerConfirmation(kvo::ui::Confirmation::No);
    QCloseEvent systemRequest;
    QApplication::sendEvent(&mainWindow(), &systemRequest);
    EXPECT_FALSE(systemRequest.isAccepted());
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(shownLog(), QStringList{kAskClose});
}

TEST_F(FileCommandsTest, AStoreThatFailsOnCloseKeepsTheWindowOpen) {
    std::filesystem::create_directory(settingsPath());
    paint(1, {1});
    mainWindow().show();
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    EXPECT_FALSE(mainWindow().close());
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(shownLog(),
              QStringList({kAskClose, QString("error: Unable to write to %1.")
                                          .arg(QString::fromStdString(settingsPath()))}));
}

} // namespace
