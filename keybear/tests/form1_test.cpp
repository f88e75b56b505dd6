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
    void type(const char* name, const char* text)
    {
        box(name)->clear();
        QTest::keyClicks(box(name), QString::fromUtf8(text));
    }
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

    type("Text2", "abc");  // reads as 0
    press();
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, QStringLiteral("转速必须大于0!"));
    EXPECT_EQ(script.messages[0].caption, QStringLiteral("键校核"));
    EXPECT_EQ(box("Text8")->text(), QString());
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("abc"));  // what was typed stays
}
