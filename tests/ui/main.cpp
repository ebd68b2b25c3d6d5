// Runs the widget tests inside one application object, headless unless told otherwise.

#include "Application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kvo::ui::prepareApplication();
    QApplication app(argc, argv);
    kvo::ui::initialiseApplication(app);
    return RUN_ALL_TESTS();
}
