/*
 * Tests the tk dialog layer in three forms. QtToolkit shows real Qt boxes, which these tests drive
 * from zero-delay timers queued before the blocking call, so each timer fires inside the box's own
 * event loop. ConsoleToolkit writes each question to a stream and answers without user input.
 * ScriptedToolkit, while it exists, answers the tk:: free functions from queued answers and
 * records every question and who asked it. DialogUnits and grabAndExit are checked too.
 */
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

#include "common/testing/accessibility.h"
#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "common/ui/consoletoolkit.h"
#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"

using testing_support::ScriptedToolkit;

namespace {

// Clicks the button with the given text in the modal box that Qt shows next.
void clickInNextModal(const QString& buttonText)
{
    // The timer is queued before the caller blocks in the modal box, so the lambda runs once the
    // box is up. An ASSERT inside it leaves only the lambda.
    QTimer::singleShot(0, [buttonText] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        // Returning the click ends the search at the first button whose text matches. Falling
        // through means no button matched.
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->text() == buttonText)
                return b->click();
        ADD_FAILURE() << "no button " << buttonText.toStdString();
    });
}

}  // namespace

// The button texts are the Chinese labels, including the "(&Y)" mnemonic, and each one pressed
// maps to its Reply.
TEST(QtToolkit, MessageBoxAnswersByTheButtonPressed)
{
    const struct {
        tk::Buttons buttons;
        const char* press;
        tk::Reply reply;
    } cases[] = {
        {tk::Buttons::Ok, "确定", tk::Reply::Ok},
        {tk::Buttons::OkCancel, "取消", tk::Reply::Cancel},
        {tk::Buttons::YesNo, "是(&Y)", tk::Reply::Yes},
        {tk::Buttons::YesNoCancel, "否(&N)", tk::Reply::No},
        {tk::Buttons::YesNoCancel, "取消", tk::Reply::Cancel},
    };
    tk::QtToolkit qt;
    for (const auto& c : cases) {
        // A fresh timer is needed for every case, because each message call blocks until a button
        // is pressed.
        clickInNextModal(QString::fromUtf8(c.press));
        EXPECT_EQ(qt.message(nullptr, {QStringLiteral("文字"), QStringLiteral("注意"), tk::Icon::Warning, c.buttons}),
                  c.reply)
            << c.press;
    }
}

TEST(QtToolkit, PromptGivesTheTextOrNothingWhenCancelled)
{
    tk::QtToolkit qt;
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        // The title argument becomes the dialog's window title.
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Cogalloc"));
        modal->findChild<QLineEdit*>(QStringLiteral("PromptEdit"))->setText(QStringLiteral("2.5"));
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("确定"))
                b->click();
    });
    EXPECT_EQ(qt.prompt(nullptr, QStringLiteral("传动级数"), QStringLiteral("Cogalloc"), {}), QStringLiteral("2.5"));
    // Cancel gives nullopt even when the prompt was offered the text "x".
    clickInNextModal(QStringLiteral("取消"));
    EXPECT_EQ(qt.prompt(nullptr, QStringLiteral("传动级数"), QStringLiteral("Cogalloc"), QStringLiteral("x")),
              std::nullopt);
}

TEST(QtToolkit, PromptOpensWithTheFocusInTheEntryAndItsTextSelected)
{
    // Typing at once replaces the offered text; Enter answers with what was typed.
    tk::QtToolkit qt;
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("PromptEdit"));
        EXPECT_EQ(modal->focusWidget(), edit);
        EXPECT_EQ(testing_support::unnamedControls(modal), QStringList());  // the entry is named by the prompt
        EXPECT_EQ(edit->selectedText(), QStringLiteral("12.5"));
        tk::saveScreenshot(modal, QStringLiteral("toolkit_PromptDialog"));
        // The answer is "7", not "12.57", which proves that typing replaced the selected offer and
        // Return accepted it.
        QTest::keyClicks(modal->focusWidget(), QStringLiteral("7"));
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(qt.prompt(nullptr, QStringLiteral("请输入量棒直径"), QStringLiteral("输入参数"), QStringLiteral("12.5")),
              QStringLiteral("7"));
}

// The declaration lets the test stand above the helper it calls.
void runBoxesExpectingCentre(QWidget* parent, QPoint middle);

TEST(QtToolkit, BoxesOpenOverTheMiddleOfTheirWindow)
{
    // A box raised by a control deep inside a window opens over that window's middle; inside
    // a multiple-document frame, over the middle of the form's own window.
    QWidget window;
    window.setGeometry(40, 60, 700, 500);
    auto* inner = new QWidget(&window);
    inner->setGeometry(10, 10, 50, 50);
    auto* area = new QMdiArea(&window);
    area->setGeometry(100, 100, 580, 380);
    auto* form = new QWidget;
    QMdiSubWindow* child = area->addSubWindow(form);
    child->setGeometry(300, 150, 200, 160);
    window.show();
    // A control in a plain window is expected at that window's frame centre. A form in a
    // QMdiSubWindow is expected at the centre of the subwindow's rectangle in screen coordinates.
    for (const auto& [parent, middle] :
         {std::pair{inner, window.frameGeometry().center()},
          std::pair{form, QRect(child->mapToGlobal(QPoint(0, 0)), child->size()).center()}}) {
        runBoxesExpectingCentre(parent, middle);
    }
}

void runBoxesExpectingCentre(QWidget* parent, QPoint middle)
{
    const auto expectCentred = [middle] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        // Up to four pixels of combined horizontal and vertical offset are allowed.
        const QPoint offset = modal->frameGeometry().center() - middle;
        EXPECT_LE(offset.manhattanLength(), 4) << modal->metaObject()->className();
        modal->close();
    };
    tk::QtToolkit qt;
    // One timer is set per call, since message and prompt each block until their box closes.
    QTimer::singleShot(0, expectCentred);
    qt.message(parent, {QStringLiteral("文字"), QStringLiteral("注意"), tk::Icon::Warning, tk::Buttons::Ok});
    QTimer::singleShot(0, expectCentred);
    qt.prompt(parent, QStringLiteral("传动级数"), QStringLiteral("Cogalloc"), {});
}

TEST(QtToolkit, FileDialogsWriteTypesAndDatesInChinese)
{
    // Qt's own texts come out Chinese whatever the system's locale (C under the tests).
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("子目录")));
    QTimer::singleShot(0, [&folder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QAbstractProxyModel* model = dialog->proxyModel();
        ASSERT_NE(model, nullptr);
        auto* files = qobject_cast<QFileSystemModel*>(model->sourceModel());
        ASSERT_NE(files, nullptr);
        QModelIndex row;
        // The model reads the folder in the background.
        for (int i = 0; i < 500 && !row.isValid(); ++i) {
            QTest::qWait(10);
            const QModelIndex root = model->mapFromSource(files->index(folder.path()));
            if (model->rowCount(root) > 0)
                row = model->index(0, 0, root);
        }
        ASSERT_TRUE(row.isValid());
        // In QFileSystemModel, column 2 is the type and column 3 the modified date. The date must
        // match the Chinese locale's short format.
        EXPECT_EQ(model->index(row.row(), 2, row.parent()).data().toString(), QStringLiteral("文件夹"));
        const QDateTime modified = QFileInfo(QDir(folder.path()).filePath(QStringLiteral("子目录"))).lastModified();
        EXPECT_EQ(model->index(row.row(), 3, row.parent()).data().toString(),
                  QLocale(QLocale::Chinese, QLocale::China).toString(modified, QLocale::ShortFormat));
        tk::saveScreenshot(dialog, QStringLiteral("toolkit_FileDialog"));
        dialog->reject();
    });
    tk::QtToolkit qt;
    // The dialog is rejected by the timer, so no file name comes back.
    EXPECT_EQ(
        qt.openFileName(nullptr, {QStringLiteral("打开"), {}, {}, folder.filePath(QStringLiteral("x.txt")), false}),
        std::nullopt);
}

// Each message becomes one "title: text" line. The reply is Ok for an Ok-only box, No for Yes/No,
// and Cancel where Cancel is offered. Prompt, saveFileName and runModal decline, and only the
// prompt writes a line.
TEST(ConsoleToolkit, SaysEveryMessageOnStandardErrorAndAnswersWithWhatChangesNothing)
{
    std::ostringstream err;
    tk::ConsoleToolkit console(err);
    const struct {
        tk::Buttons buttons;
        tk::Reply reply;
    } cases[] = {
        {tk::Buttons::Ok, tk::Reply::Ok},
        {tk::Buttons::OkCancel, tk::Reply::Cancel},
        {tk::Buttons::YesNo, tk::Reply::No},
        {tk::Buttons::YesNoCancel, tk::Reply::Cancel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(console.message(nullptr, {QStringLiteral("无法打开文件"), QStringLiteral("Mecora"), tk::Icon::Warning,
                                            c.buttons}),
                  c.reply);
    EXPECT_EQ(console.prompt(nullptr, QStringLiteral("传动级数"), QStringLiteral("Cogalloc"), QStringLiteral("2")),
              std::nullopt);
    EXPECT_EQ(console.saveFileName(nullptr, {}), std::nullopt);
    QDialog dialog;
    EXPECT_EQ(console.runModal(&dialog), QDialog::Rejected);
    EXPECT_EQ(err.str(), "Mecora: 无法打开文件\nMecora: 无法打开文件\nMecora: 无法打开文件\nMecora: 无法打开文件\n"
                         "Cogalloc: 传动级数\n");
}

TEST(GrabAndExit, SaysWhyWhenThePictureCannotBeWritten)
{
    QTemporaryDir folder;
    QWidget window;
    window.resize(100, 80);
    const struct {
        QString path;
        int status;
        const char* said;
    } cases[] = {
        {folder.filePath(QStringLiteral("w.png")), 0, ""},
        {folder.filePath(QStringLiteral("没有/w.png")), 1, "文件夹"},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        // std::cerr is redirected to capture what grabAndExit says, and it is restored right after
        // the call.
        std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
        const int status = tk::grabAndExit(&window, c.path);
        std::cerr.rdbuf(old);
        EXPECT_EQ(status, c.status) << c.path.toStdString();
        // An empty search text is always found, so for the success case only the emptiness check
        // below matters.
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        EXPECT_EQ(err.str().empty(), c.status == 0) << err.str();
        if (c.status != 0) {
            EXPECT_NE(err.str().find(QDir::toNativeSeparators(c.path).toStdString()), std::string::npos);
        }
    }
}

// Answers are taken per kind, in the order queued. A message offering only Ok needs no scripted
// answer.
TEST(ScriptedToolkit, AnswersFromTheScriptAndRecordsEveryQuestion)
{
    ScriptedToolkit script;
    script.answerPrompt(QStringLiteral("3"));
    script.answerPrompt(std::nullopt);
    script.answerMessage(tk::Reply::No);
    script.answerFile(QStringLiteral("/tmp/x.txt"));

    EXPECT_EQ(tk::message(nullptr, QStringLiteral("只有确定")), tk::Reply::Ok);  // needs no answer
    EXPECT_EQ(tk::prompt(nullptr, QStringLiteral("n=?"), QStringLiteral("Cogalloc")), QStringLiteral("3"));
    EXPECT_EQ(tk::prompt(nullptr, QStringLiteral("a=?"), QStringLiteral("Cogalloc")), std::nullopt);
    EXPECT_EQ(tk::message(nullptr, QStringLiteral("保存吗?"), {}, tk::Icon::Question, tk::Buttons::YesNoCancel),
              tk::Reply::No);
    EXPECT_EQ(tk::saveFileName(nullptr, {QStringLiteral("生成键文档"), {}, QStringLiteral("txt"), {}, true}),
              QStringLiteral("/tmp/x.txt"));

    // Every message is recorded, including the one that needed no answer.
    EXPECT_EQ(script.messageTexts(), (QStringList{QStringLiteral("只有确定"), QStringLiteral("保存吗?")}));
    EXPECT_EQ(script.prompts, (QStringList{QStringLiteral("n=?"), QStringLiteral("a=?")}));
    EXPECT_EQ(script.fileDialogs.at(0).title, QStringLiteral("生成键文档"));
    EXPECT_TRUE(script.unexpected.isEmpty());
    EXPECT_TRUE(script.scriptUsedUp());
}

// Without a script entry, a Yes/No message answers No, a file dialog nullopt and a modal dialog
// Rejected, and each is noted in unexpected. forgiveUnexpected then keeps the script's destructor
// from failing the test.
TEST(ScriptedToolkit, NotesQuestionsItHasNoAnswerFor)
{
    ScriptedToolkit script;
    EXPECT_EQ(tk::message(nullptr, QStringLiteral("?"), {}, tk::Icon::Question, tk::Buttons::YesNo), tk::Reply::No);
    EXPECT_EQ(tk::openFileName(nullptr, {}), std::nullopt);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("Dialog130"));
    EXPECT_EQ(tk::runModal(&dialog), QDialog::Rejected);
    EXPECT_EQ(script.unexpected.size(), 3);
    script.forgiveUnexpected();
}

// A script that goes out of scope with a question unanswered or an answer unused fails the
// test it belongs to, so no fixture has to remember to look.
TEST(ScriptedToolkit, FailsTheTestForUnansweredQuestionsAndUnusedAnswers)
{
    // The failure raised when the script is destroyed must name the unanswered question.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedToolkit script;
            tk::prompt(nullptr, QStringLiteral("传动级数"), QStringLiteral("Cogalloc"));
        },
        "传动级数");
    // Unused answers are reported with a count for each kind.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedToolkit script;
            script.answerPrompt(QStringLiteral("2"));
            script.answerFile(std::nullopt);
        },
        "1 prompt answer(s), 1 file answer(s)");
    {
        ScriptedToolkit script;
        script.answerMessage(tk::Reply::Yes);
        // Dropping the unused answer deliberately lets the script go out of scope without a
        // failure.
        script.dropUnusedAnswers();
    }
}

// A question with no parent is asked by the running dialog, and a control's question by the dialog
// holding it. Running a dialog counts as a question asked by its parent, so Dialog131 is listed
// under Dialog130 and Dialog130 under CMainFrame.
TEST(ScriptedToolkit, RecordsWhichDialogAskedEachQuestion)
{
    ScriptedToolkit script;
    QWidget window;
    window.setObjectName(QStringLiteral("CMainFrame"));
    QDialog outer(&window), inner(&outer);
    outer.setObjectName(QStringLiteral("Dialog130"));
    inner.setObjectName(QStringLiteral("Dialog131"));
    auto* edit = new QLineEdit(&inner);

    // Each runModal takes the next onModal handler. The outer handler queues the inner dialog's
    // handler before running that dialog.
    script.onModal([&](QDialog*) {
        tk::message(nullptr, QStringLiteral("请输入轴径!"));  // no parent: the running dialog asked
        script.onModal([&](QDialog* d) {
            tk::message(edit, QStringLiteral("请输入功率!"));  // a control: its dialog asked
            d->accept();
        });
        tk::runModal(&inner);
        outer.accept();
    });
    tk::runModal(&outer);
    tk::message(&window, QStringLiteral("保存完毕"));

    EXPECT_EQ(script.askedBy(QStringLiteral("Dialog130")),
              (QStringList{QStringLiteral("请输入轴径!"), QStringLiteral("Dialog131")}));
    EXPECT_EQ(script.askedBy(QStringLiteral("Dialog131")), QStringList{QStringLiteral("请输入功率!")});
    EXPECT_EQ(script.askedBy(QStringLiteral("CMainFrame")),
              (QStringList{QStringLiteral("Dialog130"), QStringLiteral("保存完毕")}));
    // There are five questions in order: the outer modal, a message, the inner modal, a message
    // and the final message. The modal is recorded before its handler runs.
    ASSERT_EQ(script.questions.size(), 5u);
    EXPECT_EQ(script.questions[0].kind, QStringLiteral("modal"));
    EXPECT_EQ(script.questions[1].kind, QStringLiteral("message"));
}

TEST(ScriptedToolkit, WalksAChainOfModalDialogs)
{
    ScriptedToolkit script;
    QDialog first, second;
    first.setObjectName(QStringLiteral("first"));
    second.setObjectName(QStringLiteral("second"));
    auto* next = new QPushButton(QStringLiteral("下一步"), &first);
    // The first dialog's button runs the second one and ends with its answer, as a wizard step does.
    QObject::connect(next, &QPushButton::clicked, &first, [&] {
        first.hide();
        if (tk::runModal(&second) == QDialog::Accepted)
            first.accept();
        else
            first.show();
    });
    // The first handler clicks the button, whose slot runs the second dialog through runModal.
    // That call takes the second handler, which accepts, and so first is accepted too.
    script.onModal([](QDialog* d) { d->findChild<QPushButton*>()->click(); });
    script.onModal([](QDialog* d) { d->accept(); });
    EXPECT_EQ(tk::runModal(&first), QDialog::Accepted);
    EXPECT_EQ(script.modalDialogs, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));

    // A handler that leaves its dialog open is a test fault, not a hang.
    script.onModal([](QDialog*) {});
    // A dialog its handler leaves open ends as Rejected and is counted as unexpected.
    EXPECT_EQ(tk::runModal(&second), QDialog::Rejected);
    EXPECT_EQ(script.unexpected.size(), 1);
    script.forgiveUnexpected();
}

// The action is chosen by its text, and a nullopt answer gives nullptr, as a dismissed menu does.
TEST(ScriptedToolkit, PicksPopupMenuItemsByText)
{
    ScriptedToolkit script;
    QMenu menu;
    menu.addAction(QStringLiteral("圆整到系列大值"));
    QAction* smaller = menu.addAction(QStringLiteral("圆整到系列小值"));
    script.answerPopup(QStringLiteral("圆整到系列小值"));
    script.answerPopup(std::nullopt);
    EXPECT_EQ(tk::popupMenu(&menu, {}), smaller);
    EXPECT_EQ(tk::popupMenu(&menu, {}), nullptr);
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST(DialogUnits, ClassicUnitsAndUnitsThatFollowTheFont)
{
    // Classic units scale by about 1.5 across and about 1.6 down, rounded. So 217 × 55 gives 326 ×
    // 89, and in the rectangle 11 becomes 17 and 32 becomes 48.
    EXPECT_EQ(tk::DialogUnits::classic().size(217, 55), QSize(326, 89));
    EXPECT_EQ(tk::DialogUnits::classic().rect(11, 17, 32, 14), QRect(17, 28, 48, 23));

    QFont small = QApplication::font(), large = small;
    small.setPixelSize(12);
    large.setPixelSize(24);
    const tk::DialogUnits s = tk::DialogUnits::of(small), l = tk::DialogUnits::of(large);
    // With twice the pixel size, each unit is more than half again as large in both directions.
    EXPECT_GT(s.across(), 0);
    EXPECT_GT(l.across(), 1.5 * s.across());
    EXPECT_GT(l.down(), 1.5 * s.down());
    // A size is its unit count times across(), rounded with qRound.
    EXPECT_EQ(l.size(100, 80).width(), qRound(100 * l.across()));
}
