// Splinex: computes an involute spline shaft or hub, in a window or with --batch.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "common/cmdline.h"
#include "common/ui/app.h"
#include "common/ui/appicon.h"
#include "splinex/batch.h"
#include "splinex/ui/frmparameter.h"
#include "splinex/ui/frmsplinex.h"

namespace {

// --grab FILE.png [shaft|hub [Z M ANGLE GRADE CLASS LENGTH [PIN]]]: the main window, with the
// parameter form of that kind open, or the result form of that spline.
int grab(splinex::frmSplinex& window, const QString& path, const std::vector<std::string>& spline)
{
    window.setWindowState(Qt::WindowNoState);
    if (spline.empty())
        return tk::grabAndExit(&window, path);

    const std::uint8_t styles = spline[0] == "hub" ? splinex::kHub : splinex::kShaft;
    window.openParameterForm(styles);
    if (spline.size() > 1) {
        std::string error;
        const auto parsed = splinex::parseBatchArguments(spline, error);
        if (!parsed) {
            std::cerr << "splinex: " << error << '\n';
            return 1;
        }
        const splinex::EntryCheck check = splinex::checkEntry(parsed->entry);
        if (check.refusal) {
            std::cerr << check.refusal->message << '\n';
            return 2;
        }
        auto* form = window.area()->findChild<splinex::frmparameter*>();
        form->setEntry(parsed->entry);
        form->Commandok_Click();
    }
    return tk::grabAndExit(&window, path);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "--batch")
        return splinex::runBatch({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
    if (const auto status = common::answerStandardOptions(arguments, "splinex", splinex::usage(),
                                                          {{"--batch"}, {"--grab"}, {}}, std::cout, std::cerr))
        return *status;

    QApplication app(argc, argv);
    tk::initApplication(app, QStringLiteral("Splinex"));
    tk::setDesktopIdentity(QStringLiteral("org.mechdesignsuite.Splinex"));
    splinex::frmSplinex window;
    if (const auto path = tk::grabArgument(QApplication::arguments())) {
        std::vector<std::string> spline;
        for (auto i = std::find(arguments.begin(), arguments.end(), "--grab") + 2; i < arguments.end(); ++i)
            spline.push_back(*i);
        return grab(window, *path, spline);
    }
    window.showMaximized();
    return QApplication::exec();
}
