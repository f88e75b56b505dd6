// Splinex: computes an involute spline shaft or hub, in a window or with --batch.

#include <QMdiArea>
#include <QTimer>
#include <iostream>
#include <string>
#include <vector>

#include "common/ui/app.h"
#include "splinex/batch.h"
#include "splinex/ui/frmparameter.h"
#include "splinex/ui/frmsplinex.h"

namespace {

// --grab FILE.png [shaft|hub [Z M ANGLE GRADE CLASS LENGTH [PIN]]]: the main window, with the
// parameter form of that kind open, or the result form of that spline.
int grab(splinex::frmSplinex& window, const QString& path, const QStringList& arguments)
{
    window.setWindowState(Qt::WindowNoState);
    if (arguments.isEmpty())
        return tk::grabAndExit(&window, path);

    std::vector<std::string> spline;
    for (const QString& argument : arguments)
        spline.push_back(argument.toStdString());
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

int openWindow(const tk::WindowStart& start)
{
    splinex::frmSplinex window;
    if (start.grab)
        return grab(window, *start.grab, start.arguments);
    // Its forms open inside it: it fills the screen from the start.
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    // A spline job named on the command line (as the desktop opens a .splx file) opens once
    // the window is up, so that a refusal shows over it.
    if (!start.arguments.isEmpty()) {
        const QString job = start.arguments.first();
        QTimer::singleShot(0, &window, [&window, job] { window.openJob(job); });
    }
    return start.run(window);
}

}  // namespace

int main(int argc, char** argv)
{
    return tk::programMain(argc, argv, {"splinex", splinex::usage, {{"--batch", splinex::runBatch}}}, openWindow);
}
