// Keybear in English: every text of its window, its messages and its menus.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include "common/testing/languagecheck.h"
#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "common/ui/helpwindow.h"
#include "common/ui/language.h"
#include "keybear/ui/form1.h"

using testing_support::chineseTexts;
using testing_support::hasChinese;

// Walks every refusal, one result and the guide under the English translation, and fails on any
// Chinese text left in a message, in the window or in the help window.
TEST(KeybearEnglish, TheWindowItsMessagesAndItsGuideAreEnglish)
{
    testing_support::InEnglish english(QStringLiteral("Keybear"));
    // Without the translation installed, every check below would fail for the wrong reason, so the
    // test stops here.
    ASSERT_TRUE(english.installed());
    testing_support::ScriptedToolkit script;
    keybear::Form1 form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Key Check"));

    const auto type = [&](const char* name, const char* text) {
        auto* box = form.findChild<QLineEdit*>(QString::fromUtf8(name));
        box->setText(QString::fromUtf8(text));
    };
    // Every refusal the window can give, in English.
    const char* const refused[][7] = {
        {"10", "1000", "40", "4", "12", "8", "50"}, {"-1", "1000", "40", "1", "12", "8", "50"},
        {"10", "0", "40", "1", "12", "8", "50"},    {"10", "1000", "0", "1", "12", "8", "50"},
        {"10", "1000", "40", "1", "12", "0", "50"}, {"10", "1000", "40", "1", "-12", "8", "50"},
        {"10", "1000", "40", "1", "12", "8", "12"}, {"1e308", "1e-308", "40", "1", "12", "8", "50"},
    };
    const auto typeKey = [&](const char* const(&numbers)[7]) {
        // The box names follow the form's fields, not the order of the numbers: Text4 holds d and
        // Text3 the form, so the numbers stay in P n d form b h L order.
        const char* const names[] = {"Text1", "Text2", "Text4", "Text3", "Text5", "Text6", "Text7"};
        for (int i = 0; i < 7; ++i)
            type(names[i], numbers[i]);
    };
    for (const auto& numbers : refused) {
        typeKey(numbers);
        form.Command1_Click();
    }
    // Each refused key must raise exactly one message box; a missing or doubled refusal changes
    // the count.
    ASSERT_EQ(script.messages.size(), std::size(refused));
    for (const tk::Message& m : script.messages) {
        EXPECT_FALSE(hasChinese(m.text)) << m.text.toStdString();
        EXPECT_EQ(m.caption, QStringLiteral("Key Check"));
    }

    // A stress beyond the allowed one, with its tooltip.
    typeKey({"10", "1000", "40", "1", "12", "8", "50"});
    // An allowed stress of 1 is below 31.414, so the result box gets its red colour and its
    // tooltip, whose text chineseTexts then requires to be translated.
    type("Text9", "1");
    form.Command1_Click();
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Text8"))->text(), QStringLiteral("31.4144736842105"));
    EXPECT_EQ(chineseTexts(&form), QStringList());
    tk::saveScreenshot(&form, QStringLiteral("keybear_Form1_en"));

    // F1 opens the English guide at the window's section.
    QApplication::setApplicationName(QStringLiteral("Keybear"));
    form.activateWindow();
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setFocus();
    QTest::keyClick(form.findChild<QLineEdit*>(QStringLiteral("Text1")), Qt::Key_F1);
    // F1 on the power box must leave the help window visible at this window's section of the
    // guide.
    tk::HelpWindow* help = tk::HelpWindow::instance();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->shownAnchor(), QStringLiteral("using-the-window-4"));
    EXPECT_EQ(chineseTexts(help), QStringList());
    tk::saveScreenshot(help, QStringLiteral("keybear_help_en"));
    help->close();
    QApplication::setApplicationName(QStringLiteral("test"));
}

TEST(KeybearEnglish, TheLanguageMenuRemembersTheChoice)
{
    testing_support::ScriptedToolkit script;
    keybear::Form1 form;
    // A new window starts with Chinese checked; the shared helper then tests that a choice made in
    // the language menu is kept.
    EXPECT_TRUE(form.findChild<QAction*>(QStringLiteral("language_zh"))->isChecked());
    testing_support::expectLanguageMenuRemembersTheChoice(&form, QStringLiteral("Keybear"), script);
}
