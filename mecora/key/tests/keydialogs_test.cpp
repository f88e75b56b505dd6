/*
 * Tests two dialogs built from a key record. KeyCheckResultDialog shows the allowed and computed
 * stresses as labels, hides the τ pair for tangential kinds, and shows a pass or fail verdict.
 * KeyPreviewDialog lists keyPreviewLines for a designed key and opens two further dialogs from its
 * buttons. Modal runs go through ScriptedToolkit, which also records the order in which the
 * dialogs opened.
 */
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "common/ui/toolkit.h"
#include "mecora/key/keys.h"
#include "mecora/key/ui/keycheckresult.h"
#include "mecora/key/ui/keypreviewdialog.h"
#include "mecora/view/ui/wizardstep.h"

using namespace mecora;

namespace {

QString text(QDialog& d, int id) { return findControl<QLabel>(&d, id)->text(); }
// Uses isHidden, not isVisible, because these dialogs are never shown, and isVisible would be
// false for every label.
bool shown(QDialog& d, int id) { return !findControl<QLabel>(&d, id)->isHidden(); }

}  // namespace

TEST(KeyCheckResultDialog, ShowsTheStressesOfItsKindAndTheVerdict)
{
    JIAN key;
    key.m_nSigmaP = 100;
    key.m_nTauP = 90;
    key.m_dSigma = 31.4144736842105;
    // Stresses print with two decimals: 31.4144… shows as 31.41 and 7.5 as 7.50. The allowed
    // stresses print as integers.
    key.m_dTau = 7.5;

    key.m_nKeyKind = kKindFlat;
    KeyCheckResultDialog pass(key, 1);
    EXPECT_EQ(pass.windowTitle(), QStringLiteral("        平键校核"));
    EXPECT_EQ(text(pass, 1022), QStringLiteral("[σ]jY = 100"));
    EXPECT_EQ(text(pass, 1024), QStringLiteral("[τ] = 90"));
    EXPECT_EQ(text(pass, 1017), QStringLiteral("σ = 31.41"));
    EXPECT_EQ(text(pass, 1018), QStringLiteral("τ = 7.50"));
    EXPECT_EQ(text(pass, 1019), QStringLiteral("强度符合要求!"));
    EXPECT_TRUE(shown(pass, 1024) && shown(pass, 1018));
    EXPECT_TRUE(pass.showsPass());
    tk::saveScreenshot(&pass, QStringLiteral("mecora_Dialog132_pass"));

    // Tangential kinds hide both τ labels, and result 0 gives the warning verdict.
    key.m_nKeyKind = kKindTangential;
    KeyCheckResultDialog fail(key, 0);
    EXPECT_FALSE(shown(fail, 1024) || shown(fail, 1018));
    EXPECT_EQ(text(fail, 1019), QStringLiteral("警告: 强度不符合要求!"));
    EXPECT_FALSE(fail.showsPass());
    tk::saveScreenshot(&fail, QStringLiteral("mecora_Dialog132_fail"));

    // 确 定 closes it, as a modal run through the toolkit sees.
    testing_support::ScriptedToolkit script;
    script.onModal([](QDialog* d) { findControl<QPushButton>(d, kIdOk)->click(); });
    EXPECT_EQ(tk::runModal(&fail), QDialog::Accepted);
    EXPECT_EQ(script.modalDialogs, QStringList{QStringLiteral("Dialog132")});
}

TEST(KeyPreviewDialog, ListsThePreviewInOrderAndEndsWithOkOrBack)
{
    // DesignKey returns 1 here, and the preview lines come from the designed record.
    std::unique_ptr<JIAN> key = createKey(kKindGuide);
    ASSERT_EQ(key->DesignKey(60, 100, 1), 1);
    const std::vector<std::string> lines = keyPreviewLines(*key);

    KeyPreviewDialog dialog(*key);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("                    键尺寸预览对话框"));
    auto* list = findControl<QListWidget>(&dialog, 1031);
    ASSERT_EQ(list->count(), static_cast<int>(lines.size()));
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->text().toStdString(), lines[static_cast<std::size_t>(i)]);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::NoSelection);

    testing_support::ScriptedToolkit script;
    // The first handler answers the preview. Button 1032 opens Dialog146 and 1030 opens
    // KeyTolerances, and the next two handlers close each of these. The fourth handler answers the
    // second run.
    script.onModal([](QDialog* d) {
        // The illustration and the tolerance zones open over the preview and end back in it.
        findControl<QPushButton>(d, 1032)->click();
        findControl<QPushButton>(d, 1030)->click();
        EXPECT_TRUE(d->isVisible());
        findControl<QPushButton>(d, kIdOk)->click();
    });
    script.onModal([](QDialog* d) { findControl<QPushButton>(d, kIdOk)->click(); });  // 146
    script.onModal([](QDialog* d) { findControl<QPushButton>(d, kIdOk)->click(); });  // the tolerance zones
    script.onModal([](QDialog* d) { findControl<QPushButton>(d, kIdCancel)->click(); });
    EXPECT_EQ(tk::runModal(&dialog), QDialog::Accepted);
    // The same dialog can be run modal again, and Cancel gives Rejected.
    EXPECT_EQ(tk::runModal(&dialog), QDialog::Rejected);
    EXPECT_EQ(script.modalDialogs, (QStringList{"Dialog135", "Dialog146", "KeyTolerances", "Dialog135"}));
}
