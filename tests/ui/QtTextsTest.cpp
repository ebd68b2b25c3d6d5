// Qt's own texts speak the editor's Portuguese from start-up on, while the editor's boxes keep
// their own captions and buttons whatever a translation says.

#include "Application.h"
#include "TempFolder.h"
#include "WhenModalAppears.h"
#include "prompts/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Installed while it lives: every text asked of a translation becomes one word.
class EveryTextTranslated : public QTranslator {
public:
    EveryTextTranslated() { QCoreApplication::installTranslator(this); }
    ~EveryTextTranslated() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char*, const char*, int) const override {
        return QStringLiteral("Traduzido");
    }
};

QStringList buttonTexts(const QList<QAbstractButton*>& buttons) {
    QStringList texts;
    for (const QAbstractButton* button : buttons)
        texts << button->text();
    return texts;
}

// Without the shortcut that follows a tab.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

TEST(QtTexts, FileDialogsButtonsAndContextMenusSpeakPortuguese) {
    ASSERT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                              QStringLiteral("/qtbase_pt_BR.qm")))
        << "Qt's translations are missing: Debian package qt6-translations-l10n";
    TempFolder folder;
    kvo::ui::FileDialog save{kvo::ui::FileDialog::Mode::Save,
                             "Arquivo de texto (*.txt)|*.txt",
                             "txt",
                             QString::fromStdString(folder.path().string()),
                             {}};
    QString title;
    QStringList buttons, editMenu;
    whenModalAppears([&](QWidget* dialog) {
        title = dialog->windowTitle();
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            buttons = buttonTexts(box->buttons());
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            const std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
            editMenu = actionTexts(*menu);
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    kvo::ui::QtPrompts prompts;
    EXPECT_FALSE(prompts.runFileDialog(save));
    EXPECT_EQ(title, QString("Salvar como"));
    EXPECT_TRUE(buttons.contains("Cancelar")) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains("&Salvar")) << buttons.join(", ").toStdString();
    EXPECT_TRUE(editMenu.contains("&Desfazer")) << editMenu.join(", ").toStdString();
    EXPECT_TRUE(editMenu.contains("C&olar")) << editMenu.join(", ").toStdString();
}

// The confirmation box, the message box and the error box as a user sees them: caption,
// text and buttons, under Qt's Portuguese alone and under a translation of every text.
TEST(QtTexts, TheEditorsBoxesKeepTheirOwnTextsUnderAnyTranslation) {
    struct Seen {
        QString title, text;
        QStringList buttons;
    };
    const auto show = [](const std::function<void()>& box) {
        Seen seen;
        whenModalAppears([&seen](QWidget* modal) {
            auto* shown = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(shown, nullptr);
            seen = {shown->windowTitle(), shown->text(), buttonTexts(shown->buttons())};
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        box();
        return seen;
    };
    kvo::ui::QtPrompts prompts;
    for (const bool everyText : {false, true}) {
        SCOPED_TRACE(everyText ? "every text translated" : "Qt's Portuguese");
        std::unique_ptr<EveryTextTranslated> translation;
        if (everyText) translation = std::make_unique<EveryTextTranslated>();
        ASSERT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));

        const Seen question = show([&] { prompts.confirm("Deseja continuar?"); });
        EXPECT_EQ(question.title, QString("Confirm"));
        EXPECT_EQ(question.buttons, QStringList({"&Yes", "&No"}));

        const Seen message = show([&] { prompts.showMessage("O arquivo foi gravado..."); });
        EXPECT_EQ(message.title, QString("KVO - Map Editor 1.0"));
        EXPECT_EQ(message.buttons, QStringList({"OK"}));

        const Seen error = show([&] { prompts.showError("Bitmap image is not valid"); });
        EXPECT_EQ(error.title, QString("KVO - Map Editor 1.0"));
        EXPECT_EQ(error.text, QString("Bitmap image is not valid."));
        EXPECT_EQ(error.buttons, QStringList({"OK"}));
    }
}

TEST(QtTexts, AFolderWithoutAReadableTranslationInstallsNone) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.path().string());
    EXPECT_FALSE(kvo::ui::installQtTranslations(*qApp, path + QStringLiteral("/absent")));
    folder.write("qtbase_pt_BR.qm", "");
    EXPECT_FALSE(kvo::ui::installQtTranslations(*qApp, path));
    folder.write("qtbase_pt_BR.qm", std::string(64, '\x3c'));
    EXPECT_FALSE(kvo::ui::installQtTranslations(*qApp, path));
}

} // namespace
