// The results table and the train picture in the window: filled by the run beside the
// report, ranked, filtered while typing, exported, copied, and the chosen train drawn.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "cogalloc/run.h"
#include "cogalloc/ui/form1.h"
#include "cogalloc/ui/resultspage.h"
#include "cogalloc/ui/trainpainter.h"
#include "common/testing/scripted_toolkit.h"
#include "common/textfile.h"
#include "common/ui/app.h"

using namespace cogalloc;
using testing_support::ScriptedToolkit;

namespace {

// Four stages of module 2 with an error of 0.5 %: some 25 000 lines.
const QStringList kFourStages = {"4", "40", "2", "100", "2", "150", "2", "200", "2", "150"};

// Drives the window, Form1, with ScriptedToolkit answering its prompts and dialogs, and checks the
// results page after a four-stage run. SetUp queues the error reply for Text4 and then the run's
// replies, clicks Command1, and waits for the run to end. Each test then reads the ResultTable
// through ResultsPage and checks it against the report text in Text2, the filter boxes, the export
// and copy buttons and the train view. Counts are compared with numbers grouped in the English
// locale, so 25000 appears as "25,000".
QString number(size_t n) { return QLocale(QLocale::English).toString(static_cast<qulonglong>(n)); }

}  // namespace

class ResultsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(1100, 640);
        form.show();
        // Replies are taken in order, so the 0.5 for the Text4 prompt is queued before the run's
        // own replies.
        script.answerPrompt(QStringLiteral("0.5"));
        QTest::mouseClick(form.findChild<QLineEdit*>(QStringLiteral("Text4")), Qt::LeftButton);
        for (const QString& reply : kFourStages)
            script.answerPrompt(reply);
        form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // The run goes on in the background; the test waits up to 60 s for it to end.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form.running(); }, 60000));
    }

    template <class T> T* child(const char* name) { return form.findChild<T*>(QString::fromUtf8(name)); }
    ResultsPage* page() { return child<ResultsPage>("ResultsPage"); }
    const ResultTable& table() { return page()->table(); }
    QTableView* view() { return child<QTableView>("ResultsTable"); }
    QTabWidget* tabs() { return child<QTabWidget>("Tabs"); }
    QStringList reportLines()
    {
        // Empty lines are skipped, so the line count is exactly the header plus the rows.
        return child<QPlainTextEdit>("Text2")->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString counts() { return child<QLabel>("Counts")->text(); }

    ScriptedToolkit script;
    Form1 form;
};

TEST_F(ResultsWindow, TheTableHoldsTheReportsLinesRankedByTheError)
{
    const QStringList lines = reportLines();
    ASSERT_GT(table().found(), 50u);
    // Three header lines, then one line per found row.
    ASSERT_EQ(static_cast<size_t>(lines.size()), table().found() + 3);  // after the 3 lines of the header
    for (size_t i = 0; i < table().found(); ++i)
        ASSERT_EQ(lines[static_cast<int>(i) + 3],
                  QString::fromStdString(reportText(table().input(), table().foundRow(i))));
    // Ranked: the smallest error first; β per stage among the columns.
    EXPECT_EQ(view()->model()->columnCount(), 22);
    EXPECT_EQ(view()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("第1级螺旋角β"));
    for (int row = 1; row < view()->model()->rowCount(); ++row)
        ASSERT_LE(std::fabs(relativeError(table().input(), table().shownRow(static_cast<size_t>(row - 1)))),
                  std::fabs(relativeError(table().input(), table().shownRow(static_cast<size_t>(row)))));
    EXPECT_EQ(counts(), QStringLiteral("%1 / %1 组").arg(number(table().found())));
    tabs()->setCurrentIndex(1);
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_results_table"));

    // A click on a column's header sorts by it.
    view()->horizontalHeader()->setSortIndicator(19, Qt::AscendingOrder);  // 总齿数
    EXPECT_LE(totalTeeth(table().input(), table().shownRow(0)),
              totalTeeth(table().input(), table().shownRow(table().shown() - 1)));
    EXPECT_EQ(table().sort().column, (Column{Column::Kind::Teeth, 0}));
}

TEST_F(ResultsWindow, FiltersNarrowTheTableWhileTyping)
{
    const size_t found = table().found();
    // Checking the box refilters at once; the test never calls refresh.
    child<QCheckBox>("Hunting")->setChecked(true);
    const size_t hunting = table().shown();
    EXPECT_LT(hunting, found);
    for (size_t i = 0; i < hunting; ++i)
        ASSERT_TRUE(huntingTeeth(table().input(), table().shownRow(i)));
    EXPECT_EQ(counts(), QStringLiteral("%1 / %2 组").arg(number(hunting), number(found)));

    auto* maxError = child<QLineEdit>("MaxError");
    maxError->setFocus();
    // Each keystroke refilters, so the bound is in force once the text reads 0.001.
    QTest::keyClicks(maxError, QStringLiteral("0.001"));
    EXPECT_LT(table().shown(), hunting);
    for (size_t i = 0; i < table().shown(); ++i)
        ASSERT_LE(std::fabs(relativeError(table().input(), table().shownRow(i))), 0.001);
    // A half-typed value that is not a number narrows nothing and is marked.
    QTest::keyClicks(maxError, QStringLiteral("x"));
    EXPECT_EQ(table().shown(), hunting);
    EXPECT_FALSE(maxError->styleSheet().isEmpty());
    maxError->clear();

    QTest::keyClicks(child<QLineEdit>("BetaMin"), QStringLiteral("15"));
    QTest::keyClicks(child<QLineEdit>("BetaMax"), QStringLiteral("17"));
    RowFilter expected;
    expected.hunting = true;
    expected.betaMin = 15;
    expected.betaMax = 17;
    size_t passing = 0;
    // The expected count comes from passes over every found row.
    for (size_t i = 0; i < found; ++i)
        passing += passes(table().input(), expected, table().foundRow(i));
    EXPECT_EQ(table().shown(), passing);
    tabs()->setCurrentIndex(1);
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_results_filtered"));
}

TEST_F(ResultsWindow, ExportsCopiesAndDrawsTheChosenRow)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("train.csv"));
    child<QCheckBox>("Hunting")->setChecked(true);
    // The export's save dialog gets this path.
    script.answerFile(path);
    child<QPushButton>("ExportCsv")->click();
    std::string written;
    ASSERT_TRUE(common::readWholeFile(path.toStdString(), written));
    // Only the shown rows are written.
    EXPECT_EQ(written, csvText(table(), RowSet::Shown));

    // Nothing chosen: copying a report line says what to do.
    child<QPushButton>("CopyReportLine")->click();
    EXPECT_EQ(script.messageTexts().value(0), QStringLiteral("请先在表中选一行。"));

    view()->selectRow(2);
    // shownIndex maps shown row 2 to its found index; its report line sits three lines further
    // down, after the header.
    const size_t chosen = table().shownIndex(2);
    child<QPushButton>("CopyReportLine")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), reportLines().value(static_cast<int>(chosen) + 3));
    child<QPushButton>("CopyTable")->click();
    // One line break per shown row plus one for the header.
    EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\n')), static_cast<qsizetype>(table().shown() + 1));

    // Enter opens the row's picture, and starts no new run as it does elsewhere in the window.
    view()->setFocus();
    // Return opens tab 2, the picture. The run does not start again and the report keeps its
    // lines.
    QTest::keyClick(view(), Qt::Key_Return);
    EXPECT_FALSE(form.running());
    EXPECT_EQ(tabs()->currentIndex(), 2);
    EXPECT_EQ(table().found() + 3, static_cast<size_t>(reportLines().size()));

    // The picture of the chosen row: its clearances as the search's rule computes them.
    auto* train = child<TrainView>("TrainView");
    ASSERT_TRUE(train->hasTrain());
    const Candidate& z = table().foundRow(chosen);
    const TrainPicture& picture = *train->picture();
    ASSERT_EQ(picture.clearances.size(), 2u);
    // The first gap pairs stage 1's wheel z[1] with stage 3's pinion z[4]; the second pairs stage
    // 2's wheel z[3] with stage 4's pinion z[6].
    EXPECT_EQ(picture.clearances[0].margin, clearance(table().input(), 2, z[1], z[4]).margin());
    EXPECT_EQ(picture.clearances[1].margin, clearance(table().input(), 3, z[3], z[6]).margin());
    tabs()->setCurrentIndex(2);
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_train_picture"));

    // On paper: one page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("train.pdf")));
    train->printTo(printer);
    // A one-page PDF of more than 1000 bytes is taken as drawn.
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("train.pdf"))).size(), 1000);
}

TEST(ResultsWindowLimit, AFullReportKeepsTheTableToTheLinesItShows)
{
    ScriptedToolkit script;
    Form1 form;
    // A low limit, so this run's report fills up.
    form.setReportLimit(20000);
    // Ratio 200 over four stages of module 1 at 350 mm gives more lines than the limit allows.
    for (const char* reply : {"4", "200", "1", "350", "1", "350", "1", "350", "1", "350"})
        script.answerPrompt(QString::fromUtf8(reply));
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.running(); }, 60000));
    const QStringList lines = form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))
                                  ->toPlainText()
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const ResultTable& table = form.findChild<ResultsPage*>(QStringLiteral("ResultsPage"))->table();
    ASSERT_GT(table.found(), 10u);
    // The header's 3 lines, the rows, and the line that says the report is full.
    EXPECT_EQ(static_cast<size_t>(lines.size()), table.found() + 4);
    // The table's last row is the report's last row line, just before that closing line.
    EXPECT_EQ(lines[static_cast<int>(table.found()) + 2],
              QString::fromStdString(reportText(table.input(), table.foundRow(table.found() - 1))));
}
