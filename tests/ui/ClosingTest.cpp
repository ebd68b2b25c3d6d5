// Closing the main window ends the program: the window system's close request (the close box)
// and "Sair" both reach the main window's close and tell the program to end.

#include "EditorFixture.h"

#include <QAction>
#include <QCloseEvent>
#include <QSignalSpy>
#include <QWindow>

#include <functional>

namespace {

class ClosingTest : public EditorFixture {
protected:
    // Shows the main window, closes it by `close`, and counts how often the program was told
    // to end.
    int endRequests(const std::function<void()>& close) {
        mainWindow().show();
        if (!QTest::qWaitForWindowExposed(&mainWindow())) ADD_FAILURE() << "not shown";
        QSignalSpy ended(&mainWindow(), &kvo::ui::MainWindow::closed);
        close();
        EXPECT_FALSE(mainWindow().isVisible());
        return int(ended.count());
    }
};

TEST_F(ClosingTest, TheCloseBoxEndsTheProgram) {
    EXPECT_EQ(endRequests([this] {
                  QCloseEvent request; // what the window system sends for the close box
                  QCoreApplication::sendEvent(mainWindow().windowHandle(), &request);
              }),
              1);
}

TEST_F(ClosingTest, CloseEndsTheProgram) {
    EXPECT_EQ(endRequests([this] { mainWindow().close(); }), 1);
}

TEST_F(ClosingTest, SairEndsTheProgram) {
    EXPECT_EQ(endRequests([this] { child<QAction>("Sair1").trigger(); }), 1);
}

} // namespace
