// main() of every UI test program: one QApplication on the offscreen platform for all tests,
// pictures of the windows in the build's screenshots/ folder.

#include <QApplication>
#include <gtest/gtest.h>

#include "common/ui/app.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SUITE_SCREENSHOT_DIR"))
        qputenv("SUITE_SCREENSHOT_DIR", SUITE_SCREENSHOT_DIR);
    if (qEnvironmentVariableIsEmpty("SUITE_GUIDE_DIR"))
        qputenv("SUITE_GUIDE_DIR", SUITE_GUIDE_DIR);
    QApplication app(argc, argv);
    tk::initApplication(app, QStringLiteral("test"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
