// Tripeg in English: every text of its window and its messages.

#include <QLineEdit>
#include <gtest/gtest.h>

#include "common/testing/languagecheck.h"
#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "tripeg/ui/form1.h"

using testing_support::chineseTexts;
using testing_support::hasChinese;

TEST(TripegEnglish, TheWindowAndItsMessagesAreEnglish)
{
    // Without the English catalogue every later check would only report Chinese text, so the test
    // stops here instead.
    testing_support::InEnglish english(QStringLiteral("Tripeg"));
    ASSERT_TRUE(english.installed());
    // The scripted toolkit keeps each message box in script.messages, with its text and caption.
    testing_support::ScriptedToolkit script;
    tripeg::Form1 form;
    form.show();

    // Every refusal: no diameter, too large, no pitch, a pitch the wire table lacks, too small.
    const char* const refused[][2] = {{"0", "1.5"}, {"1e9", "1.5"}, {"10", "0"}, {"10", "1.3"}, {"1", "1.5"}};
    // Each pair goes into the diameter box txtMD and the pitch box TXTTP before the compute
    // handler runs, so each refusal adds exactly one message.
    for (const auto& [d, P] : refused) {
        form.findChild<QLineEdit*>(QStringLiteral("txtMD"))->setText(QString::fromUtf8(d));
        form.findChild<QLineEdit*>(QStringLiteral("TXTTP"))->setText(QString::fromUtf8(P));
        form.Command1_Click();
    }
    ASSERT_EQ(script.messages.size(), std::size(refused));
    for (const tk::Message& m : script.messages) {
        EXPECT_FALSE(hasChinese(m.text)) << m.text.toStdString();
        EXPECT_FALSE(hasChinese(m.caption)) << m.caption.toStdString();
    }

    form.findChild<QLineEdit*>(QStringLiteral("txtMD"))->setText(QStringLiteral("10"));
    form.findChild<QLineEdit*>(QStringLiteral("TXTTP"))->setText(QStringLiteral("1.5"));
    form.Command1_Click();
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("txtmad1"))->text(), QStringLiteral("10.00"));
    // After a successful computation, no text anywhere in the window holds Chinese characters, the
    // result boxes included.
    EXPECT_EQ(chineseTexts(&form), QStringList());
    tk::saveScreenshot(&form, QStringLiteral("tripeg_Form1_en"));
}
