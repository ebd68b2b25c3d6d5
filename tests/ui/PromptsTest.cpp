// The prompts layer: the error box's full stop, the file dialog filters, and Qt's boxes and
// dialog answered as a user would.

#include "WhenModalAppears.h"
#include "prompts/QtPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using kvo::ui::Confirmation;
using kvo::ui::Prompts;

TEST(ErrorBoxText, AddsAFullStopWhenTheLastCharacterSortsAfterIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {{"Disk full", "Disk full."},
                          {"I/O error 5", "I/O error 5."},
                          {"Unable to write to /tmp/config", "Unable to write to /tmp/config."},
                          {"'a' is not a valid integer value", "'a' is not a valid integer value."},
                          {"Already stopped.", "Already stopped."},
                          {"Fim...", "Fim..."},
                          {"Why?", "Why?."},
                          {"Stop!", "Stop!"},
                          {"(see above)", "(see above)"},
                          {"a-", "a-"},
                          {"path/", "path/."},
                          {"ação", "ação."},
                          {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(Prompts::errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << c.message;
}

TEST(FileDialogFilters, ShowTheDescriptionsAsWrittenAndMatchEveryFileForStarDotStar) {
    using kvo::ui::NameFilter;
    EXPECT_EQ(kvo::ui::nameFilters("Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*"),
              QList<NameFilter>({{"Arquivos de texto (*.txt)", "Arquivos de texto (*.txt)"},
                                 {"Todos os arquivos (*.*)", "Todos os arquivos (*)"}}));
    EXPECT_EQ(kvo::ui::nameFilters("Imagens JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg"),
              QList<NameFilter>({{"Imagens JPEG (*.jpg;*.jpeg)", "Imagens JPEG (*.jpg *.jpeg)"}}));
    EXPECT_EQ(kvo::ui::nameFilters("Pictures|*.bmp;*.jpg"),
              QList<NameFilter>({{"Pictures", "Pictures (*.bmp *.jpg)"}}));
    EXPECT_EQ(kvo::ui::screenText("one\rtwo\r\nthree"), QString("one\ntwo\nthree"));
}

// The names of the files that `dialog` lists and offers (a file the filter leaves out is not
// listed, or listed greyed), once its folder has been read.
QStringList offeredFiles(QFileDialog& dialog, int expected) {
    auto* view = dialog.findChild<QListView*>("listView");
    if (!view) return {"(no list)"};
    QStringList names;
    QTest::qWaitFor(
        [&] {
            names.clear();
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                const QModelIndex entry = view->model()->index(row, 0, root);
                if (entry.flags() & Qt::ItemIsEnabled) names << entry.data().toString();
            }
            return names.size() == expected;
        },
        2000);
    names.sort();
    return names;
}

// The map dialogs' "Todos os arquivos (*.*)" shows as written and lists every file, a name
// without a dot too; the text files' entry lists only those.
TEST(QtPromptsTest, TheFileTypesShowAsWrittenAndAllFilesMeansEveryName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"mapa.txt", "LEIAME", "fundo.bmp"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    kvo::ui::FileDialog open{kvo::ui::FileDialog::Mode::Open,
                             "Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*",
                             {},
                             dir.path(),
                             {}};
    QStringList types, textFiles, allFiles;
    whenModalAppears([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* typeList = modal->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(typeList, nullptr);
        for (int i = 0; i < typeList->count(); ++i)
            types << typeList->itemText(i);
        textFiles = offeredFiles(*dialog, 1);
        typeList->setFocus();
        QTest::keyClick(typeList, Qt::Key_Down); // as a user picks the next type
        allFiles = offeredFiles(*dialog, 3);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    kvo::ui::QtPrompts prompts;
    EXPECT_FALSE(prompts.runFileDialog(open));
    EXPECT_EQ(types, QStringList({"Arquivos de texto (*.txt)", "Todos os arquivos (*.*)"}));
    EXPECT_EQ(textFiles, QStringList({"mapa.txt"}));
    EXPECT_EQ(allFiles, QStringList({"LEIAME", "fundo.bmp", "mapa.txt"}));
}

TEST(QtPromptsTest, ConfirmationTellsYesNoAndClosedApart) {
    struct Case {
        const char* what;
        std::function<void(QMessageBox*)> answer;
        Confirmation expected;
    };
    const auto button = [](QMessageBox* box, const char* text) {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QString(text)) return b;
        return static_cast<QAbstractButton*>(nullptr);
    };
    const Case cases[] = {
        {"Yes", [&](QMessageBox* box) { button(box, "&Yes")->click(); }, Confirmation::Yes},
        {"No", [&](QMessageBox* box) { button(box, "&No")->click(); }, Confirmation::No},
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
         Confirmation::No},
        {"Return", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); },
         Confirmation::Yes},
        {"closed", [](QMessageBox* box) { box->close(); }, Confirmation::Closed},
    };
    kvo::ui::QtPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenModalAppears([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            ASSERT_NE(button(box, "&Yes"), nullptr);
            ASSERT_NE(button(box, "&No"), nullptr);
            c.answer(box);
        });
        EXPECT_EQ(prompts.confirm("Deseja\rprosseguir?"), c.expected);
        EXPECT_EQ(title, QString("Confirm"));
        EXPECT_EQ(text, QString("Deseja\nprosseguir?"));
        EXPECT_EQ(icon, QMessageBox::Question);
    }
}

TEST(QtPromptsTest, MessageAndErrorBoxesCarryTheApplicationTitle) {
    kvo::ui::QtPrompts prompts;
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
    };
    std::vector<Seen> seen;
    const auto record = [&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen.push_back({box->windowTitle(), box->text(), box->icon()});
        QTest::keyClick(box, Qt::Key_Escape);
    };
    whenModalAppears(record);
    prompts.showMessage("O arquivo foi gravado com sucesso...");
    whenModalAppears(record);
    prompts.showError("Disk full");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].title, QString("KVO - Map Editor 1.0"));
    EXPECT_EQ(seen[0].text, QString("O arquivo foi gravado com sucesso..."));
    EXPECT_EQ(seen[1].title, QString("KVO - Map Editor 1.0"));
    EXPECT_EQ(seen[1].text, QString("Disk full."));
    EXPECT_EQ(seen[1].icon, QMessageBox::Critical);
}

TEST(QtPromptsTest, SaveDialogAddsTheExtensionAndOffersTheLastNameAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    kvo::ui::QtPrompts prompts;
    kvo::ui::FileDialog save{kvo::ui::FileDialog::Mode::Save,
                             "Arquivo de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*",
                             "txt",
                             dir.path(),
                             {}};
    QStringList offered;
    const auto typeAndAccept = [&offered](const QString& typed) {
        return [&offered, typed](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            offered << edit->text();
            if (typed.isEmpty()) return QTest::keyClick(modal, Qt::Key_Escape);
            edit->setText(typed);
            QTest::keyClick(edit, Qt::Key_Return);
        };
    };
    whenModalAppears(typeAndAccept("mapa"));
    ASSERT_TRUE(prompts.runFileDialog(save));
    EXPECT_EQ(save.fileName, dir.filePath("mapa.txt"));
    whenModalAppears(typeAndAccept({}));
    EXPECT_FALSE(prompts.runFileDialog(save));
    EXPECT_EQ(save.fileName, dir.filePath("mapa.txt"));
    EXPECT_EQ(offered, QStringList({"", "mapa.txt"}));
}

// The extension added to a name typed without one follows the file type chosen, and the type
// chosen last is chosen again at the next run.
TEST(QtPromptsTest, SaveDialogAddsTheExtensionOfTheFileTypeChosen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    kvo::ui::QtPrompts prompts;
    kvo::ui::FileDialog save{kvo::ui::FileDialog::Mode::Save,
                             "Arquivo de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*|"
                             "Mapa do Tiled (*.tmx)|*.tmx",
                             "txt",
                             dir.path(),
                             {},
                             0};
    const struct {
        const char* name;
        int downs; // the type list moved down so often from the type shown at first
        int chosen;
        const char* file;
        int shownFirst;
    } cases[] = {{"nivel", 2, 2, "nivel.tmx", 0},
                 {"outro", 0, 2, "outro.tmx", 2},
                 {"todos", -1, 1, "todos.txt", 2},
                 {"mundo.tmx", -1, 0, "mundo.tmx", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int shownFirst = -1;
        whenModalAppears([&](QWidget* modal) {
            auto* types = modal->findChild<QComboBox*>("fileTypeCombo");
            auto* edit = modal->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(types && edit);
            shownFirst = types->currentIndex();
            types->setFocus();
            for (int k = 0; k < std::abs(c.downs); ++k)
                QTest::keyClick(types, c.downs > 0 ? Qt::Key_Down : Qt::Key_Up);
            edit->setText(QString::fromUtf8(c.name));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        ASSERT_TRUE(prompts.runFileDialog(save));
        EXPECT_EQ(shownFirst, c.shownFirst);
        EXPECT_EQ(save.chosenFilter, c.chosen);
        EXPECT_EQ(save.fileName, dir.filePath(QString::fromUtf8(c.file)));
    }
}

// The number box: its bounds and the number offered, OK and Cancelar.
TEST(QtPromptsTest, TheNumberBoxGivesANumberInItsBoundsOrNone) {
    kvo::ui::QtPrompts prompts;
    const kvo::ui::NumberQuestion question{"Novo nível", "Quantos mapas?", 2, 10, 2};
    QString title;
    QStringList buttons;
    whenModalAppears([&](QWidget* modal) {
        title = modal->windowTitle();
        for (auto* button : modal->findChildren<QPushButton*>())
            buttons << button->text();
        auto* number = modal->findChild<QSpinBox*>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(std::pair(number->minimum(), number->maximum()), std::pair(2, 10));
        EXPECT_EQ(number->value(), 2);
        number->setValue(12); // beyond the bounds: the largest
        QTest::keyClick(number, Qt::Key_Return);
    });
    EXPECT_EQ(prompts.askNumber(question), 10);
    buttons.sort();
    EXPECT_EQ(title, "Novo nível");
    EXPECT_EQ(buttons, QStringList({"Cancelar", "OK"}));
    whenModalAppears([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(prompts.askNumber(question), std::nullopt);
}

} // namespace
