// The main window remembers its size, place, maximised state and zoom across runs in the
// editor's own editor.ini, section [JANELA], beside config: the first run opens as designed, a
// restart opens as the last run left it (brought onto the screen), what changes is written a
// moment later and at close, and a failed write neither stops nor delays closing. config keeps
// its two designed sections and stays untouched.

#include "EditorFixture.h"
#include "MapViewport.h"
#include "ReadersLock.h"

#include "kvo/SettingsFolder.h"

#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

namespace {

using kvo::ui::ZoomStep;

class WindowMemoryTest : public EditorFixture {
protected:
    std::string iniPath() { return programDir.file(kvo::kEditorSettingsFileName); }
    std::string ini() { return readBytes(iniPath()); }
    QString folder() { return QString::fromStdString(programDir.path().string() + "/"); }
    // The editor started again from the same folder, with its main window shown.
    std::unique_ptr<kvo::ui::Editor> restarted() {
        auto editor = std::make_unique<kvo::ui::Editor>(prompts, urlOpener, 0, folder());
        editor->mainWindow().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor->mainWindow()));
        return editor;
    }
    void show() {
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    }
    void zoom(ZoomStep step) { editor.session().commands().run(kvo::ui::Command::Zoom, step); }
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(WindowMemoryTest, TheFirstRunOpensAsDesignedAndAChangeIsWrittenAMomentLater) {
    show();
    EXPECT_EQ(mainWindow().frameGeometry().size(), QSize(788, 590));
    EXPECT_EQ(mainWindow().frameGeometry().center(), available().center());
    EXPECT_FALSE(std::filesystem::exists(iniPath())) << "nothing has changed yet";
    zoom(ZoomStep::Half);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(iniPath()); }, 5000));
    const QRect outer = mainWindow().frameGeometry();
    EXPECT_EQ(ini(), QString("[JANELA]\r\nEsquerda=%1\r\nTopo=%2\r\nLargura=788\r\nAltura=590\r\n"
                             "Maximizada=0\r\nZoom=50\r\n")
                         .arg(outer.left())
                         .arg(outer.top())
                         .toStdString());
    EXPECT_FALSE(std::filesystem::exists(programDir.file("config")));
}

TEST_F(WindowMemoryTest, ARestartOpensAsTheLastRunLeftTheWindowWrittenAtClose) {
    programDir.write("config", "[RECENTES]\r\n0=\r\n");
    show();
    mainWindow().setGeometry(QRect(QPoint(3, 4), QSize(792, 560)));
    const QRect outer = mainWindow().frameGeometry();
    zoom(ZoomStep::WholeMap);
    ASSERT_TRUE(mainWindow().close());
    EXPECT_EQ(ini(), QString("[JANELA]\r\nEsquerda=%1\r\nTopo=%2\r\nLargura=%3\r\nAltura=%4\r\n"
                             "Maximizada=0\r\nZoom=inteiro\r\n")
                         .arg(outer.left())
                         .arg(outer.top())
                         .arg(outer.width())
                         .arg(outer.height())
                         .toStdString())
        << "written at close, without waiting for the moment after";
    const auto again = restarted();
    EXPECT_EQ(again->mainWindow().frameGeometry(), outer);
    EXPECT_EQ(again->mainWindow().viewport().zoom(), ZoomStep::WholeMap);
    EXPECT_FALSE(again->mainWindow().isMaximized());
    // Nothing has changed: nothing is written, at close neither.
    ASSERT_EQ(std::filesystem::remove(iniPath()), true);
    ASSERT_TRUE(again->mainWindow().close());
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
    EXPECT_EQ(readBytes(programDir.file("config")), "[RECENTES]\r\n0=\r\n");
}

TEST_F(WindowMemoryTest, AMaximisedWindowOpensMaximisedAndKeepsTheSizeItComesBackTo) {
    programDir.write(kvo::kEditorSettingsFileName,
                     "[JOGO]\r\nAltura=3\r\n[JANELA]\r\nEsquerda=10\r\nTopo=12\r\nLargura=790\r\n"
                     "Altura=570\r\nMaximizada=1\r\nZoom=200\r\n");
    const auto again = restarted();
    kvo::ui::MainWindow& window = again->mainWindow();
    EXPECT_TRUE(window.isMaximized());
    EXPECT_EQ(window.viewport().zoom(), ZoomStep::Double);
    window.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == QRect(10, 12, 790, 570); }));
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }));
    ASSERT_TRUE(window.close());
    EXPECT_EQ(readBytes(iniPath()),
              "[JOGO]\r\nAltura=3\r\n[JANELA]\r\nEsquerda=10\r\nTopo=12\r\nLargura=790\r\n"
              "Altura=570\r\nMaximizada=1\r\nZoom=200\r\n");
}

// Entries that say nothing usable leave the designed window; a place off every screen, or a
// size the screen cannot hold or below the designed minimum, is brought onto the screen.
TEST_F(WindowMemoryTest, WhatTheScreenCannotShowIsBroughtOntoIt) {
    const QRect screen = available();
    const struct {
        const char* entries;
        QRect opened;
    } cases[] = {
        {"Esquerda=a\r\nTopo=4\r\nLargura=900\r\nAltura=600\r\nZoom=tudo\r\n",
         QRect(QPoint(), QSize(788, 590)).translated(screen.center() - QPoint(393, 294))},
        {"Esquerda=-5000\r\nTopo=9000\r\nLargura=100\r\nAltura=100\r\n",
         QRect(screen.topLeft(), QSize(788, 555)).translated((screen.width() - 788) / 2,
                                                            (screen.height() - 555) / 2)},
        {"Esquerda=1\r\nTopo=2\r\nLargura=99999\r\nAltura=99999\r\n", screen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        programDir.write(kvo::kEditorSettingsFileName, std::string("[JANELA]\r\n") + c.entries);
        const auto again = restarted();
        EXPECT_EQ(again->mainWindow().frameGeometry().size(), c.opened.size());
        EXPECT_TRUE(screen.contains(again->mainWindow().frameGeometry()));
        EXPECT_EQ(again->mainWindow().viewport().zoom(), ZoomStep::Actual);
    }
}

// Another program holds editor.ini locked: the write a moment after a change fails at once and
// says so in the status row; closing closes without a word and leaves the file as it was.
TEST_F(WindowMemoryTest, AFailedWriteIsSaidWhileEditingAndNeverStopsClosing) {
    const std::string before = "[JANELA]\r\nZoom=25\r\n";
    programDir.write(kvo::kEditorSettingsFileName, before);
    const auto again = restarted();
    const ReadersLock reader(iniPath());
    ASSERT_TRUE(reader.held());
    again->session().commands().run(kvo::ui::Command::Zoom, ZoomStep::Half);
    const kvo::ui::StatusRow& status = again->session().statusRow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !status.message().isEmpty(); }, 5000));
    EXPECT_EQ(status.message(), QString::fromStdString("Unable to write to " + iniPath() +
                                                       ": another program holds the file"));
    EXPECT_TRUE(again->mainWindow().close());
    EXPECT_FALSE(again->mainWindow().isVisible());
    EXPECT_EQ(ini(), before);
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
