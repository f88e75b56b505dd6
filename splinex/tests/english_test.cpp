// Splinex in English: the main window, each form and dialog, their messages, the texts the
// pure code gives them (refusals, the data table, the printout, the results file) and the
// Language menu.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "common/testing/languagecheck.h"
#include "common/ui/helpwindow.h"
#include "common/ui/language.h"
#include "splinex/batch.h"
#include "splinex/datatable.h"
#include "splinex/designation.h"
#include "splinex/jobfile.h"
#include "splinex/report.h"
#include "splinex/tests/ui_fixture.h"
#include "splinex/ui/frminvolute.h"
#include "splinex/ui/frmparameter.h"
#include "splinex/ui/printing.h"
#include "splinex/ui/tools.h"

using splinex::frminvolute;
using splinex::frmparameter;
using testing_support::chineseTexts;
using testing_support::hasChinese;

namespace {

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The window test, in English for its whole length.
class SplinexEnglish : public ::testing::Test {
protected:
    template <class Widget> Widget* in(QWidget* parent, const char* name)
    {
        auto* widget = parent->findChild<Widget*>(QString::fromUtf8(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }

    // The one form of its kind in the main window.
    template <class Form> Form* form()
    {
        QApplication::processEvents();  // unloaded forms are deleted from the event loop
        for (QMdiSubWindow* frame : window->area()->subWindowList())
            if (auto* f = qobject_cast<Form*>(frame->widget()))
                return f;
        ADD_FAILURE() << "no such form";
        return nullptr;
    }

    // The messages since the last look, each checked to be English, then forgotten.
    void expectEnglishMessages(size_t count, const char* where)
    {
        EXPECT_EQ(script.messages.size(), count) << where;
        for (const tk::Message& m : script.messages) {
            EXPECT_FALSE(hasChinese(m.text)) << where << ": " << m.text.toStdString();
            EXPECT_FALSE(hasChinese(m.caption)) << where << ": " << m.caption.toStdString();
        }
        script.messages.clear();
    }

    void expectEnglish(QWidget* widget, const char* screenshot)
    {
        EXPECT_EQ(chineseTexts(widget), QStringList()) << screenshot;
        tk::saveScreenshot(widget, QString::fromUtf8(screenshot));
    }

    void showWindow()
    {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The result form of a spline given as for --batch, as the parameter form opens it.
    frminvolute* openResult(const std::vector<std::string>& arguments)
    {
        std::string error;
        const auto parsed = splinex::parseBatchArguments(arguments, error);
        window->parameters = *splinex::checkEntry(parsed->entry).accepted;
        window->setSplineEntryEnabled(false);
        window->openResultForm();
        return form<frminvolute>();
    }

    testing_support::InEnglish english{QStringLiteral("Splinex")};
    splinex_testing::ScratchSettings settings;
    testing_support::ScriptedToolkit script;
    // Made after the language is installed: the window takes its texts when it is built.
    std::unique_ptr<splinex::frmSplinex> window = std::make_unique<splinex::frmSplinex>();
};

}  // namespace

TEST_F(SplinexEnglish, TheMainWindowAndTheParameterFormsAreEnglish)
{
    ASSERT_TRUE(english.installed());
    showWindow();
    EXPECT_EQ(chineseTexts(window.get()), QStringList());

    for (const std::uint8_t styles : {splinex::kShaft, splinex::kHub}) {
        window->openParameterForm(styles);
        frmparameter* parameters = form<frmparameter>();
        ASSERT_TRUE(parameters);
        expectEnglish(window.get(),
                      styles == splinex::kShaft ? "splinex_parameter_shaft_en" : "splinex_parameter_hub_en");
        parameters->Commandno_Click();
    }

    // Every refusal of the entries, of a designation and of a paste.
    window->openParameterForm(splinex::kShaft);
    frmparameter* parameters = form<frmparameter>();
    const struct {
        const char *z, *m, *length, *pin;
    } refused[] = {{"9", "2", "20", ""}, {"20", "0.1", "20", ""}, {"20", "2.2", "20", ""},
                   {"20", "2", "", ""},  {"20", "2", "0", ""},    {"20", "2", "20", "27"}};
    for (const auto& r : refused) {
        splinex::ParameterEntry entry;
        entry.styles = splinex::kShaft;
        entry.textZ = r.z;
        entry.textM = r.m;
        entry.grade = 2;
        entry.toleranceClass = 3;
        entry.textL = r.length;
        entry.textDDb = r.pin;
        parameters->setEntry(entry);
        parameters->Commandok_Click();
    }
    expectEnglishMessages(std::size(refused), "entries");
    for (const char* designation : {"", "EXT 20z×2m×30R", "INT 20z×2m×30R×5H", "EXT 20z×2m×31R×5h", "EXT 20z×2m×30R×5H",
                                    "EXT/INT 20z×2m×30R×5h", "EXT 20z×2m×30R×5h GB/T 9999"}) {
        in<QLineEdit>(parameters, "TextMark")->setText(QString::fromUtf8(designation));
        parameters->CommandMark_Click();
    }
    expectEnglishMessages(7, "designations");
    in<QLineEdit>(parameters, "TextZ")->setFocus();
    parameters->pasteText(QStringLiteral("not a spline"));
    expectEnglishMessages(1, "paste");

    // F1 opens the English guide at the window's section.
    QApplication::setApplicationName(QStringLiteral("Splinex"));
    window->activateWindow();
    in<QLineEdit>(parameters, "TextZ")->setFocus();
    QTest::keyClick(in<QLineEdit>(parameters, "TextZ"), Qt::Key_F1);
    tk::HelpWindow* help = tk::HelpWindow::instance();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(tk::helpSectionFor(parameters), QStringLiteral("splinex-window"));
    EXPECT_TRUE(help->shownAnchor().startsWith(QStringLiteral("using-the-window")))
        << help->shownAnchor().toStdString();
    EXPECT_EQ(chineseTexts(help), QStringList());
    tk::saveScreenshot(help, QStringLiteral("splinex_help_en"));
    help->close();
    QApplication::setApplicationName(QStringLiteral("test"));

    // A job file that is not one is refused in English.
    QTemporaryDir folder;
    const QString bad = folder.filePath(QStringLiteral("bad.splx"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("format = splinex-job\nversion = 1\nkind = gear\n");
    file.close();
    EXPECT_FALSE(window->openJob(bad));
    window->openJob(folder.filePath(QStringLiteral("missing.splx")));
    expectEnglishMessages(2, "job files");
}

TEST_F(SplinexEnglish, TheResultFormItsInspectionAndItsToolsAreEnglish)
{
    ASSERT_TRUE(english.installed());
    showWindow();
    for (const auto& spline : {std::vector<std::string>{"shaft", "20", "2", "30", "5", "h", "30"},
                               std::vector<std::string>{"hub", "24", "2.5", "37.5", "6", "H", "30", "4.3"}}) {
        const bool shaft = spline[0] == "shaft";
        showWindow();  // again after the profile window of the spline before
        frminvolute* result = openResult(spline);
        ASSERT_TRUE(result);
        expectEnglish(window.get(), shaft ? "splinex_result_shaft_en" : "splinex_result_hub_en");

        // The inspection: a verdict, then a refused pin and a refused measured value.
        in<QTabWidget>(result, "TabExtra")->setCurrentIndex(1);
        const splinex::PinMeasurement M = result->calculation().measurement.M;
        auto* measured = in<QLineEdit>(result, "TextMeasured");
        measured->setText(QString::number(M.M1 + 0.0005, 'f', 8));
        result->ComInspect_Click();
        EXPECT_TRUE(in<QLabel>(result, "LabVerdict")->text().startsWith(QStringLiteral("Good: ")));
        expectEnglish(result, shaft ? "splinex_inspection_shaft_en" : "splinex_inspection_hub_en");
        const QString pin = in<QLineEdit>(result, "TextPin")->text();
        in<QLineEdit>(result, "TextPin")->setText(QStringLiteral("50"));
        result->ComInspect_Click();
        // The pin box takes the focus for a refused pin, whatever the language.
        EXPECT_EQ(QApplication::focusWidget(), in<QLineEdit>(result, "TextPin"));
        in<QLineEdit>(result, "TextPin")->setText(pin);
        measured->setText(QStringLiteral("1"));
        result->ComInspect_Click();
        EXPECT_EQ(QApplication::focusWidget(), measured);
        measured->clear();
        result->ComInspect_Click();
        expectEnglishMessages(3, "inspection");

        // The texts that leave the form: the clipboard, the printout and the PDF.
        const splinex::Printout page = splinex::MakePrintout(result->calculation());
        EXPECT_FALSE(hasChinese(QString::fromStdString(splinex::ResultText(result->calculation()))));
        EXPECT_FALSE(hasChinese(QString::fromStdString(page.title)));
        for (const splinex::LabelledValue& v : page.values)
            EXPECT_FALSE(hasChinese(QString::fromStdString(v.label + v.text))) << v.label;
        // The page as printed, to look at: no label may run into its value.
        QImage sheet(827, 1169, QImage::Format_RGB32);  // A4 at 100 dpi
        sheet.fill(Qt::white);
        {
            QPainter painter(&sheet);
            splinex::paintPrintout(painter, QRectF(70, 50, 700, 1070), page);
        }
        QLabel printed;
        printed.setPixmap(QPixmap::fromImage(sheet));
        printed.resize(sheet.size());
        tk::saveScreenshot(&printed,
                           QString::fromUtf8(shaft ? "splinex_printout_shaft_en" : "splinex_printout_hub_en"));
        // The results file of the English program is plain ASCII.
        for (const std::string& line : splinex::ResultsFileLines(result->calculation()))
            EXPECT_TRUE(isAscii(line)) << line;

        // Another pin, asked for in English.
        script.answerPrompt(QStringLiteral("99"));
        result->ComInputDDb_Click();
        EXPECT_FALSE(hasChinese(script.prompts.back()));
        EXPECT_FALSE(hasChinese(script.promptTitles.back()));
        expectEnglishMessages(1, "pin");

        result->CommProfile_Click();
        auto* profile = result->findChild<QWidget*>(QStringLiteral("TextTeeth"))->window();
        EXPECT_EQ(chineseTexts(profile), QStringList());
        tk::saveScreenshot(profile, QString::fromUtf8(shaft ? "splinex_profile_shaft_en" : "splinex_profile_hub_en"));
        profile->close();
        result->CommExit_Click();
    }

    // The print preview's own commands, and the file dialogs' filters.
    frminvolute* result = openResult({"shaft", "24", "2.5", "30", "5", "h", "30"});
    script.answerFile(std::nullopt);
    result->CommCsv_Click();
    script.answerFile(std::nullopt);
    window->saveJob(true);
    for (const tk::FileDialog& dialog : script.fileDialogs)
        EXPECT_FALSE(hasChinese(dialog.filter + dialog.initialName)) << dialog.filter.toStdString();
    script.onModal([this](QDialog* preview) {
        EXPECT_FALSE(hasChinese(preview->windowTitle()));
        auto* pdf = in<QAction>(preview, "ActionPdf");
        EXPECT_FALSE(hasChinese(pdf->text() + pdf->toolTip()));
        preview->reject();
    });
    window->printResult();

    // The calculator and the angle converter, with their messages.
    window->showCalculator();
    auto* calculator = window->findChild<splinex::CalculatorDialog*>();
    ASSERT_TRUE(calculator);
    auto* expression = in<QLineEdit>(calculator, "TextExpression");
    for (const char* typed : {"1/(2-2)", "sqrt(-1)", "2+", "foo(2)"}) {
        expression->setText(QString::fromUtf8(typed));
        QTest::keyClick(expression, Qt::Key_Return);
        EXPECT_FALSE(hasChinese(in<QLabel>(calculator, "LabMessage")->text())) << typed;
    }
    expectEnglish(calculator, "splinex_calculator_en");
    window->showAngleConverter();
    auto* angle = window->findChild<splinex::AngleDialog*>();
    ASSERT_TRUE(angle);
    for (const char* typed : {"30 75", "1 2 3 4", "x"}) {
        in<QLineEdit>(angle, "TextDms")->setText(QString());
        QTest::keyClicks(in<QLineEdit>(angle, "TextDms"), QString::fromUtf8(typed));
        EXPECT_FALSE(hasChinese(in<QLabel>(angle, "LabMessage")->text())) << typed;
    }
    expectEnglish(angle, "splinex_angle_en");

    // The options, with the refusal of a folder that does not exist.
    script.onModal([this](QDialog* options) {
        expectEnglish(options, "splinex_options_en");
        in<QLineEdit>(options, "TextFolder")->setText(QStringLiteral("/no/such/folder"));
        in<QPushButton>(options, "Commandok")->click();
        options->reject();
    });
    window->showOptions();
    expectEnglishMessages(1, "options");

    window->showAbout();
    expectEnglish(window.get(), "splinex_about_en");
}

TEST_F(SplinexEnglish, TheLanguageMenuRemembersTheChoice)
{
    // The menu sits in the help menu, after the guide and the About box.
    const QMenu* languages = window->findChild<QMenu*>(QStringLiteral("languageMenu"));
    ASSERT_NE(languages, nullptr);
    EXPECT_TRUE(window->findChild<QMenu*>(QStringLiteral("mnuHelps"))->actions().contains(languages->menuAction()));
    testing_support::expectLanguageMenuRemembersTheChoice(window.get(), QStringLiteral("Splinex"), script);
}

// The pure code's texts follow the language too: a designation's refusal, a job's refusal
// and the data table, which the CSV and the drawing's table are made of.
TEST_F(SplinexEnglish, ThePureCodeSpeaksEnglish)
{
    ASSERT_TRUE(english.installed());
    EXPECT_FALSE(hasChinese(QString::fromStdString(splinex::ParseDesignation("EXT 20z").error)));
    EXPECT_FALSE(hasChinese(QString::fromStdString(splinex::ReadJob("nothing").error)));
    std::string error;
    const auto parsed = splinex::parseBatchArguments({"hub", "24", "2.5", "37.5", "6", "H", "30"}, error);
    ASSERT_TRUE(parsed);
    const auto calculation = splinex::Calculate(*splinex::checkEntry(parsed->entry).accepted);
    for (const splinex::DataRow& row : splinex::DataTable(calculation))
        EXPECT_FALSE(hasChinese(QString::fromStdString(row.name))) << row.name;
    EXPECT_FALSE(hasChinese(QString::fromStdString(splinex::DataTableCsv(splinex::DataTable(calculation)))));
    // The table drawn for CAD: its name column holds the longer English names (letters about
    // 0.6 of the 3.5 mm text height wide, as the table's own test measures them).
    const std::vector<splinex::DataRow> rows = splinex::DataTable(calculation);
    const drawing::Drawing table = splinex::DataTableDrawing(rows, "INT");
    std::vector<double> xs;
    for (const drawing::Line& l : table.lines)
        if (l.a.x == l.b.x)
            xs.push_back(l.a.x);
    std::sort(xs.begin(), xs.end());
    ASSERT_GE(xs.size(), 2u);
    for (const splinex::DataRow& row : rows)
        EXPECT_LE(0.6 * 3.5 * static_cast<double>(row.name.size()), xs[1] - xs[0]) << row.name;
    EXPECT_FALSE(hasChinese(QString::fromStdString(splinex::usage())));
}
