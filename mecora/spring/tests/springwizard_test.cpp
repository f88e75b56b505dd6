// The spring wizard walked headless: the material, the condition class, the design
// conditions, the constraints and the fine-tuning, each dialog scripted through the toolkit.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

#include "common/testing/process.h"
#include "common/testing/scripted_toolkit.h"
#include "common/textfile.h"
#include "common/ui/app.h"
#include "common/ui/toolkit.h"
#include "mecora/document/docfile.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/shell/tests/shell_fixture.h"
#include "mecora/spring/materials.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springdesign.h"
#include "mecora/spring/springreport.h"
#include "mecora/spring/ui/materialdialog.h"
#include "mecora/spring/ui/springdesigncommand.h"
#include "mecora/view/ui/commandids.h"
#include "mecora/view/ui/wizardstep.h"

using mecora::CMecoraDoc;
using mecora::CSpring;
using testing_support::ScriptedToolkit;

namespace {

namespace conditions = mecora::spring::conditions_entry;
namespace constraints = mecora::spring::constraints_entry;
using mecora::controlName;
using mecora::findControl;
using mecora::kIdCancel;
using mecora::kIdOk;

// A missing control is a non-fatal failure naming the dialog's object name and the id. The pointer
// is returned either way.
template <class W> W* control(QDialog* d, int id)
{
    W* w = findControl<W>(d, id);
    EXPECT_NE(w, nullptr) << d->objectName().toStdString() << ' ' << id;
    return w;
}

// Clicks as a user does: a disabled button does nothing.
void click(QDialog* d, int id) { control<QAbstractButton>(d, id)->click(); }
// Clicks the Cancel id. In the material step this cancels the wizard; in later steps it goes back
// one step.
void back(QDialog* d) { findControl<QPushButton>(d, kIdCancel)->click(); }

// Types into an edit as a user does: a disabled edit takes nothing.
void type(QDialog* d, int id, const QString& text)
{
    // The edit is cleared only when enabled, so typing into a disabled edit leaves its text
    // unchanged.
    QLineEdit* edit = control<QLineEdit>(d, id);
    if (edit->isEnabled())
        edit->clear();
    QTest::keyClicks(edit, text);
}

QString text(QDialog* d, int id) { return control<QLabel>(d, id)->text(); }
QString typed(QDialog* d, int id) { return control<QLineEdit>(d, id)->text(); }
// isHidden is used rather than isVisible because scripted dialogs are never shown. isVisible would
// be false for every control, while isHidden tells which controls the dialog hid.
bool shown(QDialog* d, int id) { return !findControl(d, id)->isHidden(); }
bool enabled(QDialog* d, int id) { return findControl(d, id)->isEnabled(); }

// Picks a tree item by its family and label, as a click on it does.
void pick(QDialog* d, const QString& family, const QString& label = {})
{
    // Without a label, the family's top node itself becomes current, which the material test uses
    // to check that a family is not accepted.
    auto* tree = control<QTreeWidget>(d, 1036);
    const QList<QTreeWidgetItem*> top = tree->findItems(family, Qt::MatchExactly);
    ASSERT_EQ(top.size(), 1) << family.toStdString();
    QTreeWidgetItem* item = top[0];
    if (!label.isEmpty()) {
        item = nullptr;
        // Labels are compared exactly, so a trailing space tells apart two entries of the same
        // grade, as "60Si2Mn " does in the rolled family.
        for (int i = 0; i < top[0]->childCount(); ++i)
            if (top[0]->child(i)->text(0) == label)
                item = top[0]->child(i);
        ASSERT_NE(item, nullptr) << label.toStdString();
    }
    tree->setCurrentItem(item);
}

// Returns the object name of the focused widget, or an empty name when nothing has focus. It is
// compared with controlName(id) to see which entry a refusal put the focus on.
QString focused(QDialog* d) { return d->focusWidget() ? d->focusWidget()->objectName() : QString(); }

// A step that goes on, and goes back once the later steps came back to it.
void nextThenBack(QDialog* d)
{
    // Under the scripted toolkit, OK runs every later queued modal before it returns. back()
    // therefore acts only after those steps have come back.
    click(d, kIdOk);
    back(d);
}

// The condition class `id`, then as nextThenBack.
std::function<void(QDialog*)> classThenBack(int id)
{
    // The id is captured by value because the lambda runs when the class step opens.
    return [id](QDialog* d) {
        click(d, id);
        nextThenBack(d);
    };
}

// The material step: picks the 60Si2Mn wire, goes on, and cancels the wizard once the later
// steps came back.
void wireThenCancel(QDialog* d)
{
    // Only a material pick enables 1000, so the pick must come first.
    pick(d, QStringLiteral("钢丝"), QStringLiteral("60Si2Mn"));
    click(d, 1000);
    back(d);
}

// The entries of one design, as `mecora --design-spring` takes them and as the wizard's
// dialogs are filled in: a compression spring of 60Si2Mn wire, class 1, every check.
const std::vector<std::string> kDesign = {
    "material=8", "hand=left",  "coiling=hot", "grade=2",    "condition=2", "class=1",  "temp=1",    "taup=700",
    "F2=500",     "lambda2=40", "F1=200",      "lambda1=10", "Dmax=50",     "Homin=50", "Homax=300", "fatigue=250000",
    "tau0=500",   "static=1",   "Sp=1.5",      "nur=30",     "W=50",        "group=B"};

// These entries must match the material, hand, coiling and grade keys of kDesign, or the saved
// documents compared later differ.
void materialOfDesign(QDialog* d)
{
    pick(d, QStringLiteral("钢丝"), QStringLiteral("60Si2Mn"));
    click(d, 1010);  // 左旋
    click(d, 1043);  // 热卷
    control<QComboBox>(d, 1076)->setCurrentIndex(1);
    click(d, 1000);
}

void conditionsOfDesign(QDialog* d)
{
    click(d, 1030);  // 一类弹簧
    type(d, conditions::kF2, QStringLiteral("500"));
    type(d, conditions::kLambda2, QStringLiteral("40"));
    type(d, conditions::kF1, QStringLiteral("200"));
    type(d, conditions::kLambda1, QStringLiteral("10"));
    click(d, 1064);  // 60 ～ 150
    // The order is required. 1061 enables the τp choices 1083 and 1084, and 1084 enables the τp
    // edit. Typing into a disabled edit would be lost.
    click(d, 1061);
    click(d, 1084);
    type(d, conditions::kUserTauP, QStringLiteral("700"));
    click(d, kIdOk);
}

void constraintsOfDesign(QDialog* d)
{
    // Each limit's check must be clicked before its edit is typed, since the edits stay disabled
    // until then.
    click(d, 1017);  // D2: 无约束条件
    type(d, constraints::kDMax, QStringLiteral("50"));
    click(d, 1045);  // D1: 无约束条件
    click(d, 1046);
    type(d, constraints::kHoMin, QStringLiteral("50"));
    click(d, 1048);
    type(d, constraints::kHoMax, QStringLiteral("300"));
    click(d, 1093);
    // The cycle count is an editable combo, so the number is typed into its line edit.
    auto* cycles = control<QComboBox>(d, 1056);
    cycles->lineEdit()->clear();
    QTest::keyClicks(cycles->lineEdit(), QStringLiteral("250000"));
    click(d, 1072);
    type(d, constraints::kTau0, QStringLiteral("500"));
    // 1094 enables 1050 and 1110. 1050 then enables the Sp edit.
    click(d, 1094);
    click(d, 1050);
    type(d, constraints::kSp, QStringLiteral("1.5"));
    // The last entries must match the Sp, nur, W and group keys of kDesign.
    control<QComboBox>(d, 1110)->setCurrentIndex(1);
    type(d, constraints::kNuR, QStringLiteral("30"));
    type(d, constraints::kW, QStringLiteral("50"));
    click(d, kIdOk);
}

// The fine-tuning of a compression spring, left as sized: "完  成".
void finishAsSized(QDialog* d)
{
    EXPECT_EQ(d->objectName(), QStringLiteral("Dialog148"));
    click(d, kIdOk);
}

void conditionClassOfDesign(QDialog* d)
{
    click(d, 1010);
    click(d, kIdOk);
}

// Commits the design of kDesign through the wizard.
void designThroughWizard(CMecoraDoc& doc, ScriptedToolkit& script)
{
    script.onModal(materialOfDesign);
    script.onModal(conditionClassOfDesign);
    script.onModal(conditionsOfDesign);
    script.onModal(constraintsOfDesign);
    script.onModal(finishAsSized);
    // A nullptr parent runs the wizard without a window. The ASSERT returns only from this helper.
    ASSERT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Accepted);
}

std::string saved(CMecoraDoc& doc, const QTemporaryDir& dir, const char* file)
{
    // Saves the document into the temporary directory and returns the file's bytes, so two saves
    // can be compared byte for byte.
    const std::string path = dir.filePath(QString::fromUtf8(file)).toStdString();
    EXPECT_TRUE(mecora::saveDocument(doc, path));
    std::string bytes;
    EXPECT_TRUE(common::readWholeFile(path, bytes));
    return bytes;
}

}  // namespace

TEST(SpringMaterialDialog, TreeLinesAndChoices)
{
    CMecoraDoc doc;
    // A preset accepted name, so the test can see which name the picked candidate falls back to.
    doc.m_strMaterialChosen = "65Mn";
    mecora::SpringMaterialDialog d(doc);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("                              弹簧材料选择对话框"));
    auto* tree = control<QTreeWidget>(&d, 1036);
    // Four families holding 41 materials between them.
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    int materials = 0;
    for (int i = 0; i < 4; ++i)
        materials += tree->topLevelItem(i)->childCount();
    EXPECT_EQ(materials, 41);
    EXPECT_EQ(tree->iconSize(), QSize(16, 20));
    EXPECT_EQ(control<QComboBox>(&d, 1076)->currentText(), QStringLiteral("3级精度"));
    EXPECT_EQ(control<QComboBox>(&d, 1077)->currentText(), QStringLiteral("减振弹簧"));
    for (int id : {1030, 1071, 1083})
        EXPECT_TRUE(control<QRadioButton>(&d, id)->isChecked()) << id;
    // 1000 starts disabled and is enabled only by picking a material.
    EXPECT_FALSE(enabled(&d, 1000));

    // A family is no material: nothing changes, and the candidate is the accepted name again.
    pick(&d, QStringLiteral("钢丝"));
    EXPECT_FALSE(enabled(&d, 1000));
    EXPECT_EQ(d.acceptedRow(), -1);
    EXPECT_EQ(doc.m_strMaterialPicked, "65Mn");

    // The rolled 60Si2Mn, not the wire of the same grade.
    pick(&d, QStringLiteral("轧材"), QStringLiteral("60Si2Mn "));
    EXPECT_EQ(d.acceptedRow(), 31);
    EXPECT_EQ(doc.m_strMaterialChosen, "60Si2Mn ");
    EXPECT_TRUE(enabled(&d, 1000));
    EXPECT_EQ(text(&d, 1015), QStringLiteral("60Si2Mn "));
    EXPECT_EQ(text(&d, 1026), QStringLiteral("45～50"));
    EXPECT_EQ(text(&d, 1027), QStringLiteral("-40～200"));
    EXPECT_EQ(text(&d, 1031), QStringLiteral("用于车辆上的板簧"));
    // Picking a family afterwards keeps the last accepted row and its detail labels.
    pick(&d, QStringLiteral("钢丝"));
    EXPECT_EQ(d.acceptedRow(), 31);
    EXPECT_EQ(text(&d, 1015), QStringLiteral("60Si2Mn "));

    // The stainless wire leaves 1035 and 1037 disabled and its 1026 label empty. The bronze wire
    // enables both and shows a 1026 range.
    pick(&d, QStringLiteral("不锈钢丝"), QStringLiteral("Cr17Ni7Al"));
    EXPECT_EQ(text(&d, 1027), QStringLiteral("  300"));
    EXPECT_FALSE(enabled(&d, 1037) || enabled(&d, 1035));
    EXPECT_EQ(text(&d, 1026), QString());
    EXPECT_EQ(text(&d, 1028), QStringLiteral("耐腐蚀"));
    EXPECT_EQ(text(&d, 1031), QString());

    pick(&d, QStringLiteral("青铜丝"), QStringLiteral("QSn4-3"));
    EXPECT_TRUE(enabled(&d, 1037) && enabled(&d, 1035));
    EXPECT_EQ(text(&d, 1035), QStringLiteral("( HB )"));
    EXPECT_EQ(text(&d, 1026), QStringLiteral("90～100"));
    // Expanded only so the screenshot shows every family's materials.
    control<QTreeWidget>(&d, 1036)->expandAll();
    tk::saveScreenshot(&d, QStringLiteral("mecora_Dialog147_picked"));
}

// The same entries through the dialogs and through the batch mode make the same document.
TEST(SpringWizard, SavesTheDocumentTheBatchModeSaves)
{
    QTemporaryDir dir;
    CMecoraDoc doc;
    ScriptedToolkit script;
    designThroughWizard(doc, script);
    // Exactly one modal per step, in wizard order.
    EXPECT_EQ(script.modalDialogs,
              (QStringList{QStringLiteral("Dialog147"), QStringLiteral("Dialog154"), QStringLiteral("Dialog137"),
                           QStringLiteral("Dialog138"), QStringLiteral("Dialog148")}));
    EXPECT_TRUE(script.messages.empty()) << script.messageTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(doc.m_pSpring(), nullptr);
    // After a commit the work spring is the committed spring itself, not a copy.
    EXPECT_EQ(doc.m_pWorkSpring(), doc.m_pSpring());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.design(), mecora::ShownDesign::Spring);
    EXPECT_EQ(doc.m_strMaterialChosen, "60Si2Mn");
    // Only the D limit: the sizing asked for D2 = 0.85 · 50.
    EXPECT_EQ(doc.m_springWizard.dMaxD, 50);
    EXPECT_EQ(doc.m_springWizard.dMinD1, 0);
    // The cycle count typed into the combo's line edit reached the committed spring.
    EXPECT_EQ(doc.m_pSpring()->m_nCycles, 250000);

    // The same entries with the batch switch in front and a save path appended.
    std::vector<std::string> arguments = kDesign;
    arguments.insert(arguments.begin(), "--design-spring");
    const std::string batchPath = dir.filePath(QStringLiteral("batch.spr")).toStdString();
    arguments.insert(arguments.end(), {"--save", batchPath});
    const auto run = testing_support::runProgram(MECORA_PROGRAM, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string batch;
    ASSERT_TRUE(common::readWholeFile(batchPath, batch));
    // Identical bytes mean the wizard and the batch mode built the same document.
    EXPECT_EQ(saved(doc, dir, "wizard.spr"), batch);
}

TEST(SpringWizard, ConditionsRefuseInOrderAndHiddenFieldsHoldMinusOne)
{
    CMecoraDoc doc;
    ScriptedToolkit script;
    script.onModal(wireThenCancel);
    script.onModal([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("                    压缩弹簧设计条件分类对话框"));
        // The class dialog opens on 1114; choosing 1017 hides the λ fields in the conditions step.
        EXPECT_TRUE(control<QRadioButton>(d, 1114)->isChecked());
        click(d, 1017);  // F2, F1 and the stroke
        click(d, kIdOk);
        back(d);
    });
    script.onModal([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("                         弹簧设计条件对话框"));
        // A new design opens on class 3 and the lowest temperature band.
        EXPECT_TRUE(control<QRadioButton>(d, 1010)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, 1063)->isChecked());
        // The conditions hidden by that class still hold −1, and the stroke holds 0.
        EXPECT_FALSE(shown(d, conditions::kLambda2) || shown(d, 1116) || shown(d, conditions::kLambda1) ||
                     shown(d, 1115));
        EXPECT_TRUE(shown(d, conditions::kF1) && shown(d, conditions::kStroke));
        EXPECT_EQ(typed(d, conditions::kLambda2), QStringLiteral("-1"));
        EXPECT_EQ(typed(d, conditions::kLambda1), QStringLiteral("-1"));
        EXPECT_EQ(typed(d, conditions::kStroke), QStringLiteral("0"));
        EXPECT_EQ(text(d, 1106), QStringLiteral("※※※※※※※※※※※※※※※※※"));
        // The τp choices stay disabled until 1061 is checked.
        EXPECT_FALSE(enabled(d, 1083) || enabled(d, 1084) || enabled(d, conditions::kUserTauP));

        // The refusals come in the order of askedBy below. An empty F2 comes first and puts the
        // focus on F2.
        click(d, kIdOk);
        EXPECT_EQ(focused(d), controlName(conditions::kF2));
        type(d, conditions::kF2, QStringLiteral("100"));
        click(d, 1061);
        EXPECT_TRUE(enabled(d, 1083) && enabled(d, 1084));
        EXPECT_FALSE(enabled(d, conditions::kUserTauP));
        click(d, 1084);
        EXPECT_TRUE(enabled(d, conditions::kUserTauP));
        // 1084 is chosen with τp empty, so τp is refused and gets the focus.
        click(d, kIdOk);
        EXPECT_EQ(focused(d), controlName(conditions::kUserTauP));
        click(d, 1083);
        EXPECT_FALSE(enabled(d, conditions::kUserTauP));
        click(d, 1061);
        EXPECT_FALSE(enabled(d, 1083));
        // The τp choices are turned off again; with F1 empty, F1 is refused next.
        click(d, kIdOk);
        type(d, conditions::kF1, QStringLiteral("200"));
        // F1 = 200 above F2 = 100 is refused before equality is checked.
        click(d, kIdOk);
        type(d, conditions::kF1, QStringLiteral("100"));  // F1 = F2 gives no stiffness
        type(d, conditions::kStroke, QStringLiteral("10"));
        click(d, kIdOk);
        type(d, conditions::kF1, QStringLiteral("40"));
        type(d, conditions::kStroke, QStringLiteral("0"));
        // With F1 = 40 and a stroke of 0, the stroke is refused and gets the focus.
        click(d, kIdOk);
        EXPECT_EQ(focused(d), controlName(conditions::kStroke));
        type(d, conditions::kStroke, QStringLiteral("1e400"));  // read as the largest number there is
        click(d, kIdOk);
        // A number with a unit is refused with the entry's own caption in the message.
        type(d, conditions::kStroke, QStringLiteral("12mm"));  // not a number: refused by name
        click(d, kIdOk);
        EXPECT_EQ(focused(d), controlName(conditions::kStroke));
        type(d, conditions::kStroke, QStringLiteral("12"));
        EXPECT_TRUE(d->isVisible());
        // Accepted: the constraints step opens. Its name is the last entry of askedBy.
        click(d, kIdOk);
        // Back from the constraints: this dialog shows itself again, as it was.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(typed(d, conditions::kStroke), QStringLiteral("12"));
        back(d);
    });
    script.onModal([&doc](QDialog* d) {
        const CSpring& s = *doc.m_pWorkSpring();
        // Class 3 is the default class. The required stiffness is (F2 − F1) / stroke = (100 − 40)
        // / 12 = 5.
        EXPECT_EQ(s.m_nClass, 3);
        EXPECT_EQ(s.m_F2, 100);
        EXPECT_EQ(s.m_F1, 40);
        EXPECT_EQ(s.m_kReq, 5);
        EXPECT_EQ(s.m_tauP, 785);
        back(d);
    });
    // Going back from every step rejects the whole wizard.
    EXPECT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Rejected);
    EXPECT_EQ(
        script.askedBy(QStringLiteral("Dialog137")),
        (QStringList{QStringLiteral("请输入F2!"), QStringLiteral("请输入τp!"), QStringLiteral("请输入F1!"),
                     QStringLiteral("F1不能大于F2!"), QStringLiteral("F1不能等于F2!"), QStringLiteral("请输入λ2-λ1!"),
                     QStringLiteral("输入的数值太大, 无法计算!"),
                     QStringLiteral("“作用行程λ2--λ1(mm)”应为一个数 (如 12 或 2.5)!"), QStringLiteral("Dialog138")}));
    // Cancelled: nothing committed, the document is about its spring without one.
    EXPECT_EQ(doc.m_pSpring(), nullptr);
    EXPECT_EQ(doc.m_pWorkSpring(), nullptr);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.design(), mecora::ShownDesign::Spring);
}

// An extension spring whose initial tension comes from two load points: the note shows it,
// and a hot-coiled one is stopped in the note without a message box.
TEST(SpringWizard, ExtensionInitialTensionInTheNote)
{
    // The same walk runs once cold-coiled and once hot-coiled. Each run gets a fresh document and
    // script.
    for (const bool hot : {false, true}) {
        CMecoraDoc doc;
        ScriptedToolkit script;
        script.onModal([hot](QDialog* d) {
            pick(d, QStringLiteral("钢丝"), QStringLiteral("60Si2Mn"));
            click(d, 1017);  // 拉伸弹簧
            // 1043 is the hot-coiling choice, as in materialOfDesign.
            if (hot)
                click(d, 1043);
            click(d, 1000);
            back(d);
        });
        script.onModal([](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("                      拉伸弹簧设计条件分类对话框"));
            // The extension class dialog has each of these radios; 1010 is then chosen.
            for (int id : {1114, 1017, 1010, 1043, 1064})
                EXPECT_NE(findControl<QRadioButton>(d, id), nullptr) << id;
            click(d, 1010);
            click(d, kIdOk);
            back(d);
        });
        script.onModal([hot](QDialog* d) {
            EXPECT_EQ(text(d, 1106), QStringLiteral("☆ 初拉力由F2,λ2,F1,λ1决定"));
            EXPECT_FALSE(shown(d, conditions::kStroke));
            type(d, conditions::kF2, QStringLiteral("100"));
            type(d, conditions::kLambda2, QStringLiteral("40"));
            type(d, conditions::kF1, QStringLiteral("40"));
            type(d, conditions::kLambda1, QStringLiteral("10"));
            // The load line through (λ1, F1) = (10, 40) and (λ2, F2) = (40, 100) has a slope of 60
            // / 30 = 2 N/mm. At λ = 0 it gives 40 − 2·10 = 20 N, which is the tension the note
            // shows.
            click(d, kIdOk);
            if (hot) {
                // Hot coiling is refused in the note, and the step stays open.
                EXPECT_EQ(text(d, 1106), QStringLiteral("热卷加工的弹簧不能有初拉力!"));
                EXPECT_TRUE(d->isVisible());
            } else {
                EXPECT_EQ(text(d, 1106), QStringLiteral("★  初拉力=20.00 ( N )"));
            }
            back(d);
        });
        // Only the cold-coiled run reaches the constraints, where the tension of 20 N is already
        // on the wizard state and the work spring.
        if (!hot)
            script.onModal([&doc](QDialog* d) {
                EXPECT_EQ(doc.m_springWizard.bFoFromLoads, 1);
                EXPECT_EQ(doc.m_springWizard.dFoFromLoads, 20);
                EXPECT_EQ(doc.m_pWorkSpring()->m_Fo, 20);
                back(d);
            });
        EXPECT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Rejected);
        // Neither run raised a message box.
        EXPECT_TRUE(script.messages.empty());
    }
}

TEST(SpringWizard, ConstraintsRefuseInOrderWithTheirCaptions)
{
    CMecoraDoc doc;
    ScriptedToolkit script;
    script.onModal(wireThenCancel);
    script.onModal(nextThenBack);
    script.onModal([](QDialog* d) {
        type(d, conditions::kF2, QStringLiteral("100"));
        type(d, conditions::kLambda2, QStringLiteral("20"));
        click(d, kIdOk);
        back(d);
    });
    script.onModal([&doc](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("                    弹簧约束条件对话框"));
        // The constraints open with these defaults, and every check's edit is disabled until its
        // check is set.
        EXPECT_EQ(control<QComboBox>(d, 1056)->currentText(), QStringLiteral("100000"));
        EXPECT_EQ(control<QComboBox>(d, 1110)->currentText(), QStringLiteral("A组(类)"));
        EXPECT_EQ(typed(d, constraints::kSp), QStringLiteral("1.3"));
        for (int id : {constraints::kHoMin, constraints::kHoMax, 1095, 1056, 1072, constraints::kTau0, 1050,
                       constraints::kSp, 1111, 1110, 1092, 1066, constraints::kNuR, 1067, constraints::kW})
            EXPECT_FALSE(enabled(d, id)) << id;
        for (int id : {constraints::kD2, constraints::kDMax, constraints::kD1Min})
            EXPECT_TRUE(enabled(d, id)) << id;

        // The D1 limit is selected but holds 0, so the inside diameter is asked for and gets the
        // focus.
        click(d, kIdOk);  // untouched: the D1 limit is selected with 0
        EXPECT_EQ(focused(d), controlName(constraints::kD1Min));
        click(d, 1045);
        EXPECT_FALSE(enabled(d, constraints::kD1Min));
        type(d, constraints::kD2, QStringLiteral("30"));
        // D2 = 30 with the outside limit at 0 is refused.
        click(d, kIdOk);  // D2 ≈ 30 while "D  ≤" holds 0
        click(d, 1046);
        type(d, constraints::kHoMin, QStringLiteral("80"));
        click(d, 1048);
        type(d, constraints::kHoMax, QStringLiteral("60"));
        // Homin 80 above Homax 60 is a height contradiction.
        click(d, kIdOk);
        // Clicking the height checks again turns them off before the diameters are retried.
        click(d, 1046);
        click(d, 1048);
        type(d, constraints::kDMax, QStringLiteral("40"));
        click(d, 1044);
        type(d, constraints::kD1Min, QStringLiteral("10"));
        type(d, constraints::kD2, QStringLiteral("40"));
        click(d, kIdOk);  // s = 50, t = 80: mismatched
        // 1043 and 1045 drop the D and D1 limits, so only D2 = 420 is left, which is over the 400
        // mm limit.
        click(d, 1043);
        click(d, 1045);
        type(d, constraints::kD2, QStringLiteral("420"));
        click(d, kIdOk);
        // The static check of a spring of 60Si2Mn wire: the sizing finds no wire of 2 mm up.
        click(d, 1094);
        EXPECT_TRUE(enabled(d, 1050) && enabled(d, 1110));
        EXPECT_FALSE(enabled(d, 1056));
        click(d, 1050);
        type(d, constraints::kSp, QStringLiteral("1.2"));
        type(d, constraints::kD2, QStringLiteral("20"));
        // Sp = 1.2 is below 1.3 and draws a warning.
        click(d, kIdOk);
        // An Sp of 0 is refused outright.
        type(d, constraints::kSp, QStringLiteral("0"));
        click(d, kIdOk);
        click(d, 1050);
        // Fatigue is checked, but no F1 was entered in the conditions step, so it is refused.
        click(d, 1093);
        EXPECT_TRUE(enabled(d, 1056) && enabled(d, 1072));
        click(d, kIdOk);  // fatigue check without F1
        click(d, 1093);
        click(d, 1094);
        EXPECT_FALSE(enabled(d, 1050) || enabled(d, 1110));
        // With fatigue and static off and no D2 target, the sizing itself fails.
        click(d, 1017);
        click(d, kIdOk);  // sizing fails: the wire would be below 2 mm
        // Both limits stay 0 because the D and D1 limits were dropped at 669.
        EXPECT_EQ(doc.m_springWizard.dMaxD, 0);
        EXPECT_EQ(doc.m_springWizard.dMinD1, 0);
        back(d);
    });
    EXPECT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Rejected);
    const QStringList expected = {QStringLiteral("请输入弹簧内径!"),
                                  QStringLiteral("弹簧外径小于中径!\n请重新输入数据."),
                                  QStringLiteral("弹簧高度条件矛盾!\n请重新输入数据."),
                                  QStringLiteral("弹簧外径, 内径, 中径不匹配!\n请重新输入数据."),
                                  QStringLiteral("抱歉! 本系统不能设计中径大于400mm,\n簧丝直径大于50mm的弹簧."),
                                  QStringLiteral("安全系数Sp不宜小于1.3!"),
                                  QStringLiteral("安全系数Sp不能等于0!"),
                                  QStringLiteral("疲劳强度验算时需要\n输入最小工作荷载F1!\n请重新输入数据."),
                                  QStringLiteral("用该弹簧材料不能设计出\n簧丝直径小于2mm的弹簧!")};
    EXPECT_EQ(script.askedBy(QStringLiteral("Dialog138")), expected);
    QStringList captions;
    std::vector<tk::Icon> icons;
    // Each message's caption and icon are collected in order. The fatigue message has no caption,
    // and only the fifth uses the critical icon.
    for (const tk::Message& m : script.messages) {
        captions << m.caption;
        icons.push_back(m.icon);
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("警告!"), QStringLiteral("错误!"), QStringLiteral("错误!"),
                                     QStringLiteral("警告!"), QStringLiteral("错误!"), QStringLiteral("警告!"),
                                     QStringLiteral("警告!"), QString(), QStringLiteral("抱歉")}));
    EXPECT_EQ(icons[4], tk::Icon::Critical);
}

// A sizing that fails on a carbon wire names the wire's limit; a bronze spring cannot be
// checked for fatigue.
TEST(SpringWizard, SizingFailureAndMissingData)
{
    struct Case {
        const char* family;
        const char* material;
        const char* F1;
        bool fatigue;
        const char* message;
    };
    // Each case names a family and material, the F1 typed, whether the fatigue check is set, and
    // the one message expected.
    const Case cases[] = {
        {"钢丝", "碳素弹簧钢丝Ⅰ组", "0", false, "用碳素弹簧Ⅰ组钢丝不能设计出\n簧丝直径大于6mm的弹簧!"},
        {"轧材", "60Si2Mn ", "2000", true, "青铜丝及轧材因缺少资料不能进行疲劳强度验算!"},
    };
    for (const Case& c : cases) {
        CMecoraDoc doc;
        ScriptedToolkit script;
        script.onModal([&c](QDialog* d) {
            pick(d, QString::fromUtf8(c.family), QString::fromUtf8(c.material));
            click(d, 1000);
            back(d);
        });
        script.onModal(classThenBack(1010));
        script.onModal([&c](QDialog* d) {
            type(d, conditions::kF2, QStringLiteral("5000"));
            type(d, conditions::kLambda2, QStringLiteral("20"));
            type(d, conditions::kF1, QString::fromUtf8(c.F1));
            type(d, conditions::kLambda1, QStringLiteral("5"));
            // The carbon-wire case ends with F1 = 1000; the rolled case uses 2000.
            if (QString::fromUtf8(c.F1) == QStringLiteral("0"))
                type(d, conditions::kF1, QStringLiteral("1000"));
            click(d, kIdOk);
            back(d);
        });
        script.onModal([&c](QDialog* d) {
            // No D2 target and no D1 limit. Fatigue is set only for the rolled case.
            click(d, 1017);
            click(d, 1045);
            if (c.fatigue)
                click(d, 1093);
            click(d, kIdOk);
            back(d);
        });
        EXPECT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Rejected);
        // Each case raises exactly its own message in the constraints step.
        EXPECT_EQ(script.askedBy(QStringLiteral("Dialog138")), QStringList{QString::fromUtf8(c.message)});
    }
}

// Cancel at any step keeps the committed design; the next run starts from it.
TEST(SpringWizard, CancelKeepsTheCommittedDesignAndTheNextRunStartsFromIt)
{
    CMecoraDoc doc;
    {
        ScriptedToolkit script;
        designThroughWizard(doc, script);
    }
    const CSpring committed = *doc.m_pSpring();
    const CSpring* record = doc.m_pSpring();
    // Cleared so that any change from the cancelled runs shows up at 802.
    doc.SetModified(false);

    // 取  消 in the material step, and 上一步 back from each later step.
    for (int depth = 0; depth < 4; ++depth) {
        ScriptedToolkit script;
        script.onModal([depth](QDialog* d) {
            if (depth > 0) {
                pick(d, QStringLiteral("青铜丝"), QStringLiteral("QSn4-3"));
                click(d, 1000);
            }
            back(d);
        });
        if (depth > 1)
            script.onModal(nextThenBack);
        if (depth > 2)
            script.onModal([](QDialog* d) {
                type(d, conditions::kLambda2, QStringLiteral("40"));
                click(d, kIdOk);
                back(d);
            });
        if (depth > 0)
            script.onModal([](QDialog* d) { back(d); });
        EXPECT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Rejected) << depth;
        // The same committed record, unchanged, serves as both spring and work spring.
        EXPECT_EQ(doc.m_pSpring(), record) << depth;
        EXPECT_EQ(doc.m_pWorkSpring(), record) << depth;
        EXPECT_EQ(*doc.m_pSpring(), committed) << depth;
        EXPECT_FALSE(doc.IsModified()) << depth;
        EXPECT_TRUE(script.messages.empty()) << depth;
    }

    // The next run: the conditions open with the committed loads and class.
    ScriptedToolkit script;
    script.onModal([&doc](QDialog* d) {
        // The names outlive a run: the one last accepted, in the run cancelled last.
        EXPECT_FALSE(enabled(d, 1000));
        // The accepted name is the one picked in the last cancelled run, yet 1000 starts disabled
        // until a material is picked.
        EXPECT_EQ(doc.m_strMaterialChosen, "QSn4-3");
        pick(d, QStringLiteral("青铜丝"), QStringLiteral("QSn4-3"));
        click(d, 1000);
        back(d);
    });
    script.onModal(classThenBack(1010));
    script.onModal([&doc, &committed](QDialog* d) {
        const CSpring& s = *doc.m_pWorkSpring();
        // A new run works on its own copy. Material, hand and G come from this run's pick; the
        // loads and class come from the committed design.
        EXPECT_NE(&s, doc.m_pSpring());
        EXPECT_EQ(s.m_strMaterial, "QSn4-3");
        EXPECT_EQ(s.m_nHand, CSpring::kRightHand);
        EXPECT_EQ(s.m_G, 39.2);
        EXPECT_EQ(s.m_F2, committed.m_F2);
        EXPECT_EQ(s.m_lambda2, committed.m_lambda2);
        EXPECT_TRUE(control<QRadioButton>(d, 1030)->isChecked());
        EXPECT_EQ(typed(d, conditions::kF2), QStringLiteral("500"));
        EXPECT_EQ(typed(d, conditions::kF1), QStringLiteral("200"));
        EXPECT_TRUE(control<QCheckBox>(d, 1061)->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, 1084)->isChecked());
        EXPECT_EQ(typed(d, conditions::kUserTauP), QStringLiteral("700"));
        EXPECT_TRUE(control<QRadioButton>(d, 1064)->isChecked());
        back(d);
    });
    EXPECT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Rejected);
    EXPECT_EQ(*doc.m_pSpring(), committed);
}

// In real modal loops (the Qt toolkit's exec, not the script's), a step that the next one
// sends back is still running: hiding it while the next one runs must not end its loop.
TEST(SpringWizard, GoingBackInRealModalLoopsBringsTheStepBack)
{
    CMecoraDoc doc;
    mecora::SpringMaterialDialog materials(doc);
    // QPointer becomes null if the material dialog is destroyed, so the check at 855 cannot touch
    // a deleted dialog.
    QPointer<QDialog> first(&materials);
    bool backAtMaterials = false;
    // The first timer runs in the material dialog's loop: it picks a wire and goes on, which opens
    // the class dialog.
    QTimer::singleShot(0, &materials, [&] {
        pick(&materials, QStringLiteral("钢丝"), QStringLiteral("60Si2Mn"));
        // Runs inside the class dialog's loop.
        QTimer::singleShot(0, &materials, [&] {
            // Finds the visible class dialog among the top-level widgets and goes back from it.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("Dialog154") && w->isVisible())
                    back(static_cast<QDialog*>(w));
            // Runs in the material dialog's loop if it still goes on.
            QTimer::singleShot(0, &materials, [&] {
                // Records whether the material dialog is still open after the class step went
                // back, then cancels it.
                backAtMaterials = first && first->isVisible();
                back(&materials);
            });
        });
        click(&materials, 1000);
    });
    // Runs a real modal loop rather than the script's.
    EXPECT_EQ(tk::runModal(&materials), QDialog::Rejected);
    EXPECT_TRUE(backAtMaterials);
    // The pick reached the work spring before going back.
    EXPECT_EQ(doc.m_pWorkSpring()->m_strMaterial, "60Si2Mn");
}

// The diameter radios reach the sizing as the batch mode's keys do: D2 given, both limits,
// only the outside limit, or none.
TEST(SpringWizard, DiameterChoicesSizeAsTheBatchMode)
{
    struct Case {
        const char* D2;  // empty: 无约束条件
        const char* DMax;
        const char* D1Min;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"30", "40", "10", {"D2=30", "Dmax=40", "D1min=10"}},
        {"", "50", "30", {"Dmax=50", "D1min=30"}},
        {"", "50", "", {"Dmax=50"}},
        {"", "", "", {}},
    };
    for (const Case& c : cases) {
        CMecoraDoc doc;
        ScriptedToolkit script;
        script.onModal([](QDialog* d) {
            pick(d, QStringLiteral("钢丝"), QStringLiteral("60Si2Mn"));
            click(d, 1000);
        });
        script.onModal([](QDialog* d) { click(d, kIdOk); });
        script.onModal([](QDialog* d) {
            type(d, conditions::kF2, QStringLiteral("500"));
            type(d, conditions::kLambda2, QStringLiteral("40"));
            click(d, kIdOk);
        });
        script.onModal([&c](QDialog* d) {
            // Each entry pairs a value with its edit and its no-limit radio. An empty value clicks
            // the radio instead of typing.
            const std::pair<const char*, std::pair<int, int>> diameters[] = {{c.D2, {constraints::kD2, 1017}},
                                                                             {c.DMax, {constraints::kDMax, 1043}},
                                                                             {c.D1Min, {constraints::kD1Min, 1045}}};
            for (const auto& [value, ids] : diameters) {
                if (*value)
                    type(d, ids.first, QString::fromUtf8(value));
                else
                    click(d, ids.second);
            }
            click(d, kIdOk);
        });
        script.onModal(finishAsSized);
        ASSERT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Accepted) << c.DMax;
        // The batch keys repeat what these steps entered. Case keys are added only for the limits
        // that were typed.
        std::vector<std::string> keys = {"material=8", "F2=500", "lambda2=40"};
        keys.insert(keys.end(), c.keys.begin(), c.keys.end());
        // The batch sizing runs in-process here, and its spring and limits must equal the
        // wizard's.
        const auto batch = mecora::spring::designSpringFromArguments(keys);
        ASSERT_EQ(batch.status, 0) << batch.message;
        EXPECT_EQ(*doc.m_pSpring(), *batch.spring) << c.DMax;
        EXPECT_EQ(doc.m_springWizard.dMaxD, batch.state.dMaxD);
        EXPECT_EQ(doc.m_springWizard.dMinD1, batch.state.dMinD1);
    }
}

// A number typed with a slip is refused by the entry's name before the step reads anything:
// "100N" never goes on as 100, nor "3O" as 3.
TEST(SpringWizard, EntriesThatAreNotNumbersAreRefusedByName)
{
    CMecoraDoc doc;
    ScriptedToolkit script;
    script.onModal(wireThenCancel);
    script.onModal(nextThenBack);
    script.onModal([](QDialog* d) {
        // "100N" is refused by F2's caption, and the focus lands on F2.
        type(d, conditions::kF2, QStringLiteral("100N"));
        type(d, conditions::kLambda2, QStringLiteral("20"));
        click(d, kIdOk);
        EXPECT_EQ(focused(d), controlName(conditions::kF2));
        type(d, conditions::kF2, QStringLiteral("100"));
        click(d, kIdOk);
        back(d);
    });
    script.onModal([](QDialog* d) {
        // "3O" (the letter O) is refused in the same way in the constraints step.
        type(d, constraints::kD2, QStringLiteral("3O"));
        click(d, kIdOk);
        EXPECT_EQ(focused(d), controlName(constraints::kD2));
        back(d);
    });
    mecora::runSpringWizard(doc, nullptr);
    EXPECT_EQ(script.askedBy(QStringLiteral("Dialog137")),
              (QStringList{QStringLiteral("“最大工作荷载 F2 (  N  )”应为一个数 (如 12 或 2.5)!"),
                           QStringLiteral("Dialog138")}));
    // An entry without a label of its own is named by what its accessible name says.
    EXPECT_EQ(script.askedBy(QStringLiteral("Dialog138")),
              QStringList{QStringLiteral("“弹簧中径 D2 ( mm ) D2 ≈”应为一个数 (如 12 或 2.5)!")});
}

// The road of a compression spring in the workbench, from the menu: "上一步" in the fine-tuning brings the
// constraints back, "完  成" ends the wizard with the design as tuned, and the view shows the
// committed design's report.
TEST_F(ShellTest, CompressionRoadEndsWithTheReportInTheView)
{
    start();
    CMecoraView* view = frame().context().view;
    CMecoraDoc& doc = *view->GetDocument();
    script.onModal(materialOfDesign);
    script.onModal(conditionClassOfDesign);
    script.onModal(conditionsOfDesign);
    // OK is clicked twice. The first opens the fine-tuning, which goes back (967); the constraints
    // are visible again, and the second OK opens the fine-tuning once more.
    script.onModal([](QDialog* d) {
        constraintsOfDesign(d);
        EXPECT_TRUE(d->isVisible());
        click(d, kIdOk);
    });
    script.onModal(back);
    script.onModal([](QDialog* d) {
        // A slider at 650 gives C = 6.5, checked below.
        control<QSlider>(d, 1000)->setValue(650);
        click(d, kIdOk);
    });
    // Through the menu: 零件设计 → 弹簧设计.
    ASSERT_TRUE(frame().action(mecora::kSpringDesign)->isEnabled());
    frame().action(mecora::kSpringDesign)->trigger();
    // Dialog148 appears twice because the fine-tuning opened a second time.
    EXPECT_EQ(script.modalDialogs,
              (QStringList{QStringLiteral("Dialog147"), QStringLiteral("Dialog154"), QStringLiteral("Dialog137"),
                           QStringLiteral("Dialog138"), QStringLiteral("Dialog148"), QStringLiteral("Dialog148")}));
    ASSERT_NE(doc.m_pSpring(), nullptr);
    EXPECT_DOUBLE_EQ(doc.m_pSpring()->m_C, 6.5);
    EXPECT_TRUE(doc.IsModified());

    // Repaints the viewport and settles before the report is read.
    view->viewport()->update();
    settle();
    const mecora::ScreenReport shown = view->report();
    const mecora::ScreenReport expected = mecora::springScreenReport(*doc.m_pSpring());
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].text, expected[i].text) << i;
    tk::saveScreenshot(&frame(), QStringLiteral("mecora_CMecoraView_compression_spring"));
}
