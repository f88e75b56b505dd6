// Tripeg: limits of size, three-wire values and plug gauges of a metric thread, in a window
// or with --batch.

#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "common/cmdline.h"
#include "common/ui/app.h"
#include "common/ui/appicon.h"
#include "tripeg/batch.h"
#include "tripeg/ui/form1.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "--batch")
        return tripeg::runBatch({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    if (const auto status = common::answerStandardOptions(arguments, "tripeg", tripeg::usage(),
                                                          {{"--batch"}, {"--grab"}, {}}, std::cout, std::cerr))
        return *status;

    QApplication app(argc, argv);
    tk::initApplication(app, QStringLiteral("Tripeg"));
    tk::setDesktopIdentity(QStringLiteral("org.mechdesignsuite.Tripeg"));
    tripeg::Form1 window;
    if (const auto path = tk::grabArgument(QApplication::arguments()))
        return tk::grabAndExit(&window, *path);
    window.show();
    return QApplication::exec();
}
