// Keybear: checks the bearing stress of a flat key, in a window or with --batch.

#include "common/ui/app.h"
#include "keybear/batch.h"
#include "keybear/ui/form1.h"

int main(int argc, char** argv)
{
    return tk::programMain(argc, argv, {"keybear", keybear::usage, {{"--batch", keybear::runBatch}}},
                           tk::openForm<keybear::Form1>);
}
