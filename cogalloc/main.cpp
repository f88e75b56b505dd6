// Cogalloc: allocates the tooth counts of a gear train, in a window or with --batch.

#include <csignal>

#include "cogalloc/batch.h"
#include "cogalloc/ui/form1.h"
#include "common/ui/app.h"

namespace {

int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // A reader that closes the pipe early shows up as a failed write, which ends the
    // search quietly, rather than as a signal that kills the program.
    std::signal(SIGPIPE, SIG_IGN);
    return cogalloc::runBatch(arguments, out, err);
}

}  // namespace

int main(int argc, char** argv)
{
    return tk::programMain(argc, argv, {"cogalloc", cogalloc::usage, {{"--batch", runBatch}}},
                           tk::openForm<cogalloc::Form1>);
}
