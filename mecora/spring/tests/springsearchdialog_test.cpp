// 零件设计 → 弹簧选型 walked headless: the wizard's first steps, the search from the
// constraints step, the list and its plot, and "用此方案" through the fine-tuning step to the
// committed design, which is the design `mecora --design-spring ... d= D2=` saves.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "common/strformat.h"
#include "common/testing/process.h"
#include "common/textfile.h"
#include "common/ui/app.h"
#include "mecora/document/docfile.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/shell/tests/shell_fixture.h"
#include "mecora/spring/springdesign.h"
#include "mecora/spring/springreport.h"
#include "mecora/spring/ui/constraintsdialog.h"
#include "mecora/spring/ui/springsearchdialog.h"
#include "mecora/view/ui/commandids.h"
#include "mecora/view/ui/mecoraview.h"
#include "mecora/view/ui/wizardstep.h"

using mecora::CMecoraDoc;
using mecora::CSpring;
using mecora::findControl;
using mecora::kIdCancel;
using mecora::kIdOk;
using mecora::SpringSearchDialog;

namespace {

namespace conditions = mecora::spring::conditions_entry;
namespace constraints = mecora::spring::constraints_entry;

// Looks the button up by its control id. The ASSERT returns only from this helper, not from the
// test, and the id is streamed into the failure so the missing control can be named.
void click(QDialog* d, int id)
{
    auto* button = findControl<QAbstractButton>(d, id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

void type(QDialog* d, int id, const QString& text)
{
    // As in click, a missing edit ends only this helper, with the id in the failure.
    auto* edit = findControl<QLineEdit>(d, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->clear();
    // The old text is cleared first and then sent as key events, so the edit gets typed input the
    // way it would from a keyboard rather than a setText.
    QTest::keyClicks(edit, text);
}

// The material step: 60Si2Mn wire, compression.
void material(QDialog* d)
{
    // Control 1036 is the material tree. findItems with only MatchExactly searches top-level
    // items, so this finds the family node, and exactly one family of that name is required.
    auto* tree = findControl<QTreeWidget>(d, 1036);
    ASSERT_NE(tree, nullptr);
    const QList<QTreeWidgetItem*> family = tree->findItems(QStringLiteral("钢丝"), Qt::MatchExactly);
    ASSERT_EQ(family.size(), 1);
    // Only that family's children are scanned for the grade. If the label is absent, the current
    // item is left as it was.
    for (int i = 0; i < family[0]->childCount(); ++i)
        if (family[0]->child(i)->text(0) == QStringLiteral("60Si2Mn"))
            tree->setCurrentItem(family[0]->child(i));
    // Control 1000 goes on from the material step to the next modal the script has queued.
    click(d, 1000);
}

// F2 = 300 N at λ2 = 30 mm, class 3: the textbook task.
void conditionsOfTask(QDialog* d)
{
    // Only F2 and λ2 are entered. Every other condition keeps whatever the dialog opened with.
    type(d, conditions::kF2, QStringLiteral("300"));
    type(d, conditions::kLambda2, QStringLiteral("30"));
    click(d, kIdOk);
}

// No D2, D ≤ `DMax`, no D1 limit; then 弹簧选型.
std::function<void(QDialog*)> searchWith(const QString& DMax)
{
    // DMax is captured by value because the lambda runs later, when the script reaches the
    // constraints modal.
    return [DMax](QDialog* d) {
        // The search button must be the dialog's default button, so Enter runs the search instead
        // of going on.
        EXPECT_TRUE(findControl<QPushButton>(d, mecora::ConstraintsDialog::kSearch)->isDefault());
        // The order matters. 1017 drops the D2 target, the D limit is typed, and 1045 drops the D1
        // limit; the search then opens the search dialog as the next modal.
        click(d, 1017);
        type(d, constraints::kDMax, DMax);
        click(d, 1045);
        click(d, mecora::ConstraintsDialog::kSearch);
    };
}

// Valid only on the search dialog. The reference tracks the dialog's current sort and filter,
// which is why the test calls shown(d) again after each change.
const std::vector<mecora::spring::SearchHit>& shown(QDialog* d) { return static_cast<SpringSearchDialog*>(d)->shown(); }

}  // namespace

TEST_F(ShellTest, SpringSearchListsTheSpringsAndUseLeadsToTheCommittedDesign)
{
    start();
    // The document is taken from the shell's view so the commit can be checked after the menu
    // action returns.
    CMecoraDoc& doc = *frame().context().view->GetDocument();
    QTemporaryDir dir;
    // Captured by reference in the search step and compared with the committed spring and with the
    // batch run afterwards.
    mecora::spring::SearchHit chosen;
    // The queued modals run in the order they open: material, the class step accepted as it opens,
    // the conditions, then the constraints with D ≤ 40.
    script.onModal(material);
    script.onModal([](QDialog* d) { click(d, kIdOk); });
    script.onModal(conditionsOfTask);
    script.onModal(searchWith(QStringLiteral("40")));
    script.onModal([&](QDialog* d) {
        ASSERT_EQ(d->objectName(), QStringLiteral("SpringSearchDialog"));
        const auto& hits = shown(d);
        // With D ≤ 40 the list must hold more than ten springs. Before any header click it is
        // ordered by non-decreasing mass.
        ASSERT_GT(hits.size(), 10u);
        for (std::size_t i = 1; i < hits.size(); ++i)
            EXPECT_LE(hits[i - 1].mass, hits[i].mass) << i;
        for (const auto& h : hits)
            EXPECT_LE(h.spring.m_D, 40);
        EXPECT_TRUE(
            findControl<QLabel>(d, SpringSearchDialog::kSummary)->text().startsWith(QStringLiteral("合格的弹簧 ")));
        // Scripted modals are never shown, so the dialog is shown explicitly for the screenshots.
        d->show();
        tk::saveScreenshot(d, QStringLiteral("mecora_SpringSearchDialog_diameter"));
        findControl<QComboBox>(d, SpringSearchDialog::kPlotAxis)->setCurrentIndex(1);
        tk::saveScreenshot(d, QStringLiteral("mecora_SpringSearchDialog_margin"));

        // The header sorts; the family filter keeps that family's springs only.
        auto* table = findControl<QTableView>(d, SpringSearchDialog::kTable);
        // Sorting by D descending must reorder shown(), so its first D is at least its last.
        table->sortByColumn(static_cast<int>(mecora::spring::SearchColumn::D), Qt::DescendingOrder);
        EXPECT_GE(shown(d).front().spring.m_D, shown(d).back().spring.m_D);
        auto* family = findControl<QComboBox>(d, SpringSearchDialog::kFamily);
        family->setCurrentIndex(2);  // 不锈钢丝
        // The chosen family must leave at least one spring; otherwise the loop below would pass on
        // an empty list.
        ASSERT_FALSE(shown(d).empty());
        for (const auto& h : shown(d))
            EXPECT_EQ(mecora::spring::materialFamily(h.spring.m_nMaterial), 1);
        // The filter and mass order are put back before picking, so row 0 is the lightest spring
        // of the whole list.
        family->setCurrentIndex(0);
        table->sortByColumn(static_cast<int>(mecora::spring::SearchColumn::mass), Qt::AscendingOrder);

        table->selectRow(0);
        chosen = shown(d).front();
        // Use with a selected row opens the fine-tuning step (Dialog148) as the next modal.
        click(d, SpringSearchDialog::kUse);
    });
    script.onModal([](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("Dialog148"));
        // The fine-tuning is accepted untouched, so the committed spring must equal the chosen hit
        // exactly.
        click(d, kIdOk);
    });
    ASSERT_TRUE(frame().action(mecora::kSpringSearch)->isEnabled());
    frame().action(mecora::kSpringSearch)->trigger();
    // settle lets the view process what the commit queued before its report is read.
    settle();
    EXPECT_TRUE(script.messages.empty()) << script.messageTexts().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(doc.m_pSpring(), nullptr);
    EXPECT_TRUE(*doc.m_pSpring() == chosen.spring);
    // The view must show the same report lines as springScreenReport builds from the committed
    // spring, compared text by text.
    const mecora::ScreenReport shownReport = frame().context().view->report();
    const mecora::ScreenReport expected = mecora::springScreenReport(*doc.m_pSpring());
    ASSERT_EQ(shownReport.size(), expected.size());
    for (std::size_t i = 0; i < shownReport.size(); ++i)
        EXPECT_EQ(shownReport[i].text, expected[i].text) << i;

    // The same spring from the command line.
    const std::string batchPath = dir.filePath(QStringLiteral("batch.spr")).toStdString();
    // The batch run receives the same task plus the chosen spring's material, d and D2, so it
    // should size the same spring. The saved files are then compared byte for byte.
    const auto run = testing_support::runProgram(
        MECORA_PROGRAM, {"--design-spring", "material=" + std::to_string(chosen.spring.m_nMaterial), "F2=300",
                         "lambda2=30", "Dmax=40", "d=" + common::strprintf("%g", chosen.spring.m_d),
                         "D2=" + common::strprintf("%g", chosen.spring.m_D2), "--save", batchPath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string batch, window;
    ASSERT_TRUE(common::readWholeFile(batchPath, batch));
    const std::string windowPath = dir.filePath(QStringLiteral("window.spr")).toStdString();
    ASSERT_TRUE(mecora::saveDocument(doc, windowPath));
    ASSERT_TRUE(common::readWholeFile(windowPath, window));
    EXPECT_EQ(window, batch);
}

TEST_F(ShellTest, SpringSearchWithNothingFoundSaysWhatToRelax)
{
    start();
    CMecoraDoc& doc = *frame().context().view->GetDocument();
    // Each step goes on, and goes back once the later steps came back to it.
    const auto thenBack = [](std::function<void(QDialog*)> step) {
        return [step](QDialog* d) {
            step(d);
            click(d, kIdCancel);
        };
    };
    script.onModal(thenBack(material));
    script.onModal(thenBack([](QDialog* d) { click(d, kIdOk); }));
    script.onModal(thenBack(conditionsOfTask));
    // D ≤ 5 is meant to leave no spring at all.
    script.onModal(thenBack(searchWith(QStringLiteral("5"))));
    script.onModal([](QDialog* d) {
        EXPECT_TRUE(shown(d).empty());
        const QString summary = findControl<QLabel>(d, SpringSearchDialog::kSummary)->text();
        // An empty result names the limit that rejected the springs, so the user knows which one
        // to relax.
        EXPECT_TRUE(summary.contains(QStringLiteral("D ≤ 5 否决了 "))) << summary.toStdString();
        d->show();
        tk::saveScreenshot(d, QStringLiteral("mecora_SpringSearchDialog_empty"));
        // Use with no row selected produces the one message checked below and opens no fine-tuning
        // step.
        click(d, SpringSearchDialog::kUse);  // nothing chosen: a message, nothing opened
        click(d, kIdCancel);
    });
    frame().action(mecora::kSpringSearch)->trigger();
    settle();
    EXPECT_EQ(script.messageTexts(), QStringList{QStringLiteral("请先在表中选择一个弹簧.")});
    // Going back from every step commits nothing.
    EXPECT_EQ(doc.m_pSpring(), nullptr);
}
