// The main frame: start-up, menus, the command table's greying, accelerators, toolbar and
// status bar.

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "common/ui/app.h"
#include "mecora/docfile.h"
#include "mecora/ui/commands.h"
#include "mecora/ui/printsettings.h"
#include "shell_fixture.h"

namespace {

// Lists the menu bar's top-level titles in order, so a test can compare the whole bar against a
// menu table at once.
QStringList menuTitles(CMainFrame& frame)
{
    QStringList titles;
    for (QAction* a : frame.menuBar()->actions())
        titles << a->text();
    return titles;
}

// Lists the items of popup number `popup` as a user sees them: hidden actions are skipped and
// separators become "-". `popup` must be a valid index into the bar.
QStringList itemTexts(CMainFrame& frame, int popup)
{
    QStringList texts;
    for (QAction* a : frame.menuBar()->actions().at(popup)->menu()->actions())
        if (a->isVisible())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

}  // namespace

TEST_F(ShellTest, StartsWithOneMaximizedNewDocument)
{
    start();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->windowTitle(), QStringLiteral("Mecora1"));
    EXPECT_TRUE(windows()[0]->isMaximized());
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("Mecora - [Mecora1]"));
    EXPECT_EQ(frame().size(), QSize(800, 600));
    // 129 is the menu set with a document open; after the only document closes, the next test
    // shows 128 with its three popups.
    EXPECT_EQ(frame().currentMenu(), 129);
    EXPECT_EQ(frame().messagePaneText(), QStringLiteral("就绪"));
    tk::saveScreenshot(&frame(), QStringLiteral("mecora_CMainFrame"));
    EXPECT_TRUE(script.unexpected.isEmpty());
}

// Each table-driven case builds a fresh CMecoraApp with its command line. It then checks the Start
// result, the windows left open, the one message box if any, and whether the PDF was written.
TEST_F(ShellTest, CommandLineOpensOrPrintsTheNamedFile)
{
    // Saves a finished key design to a real file, so the open and print cases have a readable
    // document. The inner block ends that document before the app opens the file.
    const QString design = file("key design");
    {
        CMecoraDoc doc;
        finishKeyDesign(doc);
        ASSERT_TRUE(mecora::saveDocument(doc, design.toStdString()));
    }
    const QString pdf = file("printed.pdf");
    // This path lies in a folder that does not exist, so printing to it must fail with 打印失败.
    const QString unprintable = file("no such folder/printed.pdf");
    const struct {
        QStringList arguments;
        QString printTo;
        CMecoraApp::Start start;
        QStringList windows;
        const char* message;  // "" none
    } cases[] = {
        {{design}, {}, CMecoraApp::Start::Run, {"key design"}, ""},
        {{file("missing")}, {}, CMecoraApp::Start::Failed, {}, "文件不存在或不能读取"},
        {{"/p", design}, pdf, CMecoraApp::Start::Done, {}, ""},
        {{"/p", design}, unprintable, CMecoraApp::Start::Failed, {}, "打印失败"},
        {{"/p", file("missing")}, pdf, CMecoraApp::Start::Failed, {}, "文件不存在或不能读取"},
        {{"/p", design}, {}, CMecoraApp::Start::Failed, {}, "打印失败：没有可用的打印机。"},
    };
    QPrinter& printer = mecora::sharedPrinter();
    for (const auto& c : cases) {
        // A case with no output file expects the no-printer refusal, which only a machine with no
        // installed printer can produce; elsewhere the case is skipped.
        if (c.printTo.isEmpty() && !QPrinterInfo::availablePrinters().isEmpty())
            continue;  // the case of a machine without a printer
        const QString what = c.arguments.join(u' ') + QStringLiteral(" -> ") + c.printTo;
        // Removes the previous case's PDF, so the size check at the end sees only what this case
        // wrote.
        QFile::remove(pdf);
        // The /p cases are expected to land in this file, as the size check below requires. An
        // empty name sets no output file.
        printer.setOutputFileName(c.printTo);
        script.messages.clear();
        app = std::make_unique<CMecoraApp>();
        EXPECT_EQ(app->InitInstance(c.arguments), c.start) << what.toStdString();
        settle();
        QStringList titles;
        for (QMdiSubWindow* w : windows())
            titles << w->windowTitle();
        EXPECT_EQ(titles, c.windows) << what.toStdString();
        // Only the empty string makes *c.message false, so this branch is every case that expects
        // a message.
        if (*c.message) {
            ASSERT_EQ(script.messages.size(), 1u) << what.toStdString();
            EXPECT_TRUE(script.messages[0].text.contains(QString::fromUtf8(c.message))) << what.toStdString();
        } else {
            EXPECT_TRUE(script.messages.empty()) << what.toStdString();
        }
        // The PDF must have content exactly when the case printed to it and succeeded. The
        // unprintable case writes elsewhere, and QFileInfo gives size 0 for a missing file, so its
        // check is false == false.
        EXPECT_EQ(QFileInfo(pdf).size() > 0, c.printTo == pdf && c.start == CMecoraApp::Start::Done)
            << what.toStdString();
        // Destroys the app and lets pending events run, so its windows and dialogs do not reach
        // the next case's window list or messages.
        app.reset();
        settle();
    }
    // Clears the output file so later tests print as the printer is otherwise set.
    printer.setOutputFileName({});
}

TEST_F(ShellTest, MenusSwapWithTheActiveDocument)
{
    start();
    EXPECT_EQ(menuTitles(frame()), (QStringList{"文件(&F)", "编辑(&E)", "查看(&V)", "窗口(&W)", "零件设计", "帮助(&H)"}));
    EXPECT_EQ(itemTexts(frame(), 0),
              (QStringList{"新建(&N)\tCtrl+N", "打开(&O)...\tCtrl+O", "关闭(&C)", "保存(&S)\tCtrl+S", "另存为(&A)...",
                           "生成键设计报告", "生成弹簧设计报告", "-", "打印(&P)...\tCtrl+P", "打印预览(&V)",
                           "打印设置(&R)...", "-", "最近文件", "-", "退出(&X)"}));
    EXPECT_EQ(itemTexts(frame(), 4), (QStringList{"键设计", "键校核", "弹簧设计", "花键设计"}));

    // Closing the only document switches the frame to menu 128. That set keeps only File, View and
    // Help, and the title loses the document's name.
    ASSERT_TRUE(frame().route(57602));  // 关闭
    settle();
    EXPECT_EQ(frame().currentMenu(), 128);
    EXPECT_EQ(menuTitles(frame()), (QStringList{"文件(&F)", "查看(&V)", "帮助(&H)"}));
    EXPECT_EQ(itemTexts(frame(), 0), (QStringList{"新建(&N)\tCtrl+N", "打开(&O)...\tCtrl+O", "-", "打印设置(&R)...", "-",
                                                  "最近文件", "-", "退出(&X)"}));
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("Mecora"));
    tk::saveScreenshot(&frame(), QStringLiteral("mecora_CMainFrame_no_document"));

    // The document counter goes on after a close: the new document is Mecora2, not Mecora1.
    ASSERT_TRUE(frame().route(57600));  // 新建
    settle();
    EXPECT_EQ(frame().currentMenu(), 129);
    EXPECT_EQ(windows().at(0)->windowTitle(), QStringLiteral("Mecora2"));
}

// Each row gives a command id and whether it is enabled with a document open and after that
// document closes. Document and view commands grey without a document, while application and
// main-frame ones stay on. Rows without a handler (edit, 32772, panes) stay greyed throughout.
// 57616 also stays greyed, so hasRecentFile finds no recent file here.
TEST_F(ShellTest, GreysWhatNobodyCanHandleNow)
{
    start();
    const struct {
        int id;
        bool withDocument;
        bool withoutDocument;
    } cases[] = {
        {57600, true, true},   {57601, true, true},   {57602, true, false},  {57603, true, false},
        {57604, true, false},  {57606, true, true},   {57607, true, false},  {57609, true, false},
        {57665, true, true},   {59392, true, true},   {57648, true, false},  {57664, true, true},
        {57643, false, false}, {57635, false, false}, {57634, false, false}, {57637, false, false},
        {32772, false, false}, {57616, false, false}, {57680, false, false}, {57681, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enabled(c.id), c.withDocument) << c.id << " with a document";
    // The close goes through route, the same path a menu click takes, and then the greying is read
    // again.
    frame().route(57602);
    settle();
    for (const auto& c : cases)
        EXPECT_EQ(enabled(c.id), c.withoutDocument) << c.id << " without a document";
    // A greyed command does not run when asked directly either.
    EXPECT_FALSE(frame().route(57603));
}

// Every accelerator in the table must be a shortcut of its command's action. Real key clicks then
// check that Ctrl+N opens a second window while greyed commands do nothing.
TEST_F(ShellTest, AcceleratorsRunOnlyAvailableCommands)
{
    start();
    for (const mecora::Accelerator& a : mecora::accelerators128())
        EXPECT_TRUE(frame().action(a.id)->shortcuts().contains(QKeySequence(QString::fromLatin1(a.keys)))) << a.keys;

    frame().activateWindow();
    // Key clicks reach shortcuts only in the active window, so the test waits for activation
    // before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    QTest::keyClick(&frame(), Qt::Key_N, Qt::ControlModifier);
    settle();
    EXPECT_EQ(windows().size(), 2);
    // Ctrl+Z goes to 57643 and Shift+Ins to 57637; neither has a handler, so no window opens and
    // nothing lands in script.unexpected.
    QTest::keyClick(&frame(), Qt::Key_Z, Qt::ControlModifier);  // greyed: nothing happens
    QTest::keyClick(&frame(), Qt::Key_Insert, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(windows().size(), 2);
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(u'\n').toStdString();
}

TEST_F(ShellTest, ToolbarAndStatusBarFollowTheirTables)
{
    start();
    QStringList buttons;
    for (QAction* a : frame().toolBar()->actions())
        buttons << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
    // The order follows kToolbar, each 0 in it becoming a separator.
    EXPECT_EQ(buttons, (QStringList{"新建", "打开", "保存", "-", "剪切", "复制", "粘贴", "-", "打印", "关于Mecora"}));
    EXPECT_FALSE(frame().action(57635)->isEnabled());
    EXPECT_EQ(frame().action(57600)->statusTip(), QStringLiteral("建立新文档"));
    EXPECT_EQ(frame().action(32771)->statusTip(), QStringLiteral(" "));  // no prompt: an empty pane

    QStringList indicators;
    // The indicator panes are found by object name, in the order the status bar holds them.
    for (QLabel* pane : frame().statusBar()->findChildren<QLabel*>(QStringLiteral("Indicator")))
        indicators << pane->text();
    EXPECT_EQ(indicators, (QStringList{"大写", "数字", "滚动"}));

    // Showing a command's status tip fills the message pane; clearing the message brings back 就绪.
    frame().statusBar()->showMessage(frame().action(57603)->statusTip());
    EXPECT_EQ(frame().messagePaneText(), QStringLiteral("保存活动文档"));
    frame().statusBar()->clearMessage();
    EXPECT_EQ(frame().messagePaneText(), QStringLiteral("就绪"));

    // The toolbar starts shown, so its action starts checked. Routing 59392 hides the toolbar, and
    // the check follows isToolBarShown; 59393 does the same for the status bar.
    ASSERT_TRUE(frame().action(59392)->isChecked());
    frame().route(59392);
    EXPECT_TRUE(frame().toolBar()->isHidden());
    EXPECT_FALSE(frame().action(59392)->isChecked());
    frame().route(59393);
    EXPECT_FALSE(frame().action(59393)->isChecked());
}

TEST_F(ShellTest, AboutBoxOpensModally)
{
    start();
    // The handler answers the About dialog when it opens modally. It checks the title and the
    // version label, then clicks IDOK so that route can return.
    script.onModal([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("关于Mecora"));
        EXPECT_NE(d->findChild<QLabel*>(QStringLiteral("VersionLabel")), nullptr);
        tk::saveScreenshot(d, QStringLiteral("mecora_Dialog100"));
        d->findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    });
    EXPECT_TRUE(frame().route(57664));
    // The script records each modal dialog by its name, and exactly one opened here.
    EXPECT_EQ(script.modalDialogs, QStringList{"Dialog100"});
    EXPECT_TRUE(script.unexpected.isEmpty());
}
