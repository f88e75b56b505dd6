// What every wizard step shares: the names its controls carry, the numbers read from its
// entries, and the next step run in its place under the real Qt toolkit (not the script): in
// real windows the modal loops must end exactly when their dialogs are done, whether a step
// is hidden at the time or not.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/toolkit.h"
#include "mecora/view/ui/wizardstep.h"

namespace {

// Ends whatever is still open after a while, so that a loop that never ends fails the test
// instead of hanging it.
struct Watchdog {
    explicit Watchdog(QDialog* first)
    {
        QTimer::singleShot(5000, first, [first] {
            fired = true;
            for (QDialog* d : first->findChildren<QDialog*>())
                d->reject();
            first->reject();
        });
    }
    static inline bool fired = false;
};

}  // namespace

TEST(WizardStep, TheNextStepsOkEndsTheHiddenStepAndItsLoop)
{
    QDialog first;
    Watchdog watchdog(&first);
    Watchdog::fired = false;
    int next = -1;
    QTimer::singleShot(0, &first, [&] {
        mecora::runInPlace(&first, [&] {
            QDialog second(&first);
            QTimer::singleShot(0, &second, [&second, &first] {
                EXPECT_FALSE(first.isVisible());
                second.accept();
            });
            next = tk::runModal(&second);
            return next;
        });
    });
    EXPECT_EQ(tk::runModal(&first), QDialog::Accepted);
    EXPECT_EQ(next, QDialog::Accepted);
    EXPECT_FALSE(Watchdog::fired);
}

TEST(WizardStep, TheNextStepsBackShowsTheStepAgainInItsLoop)
{
    QDialog first;
    Watchdog watchdog(&first);
    Watchdog::fired = false;
    bool shownAgain = false;
    QTimer::singleShot(0, &first, [&] {
        mecora::runInPlace(&first, [&] {
            QDialog second(&first);
            QTimer::singleShot(0, &second, [&second] { second.reject(); });
            return tk::runModal(&second);
        });
        // Back in the first step's own loop, shown again; the user then cancels it.
        QTimer::singleShot(0, &first, [&] {
            shownAgain = first.isVisible();
            first.reject();
        });
    });
    EXPECT_EQ(tk::runModal(&first), QDialog::Rejected);
    EXPECT_TRUE(shownAgain);
    EXPECT_FALSE(Watchdog::fired);
}

// Tests, screen readers and the refusals' focus all go by these names.
TEST(WizardStep, ControlsAreNamedAndFoundByTheirIds)
{
    const std::pair<int, const char*> names[] = {
        {mecora::kIdOk, "IDOK"}, {mecora::kIdCancel, "IDCANCEL"}, {145, "IDC_145"}, {1053, "IDC_1053"}};
    for (const auto& [id, name] : names)
        EXPECT_EQ(mecora::controlName(id), QString::fromUtf8(name)) << id;

    QDialog d;
    auto* edit = mecora::withId(new QLineEdit(&d), 1053);
    EXPECT_EQ(edit->objectName(), QStringLiteral("IDC_1053"));
    EXPECT_EQ(mecora::findControl<QLineEdit>(&d, 1053), edit);
    EXPECT_EQ(mecora::findControl<QPushButton>(&d, 1053), nullptr);
    EXPECT_EQ(mecora::findControl(&d, 1054), nullptr);
}

namespace {

// A step with an entry named by its label, one by its accessible name, one with no name of
// its own, and one the user cannot type into.
struct Step {
    Step()
    {
        auto* layout = new QVBoxLayout(&dialog);
        for (QLineEdit** edit : {&labelled, &accessible, &plain, &closed})
            *edit = new QLineEdit(&dialog);
        layout->addWidget(mecora::labelFor(QStringLiteral(" 最大工作荷载 &F2 (  N  ) "), labelled, &dialog));
        accessible->setAccessibleName(QStringLiteral("弹簧中径 D2 ( mm ) D2 ≈ "));
        closed->setEnabled(false);
        for (QLineEdit* edit : {labelled, accessible, plain, closed})
            layout->addWidget(edit);
        dialog.show();
    }
    QDialog dialog;
    QLineEdit* labelled;
    QLineEdit* accessible;
    QLineEdit* plain;
    QLineEdit* closed;
};

}  // namespace

TEST(TypedNumbers, NumbersGoOnAndEntriesClosedToTypingAreNotJudged)
{
    testing_support::ScriptedToolkit script;
    Step step;
    step.labelled->setText(QStringLiteral(" 2.5 "));
    step.accessible->setText(QStringLiteral("-1e3"));
    step.plain->setText(QStringLiteral("-32768"));
    step.closed->setText(QStringLiteral("12mm"));
    mecora::TypedNumbers typed(&step.dialog);
    EXPECT_EQ(typed.real(step.labelled), 2.5);
    EXPECT_EQ(typed.real(step.accessible), -1000);
    EXPECT_EQ(typed.whole16(step.plain, 7, "轴直径 d"), -32768);
    // A greyed entry reads as far as its text is a number; a 16-bit one is not read at all.
    EXPECT_EQ(typed.real(step.closed), 12);
    EXPECT_EQ(typed.whole16(step.closed, 7), 7);
    // A hidden one is closed too: the -1 a field the step does not need holds goes on.
    step.closed->setEnabled(true);
    step.closed->setText(QStringLiteral("-1"));
    step.closed->hide();
    EXPECT_EQ(typed.real(step.closed), -1);
    EXPECT_TRUE(typed.allNumbers());
    EXPECT_TRUE(script.messages.empty());
}

// Only the first entry that is no number is refused, by its name, and takes the focus with
// its text selected; the step's later readings change nothing of that.
TEST(TypedNumbers, TheFirstEntryThatIsNoNumberIsRefusedByItsName)
{
    enum Kind { kReal, kWhole16 };
    const struct {
        Kind kind;
        QLineEdit* Step::*entry;
        const char* text;
        const char* name;
        const char* message;
    } cases[] = {
        {kReal, &Step::labelled, "12mm", nullptr, "“最大工作荷载 F2 (  N  )”应为一个数 (如 12 或 2.5)!"},
        {kReal, &Step::accessible, "3O", nullptr, "“弹簧中径 D2 ( mm ) D2 ≈”应为一个数 (如 12 或 2.5)!"},
        {kReal, &Step::labelled, "", "传递功率 P", "“传递功率 P”应为一个数 (如 12 或 2.5)!"},
        {kWhole16, &Step::plain, "40000", "轴直径 d", "“轴直径 d”应为 -32768 到 32767 之间的整数!"},
        {kWhole16, &Step::plain, "2.5", "轮毂长 L", "“轮毂长 L”应为 -32768 到 32767 之间的整数!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testing_support::ScriptedToolkit script;
        Step step;
        QLineEdit* refused = step.*c.entry;
        refused->setText(QString::fromUtf8(c.text));
        QLineEdit* later = refused == step.plain ? step.labelled : step.plain;
        later->setText(QStringLiteral("x"));
        mecora::TypedNumbers typed(&step.dialog);
        if (c.kind == kReal)
            typed.real(refused, c.name);
        else
            EXPECT_EQ(typed.whole16(refused, 7, c.name), 7);
        typed.real(later);
        EXPECT_FALSE(typed.allNumbers());
        ASSERT_EQ(script.messages.size(), 1u);
        EXPECT_EQ(script.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(script.messages[0].caption, QString());
        EXPECT_EQ(script.messages[0].icon, tk::Icon::Warning);
        EXPECT_EQ(step.dialog.focusWidget(), refused);
        EXPECT_EQ(refused->selectedText(), refused->text());
    }
}

// A refusal's icon says how grave it is, whatever language its caption is written in.
TEST(WizardStep, ARefusalsIconFollowsItsGravity)
{
    const struct {
        mecora::Gravity gravity;
        tk::Icon icon;
    } cases[] = {
        {mecora::Gravity::Error, tk::Icon::Critical},
        {mecora::Gravity::Unavailable, tk::Icon::Information},
        {mecora::Gravity::Warning, tk::Icon::Warning},
    };
    testing_support::ScriptedToolkit script;
    QDialog dialog;
    for (const auto& c : cases)
        mecora::showRefusal(&dialog, mecora::StepMessage{"refused", "Error!", false, 0, c.gravity});
    ASSERT_EQ(script.messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(script.messages[i].icon, cases[i].icon);
}
