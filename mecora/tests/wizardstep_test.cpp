// What every wizard step shares: the names its controls carry, and the next step run in its
// place under the real Qt toolkit (not the script): in real windows the modal loops must end
// exactly when their dialogs are done, whether a step is hidden at the time or not.

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/ui/toolkit.h"
#include "mecora/ui/wizardstep.h"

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
