// Cogalloc in English: the window, its questions and refusals, the results table, the train
// picture, the Language menu, the guide, and the batch mode.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include "cogalloc/results.h"
#include "cogalloc/trainpicture.h"
#include "cogalloc/ui/form1.h"
#include "cogalloc/ui/resultspage.h"
#include "cogalloc/ui/trainpainter.h"
#include "common/guide.h"
#include "common/testing/languagecheck.h"
#include "common/testing/process.h"
#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "common/ui/helpwindow.h"
#include "common/ui/language.h"

using namespace cogalloc;
using testing_support::chineseTexts;
using testing_support::hasChinese;

namespace {

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

TEST(CogallocEnglish, TheWindowItsQuestionsAndItsRefusalsAreEnglish)
{
    testing_support::InEnglish english(QStringLiteral("Cogalloc"));
    ASSERT_TRUE(english.installed());
    testing_support::ScriptedToolkit script;
    Form1 form;
    form.resize(1100, 640);
    form.show();
    auto* start = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    EXPECT_EQ(start->text(), QStringLiteral("Start"));
    const auto clickBox = [&](int box, const char* reply) {
        script.answerPrompt(QString::fromUtf8(reply));
        form.Text_Click(box);
    };

    // Each refusal of the dialogue, and of the boxes: the train keeps what was taken.
    const std::vector<std::vector<const char*>> refusedRuns = {
        {"x"},              // stages not a number
        {"7"},              // too many stages
        {"2", "0"},         // no ratio
        {"9", "y"},         // a module that is not a number
        {"2", "-1"},        // a negative centre distance
        {"2", "100", "0"},  // stage 2's module of 0
        {"2.5", "1e9"},     // stage 2's total past any gear
    };
    for (const auto& replies : refusedRuns) {
        for (const char* reply : replies)
            script.answerPrompt(QString::fromUtf8(reply));
        start->click();
    }
    clickBox(3, "z");    // a typed box that is not a number
    clickBox(14, "-2");  // a module below 0
    clickBox(3, "1e6");  // a tooth deviation past any gear
    start->click();
    clickBox(3, "1");
    ASSERT_EQ(script.messages.size(), refusedRuns.size() + 3);
    for (const tk::Message& m : script.messages) {
        EXPECT_FALSE(hasChinese(m.text)) << m.text.toStdString();
        EXPECT_EQ(m.caption, QStringLiteral("Cogalloc"));
    }
    EXPECT_EQ(script.messages[1].text, QStringLiteral("The number of stages must be a whole number from 1 to 4!"));
    for (const QString& prompt : script.prompts)
        EXPECT_FALSE(hasChinese(prompt)) << prompt.toStdString();
    EXPECT_EQ(script.prompts.value(0), QStringLiteral("Number of stages n=? (n≤4)"));

    // A run that goes through: the report, the table and the picture in English.
    clickBox(16, "2.5");
    clickBox(17, "120");
    start->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.running(); }, 60000));
    EXPECT_TRUE(script.unexpected.isEmpty()) << script.unexpected.join(QLatin1Char('|')).toStdString();
    const QString report = form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->toPlainText();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Number of stages 2\nOverall ratio 9\nStage 1 module Mn= 2     "
                                                 "Stage 1 centre distance a= 100     Stage 2 module Mn= 2.5")))
        << report.left(200).toStdString();
    const ResultTable& table = form.findChild<ResultsPage*>(QStringLiteral("ResultsPage"))->table();
    ASSERT_GT(table.found(), 3u);
    EXPECT_TRUE(isAscii(csvText(table, RowSet::All)));

    auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("Tabs"));
    auto* view = form.findChild<QTableView*>(QStringLiteral("ResultsTable"));
    EXPECT_EQ(view->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Stage 1 helix angle"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        EXPECT_EQ(chineseTexts(&form), QStringList()) << "tab " << tab;
    }
    tabs->setCurrentIndex(0);
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_Form1_en"));
    tabs->setCurrentIndex(1);
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_results_en"));
    view->selectRow(0);
    tabs->setCurrentIndex(2);
    tk::saveScreenshot(&form, QStringLiteral("cogalloc_train_en"));

    // The window as it opens, with the results table's filters and buttons at that size.
    Form1 opened;
    opened.show();
    tk::saveScreenshot(&opened, QStringLiteral("cogalloc_Form1_opened_en"));
    opened.findChild<QTabWidget*>(QStringLiteral("Tabs"))->setCurrentIndex(1);
    tk::saveScreenshot(&opened, QStringLiteral("cogalloc_results_opened_en"));
}

// A run that fills the report says so in the report and in a message, in English.
TEST(CogallocEnglish, AFullReportSaysSoInEnglish)
{
    testing_support::InEnglish english(QStringLiteral("Cogalloc"));
    ASSERT_TRUE(english.installed());
    testing_support::ScriptedToolkit script;
    Form1 form;
    form.setReportLimit(2000);
    for (const char* reply : {"4", "200", "1", "350", "1", "350", "1", "350", "1", "350"})
        script.answerPrompt(QString::fromUtf8(reply));
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.running(); }, 60000));
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_TRUE(script.messages[0].text.startsWith(QStringLiteral("The report is full:")))
        << script.messages[0].text.toStdString();
    const QStringList lines = form.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))
                                  ->toPlainText()
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.value(lines.size() - 1), script.messages[0].text);
}

// The train picture's texts, for a train whose third stage cannot fit: the clearances and the
// notes the picture writes under it.
TEST(CogallocEnglish, TheTrainPicturesTextsAreEnglish)
{
    testing_support::InEnglish english(QStringLiteral("Cogalloc"));
    ASSERT_TRUE(english.installed());
    SearchInput in;
    in.n = 3;
    in.Ratio = 20;
    in.mn = {2, 2, 2, 2};
    in.a = {100, 120, 40, 0};
    const Candidate z = {20, 70, 20, 90, 30, 40, 0, 0};
    const TrainPicture picture = trainPicture(in, z);
    ASSERT_EQ(picture.clearances.size(), 1u);
    EXPECT_EQ(clearanceText(picture.clearances[0]).rfind("Stage 1 wheel to stage 3 pinion", 0), 0u);
    EXPECT_TRUE(isAscii(clearanceText(picture.clearances[0])));
    for (const std::string& beta : picture.betas)
        EXPECT_TRUE(isAscii(beta)) << beta;
    EXPECT_EQ(dmsText(8.109444), "8d06'34\"");
    EXPECT_EQ(cellText(in, z, {Column::Kind::Fit, 0}), "Stage 3 does not fit");

    TrainView view;
    view.resize(900, 500);
    view.showTrain(in, z, QStringLiteral("Combination 1:  70 / 20 ..."));
    view.show();
    tk::saveScreenshot(&view, QStringLiteral("cogalloc_train_unfit_en"));
}

TEST(CogallocEnglish, FOneOpensTheEnglishGuideAtTheWindow)
{
    testing_support::InEnglish english(QStringLiteral("Cogalloc"));
    ASSERT_TRUE(english.installed());
    testing_support::ScriptedToolkit script;
    Form1 form;
    form.show();
    QApplication::setApplicationName(QStringLiteral("Cogalloc"));
    form.activateWindow();
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F1);
    tk::HelpWindow* help = tk::HelpWindow::instance();
    EXPECT_TRUE(help->isVisible());
    // The anchor the English guide gives the section with Cogalloc's id, whatever the
    // sections before it are called.
    const std::string guide = testing_support::fileContent(tk::guidePath(QStringLiteral("en")).toStdString());
    const std::string anchor = common::sectionAnchor(common::readGuide(guide), "cogalloc-window");
    EXPECT_FALSE(anchor.empty());
    EXPECT_EQ(help->shownAnchor().toStdString(), anchor);
    EXPECT_TRUE(help->windowTitle().startsWith(QStringLiteral("User Guide"))) << help->windowTitle().toStdString();
    EXPECT_EQ(chineseTexts(help), QStringList());
    tk::saveScreenshot(help, QStringLiteral("cogalloc_help_en"));
    help->close();
    QApplication::setApplicationName(QStringLiteral("test"));
}

TEST(CogallocEnglish, TheLanguageMenuRemembersTheChoice)
{
    testing_support::ScriptedToolkit script;
    Form1 form;
    EXPECT_TRUE(form.findChild<QAction*>(QStringLiteral("language_zh"))->isChecked());
    testing_support::expectLanguageMenuRemembersTheChoice(&form, QStringLiteral("Cogalloc"), script);
}

// The batch mode in English: the report, the table, the refusals and the usage, all ASCII.
TEST(CogallocEnglish, BatchModeAsItsGoldenFileHoldsIt)
{
    const std::string shown = testing_support::transcript(
        COGALLOC_PROGRAM, "cogalloc",
        {{"--lang", "en", "--batch", "--stages", "1", "--ratio", "3.5", "--stage", "2,90"},
         {"--batch", "--stages", "1", "--ratio", "3.5", "--stage", "2,90", "--table", "csv", "--lang", "en"},
         {"--lang=en", "--batch", "--stages", "2", "--ratio", "9", "--stage", "2,100"},
         {"--lang", "en", "--batch", "--stages", "1", "--ratio", "3", "--stage", "2,90", "--sum", "2=50"},
         {"--lang", "en", "--batch", "--stages", "1", "--ratio", "3", "--stage", "2,90", "--table", "csv", "--sort",
          "z9"},
         {"--lang", "en", "--batch", "--stages", "1", "--ratio", "x", "--stage", "2,90"}});
    EXPECT_EQ(shown, testing_support::fileContent("tests/data/batch_en.txt"));
    EXPECT_TRUE(isAscii(shown));
}
