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
#include "mecora/key/ui/keycheckdialog.h"

using namespace mecora;
using testing_support::ScriptedToolkit;

namespace {

template <class W = QWidget> W* child(QWidget* d, const char* id)
{
    W* w = d->findChild<W*>(QString::fromUtf8(id));
    EXPECT_TRUE(w) << id;
    return w;
}

// Types into an entry as a user does: select what it holds and type over it.
void type(QWidget* d, const char* id, const char* text)
{
    auto* edit = child<QLineEdit>(d, id);
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

struct Typed {
    const char* id;
    const char* text;
};
void type(QWidget* d, std::initializer_list<Typed> entries)
{
    for (const Typed& e : entries)
        type(d, e.id, e.text);
}

void click(QWidget* d, const char* id) { child<QAbstractButton>(d, id)->click(); }
void chooseKind(QWidget* d, std::int32_t kind) { child<QListWidget>(d, "IDC_1028")->setCurrentRow(kind - kKindFlat); }
bool open(QWidget* d, const char* id) { return child(d, id)->isEnabled(); }

// The worked flat key: P = 10, n = 1000, d = 40, b = 12, h = 8, L = 50, A型, steel, static
// connection, steady load.
void typeFlatKey(QWidget* d)
{
    type(d, {{"IDC_1020", "12"},
             {"IDC_1021", "8"},
             {"IDC_1023", "50"},
             {"IDC_1006", "10"},
             {"IDC_1008", "1000"},
             {"IDC_1001", "40"}});
}

QString text(QWidget* d, const char* id) { return child<QLabel>(d, id)->text(); }

}  // namespace

TEST(KeyCheckDialog, OpensWithTheFirstKindAndEverythingAtZero)
{
    KeyCheckDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Dialog134"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("                       键 强 度 校 核 对 话 框"));
    auto* kinds = child<QListWidget>(&dialog, "IDC_1028");
    ASSERT_EQ(kinds->count(), 8);
    EXPECT_EQ(kinds->item(0)->text(), QStringLiteral("普通平键"));
    EXPECT_EQ(kinds->currentRow(), 0);
    for (const char* id : {"IDC_1020", "IDC_1021", "IDC_1023", "IDC_1025", "IDC_1026", "IDC_1027", "IDC_1006",
                           "IDC_1008", "IDC_1001", "IDC_1022", "IDC_1024"})
        EXPECT_EQ(child<QLineEdit>(&dialog, id)->text(), QStringLiteral("0")) << id;
    for (const char* id : {"IDC_1025", "IDC_1026", "IDC_1027", "IDC_1022", "IDC_1024"})
        EXPECT_FALSE(open(&dialog, id)) << id;
    for (const char* id : {"IDC_1020", "IDC_1021", "IDC_1023", "IDC_1051", "IDC_1052"})
        EXPECT_TRUE(open(&dialog, id)) << id;
    EXPECT_TRUE(child<QRadioButton>(&dialog, "IDC_1018")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(&dialog, "IDC_1000")->isChecked() ||
                 child<QCheckBox>(&dialog, "IDC_1010")->isChecked());
    const struct {
        const char* id;
        QStringList items;
    } combos[] = {
        {"IDC_1016", {"静载", "轻微冲击", "冲击"}}, {"IDC_1017", {"钢", "铸铁"}}, {"IDC_1019", {"静联接", "动联接"}}};
    for (const auto& c : combos) {
        auto* box = child<QComboBox>(&dialog, c.id);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(box->currentIndex(), 0);
    }
    EXPECT_EQ(child<QPushButton>(&dialog, "IDC_1004")->text(), QStringLiteral("校核"));
    EXPECT_EQ(child<QPushButton>(&dialog, "IDC_1005")->text(), QStringLiteral("退出"));
    EXPECT_EQ(child<QPushButton>(&dialog, "IDC_1003")->text(), QStringLiteral("说明"));
    EXPECT_EQ(dialog.lastCheckedKey(), nullptr);

    // About its size in dialog units, and never smaller than its controls need.
    const QSize units = tk::DialogUnits::of(dialog.font()).size(212, 205);
    EXPECT_GE(dialog.width(), units.width());
    EXPECT_GE(dialog.height(), units.height());
    EXPECT_TRUE(dialog.size().expandedTo(dialog.minimumSizeHint()) == dialog.size());
    dialog.show();
    EXPECT_EQ(testing_support::unnamedControls(&dialog), QStringList());
}

TEST(KeyCheckDialog, KindsOpenTheirEntriesAndKeepWhatWasTyped)
{
    KeyCheckDialog d;
    typeFlatKey(&d);
    click(&d, "IDC_1052");  // C型

    chooseKind(&d, kKindGuide);  // no C form: A becomes selected
    EXPECT_TRUE(child<QRadioButton>(&d, "IDC_1018")->isChecked());
    EXPECT_FALSE(open(&d, "IDC_1052"));
    EXPECT_TRUE(open(&d, "IDC_1051"));

    chooseKind(&d, kKindTaper);
    EXPECT_TRUE(open(&d, "IDC_1027") && open(&d, "IDC_1020") && open(&d, "IDC_1052"));
    EXPECT_FALSE(open(&d, "IDC_1021") || open(&d, "IDC_1025") || open(&d, "IDC_1026"));

    chooseKind(&d, kKindGibHead);
    EXPECT_FALSE(open(&d, "IDC_1018") || open(&d, "IDC_1051") || open(&d, "IDC_1052"));

    chooseKind(&d, kKindWoodruff);
    EXPECT_TRUE(open(&d, "IDC_1020") && open(&d, "IDC_1023"));
    EXPECT_FALSE(open(&d, "IDC_1021") || open(&d, "IDC_1027"));

    chooseKind(&d, kKindHeavyTangential);
    EXPECT_TRUE(open(&d, "IDC_1025") && open(&d, "IDC_1026") && open(&d, "IDC_1027"));
    EXPECT_FALSE(open(&d, "IDC_1020") || open(&d, "IDC_1021") || open(&d, "IDC_1018"));

    chooseKind(&d, kKindFlat);
    EXPECT_FALSE(open(&d, "IDC_1025") || open(&d, "IDC_1026") || open(&d, "IDC_1027"));
    EXPECT_EQ(child<QLineEdit>(&d, "IDC_1020")->text(), QStringLiteral("12"));
    EXPECT_EQ(child<QLineEdit>(&d, "IDC_1023")->text(), QStringLiteral("50"));

    // Each check box opens and closes its own entry.
    click(&d, "IDC_1000");
    EXPECT_TRUE(open(&d, "IDC_1022"));
    EXPECT_FALSE(open(&d, "IDC_1024"));
    click(&d, "IDC_1010");
    click(&d, "IDC_1000");
    EXPECT_FALSE(open(&d, "IDC_1022"));
    EXPECT_TRUE(open(&d, "IDC_1024"));
}

// Each refusal in its order, each leaving the dialog as it was and building no record.
TEST(KeyCheckDialog, RefusesInOrderAndKeepsTheEntries)
{
    KeyCheckDialog dialog;
    ScriptedToolkit script;
    script.onModal([](QDialog* d) {
        const auto* self = static_cast<KeyCheckDialog*>(d);
        type(d, "IDC_1001", "40000");
        click(d, "IDC_1004");
        type(d, "IDC_1020", "12 mm");
        click(d, "IDC_1004");
        typeFlatKey(d);
        type(d, "IDC_1006", "0");
        click(d, "IDC_1004");
        type(d, "IDC_1006", "-10");  // a negative power would give stresses that pass
        click(d, "IDC_1004");
        type(d, "IDC_1006", "10");
        click(d, "IDC_1000");  // own [σjy] switched on, left at 0
        click(d, "IDC_1004");
        type(d, "IDC_1022", "100");
        child<QComboBox>(d, "IDC_1017")->setCurrentIndex(1);  // 铸铁
        child<QComboBox>(d, "IDC_1019")->setCurrentIndex(1);  // 动联接
        click(d, "IDC_1004");
        child<QComboBox>(d, "IDC_1019")->setCurrentIndex(0);
        chooseKind(d, kKindTaper);  // f must not be 0 for a taper key
        click(d, "IDC_1004");
        EXPECT_EQ(self->lastCheckedKey(), nullptr);
        EXPECT_EQ(child<QLineEdit>(d, "IDC_1020")->text(), QStringLiteral("12"));
        EXPECT_EQ(child<QLineEdit>(d, "IDC_1022")->text(), QStringLiteral("100"));
        EXPECT_TRUE(d->isVisible());
        tk::saveScreenshot(d, QStringLiteral("mecora_Dialog134_taper_typed"));
        click(d, "IDC_1003");  // 说明: nothing happens
        click(d, "IDC_1005");
    });
    tk::runModal(&dialog);
    EXPECT_EQ(script.askedBy("Dialog134"), (QStringList{
                                               "“轴直径 d”应为 -32768 到 32767 之间的整数!",
                                               "“b”应为一个数 (如 12 或 2.5)!",
                                               "缺少所需参数!",
                                               "缺少所需参数!",
                                               "缺少所需的[σ]jY或[τ]!",
                                               "动联接时材料不宜用铸铁!",
                                               "缺少所需参数!",
                                           }));
    EXPECT_EQ(script.modalDialogs, QStringList{"Dialog134"});
}

// A check opens 平键校核 with the stresses of the record it built; the next check replaces
// that record, and 退出 frees it.
TEST(KeyCheckDialog, ChecksShowTheirResultAndReplaceTheRecord)
{
    KeyCheckDialog dialog;
    ScriptedToolkit script;
    QStringList shown;
    const auto result = [&shown](QDialog* d) {
        shown << text(d, "IDC_1022") << text(d, "IDC_1017") << text(d, "IDC_1019");
        if (child(d, "IDC_1024")->isVisible())
            shown << text(d, "IDC_1024") << text(d, "IDC_1018");
        click(d, "IDOK");
    };
    script.onModal([](QDialog* d) {
        const auto* self = static_cast<KeyCheckDialog*>(d);
        typeFlatKey(d);
        tk::saveScreenshot(d, QStringLiteral("mecora_Dialog134_flat_typed"));
        click(d, "IDC_1004");
        ASSERT_TRUE(self->lastCheckedKey());
        EXPECT_EQ(self->lastCheckedKey()->m_nL, 50);
        type(d, "IDC_1023", "12.5.");  // refused: the last record stays
        click(d, "IDC_1004");
        ASSERT_TRUE(self->lastCheckedKey());
        EXPECT_EQ(self->lastCheckedKey()->m_nL, 50);

        type(d, "IDC_1023", "12");  // no working length for A型
        click(d, "IDC_1004");
        EXPECT_EQ(self->lastCheckedKey()->m_nL, 12);

        chooseKind(d, kKindTangential);
        type(d, {{"IDC_1006", "100"},
                 {"IDC_1008", "100"},
                 {"IDC_1001", "100"},
                 {"IDC_1025", "9"},
                 {"IDC_1026", "0.6"},
                 {"IDC_1023", "112"},
                 {"IDC_1027", "0.15"}});
        click(d, "IDC_1004");
        EXPECT_EQ(self->lastCheckedKey()->m_nKeyKind, kKindTangential);
        EXPECT_EQ(child<QLineEdit>(d, "IDC_1027")->text(), QStringLiteral("0.15"));
        click(d, "IDC_1005");
        EXPECT_EQ(self->lastCheckedKey(), nullptr);
    });
    script.onModal(result);
    script.onModal(result);
    script.onModal(result);
    EXPECT_EQ(tk::runModal(&dialog), QDialog::Rejected);
    EXPECT_EQ(script.modalDialogs, (QStringList{"Dialog134", "Dialog132", "Dialog132", "Dialog132"}));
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
        type(d, "IDC_1006", "1e-16");
        click(d, "IDC_1004");
        click(d, "IDC_1005");
    });
    tk::runModal(&dialog);
    EXPECT_EQ(script.modalDialogs, QStringList{"Dialog134"});
    EXPECT_EQ(script.askedBy("Dialog134"), QStringList{"安全系数太大, 无法显示! 请检查功率和转速."});
}
