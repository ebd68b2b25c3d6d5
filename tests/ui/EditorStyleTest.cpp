// The application's style defers one icon; where it shows, it must be the style's own.

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(EditorStyleTest, ANarrowMenuBarShowsItsExtensionButtonWithTheStylesOwnIcon) {
    QMenuBar bar;
    for (const char* caption : {"Arquivo", "Ajuda", "Editar", "Exibir"})
        bar.addMenu(QString::fromLatin1(caption));
    bar.resize(60, bar.sizeHint().height());
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    const auto* extension = bar.findChild<QToolButton*>("qt_menubar_ext_button");
    ASSERT_NE(extension, nullptr);
    EXPECT_TRUE(extension->isVisible());

    const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    const QSize size = extension->iconSize();
    const QImage own = proxy->baseStyle()
                           ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                           .pixmap(size)
                           .toImage();
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(extension->icon().pixmap(size).toImage(), own);
}

} // namespace
