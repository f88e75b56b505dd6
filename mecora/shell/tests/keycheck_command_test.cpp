// 键校核 from the menu: the check dialog runs over the document's window and leaves the
// document as it was, whatever it checks.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "mecora/key/keycheck.h"
#include "mecora/key/keys.h"
#include "mecora/view/ui/wizardstep.h"
#include "shell_fixture.h"

TEST_F(ShellTest, KeyCheckRunsTheCheckDialogAndLeavesTheDocumentAlone)
{
    using namespace mecora;
    start();
    CMecoraDoc& doc = activeDocument()->doc();
    std::unique_ptr<JIAN> designed = createKey(kKindFlat);
    ASSERT_EQ(designed->DesignKey(40, 60, kFitNormal), 1);
    doc.BeginKeyDesign();
    doc.SetWorkKey(std::move(designed));
    doc.EndKeyDesign(true);
    doc.SetModified(false);
    const JIAN* committed = doc.m_pKey();
    const JIAN before = *committed;

    ASSERT_TRUE(enabled(kKeyCheck));
    script.onModal([](QDialog* d) {
        const struct {
            int id;
            const char* text;
        } entries[] = {{key_check_entry::kB, "12"},       {key_check_entry::kH, "8"},
                       {key_check_entry::kL, "50"},       {key_check_entry::kPower, "10"},
                       {key_check_entry::kSpeed, "1000"}, {key_check_entry::kShaftD, "40"}};
        for (const auto& e : entries)
            findControl<QLineEdit>(d, e.id)->setText(QString::fromUtf8(e.text));
        findControl<QPushButton>(d, 1004)->click();
        findControl<QPushButton>(d, 1005)->click();
    });
    script.onModal([](QDialog* d) { findControl<QPushButton>(d, kIdOk)->click(); });
    ASSERT_TRUE(frame().route(kKeyCheck));
    settle();
    EXPECT_EQ(script.modalDialogs, (QStringList{"Dialog134", "Dialog132"}));
    EXPECT_EQ(script.askedBy(QStringLiteral("Dialog134")), QStringList{"Dialog132"});

    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_pKey(), committed);
    EXPECT_EQ(doc.m_pWorkKey(), committed);
    EXPECT_TRUE(*doc.m_pKey() == before);
    EXPECT_EQ(doc.m_keyConditions.power, 0);  // the conditions the wizard remembers stay untouched too
    EXPECT_EQ(doc.design(), mecora::ShownDesign::Key);

    // It checks a key typed in, not the document's: without a document there is no view to run it.
    frame().route(kFileClose);
    settle();
    EXPECT_FALSE(enabled(kKeyCheck));
}
