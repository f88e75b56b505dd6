// Every input control of the window has a name that a screen reader reads.

#include <gtest/gtest.h>

#include "common/testing/accessibility.h"
#include "common/testing/scripted_toolkit.h"
#include "keybear/ui/form1.h"

TEST(KeybearAccessibility, EveryInputControlHasAName)
{
    testing_support::ScriptedToolkit script;
    keybear::Form1 form;
    form.show();
    EXPECT_EQ(testing_support::unnamedControls(&form), QStringList());
}
