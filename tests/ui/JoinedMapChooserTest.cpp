// The question which map of a joined map file to open, answered as a user would: the keys, the
// buttons, a double click, and closing the window.

#include "JoinedMapChooser.h"
#include "WhenModalAppears.h"
#include "prompts/QtPrompts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

QImage filled(QRgb colour) {
    QImage picture(400, 80, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TEST(JoinedMapChooserTest, OpensTheChosenMapOrNoneWhenCancelled) {
    struct Case {
        const char* what;
        std::function<void(QWidget* chooser, QListWidget* maps)> answer;
        std::optional<int> expected;
    };
    const auto press = [](QWidget* chooser, const char* name) {
        chooser->findChild<QPushButton*>(name)->click();
    };
    const Case cases[] = {
        {"Return", [](QWidget*, QListWidget* maps) { QTest::keyClick(maps, Qt::Key_Return); },
         kvo::ui::Prompts::kWholeLevel},
        {"Down three times, Return",
         [](QWidget*, QListWidget* maps) {
             for (int k = 0; k < 3; ++k)
                 QTest::keyClick(maps, Qt::Key_Down);
             QTest::keyClick(maps, Qt::Key_Return);
         },
         3},
        {"Down, Abrir",
         [&](QWidget* chooser, QListWidget* maps) {
             QTest::keyClick(maps, Qt::Key_Down);
             press(chooser, "openButton");
         },
         1},
        {"double click",
         [](QWidget*, QListWidget* maps) {
             const QPoint middle = maps->visualItemRect(maps->item(2)).center();
             QTest::mouseClick(maps->viewport(), Qt::LeftButton, {}, middle);
             QTest::mouseDClick(maps->viewport(), Qt::LeftButton, {}, middle);
         },
         2},
        {"Escape", [](QWidget*, QListWidget* maps) { QTest::keyClick(maps, Qt::Key_Escape); },
         std::nullopt},
        {"Cancelar",
         [&](QWidget* chooser, QListWidget* maps) {
             QTest::keyClick(maps, Qt::Key_Down);
             press(chooser, "cancelButton");
         },
         std::nullopt},
        {"closed", [](QWidget* chooser, QListWidget*) { chooser->close(); }, std::nullopt},
    };
    const QList<QImage> maps{filled(qRgb(200, 0, 0)), filled(qRgb(0, 200, 0)),
                             filled(qRgb(0, 0, 200))};
    const kvo::ui::JoinedMapChoice choice{"/mapas/unido.txt", maps,
                                          kvo::ui::smallLevelPicture(maps)};
    kvo::ui::QtPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString title, question, file;
        QStringList names;
        whenModalAppears([&](QWidget* modal) {
            auto* maps = modal->findChild<QListWidget*>("mapList");
            ASSERT_NE(maps, nullptr);
            title = modal->windowTitle();
            question = modal->findChild<QLabel*>("questionLabel")->text();
            file = modal->findChild<QLabel*>("fileLabel")->text();
            for (int row = 0; row < maps->count(); ++row)
                names << maps->item(row)->text();
            c.answer(modal, maps);
            if (modal->isVisible()) modal->close(); // an answer that did not end it: none
        });
        EXPECT_EQ(prompts.chooseJoinedMap(choice), c.expected);
        EXPECT_EQ(title, QString("Abrir mapa unido"));
        EXPECT_EQ(question, QString::fromUtf8("Este arquivo une 3 mapas lado a lado. Deseja abrir "
                                              "o nível inteiro ou um dos mapas?"));
        EXPECT_EQ(file, QString("/mapas/unido.txt"));
        EXPECT_EQ(names, QString::fromUtf8("Nível inteiro (3 mapas)|Mapa 1|Mapa 2|Mapa 3")
                             .split(QLatin1Char('|')));
    }
}

// The whole level is its maps side by side, each made as many times smaller as there are maps.
TEST(JoinedMapChooserTest, TheWholeLevelShowsItsMapsSideBySide) {
    const QImage level = kvo::ui::smallLevelPicture(
        {filled(qRgb(200, 0, 0)), filled(qRgb(0, 200, 0)), filled(qRgb(0, 0, 200))});
    ASSERT_EQ(level.size(), QSize(399, 26)); // three maps of 133 x 26
    EXPECT_EQ(level.pixel(60, 13), qRgb(200, 0, 0));
    EXPECT_EQ(level.pixel(200, 13), qRgb(0, 200, 0));
    EXPECT_EQ(level.pixel(340, 13), qRgb(0, 0, 200));
}

} // namespace
