#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

#include "cogalloc/run.h"
#include "cogalloc/ui/form1.h"
#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"

using testing_support::ScriptedToolkit;

namespace {

int px(int twips) { return (twips + 7) / 15; }

// Four stages of module 1 and centre distance 350 for an overall ratio of 200: a report of
// millions of lines, far more than the report box holds.
const QStringList kHugeRun = {"4", "200", "1", "350", "1", "350", "1", "350", "1", "350"};
// Four stages with centre distances of 2000 and an error of 0.0001 %: a search of minutes that
// finds a few thousand lines a second, long enough to be stopped at leisure.
const QStringList kLongRun = {"4", "200", "1", "2000", "1", "2000", "1", "2000", "1", "2000"};
const char* const kLongRunError = "0.0001";  // typed in %
const char* const kLongRunErrorBox = "1E-06";

const QRegularExpression kProgressCaption(QStringLiteral("^Cogalloc — (\\d+)% — ([\\d,]+) 组$"));

const QString kStoppedLine = QStringLiteral("运算已中止，以上是中止前找到的组合。");
const QString kFullLine =
    QStringLiteral("报告已满，运算到此停止，其余组合没有列出。请减小总传动比误差或大齿轮波动齿数后再运算。");

// The start of a run's report, at least `bytes` long, as the batch mode makes it, CR removed.
QString reportStart(const QStringList& replies, size_t bytes, const char* error = "0.03")
{
    struct Enough : cogalloc::SearchMonitor {
        bool proceed(double) override { return text.size() < wanted; }
        std::string text;
        size_t wanted = 0;
    } enough;
    enough.wanted = bytes;
    cogalloc::TrainData train;
    cogalloc::Boxes boxes;
    boxes.Text4 = error;
    cogalloc::ReportOutput out([&](std::string_view block) { enough.text += block; }, 1);
    cogalloc::run(
        train, boxes, [&, next = 0](const cogalloc::Question&) mutable { return replies.at(next++).toStdString(); },
        out, &enough);
    return QString::fromStdString(enough.text).remove(QLatin1Char('\r'));
}

// Counts the paintings of a widget.
struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

}  // namespace

class Form1Test : public ::testing::Test {
protected:
    QLineEdit* box(int n) { return form.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    QString text(int n) { return box(n)->text(); }
    QPushButton* button() { return form.findChild<QPushButton*>(QStringLiteral("Command1")); }
    QStringList report()
    {
        const QString all = form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->toPlainText();
        return all.isEmpty() ? QStringList{} : all.split(QLatin1Char('\n'));
    }
    void answer(const QStringList& replies)
    {
        for (const QString& reply : replies)
            script.answerPrompt(reply);
    }
    void click(int n) { QTest::mouseClick(box(n), Qt::LeftButton); }
    // The window's own area: the bottom left corner, left of the button.
    void clickWindow() { QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(3, form.height() - 3)); }
    // Clicks the button and lets the run it starts go to its end.
    void press()
    {
        button()->click();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form.running(); }, kLongWait));
    }

    // Starts a run and leaves it going.
    void start(const QStringList& replies)
    {
        answer(replies);
        button()->click();
    }
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kLongWait); }
    QPlainTextEdit* reportBox() { return form.findChild<QPlainTextEdit*>(QStringLiteral("Text2")); }
    int reportLines() { return reportBox()->document()->blockCount() - 1; }
    qlonglong foundInCaption()
    {
        const auto match = kProgressCaption.match(form.windowTitle());
        return match.hasMatch() ? match.captured(2).remove(QLatin1Char(',')).toLongLong() : -1;
    }

    // Waits generously: the machine may be busy with other work.
    static constexpr int kLongWait = 60000;

    ScriptedToolkit script;
    cogalloc::Form1 form;
};

TEST_F(Form1Test, OpensWithTheDefaultsAndOnlyTheFirstStagesBoxes)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cogalloc"));
    EXPECT_EQ(button()->text(), QStringLiteral("开 始"));
    const struct {
        int box;
        const char* text;
        const char* tip;
        bool shown;
    } boxes[] = {
        {1, "0.15", "单级传动比（平分）波动范围", true},
        {3, "1", "大齿轮波动齿数", true},
        {4, "0.03", "总传动比误差", true},
        {5, "17", "小齿轮最小齿数", true},
        {6, "", "第一级总齿数", true},
        {7, "", "第二级总齿数", false},
        {10, "", "第一级传动比", true},
        {13, "", "第四级传动比", false},
        {14, "", "第一级模数", true},
        {15, "", "第一级中心距", true},
        {16, "", "第二级模数", false},
        {21, "", "第四级中心距", false},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(box(b.box)->alignment(), Qt::AlignCenter) << b.box;
        EXPECT_EQ(text(b.box), QString::fromUtf8(b.text)) << b.box;
        EXPECT_EQ(box(b.box)->toolTip(), QString::fromUtf8(b.tip)) << b.box;
        EXPECT_EQ(box(b.box)->isVisibleTo(&form), b.shown) << b.box;
    }
    // The report is a text box like the others: its lines are centred too.
    const auto* report = form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    EXPECT_EQ(report->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(box(6)->y(), px(500));  // where loading puts it
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_Form1"));
    EXPECT_EQ(box(6)->y(), px(250));  // every resize, the one on showing too
}

TEST_F(Form1Test, RunsThroughPromptBoxesAndAppendsToTheReport)
{
    answer({"1", "3", "2", "100"});
    press();
    EXPECT_EQ(script.prompts, (QStringList{QStringLiteral("传动级数 n=?(n≤4)"), QStringLiteral("总传动比i=?"),
                                           QStringLiteral("第 1级齿轮模数Mn=?"), QStringLiteral("第1级中心距a=?")}));
    EXPECT_EQ(script.promptTitles, QStringList(4, QStringLiteral("Cogalloc")));
    const QStringList once = {QStringLiteral("齿轮传动级数 1"),
                              QStringLiteral("总传动比 3"),
                              QStringLiteral("第一级模数Mn= 2"),
                              QStringLiteral("第一级中心距a= 100"),
                              QStringLiteral(" 71 /  24           2.95833333333333"),
                              QStringLiteral(" 72 /  24           3"),
                              QStringLiteral(" 73 /  24           3.04166666666667"),
                              QString()};
    EXPECT_EQ(report(), once);
    EXPECT_EQ(text(6), QStringLiteral("96"));
    EXPECT_EQ(text(10), QStringLiteral("3"));
    EXPECT_EQ(text(14), QStringLiteral("2"));
    EXPECT_EQ(text(15), QStringLiteral("100"));

    press();  // asks nothing, appends the same again
    EXPECT_EQ(script.prompts.size(), 4);
    QStringList twice = once.mid(0, once.size() - 1) + once;
    EXPECT_EQ(report(), twice);
    EXPECT_TRUE(script.messages.empty());
    EXPECT_TRUE(script.unexpected.isEmpty());
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_Form1_report"));
}

TEST_F(Form1Test, ABoxClickChangesItThroughItsPrompt)
{
    const struct {
        int box;
        const char* prompt;
        std::optional<QString> reply;
        const char* text;
    } cases[] = {
        {1, "单级传动比误差i%=?", QStringLiteral("3"), "0.03"},
        {4, "总传动比误差%", QStringLiteral("5"), "0.05"},
        {3, "大齿轮波动齿数", QStringLiteral("2"), "2"},
        {5, "小齿轮最小齿数", QStringLiteral("20 "), "20 "},  // as typed
        {1, "单级传动比误差i%=?", std::nullopt, "0"},         // cancelled: an empty reply
        {10, "第一级传动比", QStringLiteral("2.8"), "2.8"},
    };
    for (const auto& c : cases) {
        script.answerPrompt(c.reply);
        click(c.box);
        EXPECT_EQ(script.prompts.last(), QString::fromUtf8(c.prompt));
        EXPECT_EQ(script.promptTitles.last(), QStringLiteral("Cogalloc"));
        EXPECT_EQ(text(c.box), QString::fromUtf8(c.text)) << c.box;
    }
    EXPECT_TRUE(form.train().i1pd);

    // A typed total is met exactly: the tooth deviation goes to 0.
    script.answerPrompt(QStringLiteral("96"));
    click(6);
    EXPECT_EQ(text(6), QStringLiteral("96"));
    EXPECT_EQ(text(3), QStringLiteral("0"));

    // A new module empties the totals, so that the next run works them out again.
    script.answerPrompt(QStringLiteral("2.50"));
    click(14);
    EXPECT_EQ(form.train().mn1, 2.5);
    EXPECT_EQ(text(14), QStringLiteral("2.5"));
    EXPECT_EQ(text(6), QString());

    const int asked = static_cast<int>(script.prompts.size());
    click(13);  // shows a result only
    EXPECT_EQ(script.prompts.size(), asked);
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(Form1Test, ARefusedReplyChangesNothingAndSaysWhy)
{
    const struct {
        int box;
        const char* reply;
        const char* message;
    } cases[] = {
        {5, "abc", "小齿轮最小齿数必须是数字，“abc”不是数字！"},
        {4, "-3", "总传动比误差不能是负数！"},
        {15, "0", "第一级中心距必须大于0！"},
        {14, "", "第一级模数必须大于0！"},
    };
    for (const auto& c : cases) {
        const QString before = text(c.box);
        script.answerPrompt(QString::fromUtf8(c.reply));
        click(c.box);
        ASSERT_FALSE(script.messages.empty());
        EXPECT_EQ(script.messages.back().text, QString::fromUtf8(c.message));
        EXPECT_EQ(script.messages.back().caption, QStringLiteral("Cogalloc"));
        EXPECT_EQ(text(c.box), before);
    }
    EXPECT_EQ(form.train().mn1, 0);

    // A refused run appends nothing.
    answer({"7"});
    press();
    EXPECT_EQ(script.messages.back().text, QStringLiteral("传动级数必须是1到4之间的整数！"));
    EXPECT_TRUE(report().isEmpty());
}

TEST_F(Form1Test, AWindowClickTogglesQuittingAndTheSecondOneResets)
{
    form.show();
    answer({"2", "9", "2", "100", "2.5", "120"});
    press();
    EXPECT_EQ(script.prompts.mid(2),
              (QStringList{QStringLiteral("第 1级齿轮模数Mn=?"), QStringLiteral("第1级中心距a=?"),
                           QStringLiteral("第 2级齿轮模数Mn=?"), QStringLiteral("第2级中心距a=?")}));
    for (int n : {7, 11, 16, 17})
        EXPECT_TRUE(box(n)->isVisible()) << n;
    EXPECT_EQ(text(16), QStringLiteral("2.5"));
    EXPECT_EQ(text(7), QStringLiteral("92"));
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_Form1_two_stages"));
    const QStringList lines = report();
    ASSERT_GT(lines.size(), 4);

    clickWindow();
    EXPECT_EQ(button()->text(), QStringLiteral("退 出"));
    EXPECT_EQ(report(), lines);  // nothing else happens

    clickWindow();
    EXPECT_EQ(button()->text(), QStringLiteral("开 始"));
    EXPECT_TRUE(report().isEmpty());
    for (int n : {7, 8, 9, 11, 12, 13, 16, 17, 18, 19, 20, 21})
        EXPECT_FALSE(box(n)->isVisible()) << n;
    for (int n = 6; n <= 13; ++n)
        EXPECT_EQ(text(n), QString()) << n;
    EXPECT_EQ(text(14), QStringLiteral("2"));  // until the next run asks for stage 1
    EXPECT_EQ(form.train().Stage, 0);
    EXPECT_EQ(form.train().m, 0);
    EXPECT_EQ(form.train().mn2, 0);

    // Reset: the next run asks for everything again.
    answer({"1", "3", "2.5", "120"});
    press();
    EXPECT_EQ(report().first(), QStringLiteral("齿轮传动级数 1"));
    EXPECT_EQ(script.prompts.size(), 10);
    EXPECT_EQ(text(14), QStringLiteral("2.5"));

    clickWindow();
    press();  // "退 出" ends the program
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST_F(Form1Test, TheRightHandColumnAndTheReportFollowTheWindowsSize)
{
    form.show();
    const QRect report = form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->geometry();
    const int column = box(6)->x();
    const QPoint button = this->button()->pos();
    form.resize(form.width() + 150, form.height() + 90);
    QApplication::processEvents();
    const QRect grown = form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->geometry();
    EXPECT_EQ(grown.width(), report.width() + 150);
    EXPECT_EQ(grown.height(), report.height() + 90);
    EXPECT_EQ(box(6)->x(), column + 150);
    EXPECT_EQ(box(15)->x(), column + 150 + px(250));
    EXPECT_EQ(box(7)->y(), px(750));  // the column's tops stay
    EXPECT_EQ(this->button()->pos(), button + QPoint(0, 90));
    EXPECT_EQ(box(1)->y(), this->button()->y());
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_Form1_resized"));
}

TEST_F(Form1Test, ALongReportArrivesWhole)
{
    // Four stages with loose tolerances: thousands of lines, appended in blocks.
    const QStringList replies = {"4", "40", "3", "80", "3", "95", "3", "110", "3", "100"};
    for (const auto& [n, reply] : {std::pair{1, "30"}, {4, "5"}, {5, "12"}}) {
        script.answerPrompt(QString::fromUtf8(reply));
        click(n);
    }
    answer(replies);
    press();
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_Form1_four_stages"));

    cogalloc::TrainData train;
    cogalloc::Boxes boxes;
    boxes.Text1 = "0.3";
    boxes.Text4 = "0.05";
    boxes.Text5 = "12";
    std::string expected;
    cogalloc::ReportOutput out([&](std::string_view block) { expected += block; });
    cogalloc::run(
        train, boxes, [&, next = 0](const cogalloc::Question&) mutable { return replies.at(next++).toStdString(); },
        out);
    const QStringList shown = report();
    EXPECT_GT(shown.size(), 5000);
    EXPECT_EQ(shown.join(QLatin1Char('\n')), QString::fromStdString(expected).remove(QLatin1Char('\r')));
}

TEST_F(Form1Test, ALongRunLeavesTheWindowAnsweringShowsItsProgressAndStopsOnRequest)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    PaintCounter paints;
    reportBox()->viewport()->installEventFilter(&paints);
    script.answerPrompt(QString::fromUtf8(kLongRunError));
    click(4);

    const struct {
        const char* way;
        std::function<void()> stop;
    } ways[] = {
        {"button", [this] { button()->click(); }},
        {"Esc", [this] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        start(kLongRun);
        // The click came back while the search goes on.
        ASSERT_TRUE(form.running());
        EXPECT_EQ(button()->text(), QStringLiteral("停 止"));
        EXPECT_TRUE(kProgressCaption.match(form.windowTitle()).hasMatch()) << form.windowTitle().toStdString();

        // Lines arrive, the caption counts them, and the window repaints and follows a resize.
        ASSERT_TRUE(waitFor([this] { return foundInCaption() > 0; }));
        const QString caption = form.windowTitle();
        const int painted = paints.count;
        const int reportWidth = reportBox()->width();
        form.resize(form.width() + 20, form.height() + 10);
        ASSERT_TRUE(waitFor([&] { return paints.count > painted && form.windowTitle() != caption; }));
        EXPECT_TRUE(form.running());
        EXPECT_EQ(reportBox()->width(), reportWidth + 20);  // laid out again meanwhile
        tk::saveScreenshot(&form, QStringLiteral("cogalloc_Form1_running"));

        way.stop();
        ASSERT_TRUE(waitFor([this] { return !form.running(); }));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Cogalloc"));
        EXPECT_EQ(button()->text(), QStringLiteral("开 始"));
        // The lines found so far stay, as the batch mode writes them, with a last line that
        // says the run was stopped.
        QStringList lines = report();
        ASSERT_GE(lines.size(), 6);
        EXPECT_EQ(lines.takeLast(), QString());
        EXPECT_EQ(lines.takeLast(), kStoppedLine);
        const QString shown = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        EXPECT_EQ(text(4), QString::fromUtf8(kLongRunErrorBox));
        EXPECT_EQ(reportStart(kLongRun, 2 * static_cast<size_t>(shown.size()), kLongRunErrorBox).left(shown.size()),
                  shown);

        // Back to the modes of the button: a window click makes it "退 出", a second one
        // resets for the next way of stopping.
        clickWindow();
        EXPECT_EQ(button()->text(), QStringLiteral("退 出"));
        clickWindow();
        EXPECT_TRUE(report().isEmpty());
    }
    EXPECT_TRUE(script.messages.empty());
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST_F(Form1Test, ClosingTheWindowDuringARunEndsTheRun)
{
    form.show();
    script.answerPrompt(QString::fromUtf8(kLongRunError));
    click(4);
    start(kLongRun);
    ASSERT_TRUE(waitFor([this] { return reportLines() > 3; }));
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.running());
    EXPECT_FALSE(form.isVisible());
    // Nothing arrives any more.
    const int lines = reportLines();
    QTest::qWait(300);
    EXPECT_EQ(reportLines(), lines);

    // A window that goes away in the middle of a run takes the run with it.
    auto other = std::make_unique<cogalloc::Form1>();
    script.answerPrompt(QString::fromUtf8(kLongRunError));
    other->Text_Click(4);
    answer(kLongRun);
    other->Command1_Click();
    ASSERT_TRUE(other->running());
    QTest::qWait(100);
    other.reset();
    QTest::qWait(100);
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST_F(Form1Test, AReportThatWouldOverfillTheBoxStopsAtItsLimitAndSaysSo)
{
    constexpr qsizetype kLimit = 300'000;
    form.setReportLimit(kLimit);
    start(kHugeRun);
    EXPECT_TRUE(form.running());
    ASSERT_TRUE(waitFor([this] { return !form.running(); }));
    ASSERT_EQ(script.messageTexts(), QStringList{kFullLine});
    EXPECT_EQ(script.messages.back().caption, QStringLiteral("Cogalloc"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cogalloc"));
    EXPECT_EQ(button()->text(), QStringLiteral("开 始"));

    // Whole lines up to the limit, as the batch mode writes them, then the message.
    QStringList lines = report();
    EXPECT_EQ(lines.takeLast(), QString());
    EXPECT_EQ(lines.takeLast(), kFullLine);
    const QString shown = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    EXPECT_LE(shown.size(), kLimit);
    const QString expected = reportStart(kHugeRun, 2 * kLimit);
    ASSERT_GT(expected.size(), kLimit);
    EXPECT_EQ(expected.left(shown.size()), shown);
    EXPECT_GT(shown.size(), kLimit - 200);  // not a line more would fit
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_Form1_full"));

    // The box is full: the next run stops at once, adding only the message.
    const QString before = reportBox()->toPlainText();
    button()->click();
    ASSERT_TRUE(waitFor([this] { return !form.running(); }));
    EXPECT_EQ(reportBox()->toPlainText(), before + kFullLine + QLatin1Char('\n'));
    EXPECT_EQ(script.messageTexts(), (QStringList{kFullLine, kFullLine}));
}
