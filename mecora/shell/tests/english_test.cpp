// The workbench in English: its frame, menus, toolbar and status bar, the about box, the
// Window menu's list, its messages and file dialogs, the Language menu, F1.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "common/testing/languagecheck.h"
#include "common/ui/app.h"
#include "common/ui/helpwindow.h"
#include "common/ui/language.h"
#include "mecora/shell/ui/windowmenu.h"
#include "mecora/view/ui/reportfiledialog.h"
#include "shell_fixture.h"

using testing_support::chineseTexts;
using testing_support::hasChinese;

namespace {

// The program's name decides the settings of the Language menu and the guide's sections.
struct AsMecora {
    QString before = QApplication::applicationName();
    AsMecora() { QApplication::setApplicationName(QStringLiteral("Mecora")); }
    ~AsMecora() { QApplication::setApplicationName(before); }
};

// Every caption, status-bar prompt and tooltip of the frame's commands and of its Window list
// still in Chinese. (Qt's own actions, such as a child window's system menu, are Qt's to
// translate; the Language menu names each language in its own.)
QStringList chinesePrompts(CMainFrame& frame)
{
    QStringList found;
    for (const QAction* a : frame.findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->objectName().startsWith(QStringLiteral("language_")))
            continue;
        for (const QString& text : {a->statusTip(), a->toolTip(), a->text()})
            if (hasChinese(text))
                found << a->objectName() + QStringLiteral(": ") + text;
    }
    return found;
}

// True when a label shows all of its text in the room it has.
bool fits(const QLabel* label) { return label->sizeHint().width() <= label->width(); }

}  // namespace

class EnglishShellTest : public ShellTest {
protected:
    testing_support::InEnglish english{QStringLiteral("Mecora")};
};

TEST_F(EnglishShellTest, FrameMenusToolbarAndStatusBarAreEnglish)
{
    ASSERT_TRUE(english.installed());
    start();
    frame().show();
    settle();
    QStringList titles;
    for (QAction* a : frame().menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Window", "&Part Design", "&Help"}));
    EXPECT_EQ(frame().messagePaneText(), QStringLiteral("Ready"));
    EXPECT_EQ(frame().action(mecora::kFileOpen)->text(), QStringLiteral("&Open...\tCtrl+O"));
    // A tooltip is the caption less its mnemonic and dots.
    EXPECT_EQ(frame().action(mecora::kAppAbout)->toolTip(), QStringLiteral("About Mecora"));
    EXPECT_EQ(chineseTexts(&frame()), QStringList());
    EXPECT_EQ(chinesePrompts(frame()), QStringList());
    tk::saveScreenshot(&frame(), QStringLiteral("mecora_CMainFrame_en"));

    // The menu with no document, and the recent files' placeholder.
    ASSERT_TRUE(frame().route(mecora::kFileClose));
    settle();
    EXPECT_EQ(frame().currentMenu(), mecora::kMenuNoDocument);
    EXPECT_EQ(frame().action(mecora::kRecentFileFirst)->text(), QStringLiteral("Recent File"));
    EXPECT_EQ(chineseTexts(&frame()), QStringList());
    tk::saveScreenshot(&frame(), QStringLiteral("mecora_CMainFrame_no_document_en"));
}

TEST_F(EnglishShellTest, AboutBoxAndMoreWindowsDialogAreEnglishAndUnclipped)
{
    start();
    script.onModal([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("About Mecora"));
        EXPECT_EQ(chineseTexts(d), QStringList());
        EXPECT_TRUE(fits(d->findChild<QLabel*>(QStringLiteral("VersionLabel"))));
        tk::saveScreenshot(d, QStringLiteral("mecora_Dialog100_en"));
        d->findChild<QPushButton*>(QStringLiteral("IDOK"))->click();
    });
    EXPECT_TRUE(frame().route(mecora::kAppAbout));

    // Ten windows: the Window menu offers the rest in a dialog.
    for (int i = 0; i < mecora::WindowList::kListed; ++i)
        ASSERT_TRUE(frame().route(mecora::kFileNew));
    settle();
    frame().windowList()->rebuild();
    QAction* more = frame().findChild<QAction*>(QStringLiteral("MoreWindows"));
    EXPECT_TRUE(more->isVisible());
    EXPECT_EQ(more->text(), QStringLiteral("More Windows..."));
    script.onModal([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select Window"));
        EXPECT_EQ(chineseTexts(d), QStringList());
        EXPECT_EQ(d->findChild<QListWidget*>()->count(), 10);
        tk::saveScreenshot(d, QStringLiteral("mecora_MoreWindowsDialog_en"));
        d->reject();
    });
    more->trigger();
    EXPECT_EQ(script.modalDialogs, (QStringList{"Dialog100", "MoreWindowsDialog"}));
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST_F(EnglishShellTest, MessagesAndFileDialogsAreEnglish)
{
    start();
    // A document that cannot be opened, one with no design to draw, one whose changes are
    // about to be lost, and the print preview.
    script.answerFile(file("missing"));
    frame().route(mecora::kFileOpen);
    frame().route(mecora::kDrawing);
    activeDocument()->doc().SetModified();
    script.answerMessage(tk::Reply::Cancel);
    frame().route(mecora::kFileClose);
    ASSERT_EQ(script.messages.size(), 3u);
    EXPECT_EQ(script.messages[0].text,
              QStringLiteral("Cannot open the file \"%1\": it does not exist or cannot be read.").arg(file("missing")));
    EXPECT_EQ(script.messages[1].text,
              QStringLiteral("The document holds no key or spring design yet: there is no part drawing to show."));
    EXPECT_EQ(script.messages[2].text, QStringLiteral("Save changes to \"Mecora1\"?"));
    for (const tk::Message& m : script.messages)
        EXPECT_EQ(m.caption, QStringLiteral("Mecora"));

    // The report commands' save dialog, and its failure.
    script.answerFile(file("no/such/folder/report.txt"));
    const auto path = mecora::askReportFileName(&frame(), QStringLiteral("Export Key Design Report"));
    ASSERT_TRUE(path.has_value());
    mecora::tellReportNotWritten(&frame(), *path, ENOENT);
    ASSERT_EQ(script.fileDialogs.size(), 2u);
    EXPECT_EQ(script.fileDialogs[0].title, QStringLiteral("Open"));
    EXPECT_EQ(script.fileDialogs[1].filter, QStringLiteral("Text files (*.txt);;All files (*.*)"));
    ASSERT_EQ(script.messages.size(), 4u);
    // The reason after the colon is the shared file code's.
    EXPECT_TRUE(script.messages[3].text.startsWith(
        QStringLiteral("Cannot write the report file \"%1\": ").arg(file("no/such/folder/report.txt"))))
        << script.messages[3].text.toStdString();

    script.onModal([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Print Preview"));
        QAction* close = d->findChild<QAction*>(QStringLiteral("ID_%1").arg(mecora::kPreviewClose));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), QStringLiteral("Close"));
        EXPECT_EQ(close->toolTip(), QStringLiteral("Close Preview"));
        d->reject();
    });
    frame().route(mecora::kFilePrintPreview);
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST_F(ShellTest, LanguageMenuInTheHelpMenuRemembersTheChoice)
{
    AsMecora mecora;
    start();
    auto* english = frame().findChild<QAction*>(QStringLiteral("language_en"));
    auto* chinese = frame().findChild<QAction*>(QStringLiteral("language_zh"));
    ASSERT_NE(english, nullptr);
    ASSERT_NE(chinese, nullptr);
    EXPECT_TRUE(chinese->isChecked());
    // In both menu bars, after the user guide.
    for (int menu : {mecora::kMenuDocument, mecora::kMenuNoDocument}) {
        EXPECT_EQ(frame().currentMenu(), menu);
        QMenu* help = frame().menuBar()->actions().constLast()->menu();
        const QList<QAction*> items = help->actions();
        const qsizetype guide = items.indexOf(frame().action(mecora::kHelpGuide));
        ASSERT_GE(guide, 0);
        ASSERT_LT(guide + 1, items.size());
        EXPECT_EQ(items[guide + 1]->menu()->objectName(), QStringLiteral("languageMenu"));
        frame().route(mecora::kFileClose);
        settle();
    }

    testing_support::expectLanguageMenuRemembersTheChoice(&frame(), QStringLiteral("Mecora"), script);
}

TEST_F(EnglishShellTest, F1InTheFrameOpensTheEnglishGuideAtMecorasSection)
{
    AsMecora mecora;
    start();
    frame().show();
    frame().activateWindow();
    settle();
    QWidget* view = frame().activeChild()->widget();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F1);
    tk::HelpWindow* help = tk::HelpWindow::instance();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->shownAnchor(), QStringLiteral("mecora-part-design-workbench"));
    EXPECT_EQ(chineseTexts(help), QStringList());
    tk::saveScreenshot(help, QStringLiteral("mecora_help_en"));
    help->close();
}
