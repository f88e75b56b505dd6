#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"

using testing_support::ScriptedToolkit;

namespace {

// Clicks the button with the given text in the modal box that Qt shows next.
void clickInNextModal(const QString& buttonText)
{
    QTimer::singleShot(0, [buttonText] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->text() == buttonText)
                return b->click();
        ADD_FAILURE() << "no button " << buttonText.toStdString();
    });
}

}  // namespace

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
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Cogalloc"));
        modal->findChild<QLineEdit*>(QStringLiteral("PromptEdit"))->setText(QStringLiteral("2.5"));
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("确定"))
                b->click();
    });
    EXPECT_EQ(qt.prompt(nullptr, QStringLiteral("传动级数"), QStringLiteral("Cogalloc"), {}), QStringLiteral("2.5"));
    clickInNextModal(QStringLiteral("取消"));
    EXPECT_EQ(qt.prompt(nullptr, QStringLiteral("传动级数"), QStringLiteral("Cogalloc"), QStringLiteral("x")),
              std::nullopt);
}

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

    EXPECT_EQ(script.messageTexts(), (QStringList{QStringLiteral("只有确定"), QStringLiteral("保存吗?")}));
    EXPECT_EQ(script.prompts, (QStringList{QStringLiteral("n=?"), QStringLiteral("a=?")}));
    EXPECT_EQ(script.fileDialogs.at(0).title, QStringLiteral("生成键文档"));
    EXPECT_TRUE(script.unexpected.isEmpty());
    EXPECT_TRUE(script.scriptUsedUp());
}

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
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedToolkit script;
            tk::prompt(nullptr, QStringLiteral("传动级数"), QStringLiteral("Cogalloc"));
        },
        "传动级数");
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
        script.dropUnusedAnswers();
    }
}

TEST(ScriptedToolkit, RecordsWhichDialogAskedEachQuestion)
{
    ScriptedToolkit script;
    QWidget window;
    window.setObjectName(QStringLiteral("CMainFrame"));
    QDialog outer(&window), inner(&outer);
    outer.setObjectName(QStringLiteral("Dialog130"));
    inner.setObjectName(QStringLiteral("Dialog131"));
    auto* edit = new QLineEdit(&inner);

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
    script.onModal([](QDialog* d) { d->findChild<QPushButton*>()->click(); });
    script.onModal([](QDialog* d) { d->accept(); });
    EXPECT_EQ(tk::runModal(&first), QDialog::Accepted);
    EXPECT_EQ(script.modalDialogs, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));

    // A handler that leaves its dialog open is a test fault, not a hang.
    script.onModal([](QDialog*) {});
    EXPECT_EQ(tk::runModal(&second), QDialog::Rejected);
    EXPECT_EQ(script.unexpected.size(), 1);
    script.forgiveUnexpected();
}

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
    EXPECT_EQ(tk::DialogUnits::classic().size(217, 55), QSize(326, 89));
    EXPECT_EQ(tk::DialogUnits::classic().rect(11, 17, 32, 14), QRect(17, 28, 48, 23));

    QFont small = QApplication::font(), large = small;
    small.setPixelSize(12);
    large.setPixelSize(24);
    const tk::DialogUnits s = tk::DialogUnits::of(small), l = tk::DialogUnits::of(large);
    EXPECT_GT(s.across(), 0);
    EXPECT_GT(l.across(), 1.5 * s.across());
    EXPECT_GT(l.down(), 1.5 * s.down());
    EXPECT_EQ(l.size(100, 80).width(), qRound(100 * l.across()));
}
