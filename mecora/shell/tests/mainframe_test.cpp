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

#include "common/drawing/ui/drawingwindow.h"
#include "common/ui/app.h"
#include "mecora/document/docfile.h"
#include "mecora/key/keybatch.h"
#include "mecora/shell/ui/commands.h"
#include "mecora/view/ui/printsettings.h"
#include "shell_fixture.h"

namespace {

// Gives the menu bar's titles left to right, as each action's text with its mnemonic marker, so
// the tests can compare both menu bars in full.
QStringList menuTitles(CMainFrame& frame)
{
    QStringList titles;
    for (QAction* a : frame.menuBar()->actions())
        titles << a->text();
    return titles;
}

// Gives the items of the menu bar's popup at index `popup`, with separators as "-" and hidden
// actions left out. The index must exist and its action must carry a menu, or `at` or the
// dereference fails.
QStringList itemTexts(CMainFrame& frame, int popup)
{
    QStringList texts;
    for (QAction* a : frame.menuBar()->actions().at(popup)->menu()->actions())
        if (a->isVisible())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

}  // namespace

// A fresh app makes one document, numbered 1, and maximizes its child window. The frame's title
// joins the program's name with that child's title in brackets.
TEST_F(ShellTest, StartsWithOneMaximizedNewDocument)
{
    start();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->windowTitle(), QStringLiteral("Mecora1"));
    EXPECT_TRUE(windows()[0]->isMaximized());
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("Mecora - [Mecora1]"));
    EXPECT_EQ(frame().size(), QSize(800, 600));
    EXPECT_EQ(frame().currentMenu(), mecora::kMenuDocument);
    EXPECT_EQ(frame().messagePaneText(), QStringLiteral("就绪"));
    tk::saveScreenshot(&frame(), QStringLiteral("mecora_CMainFrame"));
    EXPECT_TRUE(script.unexpected.isEmpty());
}

// First with no design: the command says so in one message and opens no window. Then with a key
// design in place: the same command opens a drawing window and adds no message.
TEST_F(ShellTest, DrawingCommandShowsTheDesignsDrawingOrSaysThereIsNone)
{
    start();
    const auto drawingWindows = [] {
        int shown = 0;
        // Counts only drawing windows that are visible, so a window that was created but never
        // shown does not count.
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += dynamic_cast<drawing::DrawingWindow*>(w) && w->isVisible();
        return shown;
    };
    ASSERT_TRUE(frame().route(mecora::kDrawing));
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_TRUE(script.messages[0].text.contains(QStringLiteral("没有零件图")));
    EXPECT_EQ(drawingWindows(), 0);

    std::string error;
    // The headless key design needs a parsed request. When parsing fails, `error` holds the
    // reason, and the assertion below prints it.
    const auto request = mecora::parseDesignKeyArguments(
        {"5000", "40", "60", "1", "--power", "1", "--speed", "1000", "--save", "unused"}, error);
    ASSERT_TRUE(request) << error;
    mecora::KeyDesignResult designed = mecora::designKeyHeadless(*request);
    ASSERT_TRUE(designed.key);
    CMecoraDoc& doc = activeDocument()->doc();
    doc.BeginKeyDesign();
    doc.SetWorkKey(std::move(designed.key));
    doc.EndKeyDesign(true);
    ASSERT_TRUE(frame().route(mecora::kDrawing));
    settle();
    // Still one message: the count includes the first run's message, so the second run added none.
    EXPECT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(drawingWindows(), 1);
}

// Each case starts its own app with the given arguments and checks four things: the start result,
// the windows left open, at most one message, and whether the PDF was written. An empty `message`
// means no message is expected at all.
TEST_F(ShellTest, CommandLineOpensOrPrintsTheNamedFile)
{
    const QString design = file("key design");
    {
        CMecoraDoc doc;
        finishKeyDesign(doc);
        ASSERT_TRUE(mecora::saveDocument(doc, design.toStdString()));
    }
    const QString pdf = file("printed.pdf");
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
        // A case with no output file prints to the system's printers. It expects failure, which
        // holds only when no printer is installed, so it is skipped on any machine that has one.
        if (c.printTo.isEmpty() && !QPrinterInfo::availablePrinters().isEmpty())
            continue;  // the case of a machine without a printer
        const QString what = c.arguments.join(u' ') + QStringLiteral(" -> ") + c.printTo;
        // Removes the PDF left by an earlier case, so the size check below sees only this case's
        // output.
        QFile::remove(pdf);
        printer.setOutputFileName(c.printTo);
        script.messages.clear();
        app = std::make_unique<CMecoraApp>();
        EXPECT_EQ(app->InitInstance(c.arguments), c.start) << what.toStdString();
        settle();
        QStringList titles;
        for (QMdiSubWindow* w : windows())
            titles << w->windowTitle();
        EXPECT_EQ(titles, c.windows) << what.toStdString();
        // An empty string's first character is the terminator, so this branch runs only when a
        // message is expected.
        if (*c.message) {
            ASSERT_EQ(script.messages.size(), 1u) << what.toStdString();
            EXPECT_TRUE(script.messages[0].text.contains(QString::fromUtf8(c.message))) << what.toStdString();
        } else {
            EXPECT_TRUE(script.messages.empty()) << what.toStdString();
        }
        // The PDF has content only when this case printed into it and the start ended as `Done`.
        EXPECT_EQ(QFileInfo(pdf).size() > 0, c.printTo == pdf && c.start == CMecoraApp::Start::Done)
            << what.toStdString();
        // Drops this case's app and lets its windows go before the next case builds another.
        app.reset();
        settle();
    }
    // The printer is shared across the process, so its output file is cleared to keep later tests
    // off the scratch PDF.
    printer.setOutputFileName({});
}

TEST_F(ShellTest, MenusSwapWithTheActiveDocument)
{
    start();
    EXPECT_EQ(menuTitles(frame()),
              (QStringList{"文件(&F)", "编辑(&E)", "查看(&V)", "窗口(&W)", "零件设计", "帮助(&H)"}));
    EXPECT_EQ(itemTexts(frame(), 0),
              (QStringList{"新建(&N)\tCtrl+N", "打开(&O)...\tCtrl+O", "关闭(&C)", "保存(&S)\tCtrl+S", "另存为(&A)...",
                           "生成键设计报告", "生成弹簧设计报告", "-", "打印(&P)...\tCtrl+P", "打印预览(&V)",
                           "打印设置(&R)...", "-", "最近文件", "-", "退出(&X)"}));
    // Index 4 is the part design menu in the document's menu bar; its titles were checked just
    // above.
    EXPECT_EQ(itemTexts(frame(), 4),
              (QStringList{"键设计", "键校核", "弹簧设计", "弹簧选型", "花键设计", "-", "零件图..."}));

    ASSERT_TRUE(frame().route(mecora::kFileClose));
    settle();
    EXPECT_EQ(frame().currentMenu(), mecora::kMenuNoDocument);
    // Without a document the bar loses Edit, Window and the part design menu, so index 0 is still
    // File.
    EXPECT_EQ(menuTitles(frame()), (QStringList{"文件(&F)", "查看(&V)", "帮助(&H)"}));
    EXPECT_EQ(itemTexts(frame(), 0), (QStringList{"新建(&N)\tCtrl+N", "打开(&O)...\tCtrl+O", "-", "打印设置(&R)...",
                                                  "-", "最近文件", "-", "退出(&X)"}));
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("Mecora"));
    tk::saveScreenshot(&frame(), QStringLiteral("mecora_CMainFrame_no_document"));

    ASSERT_TRUE(frame().route(mecora::kFileNew));
    settle();
    EXPECT_EQ(frame().currentMenu(), mecora::kMenuDocument);
    // New documents keep counting from the previous one, so the name is Mecora2 even though
    // Mecora1 is closed.
    EXPECT_EQ(windows().at(0)->windowTitle(), QStringLiteral("Mecora2"));
}

TEST_F(ShellTest, GreysWhatNobodyCanHandleNow)
{
    using namespace mecora;
    start();
    // Each row gives a command's expected enabled state with a document open and after the last
    // one is closed.
    const struct {
        int id;
        bool withDocument;
        bool withoutDocument;
    } cases[] = {
        {kFileNew, true, true},       {kFileOpen, true, true},          {kFileClose, true, false},
        {kFileSave, true, false},     {kFileSaveAs, true, false},       {kFilePrintSetup, true, true},
        {kFilePrint, true, false},    {kFilePrintPreview, true, false}, {kAppExit, true, true},
        {kViewToolBar, true, true},   {kWindowNew, true, false},        {kAppAbout, true, true},
        {kEditUndo, false, false},    {kEditCut, false, false},         {kEditCopy, false, false},
        {kEditPaste, false, false},   {kSplineDesign, false, false},    {kRecentFileFirst, false, false},
        {kNextPane, false, false},    {kPreviousPane, false, false},    {kKeyDesign, true, false},
        {kSpringDesign, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enabled(c.id), c.withDocument) << c.id << " with a document";
    frame().route(mecora::kFileClose);
    settle();
    for (const auto& c : cases)
        EXPECT_EQ(enabled(c.id), c.withoutDocument) << c.id << " without a document";
    // A greyed command does not run when asked directly either.
    EXPECT_FALSE(frame().route(mecora::kFileSave));
}

TEST_F(ShellTest, AcceleratorsRunOnlyAvailableCommands)
{
    start();
    // Each entry in the accelerator table must appear among its action's shortcuts, written as the
    // table's key string.
    for (const mecora::Accelerator& a : mecora::accelerators128())
        EXPECT_TRUE(frame().action(a.id)->shortcuts().contains(QKeySequence(QString::fromLatin1(a.keys)))) << a.keys;

    frame().activateWindow();
    // Key clicks reach the frame's shortcuts only once the frame is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    QTest::keyClick(&frame(), Qt::Key_N, Qt::ControlModifier);
    settle();
    EXPECT_EQ(windows().size(), 2);
    // Both keys belong to commands that are greyed with a document open, so the window count stays
    // at 2 and the script sees no unexpected dialog.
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
    EXPECT_EQ(buttons, (QStringList{"新建", "打开", "保存", "-", "剪切", "复制", "粘贴", "-", "打印", "关于Mecora"}));
    EXPECT_FALSE(frame().action(mecora::kEditCut)->isEnabled());
    EXPECT_EQ(frame().action(mecora::kFileNew)->statusTip(), QStringLiteral("建立新文档"));
    // A single space stands in for the missing prompt, so hovering over the command shows an empty
    // pane rather than the previous text.
    EXPECT_EQ(frame().action(mecora::kKeyDesign)->statusTip(), QStringLiteral(" "));  // no prompt: an empty pane

    QStringList indicators;
    for (QLabel* pane : frame().statusBar()->findChildren<QLabel*>(QStringLiteral("Indicator")))
        indicators << pane->text();
    EXPECT_EQ(indicators, (QStringList{"大写", "数字", "滚动"}));

    // A shown message replaces the prompt; clearing it brings "Ready" back, here in Chinese.
    frame().statusBar()->showMessage(frame().action(mecora::kFileSave)->statusTip());
    EXPECT_EQ(frame().messagePaneText(), QStringLiteral("保存活动文档"));
    frame().statusBar()->clearMessage();
    EXPECT_EQ(frame().messagePaneText(), QStringLiteral("就绪"));

    ASSERT_TRUE(frame().action(mecora::kViewToolBar)->isChecked());
    // Routing the toggle hides the toolbar and unchecks its action; the status bar's toggle does
    // the same for its own action.
    frame().route(mecora::kViewToolBar);
    EXPECT_TRUE(frame().toolBar()->isHidden());
    EXPECT_FALSE(frame().action(mecora::kViewToolBar)->isChecked());
    frame().route(mecora::kViewStatusBar);
    EXPECT_FALSE(frame().action(mecora::kViewStatusBar)->isChecked());
}

TEST_F(ShellTest, AboutBoxOpensModally)
{
    start();
    // The handler runs while the dialog is modal and must close it itself, or the routed command
    // would not return.
    script.onModal([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("关于Mecora"));
        EXPECT_NE(d->findChild<QLabel*>(QStringLiteral("VersionLabel")), nullptr);
        tk::saveScreenshot(d, QStringLiteral("mecora_Dialog100"));
        d->findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    });
    EXPECT_TRUE(frame().route(mecora::kAppAbout));
    EXPECT_EQ(script.modalDialogs, QStringList{"Dialog100"});
    EXPECT_TRUE(script.unexpected.isEmpty());
}
