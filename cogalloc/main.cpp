// Cogalloc: allocates the tooth counts of a gear train, in a window or with --batch.

#include <QApplication>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cogalloc/batch.h"
#include "cogalloc/ui/form1.h"
#include "common/cmdline.h"
#include "common/ui/app.h"
#include "common/ui/appicon.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto asksForHelp = [&] {
        for (const std::string& argument : arguments)
            if (argument == "--help" || argument == "-h")
                return true;
        return false;
    };
    if (asksForHelp()) {
        std::cout << cogalloc::usage();
        return 0;
    }
    if (const auto status = common::answerStandardOptions(arguments, "cogalloc", cogalloc::usage(),
                                                          {{"--batch"}, {"--grab"}, {}}, std::cout, std::cerr))
        return *status;
    if (!arguments.empty() && arguments[0] == "--batch") {
        // A reader that closes the pipe early shows up as a failed write, which ends the
        // search quietly, rather than as a signal that kills the program.
        std::signal(SIGPIPE, SIG_IGN);
        return cogalloc::runBatch({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    }

    QApplication app(argc, argv);
    tk::initApplication(app, QStringLiteral("Cogalloc"));
    tk::setDesktopIdentity(QStringLiteral("org.mechdesignsuite.Cogalloc"));
    cogalloc::Form1 window;
    if (const auto path = tk::grabArgument(QApplication::arguments()))
        return tk::grabAndExit(&window, *path);
    window.show();
    return QApplication::exec();
}
