// Every input control of every window has a name that a screen reader reads.

#include <QDialog>

#include "common/testing/accessibility.h"
#include "mecora/shell/ui/windowmenu.h"
#include "shell_fixture.h"

using testing_support::unnamedControls;

TEST_F(ShellTest, EveryInputControlOfEveryWindowHasAName)
{
    start();
    ASSERT_TRUE(frame().route(mecora::kFileNew));  // two windows, one of them not maximized
    windows().at(0)->showNormal();
    settle();
    EXPECT_EQ(unnamedControls(&frame()), QStringList());

    const auto checkDialog = [](QDialog* dialog) {
        dialog->show();
        EXPECT_EQ(unnamedControls(dialog), QStringList()) << dialog->objectName().toStdString();
        dialog->reject();
    };
    script.onModal(checkDialog);
    ASSERT_TRUE(frame().route(mecora::kAppAbout));  // the About box
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(frame().route(mecora::kFileNew));
    script.onModal(checkDialog);
    frame().windowList()->rebuild();
    frame().windowList()->chooseFromAll();
    EXPECT_EQ(script.modalDialogs, (QStringList{"Dialog100", "MoreWindowsDialog"}));
}
