/*
 * Drives KeyCheckDialog with simulated clicks and keystrokes, finding controls by id.
 * ScriptedToolkit stands in for modal runs: onModal handlers answer each modal dialog in turn. The
 * toolkit records which dialogs ran and what each dialog asked. The tests cover the dialog's
 * initial state, how choosing a kind opens and closes entries, the refusals in their order, and
 * the result dialogs opened by the check button. lastCheckedKey exposes the record built by the
 * last accepted check.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/testing/accessibility.h"
#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"
#include "mecora/key/keycheck.h"
#include "mecora/key/ui/keycheckdialog.h"
#include "mecora/view/ui/wizardstep.h"

using namespace mecora;
using testing_support::ScriptedToolkit;

namespace {

namespace entry = key_check_entry;

template <class W = QWidget> W* child(QWidget* d, int id)
{
    // A missing control records a failure naming its id, but null is still returned to the caller.
    W* w = findControl<W>(d, id);
    EXPECT_TRUE(w) << id;
    return w;
}

// Types into an entry as a user does: select what it holds and type over it.
void type(QWidget* d, int id, const char* text)
{
    auto* edit = child<QLineEdit>(d, id);
    // selectAll first, so the keystrokes replace the entry's text (initially "0") instead of
    // appending to it.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

struct Typed {
    int id;
    const char* text;
};
void type(QWidget* d, std::initializer_list<Typed> entries)
{
    for (const Typed& e : entries)
        type(d, e.id, e.text);
}

void click(QWidget* d, int id) { child<QAbstractButton>(d, id)->click(); }
// The list row is kind − kKindFlat. This relies on the rows being in kind order starting at
// kKindFlat, so kKindFlat is row 0.
void chooseKind(QWidget* d, std::int32_t kind) { child<QListWidget>(d, 1028)->setCurrentRow(kind - kKindFlat); }
// An entry or button counts as open when it is enabled.
bool open(QWidget* d, int id) { return child(d, id)->isEnabled(); }

// The worked flat key: P = 10, n = 1000, d = 40, b = 12, h = 8, L = 50, A型, steel, static
// connection, steady load.
void typeFlatKey(QWidget* d)
{
    // Same values as flatKey in keycheck_test, typed one entry at a time.
    type(d, {{entry::kB, "12"},
             {entry::kH, "8"},
             {entry::kL, "50"},
             {entry::kPower, "10"},
             {entry::kSpeed, "1000"},
             {entry::kShaftD, "40"}});
}

QString text(QWidget* d, int id) { return child<QLabel>(d, id)->text(); }

}  // namespace

TEST(KeyCheckDialog, OpensWithTheFirstKindAndEverythingAtZero)
{
    KeyCheckDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Dialog134"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("                       键 强 度 校 核 对 话 框"));
    auto* kinds = child<QListWidget>(&dialog, 1028);
    ASSERT_EQ(kinds->count(), 8);
    EXPECT_EQ(kinds->item(0)->text(), QStringLiteral("普通平键"));
    EXPECT_EQ(kinds->currentRow(), 0);
    // Every entry starts as the text "0", including the closed ones.
    for (int id : {entry::kB, entry::kH, entry::kL, entry::kT, entry::kC, entry::kF, entry::kPower, entry::kSpeed,
                   entry::kShaftD, entry::kOwnSigma, entry::kOwnTau})
        EXPECT_EQ(child<QLineEdit>(&dialog, id)->text(), QStringLiteral("0")) << id;
    for (int id : {entry::kT, entry::kC, entry::kF, entry::kOwnSigma, entry::kOwnTau})
        EXPECT_FALSE(open(&dialog, id)) << id;
    for (int id : {entry::kB, entry::kH, entry::kL, 1051, 1052})
        EXPECT_TRUE(open(&dialog, id)) << id;
    EXPECT_TRUE(child<QRadioButton>(&dialog, 1018)->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&dialog, 1000)->isChecked() || child<QCheckBox>(&dialog, 1010)->isChecked());
    const struct {
        int id;
        QStringList items;
    } combos[] = {{1016, {"静载", "轻微冲击", "冲击"}}, {1017, {"钢", "铸铁"}}, {entry::kJoint, {"静联接", "动联接"}}};
    for (const auto& c : combos) {
        auto* box = child<QComboBox>(&dialog, c.id);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(box->currentIndex(), 0);
    }
    EXPECT_EQ(child<QPushButton>(&dialog, 1004)->text(), QStringLiteral("校核"));
    EXPECT_EQ(child<QPushButton>(&dialog, 1005)->text(), QStringLiteral("退出"));
    EXPECT_EQ(child<QPushButton>(&dialog, 1003)->text(), QStringLiteral("说明"));
    EXPECT_EQ(dialog.lastCheckedKey(), nullptr);

    // About its size in dialog units, and never smaller than its controls need.
    const QSize units = tk::DialogUnits::of(dialog.font()).size(212, 205);
    EXPECT_GE(dialog.width(), units.width());
    EXPECT_GE(dialog.height(), units.height());
    EXPECT_TRUE(dialog.size().expandedTo(dialog.minimumSizeHint()) == dialog.size());
    dialog.show();
    // After show, every control must carry a name.
    EXPECT_EQ(testing_support::unnamedControls(&dialog), QStringList());
}

TEST(KeyCheckDialog, KindsOpenTheirEntriesAndKeepWhatWasTyped)
{
    KeyCheckDialog d;
    typeFlatKey(&d);
    // C is picked first so that switching to a kind without C shows A being forced back on.
    click(&d, 1052);  // C型

    chooseKind(&d, kKindGuide);  // no C form: A becomes selected
    EXPECT_TRUE(child<QRadioButton>(&d, 1018)->isChecked());
    EXPECT_FALSE(open(&d, 1052));
    EXPECT_TRUE(open(&d, 1051));

    chooseKind(&d, kKindTaper);
    EXPECT_TRUE(open(&d, entry::kF) && open(&d, entry::kB) && open(&d, 1052));
    EXPECT_FALSE(open(&d, entry::kH) || open(&d, entry::kT) || open(&d, entry::kC));

    chooseKind(&d, kKindGibHead);
    EXPECT_FALSE(open(&d, 1018) || open(&d, 1051) || open(&d, 1052));

    chooseKind(&d, kKindWoodruff);
    EXPECT_TRUE(open(&d, entry::kB) && open(&d, entry::kL));
    EXPECT_FALSE(open(&d, entry::kH) || open(&d, entry::kF));

    chooseKind(&d, kKindHeavyTangential);
    EXPECT_TRUE(open(&d, entry::kT) && open(&d, entry::kC) && open(&d, entry::kF));
    EXPECT_FALSE(open(&d, entry::kB) || open(&d, entry::kH) || open(&d, 1018));

    chooseKind(&d, kKindFlat);
    EXPECT_FALSE(open(&d, entry::kT) || open(&d, entry::kC) || open(&d, entry::kF));
    // Switching kinds closes or opens entries but never clears what was typed.
    EXPECT_EQ(child<QLineEdit>(&d, entry::kB)->text(), QStringLiteral("12"));
    EXPECT_EQ(child<QLineEdit>(&d, entry::kL)->text(), QStringLiteral("50"));

    // Each check box opens and closes its own entry.
    click(&d, 1000);
    EXPECT_TRUE(open(&d, entry::kOwnSigma));
    EXPECT_FALSE(open(&d, entry::kOwnTau));
    click(&d, 1010);
    // Unchecking 1000 closes own σ even though 1010 now holds own τ open.
    click(&d, 1000);
    EXPECT_FALSE(open(&d, entry::kOwnSigma));
    EXPECT_TRUE(open(&d, entry::kOwnTau));
}

// Each refusal in its order, each leaving the dialog as it was and building no record.
TEST(KeyCheckDialog, RefusesInOrderAndKeepsTheEntries)
{
    KeyCheckDialog dialog;
    ScriptedToolkit script;
    // The handler runs while the dialog is modal. Each refused check posts one message, which the
    // toolkit records under Dialog134.
    script.onModal([](QDialog* d) {
        const auto* self = static_cast<KeyCheckDialog*>(d);
        type(d, entry::kShaftD, "40000");
        click(d, 1004);
        // d still holds 40000 here, yet the message is about b, because b is parsed before d.
        type(d, entry::kB, "12 mm");
        click(d, 1004);
        // Retyping the whole flat key clears the earlier bad b and d before the value checks.
        typeFlatKey(d);
        type(d, entry::kPower, "0");
        click(d, 1004);
        type(d, entry::kPower, "-10");  // a negative power would give stresses that pass
        click(d, 1004);
        type(d, entry::kPower, "10");
        click(d, 1000);  // own [σjy] switched on, left at 0
        click(d, 1004);
        type(d, entry::kOwnSigma, "100");
        // Own σ is now non-zero, so this check reaches the sliding cast iron refusal.
        child<QComboBox>(d, 1017)->setCurrentIndex(1);           // 铸铁
        child<QComboBox>(d, entry::kJoint)->setCurrentIndex(1);  // 动联接
        click(d, 1004);
        child<QComboBox>(d, entry::kJoint)->setCurrentIndex(0);
        // With the joint static again, the taper key's f entry opens still holding "0", and that
        // is refused.
        chooseKind(d, kKindTaper);  // f must not be 0 for a taper key
        click(d, 1004);
        EXPECT_EQ(self->lastCheckedKey(), nullptr);
        EXPECT_EQ(child<QLineEdit>(d, entry::kB)->text(), QStringLiteral("12"));
        EXPECT_EQ(child<QLineEdit>(d, entry::kOwnSigma)->text(), QStringLiteral("100"));
        EXPECT_TRUE(d->isVisible());
        tk::saveScreenshot(d, QStringLiteral("mecora_Dialog134_taper_typed"));
        // 说明 opens no dialog, as the single entry in modalDialogs shows.
        click(d, 1003);  // 说明: nothing happens
        click(d, 1005);
    });
    tk::runModal(&dialog);
    // Seven refusals in the order the clicks made them. Both power refusals share the
    // missing-parameter text.
    EXPECT_EQ(script.askedBy("Dialog134"), (QStringList{
                                               "“轴直径 d”应为 -32768 到 32767 之间的整数!",
                                               "“b”应为一个数 (如 12 或 2.5)!",
                                               "缺少所需参数!",
                                               "缺少所需参数!",
                                               "缺少所需的[σ]jY或[τ]!",
                                               "动联接时材料不宜用铸铁!",
                                               "缺少所需参数!",
                                           }));
    // Only the key dialog ran modal, so no refusal opened a result dialog.
    EXPECT_EQ(script.modalDialogs, QStringList{"Dialog134"});
}

// A check opens 平键校核 with the stresses of the record it built; the next check replaces
// that record, and 退出 frees it.
TEST(KeyCheckDialog, ChecksShowTheirResultAndReplaceTheRecord)
{
    KeyCheckDialog dialog;
    ScriptedToolkit script;
    QStringList shown;
    // Reads each result dialog's allowed σ, σ and verdict labels, plus the τ pair only while label
    // 1024 is visible, then closes it with OK.
    const auto result = [&shown](QDialog* d) {
        shown << text(d, 1022) << text(d, 1017) << text(d, 1019);
        if (child(d, 1024)->isVisible())
            shown << text(d, 1024) << text(d, 1018);
        click(d, kIdOk);
    };
    // The first handler answers the key dialog. The three result handlers answer the result
    // dialogs opened by the three accepted checks, in order.
    script.onModal([](QDialog* d) {
        const auto* self = static_cast<KeyCheckDialog*>(d);
        typeFlatKey(d);
        tk::saveScreenshot(d, QStringLiteral("mecora_Dialog134_flat_typed"));
        click(d, 1004);
        ASSERT_TRUE(self->lastCheckedKey());
        EXPECT_EQ(self->lastCheckedKey()->m_nL, 50);
        // "12.5." cannot be read as a number, so the check is refused and the previous record
        // survives.
        type(d, entry::kL, "12.5.");  // refused: the last record stays
        click(d, 1004);
        ASSERT_TRUE(self->lastCheckedKey());
        EXPECT_EQ(self->lastCheckedKey()->m_nL, 50);

        // L equal to b gives the A form no working length: the mismatch is told, and the record
        // still replaces the old one.
        type(d, entry::kL, "12");  // no working length for A型
        click(d, 1004);
        EXPECT_EQ(self->lastCheckedKey()->m_nL, 12);

        chooseKind(d, kKindTangential);
        type(d, {{entry::kPower, "100"},
                 {entry::kSpeed, "100"},
                 {entry::kShaftD, "100"},
                 {entry::kT, "9"},
                 {entry::kC, "0.6"},
                 {entry::kL, "112"},
                 {entry::kF, "0.15"}});
        click(d, 1004);
        EXPECT_EQ(self->lastCheckedKey()->m_nKeyKind, kKindTangential);
        EXPECT_EQ(child<QLineEdit>(d, entry::kF)->text(), QStringLiteral("0.15"));
        // 退出 closes with Rejected and frees the record, so lastCheckedKey becomes null.
        click(d, 1005);
        EXPECT_EQ(self->lastCheckedKey(), nullptr);
    });
    script.onModal(result);
    script.onModal(result);
    script.onModal(result);
    EXPECT_EQ(tk::runModal(&dialog), QDialog::Rejected);
    EXPECT_EQ(script.modalDialogs, (QStringList{"Dialog134", "Dialog132", "Dialog132", "Dialog132"}));
    // The tangential result shows no τ pair, because label 1024 is hidden for that kind.
    EXPECT_EQ(shown, (QStringList{
                         "[σ]jY = 125",
                         "σ = 31.41",
                         "强度符合要求!",
                         "[τ] = 120",
                         "τ = 10.47",
                         // L = 12: told, then the stresses of the fresh record and a failing verdict
                         "[σ]jY = 125",
                         "σ = 0.00",
                         "警告: 强度不符合要求!",
                         "[τ] = 120",
                         "τ = 0.00",
                         // the tangential key: bearing stress only
                         "[σ]jY = 125",
                         "σ = 193.35",
                         "警告: 强度不符合要求!",
                     }));
    // The mismatch is told before its result is shown.
    EXPECT_EQ(script.askedBy("Dialog134"), (QStringList{"Dialog132", "“L”应为一个数 (如 12 或 2.5)!",
                                                        "键长度和宽度不匹配!", "Dialog132", "Dialog132"}));
}

// A key so much stronger than needed that its safety factor cannot be shown is told so, and no
// failing verdict follows.
TEST(KeyCheckDialog, KeyTooStrongToShowItsSafetyIsToldSo)
{
    KeyCheckDialog dialog;
    ScriptedToolkit script;
    script.onModal([](QDialog* d) {
        typeFlatKey(d);
        // Power 1e-16 leaves the safety factor unshowable, so only the message appears and no
        // result dialog opens.
        type(d, entry::kPower, "1e-16");
        click(d, 1004);
        click(d, 1005);
    });
    tk::runModal(&dialog);
    EXPECT_EQ(script.modalDialogs, QStringList{"Dialog134"});
    EXPECT_EQ(script.askedBy("Dialog134"), QStringList{"安全系数太大, 无法显示! 请检查功率和转速."});
}
