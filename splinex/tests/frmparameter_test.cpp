// The parameter form: its lists, its key filter and the checks of its OK button.

#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "splinex/tests/ui_fixture.h"
#include "splinex/ui/frminvolute.h"
#include "splinex/ui/frmparameter.h"

using splinex::frminvolute;
using splinex::frmparameter;

namespace {

// Opens the parameter form for one style flag (kShaft or kHub) through the main window. The
// helpers find the form's boxes and lists by object name.
class ParameterForm : public splinex_testing::SplinexWindowTest {
protected:
    frmparameter* open(std::uint8_t styles)
    {
        window.openParameterForm(styles);
        parameterForm = form<frmparameter>();
        return parameterForm;
    }
    QLineEdit* box(const char* name) { return parameterForm->findChild<QLineEdit*>(QString::fromUtf8(name)); }
    QComboBox* list(const char* name) { return parameterForm->findChild<QComboBox*>(QString::fromUtf8(name)); }
    QStringList items(const char* name)
    {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts << list(name)->itemText(i);
        return texts;
    }
    // Sends keystrokes one at a time, so the form's key filter sees each character; setText would
    // bypass it.
    void type(const char* name, const char* text)
    {
        box(name)->clear();
        QTest::keyClicks(box(name), QString::fromUtf8(text));
    }
    void ok() { parameterForm->findChild<QPushButton*>(QStringLiteral("Commandok"))->click(); }

    frmparameter* parameterForm = nullptr;
};

}  // namespace

TEST_F(ParameterForm, ListsAndDefaultsOfShaftAndHub)
{
    const struct {
        std::uint8_t styles;
        QStringList classes;
        const char* grade;
        const char* toleranceClass;
        const char* screenshot;
    } kinds[] = {
        {splinex::kShaft, {"d", "e", "f", "h", "js", "k"}, "6", "h", "splinex_frmparameter_shaft"},
        {splinex::kHub, {"H"}, "7", "H", "splinex_frmparameter_hub"},
    };
    // A shaft offers six tolerance classes, with h and grade 6 preselected; a hub offers only H,
    // with grade 7.
    for (const auto& kind : kinds) {
        ASSERT_TRUE(open(kind.styles));
        EXPECT_EQ(window.parameters.styles, kind.styles);
        EXPECT_TRUE(parameterForm->findChild<QWidget*>(QStringLiteral("FrameGB"))->isVisible());
        EXPECT_EQ(items("Comboa"), (QStringList{"30°", "37.5°", "45°"}));
        EXPECT_EQ(list("Comboa")->currentText(), QStringLiteral("30°"));
        EXPECT_EQ(items("ComboG"), (QStringList{"4", "5", "6", "7"}));
        EXPECT_EQ(list("ComboG")->currentText(), QString::fromUtf8(kind.grade));
        EXPECT_EQ(items("ComboT"), kind.classes);
        EXPECT_EQ(list("ComboT")->currentText(), QString::fromUtf8(kind.toleranceClass));
        EXPECT_EQ(box("TextZ")->toolTip(), QStringLiteral("请输入花键齿数"));
        EXPECT_EQ(box("TextL")->toolTip(), QStringLiteral("花键完整长度"));
        screenshot(kind.screenshot);
        // Cancelling closes the form, so the next kind can be opened; the window allows one entry
        // form at a time.
        parameterForm->findChild<QPushButton*>(QStringLiteral("Commandno"))->click();
    }
}

TEST_F(ParameterForm, KeyFilterKeepsToTheBoxesCharacters)
{
    ASSERT_TRUE(open(splinex::kShaft));
    // TextZ keeps digits only and drops the dot. TextM and TextL keep digits and dots, even
    // repeated dots, as "2..5" shows.
    type("TextZ", "2a.0");
    EXPECT_EQ(box("TextZ")->text(), QStringLiteral("20"));
    type("TextM", "1.2x5");
    EXPECT_EQ(box("TextM")->text(), QStringLiteral("1.25"));
    type("TextL", "2..5 mm");
    EXPECT_EQ(box("TextL")->text(), QStringLiteral("2..5"));
    type("TextDDb", "3.5 mm");  // no filter on the pin
    EXPECT_EQ(box("TextDDb")->text(), QStringLiteral("3.5 mm"));

    QTest::keyClick(box("TextZ"), Qt::Key_Backspace);
    EXPECT_EQ(box("TextZ")->text(), QStringLiteral("2"));
    // A paste that holds a refused character is dropped whole; the box keeps "2" rather than
    // "255".
    QGuiApplication::clipboard()->setText(QStringLiteral("55x"));
    QTest::keyClick(box("TextZ"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box("TextZ")->text(), QStringLiteral("2"));
    // Left puts the cursor between "2" and "5" of "1.25", so Backspace removes the 2 and leaves
    // "1.5".
    QTest::keyClick(box("TextM"), Qt::Key_Left);  // moving is not typing
    QTest::keyClick(box("TextM"), Qt::Key_Backspace);
    EXPECT_EQ(box("TextM")->text(), QStringLiteral("1.5"));
    // An X11 keyboard sends Delete with the DEL character as its text: it deletes, it types nothing.
    box("TextM")->setCursorPosition(0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(box("TextM"), &del);
    EXPECT_EQ(box("TextM")->text(), QStringLiteral(".5"));
    // Escape empties the box. The filter never raises a message, as the last check confirms.
    QTest::keyClick(box("TextM"), Qt::Key_Escape);
    EXPECT_EQ(box("TextM")->text(), QString());
    EXPECT_TRUE(script.messages.empty());
}

// Enter in any filtered box acts as OK; with TextZ still empty, each press gives exactly the
// tooth-count warning. Enter in the unfiltered pin box does nothing.
TEST_F(ParameterForm, EnterInAFilteredBoxPressesOk)
{
    ASSERT_TRUE(open(splinex::kShaft));
    for (const char* name : {"TextZ", "TextM", "TextL"}) {
        script.messages.clear();
        QTest::keyClick(box(name), Qt::Key_Return);
        ASSERT_EQ(script.messageTexts(), QStringList{QStringLiteral("齿数在10至100之间!")}) << name;
    }
    script.messages.clear();
    QTest::keyClick(box("TextDDb"), Qt::Key_Return);
    EXPECT_TRUE(script.messages.empty());
}

// Each row fills the form, presses OK and expects one warning, focus on the refused box, and all
// its text selected unless the box is empty. Angle index 2 is 45°, where a module of 3 is refused;
// an empty pin passes.
TEST_F(ParameterForm, RefusalsSelectAndFocusTheirBox)
{
    const struct {
        const char *z, *m;
        int angle;
        const char *length, *pin;
        const char* message;
        const char* box;
        bool selected;
    } cases[] = {
        {"", "2", 0, "20", "", "齿数在10至100之间!", "TextZ", false},
        {"101", "2", 0, "20", "", "齿数在10至100之间!", "TextZ", true},
        {"20", "0.25", 0, "20", "", "您输入的不是标准模数,不能用本程序计算!", "TextM", true},
        {"20", "3", 2, "20", "", "压力角为45度的模数在0.25到2.5之间!", "TextM", true},
        {"20", "2", 0, "20", "0.55", "量棒直径在0.56至26之间!", "TextDDb", true},
        {"20", "2", 0, "", "", "请输入配合长度!", "TextL", false},
        {"20", "2", 0, "0", "", "配合长度不能为零!", "TextL", true},
    };
    ASSERT_TRUE(open(splinex::kShaft));
    for (const auto& c : cases) {
        script.messages.clear();
        type("TextZ", c.z);
        type("TextM", c.m);
        list("Comboa")->setCurrentIndex(c.angle);
        type("TextL", c.length);
        type("TextDDb", c.pin);
        // Focus and selection are reset before OK, so what is seen afterwards comes from the
        // refusal and not from the typing.
        box("TextZ")->setFocus();
        box("TextZ")->deselect();
        ok();
        ASSERT_EQ(script.messages.size(), 1u) << c.message;
        EXPECT_EQ(script.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(script.messages[0].caption, QStringLiteral("注意"));
        EXPECT_EQ(script.messages[0].icon, tk::Icon::Warning);
        QLineEdit* refused = box(c.box);
        EXPECT_EQ(QApplication::focusWidget(), refused) << c.message;
        EXPECT_EQ(refused->hasSelectedText(), c.selected) << c.message;
        if (c.selected) {
            EXPECT_EQ(refused->selectedText(), refused->text());
        }
        // Nothing is lost: the form stays with what was typed.
        EXPECT_EQ(box("TextM")->text(), QString::fromUtf8(c.m));
        EXPECT_EQ(forms<frmparameter>().size(), 1);
        EXPECT_TRUE(forms<frminvolute>().isEmpty());
    }
}

// The list indices map as angle 1 to kAngle37_5, grade 1 to 5 and class 0 to ClassD; keypad Enter
// in TextL accepts just as Return does.
TEST_F(ParameterForm, AcceptedEntryOpensTheResultForm)
{
    ASSERT_TRUE(open(splinex::kShaft));
    type("TextZ", "21");
    type("TextM", "1.25");
    list("Comboa")->setCurrentIndex(1);
    list("ComboG")->setCurrentIndex(1);
    list("ComboT")->setCurrentIndex(0);
    type("TextL", "35");
    type("TextDDb", "2.1");
    QTest::keyClick(box("TextL"), Qt::Key_Enter);
    EXPECT_TRUE(script.messages.empty());
    EXPECT_TRUE(forms<frmparameter>().isEmpty());
    ASSERT_EQ(forms<frminvolute>().size(), 1);

    const splinex::SplineParameters& p = window.parameters;
    EXPECT_EQ(p.styles, splinex::kShaft);
    EXPECT_EQ(p.Z, 21);
    EXPECT_EQ(p.m, 1.25);
    EXPECT_EQ(p.a, splinex::kAngle37_5);
    EXPECT_EQ(p.G, 5);
    EXPECT_EQ(p.T, splinex::ClassD);
    // The length is compared as a float, while m and DDb are compared as doubles.
    EXPECT_EQ(p.l, 35.0f);
    EXPECT_EQ(p.DDb, 2.1);
    // mnuRun stays off after the parameter form closes, because the result form is now open.
    EXPECT_FALSE(action("mnuRun")->isEnabled());  // the result form holds the spline now
}
