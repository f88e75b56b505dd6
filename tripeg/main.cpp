// Tripeg: limits of size, three-wire values and plug gauges of a metric thread, in a window
// or with --batch.

#include "common/ui/app.h"
#include "tripeg/batch.h"
#include "tripeg/ui/form1.h"

int main(int argc, char** argv)
{
    return tk::programMain(argc, argv, {"tripeg", tripeg::usage, {{"--batch", tripeg::runBatch}}},
                           tk::openForm<tripeg::Form1>);
}
