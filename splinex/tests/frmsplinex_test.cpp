// The main window: menus, toolbar, and one spline at a time.

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "splinex/tests/ui_fixture.h"
#include "splinex/ui/frmabout.h"
#include "splinex/ui/frminvolute.h"
#include "splinex/ui/frmparameter.h"

using splinex::frmAbout;
using splinex::frmparameter;
using splinex_testing::SplinexWindowTest;

using MainWindow = SplinexWindowTest;

// Checks the menu titles and the toolbar's object names and tips in order, then each action's
// shortcut and enabled state.
TEST_F(MainWindow, MenusAndToolbarInTheirOrder)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Splinex"));
    QStringList menus;
    for (QAction* menu : window.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"文件（&F）", "编辑（&E）", "花键计算（&R）", "工具（&T）", "帮助（&H）"}));

    QStringList keys, tips;
    for (QAction* button : window.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions()) {
        keys << button->objectName();
        tips << button->toolTip();
    }
    EXPECT_EQ(keys, (QStringList{"barOpen", "barSave", "barCopy", "barCut", "barAffix", "barGBInvZ", "barGBInvK",
                                 "barExit"}));
    EXPECT_EQ(tips, (QStringList{"打开", "保存", "复制", "剪切", "粘贴", "公制外花键", "公制内花键", "离开"}));

    const struct {
        const char* name;
        const char* shortcut;
        bool works;
    } items[] = {
        {"mnuGBInvoluteZ", "F5", true}, {"mnuGBInvoluteK", "F6", true}, {"mnuQuit", "Ctrl+Q", true},
        {"mnuAbout", "", true},         {"mnuOpen", "Ctrl+O", true},    {"mnuAffix", "Ctrl+V", false},
        {"mnuJKXZ", "F7", false},       {"mnuHelp", "F1", true},
    };
    for (const auto& item : items) {
        ASSERT_TRUE(action(item.name)) << item.name;
        EXPECT_EQ(action(item.name)->shortcut().toString(), QString::fromUtf8(item.shortcut)) << item.name;
        EXPECT_EQ(action(item.name)->isEnabled(), item.works) << item.name;
    }
    screenshot("splinex_frmSplinex");
}

TEST_F(MainWindow, OnlyOneSplineIsEnteredAtATime)
{
    const struct {
        Qt::Key key;
        const char* button;
        const char* caption;
    } entries[] = {
        {Qt::Key_F5, "barGBInvZ", "圆柱直齿渐开线花键轴参数输入"},
        {Qt::Key_F6, "barGBInvK", "圆柱直齿渐开线花键孔参数输入"},
    };
    for (const auto& entry : entries) {
        // Each entry form is opened once by its key and once by its toolbar button, and both ways
        // must give the same form and state.
        for (int way = 0; way < 2; ++way) {
            if (way == 0)
                QTest::keyClick(&window, entry.key);
            else
                action(entry.button)->trigger();
            frmparameter* entryForm = form<frmparameter>();
            ASSERT_TRUE(entryForm) << entry.caption;
            EXPECT_EQ(entryForm->windowTitle(), QString::fromUtf8(entry.caption));
            // The form opens with focus on the tooth-count box.
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("TextZ"));
            for (const char* name : {"mnuRun", "mnuGBInvoluteZ", "mnuGBInvoluteK", "barGBInvZ", "barGBInvK"})
                EXPECT_FALSE(action(name)->isEnabled()) << name;

            // Neither key opens a second form, and the form's frame cannot be closed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
            EXPECT_EQ(forms<frmparameter>().size(), 1);
            QMdiSubWindow* frame = window.area()->subWindowList().first();
            // The frame's system menu offers no Close shortcut, and close() on the frame leaves
            // the form open; only Commandno closes it and turns the commands back on.
            for (QAction* item : frame->systemMenu()->actions())
                EXPECT_NE(item->shortcut(), QKeySequence(QKeySequence::Close)) << item->text().toStdString();
            frame->close();
            EXPECT_EQ(forms<frmparameter>().size(), 1);

            entryForm->findChild<QPushButton*>(QStringLiteral("Commandno"))->click();
            EXPECT_TRUE(forms<frmparameter>().isEmpty());
            for (const char* name : {"mnuRun", "mnuGBInvoluteZ", "mnuGBInvoluteK", "barGBInvZ", "barGBInvK"})
                EXPECT_TRUE(action(name)->isEnabled()) << name;
        }
    }
}

TEST_F(MainWindow, AboutBoxClosesOnAClick)
{
    action("mnuAbout")->trigger();
    // Triggering again while the box is open must not make a second box.
    action("mnuAbout")->trigger();  // the open box is brought forward, not doubled
    frmAbout* about = form<frmAbout>();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("关于Splinex "));
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Splinex"));
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("版本 1.0.0"));
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
              QStringLiteral("应用程序                                                  描述"));
    screenshot("splinex_frmAbout");

    // The form, the title and the description close the box; the icon and the version do not.
    const struct {
        const char* clicked;  // "" for the form itself, outside every label
        bool closes;
    } clicks[] = {
        {"picIcon", false}, {"lblVersion", false}, {"lblTitle", true}, {"lblDescription", true}, {"", true},
    };
    // The box is reopened for every click, since a closing click removes it; after a click that
    // does not close it, the trigger just brings it forward.
    for (const auto& click : clicks) {
        action("mnuAbout")->trigger();
        about = form<frmAbout>();
        ASSERT_TRUE(about) << click.clicked;
        if (*click.clicked)
            QTest::mouseClick(about->findChild<QLabel*>(QString::fromUtf8(click.clicked)), Qt::LeftButton);
        else
            QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(forms<frmAbout>().isEmpty(), click.closes) << click.clicked;
    }
}

TEST_F(MainWindow, QuitClosesTheProgramWithAFormOpen)
{
    QTest::keyClick(&window, Qt::Key_F6);
    ASSERT_TRUE(form<frmparameter>());
    // Ctrl+Q sent from inside the entry form still quits, even though the form itself cannot be
    // closed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindow, FileMenuListsTheOpenForms)
{
    QTest::keyClick(&window, Qt::Key_F5);
    action("mnuAbout")->trigger();
    auto* file = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
    // aboutToShow rebuilds the window list each time, so two emissions must still list each form
    // once. The checkable items are that list, numbered in the order the forms were opened.
    for (int shown = 0; shown < 2; ++shown)  // listed afresh each time, never twice
        Q_EMIT file->aboutToShow();
    QStringList listed;
    for (QAction* item : file->actions())
        if (item->isCheckable())
            listed << item->text();
    EXPECT_EQ(listed, (QStringList{"&1 圆柱直齿渐开线花键轴参数输入", "&2 关于Splinex "}));
}
