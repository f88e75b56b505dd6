// Every input control of the window has a name that a screen reader reads.

#include <gtest/gtest.h>

#include "cogalloc/ui/form1.h"
#include "common/testing/accessibility.h"
#include "common/testing/scripted_toolkit.h"

TEST(CogallocAccessibility, EveryInputControlHasAName)
{
    testing_support::ScriptedToolkit script;
    cogalloc::Form1 form;
    form.show();
    EXPECT_EQ(testing_support::unnamedControls(&form), QStringList());
}
