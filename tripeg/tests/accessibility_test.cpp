// Every input control of the window has a name that a screen reader reads.

#include <gtest/gtest.h>

#include "common/testing/accessibility.h"
#include "common/testing/scripted_toolkit.h"
#include "tripeg/ui/form1.h"

TEST(TripegAccessibility, EveryInputControlHasAName)
{
    testing_support::ScriptedToolkit script;
    tripeg::Form1 form;
    form.show();
    EXPECT_EQ(testing_support::unnamedControls(&form), QStringList());
}
