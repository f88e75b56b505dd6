/*
 * Drives the key window through real key presses on its boxes and clicks on its button. A
 * ScriptedToolkit lists every message box raised in its messages. The tests check the result box's
 * text, colour and tooltip.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "keybear/ui/form1.h"

using testing_support::ScriptedToolkit;

class Form1Test : public ::testing::Test {
protected:
    QLineEdit* box(const char* name) { return form.findChild<QLineEdit*>(QString::fromUtf8(name)); }
    // Clears the box, then types key by key, so every test also goes through the box's own key
    // handling.
    void type(const char* name, const char* text)
    {
        box(name)->clear();
        QTest::keyClicks(box(name), QString::fromUtf8(text));
    }
    // The arguments come in P n d form b h L order; the box names follow the form, so d goes to
    // Text4 and the form to Text3.
    void typeKey(const char* p, const char* n, const char* d, const char* f, const char* b, const char* h,
                 const char* l)
    {
        type("Text1", p);
        type("Text2", n);
        type("Text4", d);
        type("Text3", f);
        type("Text5", b);
        type("Text6", h);
        type("Text7", l);
    }
    void press() { form.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }

    ScriptedToolkit script;
    keybear::Form1 form;
};

TEST_F(Form1Test, ShowsTheStressOfTheTypedKey)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("键校核"));
    typeKey("10", "1000", "40", "1", "12", "8", "50");
    type("Text9", "100");
    EXPECT_EQ(box("Text8")->text(), QString());  // typing computes nothing
    press();
    EXPECT_EQ(box("Text8")->text(), QStringLiteral("31.4144736842105"));
    tk::saveScreenshot(&form, QStringLiteral("keybear_Form1"));

    // With the allowed stress at 1, the result still becomes form B's 23.875, so Text9 never
    // enters the calculation.
    type("Text9", "1");  // the allowed stress is only for the user's eyes
    type("Text3", "2");
    QTest::keyClick(box("Text3"), Qt::Key_Return);  // Enter presses the button
    EXPECT_EQ(box("Text8")->text(), QStringLiteral("23.875"));
    EXPECT_TRUE(script.messages.empty());
}

TEST_F(Form1Test, RefusesBadInputWithAMessageAndEmptiesTheResult)
{
    typeKey("10", "1000", "40", "1", "12", "8", "50");
    press();
    ASSERT_FALSE(box("Text8")->text().isEmpty());

    // The message carries the window's caption, and the earlier stress of 31.414 is cleared from
    // the result box.
    type("Text2", "abc");  // reads as 0
    press();
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, QStringLiteral("转速必须大于0!"));
    EXPECT_EQ(script.messages[0].caption, QStringLiteral("键校核"));
    EXPECT_EQ(box("Text8")->text(), QString());
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("abc"));  // what was typed stays
}

TEST_F(Form1Test, ColoursTheStressByHowItComparesWithTheAllowedOne)
{
    // σ = 31.414 MPa for this key; the allowed stress is the user's own yardstick.
    const QColor plain = box("Text8")->palette().color(QPalette::Text);
    // σ is 31.4144736842105 here. 20 is exceeded, so the box is red with a tip. 110 and the shown
    // value itself are not exceeded, so it is green. Empty, zero, negative and unreadable allowed
    // stresses are no yardstick and keep the plain colour.
    const struct {
        const char* allowed;
        QColor colour;  // invalid: the plain colour
        const char* tip;
    } cases[] = {
        {"20", QColor(0xC0, 0x00, 0x00), "超过许用挤压应力"},
        {"110", QColor(0x00, 0x80, 0x00), ""},
        {"31.4144736842105", QColor(0x00, 0x80, 0x00), ""},  // exceeds only past it
        {"", QColor(), ""},
        {"0", QColor(), ""},
        {"-5", QColor(), ""},
        {"abc", QColor(), ""},
    };
    typeKey("10", "1000", "40", "1", "12", "8", "50");
    for (const auto& c : cases) {
        type("Text9", c.allowed);
        press();
        EXPECT_EQ(box("Text8")->text(), QStringLiteral("31.4144736842105")) << c.allowed;  // the result stays
        EXPECT_EQ(box("Text8")->palette().color(QPalette::Text), c.colour.isValid() ? c.colour : plain) << c.allowed;
        EXPECT_EQ(box("Text8")->toolTip(), QString::fromUtf8(c.tip)) << c.allowed;
        if (c.allowed == std::string("20"))
            tk::saveScreenshot(&form, QStringLiteral("keybear_Form1_exceeds"));
    }
    // A refused input leaves no colour behind.
    type("Text9", "20");
    press();
    type("Text2", "0");
    press();
    EXPECT_EQ(box("Text8")->palette().color(QPalette::Text), plain);
    EXPECT_EQ(box("Text8")->toolTip(), QString());
}
