// The commands that act on the spline job: every item of the menus and toolbar, saving and
// opening jobs, the designation on the parameter form, the inspection and the tools.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "common/textfile.h"
#include "splinex/batch.h"
#include "splinex/tests/ui_fixture.h"
#include "splinex/ui/frminvolute.h"
#include "splinex/ui/frmparameter.h"
#include "splinex/ui/settings.h"
#include "splinex/ui/tools.h"

using splinex::frminvolute;
using splinex::frmparameter;

namespace {

// Builds on SplinexWindowTest, which provides the window, the scripted answers in script, and the
// action, form, forms and screenshot helpers used below. Every file these tests write goes into
// folder.
class JobWindow : public splinex_testing::SplinexWindowTest {
protected:
    // The result form of a spline given as for --batch, as the parameter form opens it.
    frminvolute* openResult(const std::vector<std::string>& arguments)
    {
        // Both the parse result and the accepted entry are dereferenced without checking, so
        // callers must pass only arguments that parse and are accepted.
        std::string error;
        const auto parsed = splinex::parseBatchArguments(arguments, error);
        window.parameters = *splinex::checkEntry(parsed->entry).accepted;
        // Spline entry is switched off before the result form is opened. The frminvolute found
        // afterwards is returned, or null if none opened.
        window.setSplineEntryEnabled(false);
        window.openResultForm();
        return form<frminvolute>();
    }
    template <class Widget> Widget* in(QWidget* form, const char* name)
    {
        // Looks the child up by object name. A missing widget is reported with its name, but the
        // test goes on with a null pointer.
        auto* widget = form->findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    std::map<std::string, QString> shownBoxes(frminvolute* result)
    {
        // Maps each result box's name to the text its label shows, plus the designation label, so
        // two forms can be compared as wholes.
        std::map<std::string, QString> boxes;
        for (const splinex::ResultBox& box : splinex::ResultBoxes(result->calculation()))
            boxes[box.name] = in<QLabel>(result, box.name)->text();
        boxes["LabMark"] = in<QLabel>(result, "LabMark")->text();
        return boxes;
    }
    QString clipboard() { return QGuiApplication::clipboard()->text(); }

    // A fresh temporary folder for each test, removed with the fixture, so saved jobs and results
    // never outlive the test.
    QTemporaryDir folder;
};

}  // namespace

// Each item that once did nothing, clicked with a result form open, and what it does now.
TEST_F(JobWindow, EveryFormerlyIdleItemActs)
{
    frminvolute* result = openResult({"shaft", "20", "2", "30", "5", "h", "30"});
    ASSERT_TRUE(result);
    in<QTabWidget>(result, "TabExtra")->setCurrentIndex(1);  // the inspection's boxes take the focus
    QLineEdit* measured = in<QLineEdit>(result, "TextMeasured");
    const QString saved = folder.filePath(QStringLiteral("job"));
    // The cases run in order and build on each other. mnuSave creates job.splx so barSave can save
    // without a dialog; barCopy types 46.01, which mnuCut then cuts; barAffix pastes it back;
    // barCut clears it; and mnuAffix pastes 45.99. Reordering the cases breaks the checks.
    const struct {
        const char* item;
        std::function<void()> arrange;
        std::function<void()> check;
    } cases[] = {
        {"mnuSave", [&] { script.answerFile(saved); },
         [&] {
             // Saving to "job" writes job.splx, names the window after it and clears the modified
             // mark; [*] is where Qt shows that mark.
             EXPECT_TRUE(QFile::exists(saved + ".splx"));
             EXPECT_EQ(window.windowTitle(), QStringLiteral("job.splx[*] - Splinex"));
             EXPECT_FALSE(window.isWindowModified());
         }},
        {"barSave", [] {}, [&] { EXPECT_TRUE(script.fileDialogs.size() == 1u) << "saved again without asking"; }},
        {"mnuAsSave", [&] { script.answerFile(folder.filePath(QStringLiteral("other.splx"))); },
         [&] {
             EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("other.splx"))));
             // Save As asks again, with a filter for job files and one for all files.
             EXPECT_EQ(script.fileDialogs.back().filter, QStringLiteral("花键计算文件 (*.splx);;所有文件 (*)"));
         }},
        {"mnuOpen", [&] { script.answerFile(std::nullopt); },
         [&] { EXPECT_EQ(script.questions.back().kind, QStringLiteral("open")); }},
        {"barOpen", [&] { script.answerFile(std::nullopt); },
         [&] { EXPECT_EQ(script.questions.back().kind, QStringLiteral("open")); }},
        {"mnuPrint",
         [&] {
             script.onModal([](QDialog* preview) {
                 EXPECT_EQ(preview->windowTitle(), QStringLiteral("打印预览"));
                 preview->reject();
             });
         },
         [&] { EXPECT_EQ(script.modalDialogs.back(), QStringLiteral("PrintPreviewDialog")); }},
        {"mnuCopy", [&] { in<QPushButton>(result, "CommSave")->setFocus(); },
         [&] {
             EXPECT_TRUE(
                 clipboard().startsWith(QStringLiteral("圆柱直齿渐开线花键—外花键\n花键标记\tEXT 20z×2m×30R×5h")));
             EXPECT_TRUE(clipboard().contains(QStringLiteral("跨棒距(M) 最小\t45.97778639 mm\n")));
             EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->html().contains(QStringLiteral("<td>MRe</td>")));
         }},
        {"barCopy",
         [&] {
             // With the focus in the measured value box, copy, cut and paste act on that box's
             // text instead.
             measured->setText(QStringLiteral("46.01"));
             measured->setFocus();
         },
         [&] { EXPECT_EQ(clipboard(), QStringLiteral("46.01")); }},
        {"mnuCut", [&] { measured->setFocus(); },
         [&] {
             EXPECT_EQ(measured->text(), QString());
             EXPECT_EQ(clipboard(), QStringLiteral("46.01"));
         }},
        {"barAffix", [&] { measured->setFocus(); }, [&] { EXPECT_EQ(measured->text(), QStringLiteral("46.01")); }},
        {"barCut", [&] { measured->setFocus(); }, [&] { EXPECT_EQ(measured->text(), QString()); }},
        {"mnuAffix",
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("45.99"));
             measured->setFocus();
         },
         [&] { EXPECT_EQ(measured->text(), QStringLiteral("45.99")); }},
        {"mnuAll", [&] { in<QPushButton>(result, "CommSave")->setFocus(); },
         [&] {
             auto* table = in<QTableWidget>(result, "TableData");
             // Select all, with the focus off the edit boxes, selects every cell of the result
             // table.
             EXPECT_EQ(table->selectedItems().size(), table->rowCount() * table->columnCount());
         }},
        {"mnuCalc", [] {}, [&] { EXPECT_TRUE(window.findChild<splinex::CalculatorDialog*>()->isVisible()); }},
        {"mnuArc", [] {}, [&] { EXPECT_TRUE(window.findChild<splinex::AngleDialog*>()->isVisible()); }},
        {"mnulasdj", [&] { script.onModal([](QDialog* options) { options->reject(); }); },
         [&] { EXPECT_EQ(script.modalDialogs.back(), QStringLiteral("frmOptions")); }},
    };
    for (const auto& c : cases) {
        // A dialog that ran before may have left the window inactive, and with it the focus.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        c.arrange();
        // Events are processed after arranging and after triggering, so focus changes and the
        // item's work have taken effect before the check runs.
        QApplication::processEvents();
        QAction* item = action(c.item);
        ASSERT_TRUE(item) << c.item;
        // Every item in the list must be enabled at this point, with a result form open.
        EXPECT_TRUE(item->isEnabled()) << c.item;
        item->trigger();
        QApplication::processEvents();
        c.check();
        SCOPED_TRACE(c.item);
    }
    // The other countries' splines are not part of the program, and say so.
    for (const char* name : {"mnuJKXZ", "mnuJKXK"}) {
        // Each of the two items must be disabled and carry the same tool tip.
        EXPECT_FALSE(action(name)->isEnabled()) << name;
        EXPECT_EQ(action(name)->toolTip(), QStringLiteral("其它国家标准的渐开线花键在本程序中尚未提供"));
    }
}

TEST_F(JobWindow, ItemsWithNothingToActOnAreGreyedOut)
{
    // Without a result form there is nothing to save, print, cut, copy or select, so those items
    // stay disabled. Opening a job, the two tools and mnulasdj do not need a form.
    for (const char* name : {"mnuSave", "mnuAsSave", "mnuPrint", "barSave", "mnuCut", "barCut", "mnuCopy", "mnuAll"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    for (const char* name : {"mnuOpen", "barOpen", "mnuCalc", "mnuArc", "mnulasdj"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
}

TEST_F(JobWindow, ASavedJobOpensAsTheSameResultForm)
{
    // One shaft without a pin argument, and one hub whose eighth argument gives a pin of its own.
    for (const std::vector<std::string>& spline :
         {std::vector<std::string>{"shaft", "21", "1.25", "37.5", "5", "d", "35"},
          std::vector<std::string>{"hub", "21", "3", "37.5", "6", "H", "40", "5"}}) {
        frminvolute* result = openResult(spline);
        ASSERT_TRUE(result);
        EXPECT_TRUE(window.isWindowModified());
        // The prompt that ComInputDDb opens is answered with 3.5, and the boxes are captured after
        // it, so the pin must survive the save and open.
        script.answerPrompt(QStringLiteral("3.5"));  // another pin: part of the job
        in<QPushButton>(result, "ComInputDDb")->click();
        const auto before = shownBoxes(result);
        const QString path = folder.filePath(QString::fromStdString(spline[0]) + ".splx");
        script.answerFile(path);
        action("mnuSave")->trigger();
        // Closing the result form leaves no form and resets the title to the bare program name.
        in<QPushButton>(result, "CommExit")->click();
        EXPECT_TRUE(forms<frminvolute>().isEmpty());
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Splinex"));

        script.answerFile(path);
        // Opening the saved file must rebuild the same boxes, name the window after the file and
        // leave it unmodified.
        action("mnuOpen")->trigger();
        frminvolute* reopened = form<frminvolute>();
        ASSERT_TRUE(reopened);
        EXPECT_EQ(shownBoxes(reopened), before);
        EXPECT_EQ(window.windowTitle(), QFileInfo(path).fileName() + QStringLiteral("[*] - Splinex"));
        EXPECT_FALSE(window.isWindowModified());
        EXPECT_FALSE(action("mnuRun")->isEnabled());  // one spline at a time
        in<QPushButton>(reopened, "CommExit")->click();
    }
    // Both are listed as recent jobs, the latest first.
    Q_EMIT window.findChild<QMenu*>(QStringLiteral("mnuFile"))->aboutToShow();
    auto* recent = window.findChild<QMenu*>(QStringLiteral("mnuRecent"));
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_TRUE(recent->actions()[0]->text().endsWith(QStringLiteral("hub.splx")));
    recent->actions()[1]->trigger();
    ASSERT_TRUE(form<frminvolute>());
    EXPECT_TRUE(form<frminvolute>()->calculation().params.isShaft());
}

TEST_F(JobWindow, ADamagedFileIsRefusedAndNothingIsLost)
{
    frminvolute* result = openResult({"shaft", "20", "2", "30", "5", "h", "30"});
    const auto before = shownBoxes(result);
    const struct {
        const char* bytes;
        const char* says;
    } files[] = {
        {"format = splinex-job\nversion = 7\n", "比本程序新"},
        {"\x89PNG\r\n\x1a\n", "不是花键计算文件"},
        {"format = splinex-job\nversion = 1\nkind = shaft\n", "缺少"},
    };
    // Each damaged file is written to the same bad.splx and opened over a modified job.
    for (const auto& f : files) {
        const QString path = folder.filePath(QStringLiteral("bad.splx"));
        ASSERT_TRUE(common::writeFileAtomically(QFile::encodeName(path).toStdString(), f.bytes));
        script.answerMessage(tk::Reply::No);  // the changed job is not saved first
        script.answerFile(path);
        action("mnuOpen")->trigger();
        // The refusal names the file and carries the reader's message. The open form, its boxes
        // and the modified mark all stay as they were.
        ASSERT_FALSE(script.messages.empty());
        EXPECT_TRUE(script.messages.back().text.startsWith(QStringLiteral("无法打开 bad.splx:\n")));
        EXPECT_TRUE(script.messages.back().text.contains(QString::fromUtf8(f.says))) << f.says;
        ASSERT_EQ(forms<frminvolute>().size(), 1);
        EXPECT_EQ(shownBoxes(form<frminvolute>()), before);
        EXPECT_TRUE(window.isWindowModified());
    }
    // Cancelling the question about the changed job keeps everything, and asks for no file.
    script.answerMessage(tk::Reply::Cancel);
    // With Cancel, the last question is the message itself, so no file dialog followed it.
    action("mnuOpen")->trigger();
    EXPECT_EQ(script.questions.back().kind, QStringLiteral("message"));
}

TEST_F(JobWindow, TheParameterFormFillsItsEntriesFromADesignation)
{
    window.openParameterForm(splinex::kShaft);
    frmparameter* entry = form<frmparameter>();
    ASSERT_TRUE(entry);
    // A length is typed first. The designation carries no length, so TextL must keep 30 after the
    // other entries are filled.
    in<QLineEdit>(entry, "TextL")->setText(QStringLiteral("30"));
    in<QLineEdit>(entry, "TextMark")->setText(QStringLiteral("EXT 24z×2.5m×37.5R×7js GB/T 3478.1"));
    in<QPushButton>(entry, "CommandMark")->click();
    EXPECT_EQ(in<QLineEdit>(entry, "TextZ")->text(), QStringLiteral("24"));
    EXPECT_EQ(in<QLineEdit>(entry, "TextM")->text(), QStringLiteral("2.5"));
    // For this designation the angle box is at index 1, the grade box at index 3, and the class
    // shows js.
    EXPECT_EQ(in<QComboBox>(entry, "Comboa")->currentIndex(), 1);
    EXPECT_EQ(in<QComboBox>(entry, "ComboG")->currentIndex(), 3);
    EXPECT_EQ(in<QComboBox>(entry, "ComboT")->currentText(), QStringLiteral("js"));
    EXPECT_EQ(in<QLineEdit>(entry, "TextL")->text(), QStringLiteral("30"));
    screenshot("splinex_frmparameter_designation");

    // What cannot be read says which part is wrong and leaves the entries as they are.
    const struct {
        const char* typed;
        const char* says;
    } refused[] = {
        {"EXT 24z×2.5m×30R×9h", "公差部分有误"},
        {"INT 24z×2.5m×30R×5H", "这是内花键 (INT) 的标记"},
    };
    // Each refusal shows a message naming the faulty part and returns the focus to the designation
    // box. TextZ keeps the 24 from the accepted designation.
    for (const auto& r : refused) {
        in<QLineEdit>(entry, "TextMark")->setText(QString::fromUtf8(r.typed));
        in<QPushButton>(entry, "CommandMark")->click();
        ASSERT_FALSE(script.messages.empty());
        EXPECT_TRUE(script.messages.back().text.contains(QString::fromUtf8(r.says))) << r.typed;
        EXPECT_EQ(QApplication::focusWidget(), in<QLineEdit>(entry, "TextMark"));
        EXPECT_EQ(in<QLineEdit>(entry, "TextZ")->text(), QStringLiteral("24"));
    }

    // 粘贴 with a designation on the clipboard fills the entries too; other text is refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("EXT 30z×1m×30P×5f GB/T 3478.1\n其他内容"));
    in<QLineEdit>(entry, "TextZ")->setFocus();
    // Pasting into TextZ uses only the designation on the clipboard's first line and fills every
    // entry from it, class f included.
    action("mnuAffix")->trigger();
    EXPECT_EQ(in<QLineEdit>(entry, "TextZ")->text(), QStringLiteral("30"));
    EXPECT_EQ(in<QComboBox>(entry, "ComboT")->currentText(), QStringLiteral("f"));
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    action("mnuAffix")->trigger();
    // Text that is not a designation is refused with a message, and TextZ keeps 30.
    EXPECT_TRUE(script.messages.back().text.contains(QStringLiteral("无法粘贴")));
    EXPECT_EQ(in<QLineEdit>(entry, "TextZ")->text(), QStringLiteral("30"));
}

TEST_F(JobWindow, InspectionGivesTheThicknessAndTheVerdict)
{
    frminvolute* result = openResult({"shaft", "20", "2", "30", "5", "h", "30"});
    ASSERT_TRUE(result);
    in<QTabWidget>(result, "TabExtra")->setCurrentIndex(1);
    const splinex::PinMeasurement M = result->calculation().measurement.M;
    QLineEdit* measured = in<QLineEdit>(result, "TextMeasured");
    QLabel* verdict = in<QLabel>(result, "LabVerdict");
    const struct {
        double value;
        const char* verdict;
    } cases[] = {{M.M1 + 0.0005, "合格"}, {M.M2 + 0.001, "不合格"}, {M.M1 - 0.001, "不合格"}};
    for (const auto& c : cases) {
        measured->setText(QString::number(c.value, 'f', 8));
        QTest::keyClick(measured, Qt::Key_Return);
        EXPECT_TRUE(verdict->text().startsWith(QString::fromUtf8(c.verdict))) << verdict->text().toStdString();
    }
    // The thickness recovered from the last reading is shown as well.
    EXPECT_TRUE(in<QLabel>(result, "LabActual")->text().startsWith(QStringLiteral("实际齿厚 ")));
    tk::saveScreenshot(result, QStringLiteral("splinex_result_inspection"));

    // The base tangent length over K teeth.
    in<QRadioButton>(result, "OptSpan")->setChecked(true);
    // In span mode, 20.86 mm is good, with 13.8 µm left to the nearer limit, shown to one decimal.
    measured->setText(QStringLiteral("20.86"));
    QTest::keyClick(measured, Qt::Key_Return);
    EXPECT_EQ(verdict->text(), QStringLiteral("合格: 距较近的极限还有 13.8 µm"));

    // A pin outside the range is refused and the pin box takes the focus.
    in<QRadioButton>(result, "OptPins")->setChecked(true);
    // A 5 mm pin is beyond the shaft's accepted pins. The refusal quotes the range, moves the
    // focus to the pin box and clears the earlier verdict.
    in<QLineEdit>(result, "TextPin")->setText(QStringLiteral("5"));
    measured->setText(QStringLiteral("46"));
    in<QPushButton>(result, "ComInspect")->click();
    EXPECT_EQ(script.messageTexts().back(), QStringLiteral("量棒直径应在 3.36 至 3.894919 mm 之间"));
    EXPECT_EQ(QApplication::focusWidget(), in<QLineEdit>(result, "TextPin"));
    EXPECT_EQ(verdict->text(), QString());

    in<QPushButton>(result, "CommExit")->click();
    // A hub has no base tangent length to measure.
    result = openResult({"hub", "21", "3", "37.5", "6", "H", "40"});
    EXPECT_FALSE(in<QRadioButton>(result, "OptSpan")->isEnabled());
    // The form goes back to the first tab so the screenshot shows the result table.
    in<QTabWidget>(result, "TabExtra")->setCurrentIndex(0);
    tk::saveScreenshot(result, QStringLiteral("splinex_result_table_hub"));
}

TEST_F(JobWindow, CalculatorAndAngleConverterWorkFromTheKeyboard)
{
    action("mnuCalc")->trigger();
    auto* calculator = window.findChild<splinex::CalculatorDialog*>();
    ASSERT_TRUE(calculator);
    QLineEdit* expression = in<QLineEdit>(calculator, "TextExpression");
    // 2·sin(30) + √16 = 5 only if sin takes degrees (2 × 0.5 + 4). inv(20°) is checked to eight
    // figures, and a division by zero gives no result and a message with its position.
    const struct {
        const char* typed;
        const char* result;
        const char* message;
    } sums[] = {
        {"2*sin(30)+sqrt(16)", "5", ""},
        {"inv(20°)", "0.01490438", ""},
        {"1/(2-2)", "", "第 3 个字符处: 除数为零"},
    };
    // Each sum is typed over the selected old text and entered with Return. A result is matched by
    // its start; an error is matched by an empty result and the exact message.
    for (const auto& s : sums) {
        expression->setFocus();
        expression->selectAll();
        QTest::keyClicks(expression, QString::fromUtf8(s.typed));
        QTest::keyClick(expression, Qt::Key_Return);
        const QString shown = in<QLineEdit>(calculator, "TextResult")->text();
        EXPECT_TRUE(*s.result ? shown.startsWith(QString::fromUtf8(s.result)) : shown.isEmpty()) << s.typed;
        EXPECT_EQ(in<QLabel>(calculator, "LabMessage")->text(), QString::fromUtf8(s.message)) << s.typed;
    }
    // The two successful sums are in the history; the failed one is not.
    EXPECT_EQ(in<QListWidget>(calculator, "ListHistory")->count(), 2);
    tk::saveScreenshot(calculator, QStringLiteral("splinex_calculator"));

    action("mnuArc")->trigger();
    auto* angle = window.findChild<splinex::AngleDialog*>();
    ASSERT_TRUE(angle);
    // 30°15′20″ = 30 + 15/60 + 20/3600 = 30.2555… degrees, shown to ten decimals, and about
    // 0.52805 rad. The other boxes follow each keystroke without Return.
    QTest::keyClicks(in<QLineEdit>(angle, "TextDms"), QStringLiteral("30 15 20"));
    EXPECT_EQ(in<QLineEdit>(angle, "TextDegrees")->text(), QStringLiteral("30.2555555556"));
    EXPECT_TRUE(in<QLineEdit>(angle, "TextRadians")->text().startsWith(QStringLiteral("0.52805")));
    in<QLineEdit>(angle, "TextRadians")->clear();
    QTest::keyClicks(in<QLineEdit>(angle, "TextRadians"), QStringLiteral("pi/8"));
    // pi/8 rad is 22.5°, shown as 22°30′0″.
    EXPECT_EQ(in<QLineEdit>(angle, "TextDms")->text(), QStringLiteral("22°30′0″"));
    QTest::keyClicks(in<QLineEdit>(angle, "TextDegrees"), QStringLiteral("x"));
    // A letter in the degrees box gives a message rather than a value.
    EXPECT_FALSE(in<QLabel>(angle, "LabMessage")->text().isEmpty());
    tk::saveScreenshot(angle, QStringLiteral("splinex_angle"));
}

TEST_F(JobWindow, OptionsAreKeptAndUsed)
{
    script.onModal([this](QDialog* options) {
        // Inside the options dialog: pin rule index 1, four decimals, and a folder that does not
        // exist. OK refuses that folder and keeps the dialog open; the existing folder is then
        // accepted.
        in<QComboBox>(options, "ComboPinRule")->setCurrentIndex(1);
        in<QSpinBox>(options, "SpinDecimals")->setValue(4);
        in<QLineEdit>(options, "TextFolder")->setText(folder.path() + "/missing");
        in<QPushButton>(options, "Commandok")->click();  // refused: no such folder
        EXPECT_TRUE(options->isVisible());
        in<QLineEdit>(options, "TextFolder")->setText(folder.path());
        in<QPushButton>(options, "Commandok")->click();
    });
    action("mnulasdj")->trigger();
    // The refusal of the missing folder is the last message shown, and the decimals are stored
    // where loadOptions reads them.
    EXPECT_TRUE(script.messageTexts().back().contains(QStringLiteral("不存在")));
    EXPECT_EQ(splinex::loadOptions().decimals, 4);

    // The pin of the recommended range's middle, when none is entered.
    frminvolute* result = openResult({"shaft", "20", "2", "30", "5", "h", "30"});
    // No pin was entered, so the form shows the pin chosen by the rule set above.
    EXPECT_EQ(in<QLabel>(result, "LabinputDDB")->text(), QStringLiteral("3.41"));
    // The results file's sizes to 4 decimals, its dialog in the chosen folder.
    script.answerFile(folder.filePath(QStringLiteral("r")));
    in<QPushButton>(result, "CommSave")->click();
    // The results file dialog starts in the chosen folder, and answering "r" writes r.txt.
    EXPECT_EQ(script.fileDialogs.back().initialName, folder.path() + "/");
    std::string bytes;
    ASSERT_TRUE(
        common::readWholeFile(QFile::encodeName(folder.filePath(QStringLiteral("r.txt"))).toStdString(), bytes));
    // 37.8291 being present and the eight-decimal 37.82908934 absent shows that sizes are written
    // to four decimals.
    EXPECT_NE(bytes.find("37.8291"), std::string::npos);
    EXPECT_EQ(bytes.find("37.82908934"), std::string::npos);
}

TEST_F(JobWindow, ThePreviewWritesThePageAsPdf)
{
    ASSERT_TRUE(openResult({"hub", "24", "2.5", "37.5", "6", "H", "30", "4.3"}));
    const QString pdf = folder.filePath(QStringLiteral("spline.pdf"));
    // Inside the preview: answer the next file dialog with pdf, write the PDF through ActionPdf,
    // then close the preview.
    script.onModal([&](QDialog* preview) {
        script.answerFile(pdf);
        preview->findChild<QAction*>(QStringLiteral("ActionPdf"))->trigger();
        preview->reject();
    });
    action("mnuPrint")->trigger();
    std::string bytes;
    ASSERT_TRUE(common::readWholeFile(QFile::encodeName(pdf).toStdString(), bytes));
    // A PDF file starts with the bytes "%PDF-", and the dialog must offer only PDF files.
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(script.fileDialogs.back().filter, QStringLiteral("PDF 文件 (*.pdf)"));
}
