// The result form: its boxes, the pin command, saving and leaving.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

#include "common/textfile.h"
#include "splinex/batch.h"
#include "splinex/tests/ui_fixture.h"
#include "splinex/ui/frminvolute.h"

using splinex::frminvolute;

namespace {

// Opens the result form the way the parameter form does after OK, but from batch-style arguments.
// The helpers then find the form's labels and buttons by object name.
class ResultForm : public splinex_testing::SplinexWindowTest {
protected:
    frminvolute* open(const std::vector<std::string>& arguments)
    {
        std::string error;
        const auto parsed = splinex::parseBatchArguments(arguments, error);
        // The arguments must be ones that both parseBatchArguments and checkEntry accept, because
        // both results are used without a check.
        window.parameters = *splinex::checkEntry(parsed->entry).accepted;
        // The exit checks later in these tests expect leaving the form to turn the entry commands
        // back on, so they must start off.
        window.setSplineEntryEnabled(false);  // as the parameter form leaves it
        window.openResultForm();
        resultForm = form<frminvolute>();
        return resultForm;
    }
    QString text(const char* name) { return resultForm->findChild<QLabel*>(QString::fromUtf8(name))->text(); }
    void press(const char* name) { resultForm->findChild<QPushButton*>(QString::fromUtf8(name))->click(); }
    // Every box as the form shows it, to see what a command changed.
    std::map<std::string, QString> shown()
    {
        std::map<std::string, QString> boxes;
        for (const splinex::ResultBox& box : splinex::ResultBoxes(resultForm->calculation()))
            boxes[box.name] = text(box.name);
        return boxes;
    }

    frminvolute* resultForm = nullptr;
};

}  // namespace

TEST_F(ResultForm, ShowsEveryBoxWithTheCaptionsOfItsKind)
{
    const struct {
        std::vector<std::string> arguments;
        const char* title;
        const char* label3;
        const char* label15;
        const char* label34;
        const char* screenshot;
    } kinds[] = {
        {{"shaft", "20", "2", "30", "6", "h", "20"},
         "圆柱直齿渐开线花键—外花键",
         "外花键大径基本尺寸(Dee)：",
         "作用齿厚最大值(Svmax)",
         "跨棒距（M）",
         "splinex_frminvolute_shaft"},
        {{"hub", "21", "3", "37.5", "6", "H", "40", "5"},
         "圆柱直齿渐开线花键—内花键",
         "内花键小径基本尺寸(Dii)",
         " 作用齿槽最小值(Evmin)",
         "棒间距(M)",
         "splinex_frminvolute_hub"},
    };
    for (const auto& kind : kinds) {
        ASSERT_TRUE(open(kind.arguments));
        EXPECT_EQ(resultForm->windowTitle(), QString::fromUtf8(kind.title));
        EXPECT_EQ(text("Label3"), QString::fromUtf8(kind.label3));
        EXPECT_EQ(text("Label15"), QString::fromUtf8(kind.label15));
        EXPECT_EQ(text("Label34"), QString::fromUtf8(kind.label34));
        for (const splinex::ResultBox& box : splinex::ResultBoxes(resultForm->calculation()))
            EXPECT_EQ(text(box.name), QString::fromStdString(box.text)) << box.name;
        // The base tangent length frame is greyed out for a hub.
        const QColor tangent =
            resultForm->findChild<QLabel*>(QStringLiteral("LabWmin"))->palette().color(QPalette::Window);
        // The window colour of LabWmin is 0xFF8080 exactly when the kind is a shaft, so it is
        // asserted both ways.
        EXPECT_EQ(tangent == QColor(0xFF, 0x80, 0x80), kind.arguments[0] == "shaft");
        screenshot(kind.screenshot);
        // Leaving closes the result form and turns the run and hub-entry commands on again.
        press("CommExit");
        EXPECT_TRUE(forms<frminvolute>().isEmpty());
        EXPECT_TRUE(action("mnuRun")->isEnabled());
        EXPECT_TRUE(action("barGBInvK")->isEnabled());
    }
}

TEST_F(ResultForm, PinCommandMeasuresWithAnotherPin)
{
    ASSERT_TRUE(open({"shaft", "20", "2", "30", "6", "h", "20"}));
    const auto atLoad = shown();

    // Cancelled, empty, zero: nothing happens. Outside the range: a warning, nothing else.
    for (const std::optional<QString>& reply : {std::optional<QString>(), std::optional<QString>(QString()),
                                                std::optional<QString>("0"), std::optional<QString>("26.5")}) {
        script.answerPrompt(reply);
        press("ComInputDDb");
        EXPECT_EQ(shown(), atLoad);
    }
    // The prompt is shown for every press, including the ones that are then ignored.
    EXPECT_EQ(script.prompts, QStringList(4, QStringLiteral("请输入量棒直径")));
    EXPECT_EQ(script.promptTitles, QStringList(4, QStringLiteral("输入参数")));
    ASSERT_EQ(script.messageTexts(), QStringList{QStringLiteral("量棒直径在0.56至26之间!")});
    EXPECT_EQ(script.messages[0].caption, QStringLiteral("注意"));
    EXPECT_EQ(script.messages[0].icon, tk::Icon::Warning);

    script.answerPrompt(QStringLiteral("3.5"));
    press("ComInputDDb");
    // The expected result comes from the code outside the form: calculate the spline, then
    // ChangePin with 3.5. The form must show the same texts.
    splinex::SplineCalculation expected = splinex::Calculate(window.parameters);
    splinex::ChangePin(expected, 3.5);
    const auto after = shown();
    EXPECT_EQ(after.at("LabinputDDB"), QStringLiteral("3.5"));
    EXPECT_EQ(after.at("LabDDb"), atLoad.at("LabDDb"));
    const std::vector<splinex::ResultBox> boxes = splinex::ResultBoxes(expected);
    EXPECT_EQ(after.at("LabDDBmin"), QString::fromStdString(splinex::BoxText(boxes, "LabDDBmin")));
    EXPECT_EQ(after.at("LabDDBmax"), QString::fromStdString(splinex::BoxText(boxes, "LabDDBmax")));
    // Makes sure the new pin really moved the limits, so the equality checks above are not passing
    // on text that never changed.
    EXPECT_NE(after.at("LabDDBmin"), atLoad.at("LabDDBmin"));
    // The command also writes the new pin into the window's parameters, not only into the form.
    EXPECT_EQ(window.parameters.DDb, 3.5);
}

TEST_F(ResultForm, SavesUnderTheChosenNameWithTxtAndNothingWhenCancelled)
{
    QTemporaryDir folder;
    ASSERT_TRUE(open({"hub", "21", "3", "37.5", "6", "H", "40", "5"}));

    // With the dialog cancelled nothing is written, neither in the folder nor as a bare ".txt" in
    // the working directory.
    script.answerFile(std::nullopt);
    press("CommSave");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral(".txt")));

    // The chosen name has no extension; the form adds ".txt" itself.
    const QString chosen = folder.filePath(QStringLiteral("花键"));
    script.answerFile(chosen);
    press("CommSave");
    ASSERT_EQ(script.fileDialogs.size(), 2u);
    EXPECT_EQ(script.fileDialogs[1].filter, QStringLiteral("Text_files(*.txt)"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("花键.txt")});
    std::string bytes;
    // encodeName turns the Unicode name into the local 8-bit file name that a std::string path
    // needs.
    ASSERT_TRUE(common::readWholeFile(QFile::encodeName(chosen + ".txt").toStdString(), bytes));
    std::string golden;
    // The reference file is looked up relative to the working directory, so the test must run
    // where tests/data resolves.
    ASSERT_TRUE(common::readWholeFile("tests/data/hub.txt", golden));
    EXPECT_EQ(bytes, golden);

    // The next save offers the name chosen before.
    script.answerFile(std::nullopt);
    // The third dialog offers the name without ".txt", as it was chosen.
    press("CommSave");
    EXPECT_EQ(script.fileDialogs[2].initialName, chosen);
}
