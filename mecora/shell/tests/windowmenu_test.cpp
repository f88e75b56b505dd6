// The Window menu's list of open windows, the keys that step through them, and the
// arrangements that keep minimized windows minimized and in sight.

#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "common/ui/app.h"
#include "mecora/shell/ui/windowmenu.h"
#include "shell_fixture.h"

namespace {

QString title(QMdiSubWindow* w) { return w ? w->windowTitle() : QStringLiteral("<none>"); }

}  // namespace

class WindowMenuTest : public ShellTest {
protected:
    // Mecora1 to Mecora<count>, the last one active.
    void openWindows(int count)
    {
        start();
        // The loop starts at 1 because start() already opened Mecora1; a count of 1 adds nothing.
        for (int i = 1; i < count; ++i)
            ASSERT_TRUE(frame().route(mecora::kFileNew));
        settle();
    }
    // Entries are found by the object name WindowListItem followed by their number, counted from
    // 1; findChild returns null when no such action exists.
    QAction* item(int number) { return frame().findChild<QAction*>(QStringLiteral("WindowListItem%1").arg(number)); }
    QAction* more() { return frame().findChild<QAction*>(QStringLiteral("MoreWindows")); }
    QString active() { return title(frame().mdiArea()->currentSubWindow()); }
    // What the list shows, as "&n title", a "*" after the checked one.
    QStringList listed()
    {
        // The list is rebuilt first, so the visibility and check marks read below match the
        // windows open now.
        frame().windowList()->rebuild();
        QStringList shown;
        // Each of the kListed entry actions is checked and only the visible ones are collected, so
        // with ten windows entries 1 to 9 show.
        for (int i = 1; i <= mecora::WindowList::kListed; ++i)
            if (item(i)->isVisible())
                shown << item(i)->text() + (item(i)->isChecked() ? QStringLiteral("*") : QString());
        // The More entry is added last, after the numbered entries.
        if (more()->isVisible())
            shown << more()->text();
        return shown;
    }
};

// The 10-window case shows that a tenth window is not listed; the More entry appears instead, and
// no entry is checked because the active Mecora10 is not among the nine.
TEST_F(WindowMenuTest, ListsTheOpenWindowsNumberedWithTheActiveOneChecked)
{
    const struct {
        int windows;
        QStringList shown;
    } cases[] = {
        {1, {"&1 Mecora1*"}},
        {3, {"&1 Mecora1", "&2 Mecora2", "&3 Mecora3*"}},
        {9,
         {"&1 Mecora1", "&2 Mecora2", "&3 Mecora3", "&4 Mecora4", "&5 Mecora5", "&6 Mecora6", "&7 Mecora7",
          "&8 Mecora8", "&9 Mecora9*"}},
        {10,
         {"&1 Mecora1", "&2 Mecora2", "&3 Mecora3", "&4 Mecora4", "&5 Mecora5", "&6 Mecora6", "&7 Mecora7",
          "&8 Mecora8", "&9 Mecora9", "更多窗口..."}},
    };
    for (const auto& c : cases) {
        openWindows(c.windows);
        // The window count is streamed in so a failure names its case.
        EXPECT_EQ(listed(), c.shown) << c.windows;
        // The app is reset between cases, so the next case's windows are numbered from Mecora1
        // again.
        app.reset();
        settle();
    }
}

TEST_F(WindowMenuTest, PickingAnEntryOrTheMoreWindowsDialogActivatesThatWindow)
{
    // Eleven windows put two windows beyond the list, so the More entry and its dialog are both
    // exercised.
    openWindows(11);
    // The list sits at the end of the Window menu, after the four commands.
    QMenu* windowMenu = nullptr;
    // The Window popup is found by its caption in the menu bar.
    for (QAction* a : frame().menuBar()->actions())
        if (a->text() == QStringLiteral("窗口(&W)"))
            windowMenu = a->menu();
    ASSERT_NE(windowMenu, nullptr);
    // kWindowArrange is the last of the popup's four commands, so the first list entry must come
    // after it.
    EXPECT_LT(windowMenu->actions().indexOf(frame().action(mecora::kWindowArrange)),
              windowMenu->actions().indexOf(item(1)));

    item(3)->trigger();
    EXPECT_EQ(active(), QStringLiteral("Mecora3"));
    // Picking entry 3 both activates Mecora3 and moves the check mark to its entry.
    EXPECT_TRUE(listed().contains(QStringLiteral("&3 Mecora3*")));

    // The handler is registered before the trigger because the dialog is modal. It checks that the
    // dialog opens on the active Mecora3, then picks row 10, the eleventh window.
    script.onModal([](QDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("WindowListBox"));
        EXPECT_EQ(list->count(), 11);
        EXPECT_EQ(list->currentItem()->text(), QStringLiteral("Mecora3"));  // the active one
        tk::saveScreenshot(dialog, QStringLiteral("mecora_MoreWindowsDialog"));
        list->setCurrentRow(10);
        dialog->accept();
    });
    more()->trigger();
    // Exactly one modal dialog, MoreWindowsDialog, must have appeared.
    EXPECT_EQ(script.modalDialogs, QStringList{QStringLiteral("MoreWindowsDialog")});
    EXPECT_EQ(active(), QStringLiteral("Mecora11"));

    // Row 0 is selected but the dialog is rejected, so the selection must not be applied.
    script.onModal([](QDialog* dialog) {
        dialog->findChild<QListWidget*>(QStringLiteral("WindowListBox"))->setCurrentRow(0);
        dialog->reject();
    });
    more()->trigger();
    EXPECT_EQ(active(), QStringLiteral("Mecora11"));  // cancelled: nothing changes
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST_F(WindowMenuTest, CtrlF6AndCtrlShiftF6StepThroughTheWindows)
{
    openWindows(3);
    // The frame is shown and made the active window so the key clicks below reach the view and its
    // shortcuts.
    frame().show();
    frame().activateWindow();
    QApplication::setActiveWindow(&frame());
    // Starting from Mecora1, the steps go forward to 2 and 3, then back to 2 and 1.
    frame().mdiArea()->setActiveSubWindow(windows().at(0));
    const struct {
        Qt::KeyboardModifiers modifiers;
        const char* active;
    } steps[] = {
        {Qt::ControlModifier, "Mecora2"},
        {Qt::ControlModifier, "Mecora3"},
        {Qt::ControlModifier | Qt::ShiftModifier, "Mecora2"},
        {Qt::ControlModifier | Qt::ShiftModifier, "Mecora1"},
    };
    for (const auto& s : steps) {
        // Keys go to the widget of whichever window is current at each step, since each step moves
        // the activation.
        QTest::keyClick(frame().mdiArea()->currentSubWindow()->widget(), Qt::Key_F6, s.modifiers);
        settle();
        EXPECT_EQ(active(), QString::fromUtf8(s.active));
    }
}

TEST_F(WindowMenuTest, ArrangementsKeepMinimizedWindowsMinimizedAlongTheBottomInSight)
{
    const struct {
        int command;
        const char* name;
    } arrangements[] = {
        {mecora::kWindowTile, "平铺"}, {mecora::kWindowCascade, "层叠"}, {mecora::kWindowArrange, "排列图标"}};
    for (const auto& a : arrangements) {
        openWindows(5);
        frame().show();
        QList<QMdiSubWindow*> all = windows();
        // As a user does: activate a window, then minimize it.
        for (QMdiSubWindow* w : {all.at(1), all.at(3)}) {
            frame().mdiArea()->setActiveSubWindow(w);
            w->showMinimized();
        }
        settle();
        ASSERT_TRUE(frame().route(a.command));
        settle();
        // QRect::bottom() is inclusive, so an icon resting on the viewport's lowest row has
        // bottom() + 1 equal to the viewport height, for example 399 + 1 for a height of 400.
        const int bottom = frame().mdiArea()->viewport()->height();
        QList<QRect> icons;
        for (QMdiSubWindow* w : windows()) {
            if (w != all.at(1) && w != all.at(3))
                continue;
            EXPECT_TRUE(w->isMinimized()) << a.name;
            EXPECT_TRUE(w->isVisible()) << a.name;
            EXPECT_EQ(w->geometry().bottom() + 1, bottom) << a.name;
            // Each icon is compared with the icons collected before it, so no two icons may
            // overlap.
            for (const QRect& other : icons)
                EXPECT_FALSE(other.intersects(w->geometry())) << a.name;
            icons << w->geometry();
        }
        // Tiled and cascaded windows keep clear of the icons.
        if (a.command != mecora::kWindowArrange) {
            for (QMdiSubWindow* w : windows()) {
                if (w->isMinimized())
                    continue;
                // Tiled or cascaded windows must have left the maximized state.
                EXPECT_FALSE(w->isMaximized()) << a.name;
                for (const QRect& icon : icons)
                    EXPECT_FALSE(w->geometry().intersects(icon)) << a.name << " " << title(w).toStdString();
            }
        }
        // The screenshot name carries the command id, so each arrangement gets its own file.
        tk::saveScreenshot(&frame(), QStringLiteral("mecora_Window_%1").arg(a.command));
        app.reset();
        settle();
    }
}
