// The map joiner window: its layout, the browse buttons, "Unir" with its messages, and the way
// in (the guard, the reminder, the hidden main window) and out (the program ends).

#include "JoinerWindow.h"
#include "EditorFixture.h"
#include "FileSizeLimit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using Kind = kvo::ui::ShownPrompt::Kind;

const QString kFilter("Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*");
const QString kBadSlot = QString::fromUtf8("Nome de arquivo ou diretório inválido...");
const QString kOverwriteWarning = QString::fromUtf8(
    "Se você escolher um arquivo existente, ele será sobrescrito e seus dados anteriores serão "
    "perdidos...");
const QString kNoOutputName =
    QString::fromUtf8("Nenhum nome de arquivo foi digitado, ou nenhum arquivo foi escolhido...");

std::string map(char tile) {
    std::string text;
    for (int r = 0; r < 10; ++r)
        text += std::string(50, tile) + "*";
    return text;
}

class JoinerWindowTest : public EditorFixture {
protected:
    kvo::ui::JoinerWindow& joiner() { return editor.joinerWindow(); }
    template <typename T>
    T& control(const QString& name) {
        T* found = joiner().findChild<T*>(name);
        if (!found) throw std::runtime_error("no joiner control named " + name.toStdString());
        return *found;
    }
    QLineEdit& edit(int k) { return control<QLineEdit>(QString("Edit%1").arg(k)); }
    QToolButton& browse(int k) { return control<QToolButton>(QString("SpeedButton%1").arg(k)); }
    void clickJoin() { control<QPushButton>("BitBtn2").click(); }
    QString written(const std::string& path) {
        return "O arquivo: " + QString::fromStdString(path) + "\rfoi gravado...";
    }
};

TEST_F(JoinerWindowTest, ControlsStandAsDesigned) {
    EXPECT_EQ(joiner().windowTitle(), QString("Unir arquivos"));
    EXPECT_EQ(joiner().size(), QSize(341, 531));
    EXPECT_EQ(joiner().minimumSize(), joiner().maximumSize());
    const Qt::WindowFlags flags = joiner().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(joiner().palette().color(QPalette::Window),
              joiner().palette().color(QPalette::Button));
    const QImage folderGlyph =
        kvo::pictures::glyphIcon(kvo::pictures::Glyph::OpenFolder).pixmap(16).toImage();
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        const int top = k <= 10 ? 40 * (k - 1) : 400;
        const QString caption = k <= 10 ? QString("Arquivo %1:").arg(k, 2, 10, QChar('0'))
                                        : QString::fromUtf8("Arquivo que será gerado:");
        EXPECT_EQ(control<QLabel>(QString("Label%1").arg(k)).text(), caption);
        EXPECT_EQ(control<QLabel>(QString("Label%1").arg(k)).pos(), QPoint(16, 8 + top));
        EXPECT_EQ(edit(k).geometry(), QRect(16, 24 + top, 289, 19));
        EXPECT_FALSE(edit(k).hasFrame());
        EXPECT_EQ(browse(k).geometry(), QRect(304, 24 + top, 23, 19));
        EXPECT_EQ(browse(k).icon().pixmap(16).toImage(), folderGlyph);
    }
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(edit(k).text(), QString());
    EXPECT_EQ(edit(11).palette().color(QPalette::Base), QColor(192, 220, 192));
    EXPECT_EQ(edit(11).text(), editor.session().programDir() + "mapaunido.txt");
    auto& lineBreaks = control<QCheckBox>("quebra");
    EXPECT_EQ(lineBreaks.text(), QString("Usar quebra de linha no arquivo gerado."));
    EXPECT_EQ(lineBreaks.geometry(), QRect(16, 456, 313, 17));
    EXPECT_FALSE(lineBreaks.isChecked());
    EXPECT_EQ(control<QPushButton>("BitBtn1").text(), QString("Sair"));
    EXPECT_EQ(control<QPushButton>("BitBtn1").geometry(), QRect(16, 488, 112, 25));
    EXPECT_EQ(control<QPushButton>("BitBtn2").text(), QString("Unir"));
    EXPECT_EQ(control<QPushButton>("BitBtn2").geometry(), QRect(216, 488, 112, 25));

    QStringList order;
    QWidget* w = &edit(1);
    do {
        if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != &edit(1));
    EXPECT_EQ(order,
              QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                           "Edit9", "Edit10", "BitBtn1", "BitBtn2", "Edit11", "quebra"}));
}

TEST_F(JoinerWindowTest, InputBrowseFillsOnlyItsSlotWithAnExistingFile) {
    const std::string file = programDir.write("level.txt", map('1'));
    for (int k = 1; k <= 10; ++k) {
        prompts.answerFileDialog(QString::fromStdString(file));
        browse(k).click();
        for (int other = 1; other <= 10; ++other)
            ASSERT_EQ(edit(other).text().isEmpty(), other > k) << k << " " << other;
    }
    // Cancel, a typed name of no file and a folder leave the edit as it was, silently.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString::fromStdString(file + "x")),
          std::optional<QString>(QString::fromStdString(programDir.path().string()))}) {
        prompts.answerFileDialog(answer);
        browse(4).click();
        EXPECT_EQ(edit(4).text(), QString::fromStdString(file));
    }
    ASSERT_EQ(prompts.shown().size(), 13u);
    for (const kvo::ui::ShownPrompt& shown : prompts.shown()) {
        ASSERT_EQ(shown.kind, Kind::FileDialog);
        EXPECT_EQ(shown.dialog.mode, kvo::ui::FileDialog::Mode::Open);
        EXPECT_EQ(shown.dialog.filter, kFilter);
        EXPECT_EQ(shown.dialog.fileName, QString()); // emptied before every run
        EXPECT_EQ(shown.dialog.initialDir, QString());
    }
}

TEST_F(JoinerWindowTest, OutputBrowseWarnsEveryTimeAndReportsACancel) {
    const QString before = edit(11).text();
    prompts.answerFileDialog(std::nullopt);
    browse(11).click();
    EXPECT_EQ(edit(11).text(), before);
    prompts.answerFileDialog(QString("/elsewhere/joined.txt"));
    browse(11).click();
    EXPECT_EQ(edit(11).text(), QString("/elsewhere/joined.txt"));
    ASSERT_EQ(prompts.shown().size(), 5u);
    EXPECT_EQ(prompts.texts(Kind::Message),
              QStringList({kOverwriteWarning, kNoOutputName, kOverwriteWarning}));
    EXPECT_EQ(prompts.shown()[1].kind, Kind::FileDialog); // after the warning
    const kvo::ui::FileDialog& dialog = prompts.shown()[4].dialog;
    EXPECT_EQ(dialog.mode, kvo::ui::FileDialog::Mode::Save);
    EXPECT_EQ(dialog.filter, kFilter);
    EXPECT_EQ(dialog.defaultExtension, QString("txt"));
    EXPECT_EQ(dialog.fileName, QString());
}

TEST_F(JoinerWindowTest, JoinWritesTheOutputEveryTimeWithItsMessages) {
    edit(1).setText(QString::fromStdString(programDir.write("a.txt", map('1'))));
    edit(2).setText(QString::fromStdString(programDir.file("missing.txt")));
    edit(3).setText(QString::fromStdString(programDir.write("b.txt", map('B'))));
    const std::string output = programDir.file("mapaunido.txt");
    std::string joined;
    for (int r = 0; r < 10; ++r)
        joined += std::string(50, '1') + std::string(50, 'B') + "*";
    clickJoin();
    EXPECT_EQ(readBytes(output), joined);
    std::filesystem::remove(output);
    clickJoin();
    EXPECT_EQ(readBytes(output), joined);
    const QStringList once = {"Arquivo 02: " + kBadSlot, written(output)};
    EXPECT_EQ(prompts.texts(Kind::Message), once + once);
    control<QCheckBox>("quebra").setChecked(true);
    clickJoin();
    EXPECT_EQ(readBytes(output).size(), 1020u);
    EXPECT_EQ(readBytes(output).substr(100, 2), "\r\n");
}

TEST_F(JoinerWindowTest, NoOutputNameOrAFailedWriteShowsNoSuccess) {
    edit(2).setText("nowhere/a.txt");
    edit(7).setText(QString::fromStdString(programDir.path().string()));
    edit(11).clear();
    clickJoin();
    EXPECT_EQ(prompts.texts(Kind::Message),
              QStringList({"Arquivo 02: " + kBadSlot, "Arquivo 07: " + kBadSlot,
                           "Verifique o nome do arquivo a ser gravado..."}));
    edit(11).setText(QString::fromStdString(programDir.file("no/out.txt")));
    clickJoin();
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{"Path not found."});
    EXPECT_EQ(prompts.texts(Kind::Message).size(), 5);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(programDir.path()), {}), 0);
}

TEST_F(JoinerWindowTest,
       AFullDiskOrAFileSizeLimitAtTheOutputShowsTheErrorAndKeepsTheEarlierOutput) {
    edit(1).setText(QString::fromStdString(programDir.write("a.txt", map('1'))));
    std::filesystem::create_symlink("/dev/full", programDir.file("full.txt"));
    edit(11).setText(QString::fromStdString(programDir.file("full.txt")));
    clickJoin();
    const std::string output = programDir.write("earlier.txt", "earlier");
    edit(11).setText(QString::fromStdString(output));
    {
        FileSizeLimit limit(100); // the input reads, the 510-byte output cannot be written
        clickJoin();
    }
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList({"Disk full.", "Disk full."}));
    EXPECT_TRUE(prompts.texts(Kind::Message).isEmpty());
    EXPECT_EQ(readBytes(output), "earlier");
    // The joiner goes on.
    clickJoin();
    EXPECT_EQ(readBytes(output), map('1'));
    EXPECT_EQ(prompts.texts(Kind::Message), QStringList{written(output)});
}

TEST_F(JoinerWindowTest, EnteringAsksFirstWhenTheMapHasUnsavedChanges) {
    mainWindow().show();
    clickCell(1);
    prompts.answerConfirmation(kvo::ui::Confirmation::No);
    child<QAction>("Juntararquivos1").trigger();
    EXPECT_EQ(prompts.texts(Kind::Confirmation),
              QStringList{QString::fromUtf8(
                  "O mapa atual contém informações que não foram salvas...\r"
                  "Deseja prosseguir e perder as alterações que não foram salvas?")});
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_TRUE(document().isModified());
    EXPECT_FALSE(joiner().isVisible());
}

// The two ways out of the joiner, each after entering it with a modified map answered Yes.
class LeavingTheJoiner : public JoinerWindowTest,
                         public testing::WithParamInterface<const char*> {};

TEST_P(LeavingTheJoiner, ClosesTheMainWindowWhichEndsTheProgram) {
    mainWindow().show();
    clickCell(1);
    prompts.answerConfirmation(kvo::ui::Confirmation::Yes);
    QSignalSpy programEnds(&mainWindow(), &kvo::ui::MainWindow::closed);
    child<QAction>("Juntararquivos1").trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), &joiner());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_FALSE(document().isModified());
    const QStringList messages = prompts.texts(Kind::Message);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("L E M B R E T E:\r\r"));
    EXPECT_TRUE(messages[0].endsWith("deixe vazios os demais campos..."));

    // While the joiner is open an error ends in the error box, and Escape does not leave.
    edit(11).setText(QString::fromStdString(programDir.file("no/out.txt")));
    clickJoin();
    EXPECT_EQ(prompts.texts(Kind::Error), QStringList{"Path not found."});
    QTest::keyClick(&joiner(), Qt::Key_Escape);
    EXPECT_TRUE(joiner().isVisible());
    EXPECT_TRUE(programEnds.isEmpty());

    if (QString(GetParam()) == "Sair")
        control<QPushButton>("BitBtn1").click();
    else
        joiner().close();
    EXPECT_FALSE(joiner().isVisible());
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(programEnds.count(), 1);
    EXPECT_EQ(prompts.texts(Kind::Confirmation).size(), 1); // the close asked nothing
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheJoiner, testing::Values("Sair", "CloseBox"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
