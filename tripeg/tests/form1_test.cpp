#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "tripeg/resultboxes.h"
#include "tripeg/ui/form1.h"

using testing_support::ScriptedToolkit;

class TripegForm1Test : public ::testing::Test {
protected:
    QLineEdit* box(const char* name) { return form.findChild<QLineEdit*>(QString::fromUtf8(name)); }
    QString text(const char* name) { return box(name)->text(); }
    void type(const char* name, const char* typed)
    {
        box(name)->selectAll();
        QTest::keyClicks(box(name), QString::fromUtf8(typed));
    }
    void pick(const char* option) { form.findChild<QRadioButton*>(QString::fromUtf8(option))->click(); }
    void press(const char* button) { form.findChild<QPushButton*>(QString::fromUtf8(button))->click(); }
    // The thread M10 x 1.5 with 6g and 6H, computed.
    void computeM10()
    {
        type("txtMD", "10");
        type("TXTTP", "1.5");
        pick("Op2");
        pick("Op5");
        press("Command1");
    }
    QStringList resultTexts()
    {
        QStringList texts;
        for (const tripeg::ResultBox& b : tripeg::resultBoxes())
            texts << text(b.name);
        return texts;
    }

    ScriptedToolkit script;
    tripeg::Form1 form;
};

TEST_F(TripegForm1Test, OpensWithTheFirstClassesAndEmptyBoxes)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tripeg参数及三针测量值"));
    EXPECT_TRUE(form.findChild<QRadioButton*>(QStringLiteral("Op1"))->isChecked());
    EXPECT_TRUE(form.findChild<QRadioButton*>(QStringLiteral("Op4"))->isChecked());
    for (const tripeg::ResultBox& b : tripeg::resultBoxes()) {
        ASSERT_NE(box(b.name), nullptr) << b.name;
        EXPECT_EQ(text(b.name), QString()) << b.name;
    }
    // The GO gauge's frame carries the name it has always had.
    EXPECT_EQ(form.findChild<QGroupBox*>(QStringLiteral("txtPD2"))->title(), QStringLiteral("通塞规参数"));
    tk::saveScreenshot(&form, QStringLiteral("tripeg_Form1_empty"));
}

TEST_F(TripegForm1Test, ComputesEveryBox)
{
    computeM10();
    const QStringList expected = {"10.00", "-.03", "-.26",  "9.03",  "-.03", "-.16",  "9.03",  ".17",  "8.38",
                                  ".31",   ".866", "10.33", "-.03",  "-.16", "1.008", "10.75", "-.03", "-.16",
                                  "9.04",  "-.01", "0.866", "10.34", "9.21", "-.01",  "0.866", "10.51"};
    EXPECT_EQ(resultTexts(), expected);
    EXPECT_TRUE(script.messages.empty());
    tk::saveScreenshot(&form, QStringLiteral("tripeg_Form1_M10"));

    // A pitch without a second-choice wire leaves its boxes empty.
    type("txtMD", "3");
    type("TXTTP", "0.5");
    press("Command1");
    for (const char* name : {"txtpd0", "txtPD5", "txtPD6", "txtPD7"})
        EXPECT_EQ(text(name), QString()) << name;
    EXPECT_EQ(text("txtPD1"), QStringLiteral(".291"));
}

TEST_F(TripegForm1Test, OptionButtonsChangeNothingUntilComputed)
{
    computeM10();
    const QStringList before = resultTexts();
    pick("Op3");
    pick("Op6");
    EXPECT_EQ(resultTexts(), before);
    press("Command1");
    EXPECT_EQ(text("txtMad3"), QStringLiteral(".00"));
    EXPECT_EQ(text("txtinst4"), QStringLiteral(".21"));
}

TEST_F(TripegForm1Test, EnterComputesAndEscapeEnds)
{
    form.show();
    type("txtMD", "10");
    type("TXTTP", "1.5");
    QTest::keyClick(box("TXTTP"), Qt::Key_Return);
    EXPECT_EQ(text("txtPiD"), QStringLiteral("10.33"));  // 6f / 5H, the classes the window opens with
    EXPECT_EQ(text("txtMad3"), QStringLiteral("-.05"));
    ASSERT_TRUE(form.isVisible());
    QTest::keyClick(box("txtMD"), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TripegForm1Test, RefusesAPitchWithoutWiresAndKeepsTheInput)
{
    computeM10();
    const struct {
        const char* d;
        const char* P;
        QString message;
    } cases[] = {
        {"10", "1.3",
         QStringLiteral("三针表中没有这个螺距, 请输入标准螺距:\n"
                        "0.5, 0.6, 0.7, 0.75, 0.8, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5")},
        {"10", "abc", QStringLiteral("螺距必须大于0!")},
        {"-5", "1.5", QStringLiteral("公称直径必须大于0!")},
    };
    for (const auto& c : cases) {
        script.messages.clear();
        type("txtMD", c.d);
        type("TXTTP", c.P);
        press("Command1");
        ASSERT_EQ(script.messages.size(), 1u) << c.P;
        EXPECT_EQ(script.messages[0].text, c.message);
        EXPECT_EQ(script.messages[0].caption, QStringLiteral("Tripeg参数及三针测量值"));
        EXPECT_EQ(resultTexts(), QStringList(26, QString()));  // no sizes of an earlier thread
        EXPECT_EQ(text("TXTTP"), QString::fromUtf8(c.P));
    }
}

// While typing, a zero stays as typed so that it can still grow into 0.5 or -0.05; once the
// user leaves the box it shows in the box's pattern like any other number.
TEST_F(TripegForm1Test, ResultBoxesReformatWhatIsTyped)
{
    computeM10();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const struct {
        const char* box;
        const char* typed;
        const char* shown;  // while the box has the focus
        const char* left;   // once the focus has gone to another box
    } cases[] = {
        {"txtPiD", "12.5", "12.50", "12.50"}, {"txtPiD", "0.5", ".50", ".50"}, {"txtPiD", "-.05", "-.05", "-.05"},
        {"txtPiD", "-0.05", "-.05", "-.05"},  {"txtPiD", "abc", "abc", "abc"}, {"txtPiD", "7a", "7.00", "7.00"},
        {"txtPD1", "1.5", "1.500", "1.500"},  {"txtpd0", "1.5", "1.5", "1.5"}, {"txtPD3", "0", "0", "0"},
        {"txtPiD", "0", "0", ".00"},          {"txtPiD", "-0", "-0", ".00"},   {"txtPiD", "0.", "0.", ".00"},
        {"txtPiD", "-.0", "-.0", ".00"},      {"txtPD1", "0", "0", ".000"},
    };
    for (const auto& c : cases) {
        box(c.box)->setFocus();
        type(c.box, c.typed);
        EXPECT_EQ(text(c.box), QString::fromUtf8(c.shown)) << c.box << " typed " << c.typed;
        box("txtMD")->setFocus();
        EXPECT_EQ(text(c.box), QString::fromUtf8(c.left)) << c.box << " left with " << c.typed;
    }
    // Typing goes on where it was: digits into the middle of a shown number.
    type("txtPiD", "12");
    box("txtPiD")->setCursorPosition(1);
    QTest::keyClicks(box("txtPiD"), QStringLiteral("3"));
    EXPECT_EQ(text("txtPiD"), QStringLiteral("132.00"));
    EXPECT_EQ(box("txtPiD")->cursorPosition(), 2);
    // A text the program puts in is reformatted too, zero included, and also when the box
    // holds that very text already, as a zero typed there (es of 6h is 0).
    box("txtMad3")->setText(QStringLiteral("0"));
    EXPECT_EQ(text("txtMad3"), QStringLiteral(".00"));
    box("txtMad3")->setFocus();
    type("txtMad3", "0");
    pick("Op3");
    press("Command1");
    EXPECT_EQ(text("txtMad3"), QStringLiteral(".00"));
}
