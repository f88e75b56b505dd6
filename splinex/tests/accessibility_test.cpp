// Every input control of every window has a name that a screen reader reads.

#include "common/testing/accessibility.h"
#include "splinex/batch.h"
#include "splinex/tests/ui_fixture.h"
#include "splinex/ui/frmabout.h"
#include "splinex/ui/frminvolute.h"
#include "splinex/ui/frmparameter.h"

using testing_support::unnamedControls;

// Takes the main window and its action and form lookups from the shared window fixture, and adds
// nothing of its own.
class SplinexAccessibility : public splinex_testing::SplinexWindowTest {};

TEST_F(SplinexAccessibility, EveryInputControlOfEveryWindowHasAName)
{
    EXPECT_EQ(unnamedControls(&window), QStringList());
    // The parameter form is checked through the whole window, then its frame is closed, so the
    // check of the result form below covers that form and the main window only.
    action("mnuGBInvoluteZ")->trigger();
    ASSERT_NE(form<splinex::frmparameter>(), nullptr);
    EXPECT_EQ(unnamedControls(&window), QStringList()) << "frmparameter";
    form<splinex::frmparameter>()->parentWidget()->close();

    std::string error;
    // The result form is opened the way the parameter form opens it: the arguments are parsed and
    // checked, the accepted parameters are stored in the window, and spline entry is turned off
    // before the form opens.
    const auto parsed = splinex::parseBatchArguments({"shaft", "20", "2", "30", "6", "h", "20"}, error);
    window.parameters = *splinex::checkEntry(parsed->entry).accepted;
    window.setSplineEntryEnabled(false);
    window.openResultForm();
    ASSERT_NE(form<splinex::frminvolute>(), nullptr);
    EXPECT_EQ(unnamedControls(&window), QStringList()) << "frminvolute";

    // The About box may be its own top-level window, so events are processed first and then every
    // visible top-level widget is checked.
    action("mnuAbout")->trigger();
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            EXPECT_EQ(unnamedControls(w), QStringList()) << w->objectName().toStdString();
        }
    }
}
