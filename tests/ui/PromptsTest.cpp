// The prompts layer: the error box's full stop, the file dialog filters, and Qt's boxes and
// dialog answered as a user would.

#include "WhenModalAppears.h"
#include "prompts/QtPrompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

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

TEST(FileDialogFilters, BecomeQtNameFiltersThatMatchEveryFileForStarDotStar) {
    EXPECT_EQ(kvo::ui::qtNameFilters("Arquivos de texto (*.txt)|*.txt|Todos os arquivos (*.*)|*.*"),
              QStringList({"Arquivos de texto (*.txt)", "Todos os arquivos (*)"}));
    EXPECT_EQ(kvo::ui::qtNameFilters("Imagens Bitmaps (*.bmp)|*.bmp"),
              QStringList({"Imagens Bitmaps (*.bmp)"}));
    EXPECT_EQ(kvo::ui::qtNameFilters("Pictures|*.bmp;*.jpg"),
              QStringList({"Pictures (*.bmp *.jpg)"}));
    EXPECT_EQ(kvo::ui::screenText("one\rtwo\r\nthree"), QString("one\ntwo\nthree"));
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

} // namespace
