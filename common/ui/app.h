#pragma once
// What every program's main() does around its window.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "common/cmdline.h"

class QApplication;
class QWidget;

namespace tk {

// What a program's window is started with, once its application is made.
struct WindowStart {
    // The command line after the program's name, without Qt's own options and without
    // "--grab FILE": Mecora's document, Splinex's form to take the picture of.
    QStringList arguments;
    // The picture's file of "--grab FILE". When there is one the program runs unattended
    // (grabArgument).
    std::optional<QString> grab;

    // Takes the picture of the window when there is a grab, or shows it and runs the event
    // loop; returns main()'s status.
    int run(QWidget& window) const;
};

// Makes the program's window and runs it through WindowStart::run (or ends earlier, with
// its own status). The window lives on the function's stack: it is gone before the
// application is.
using WindowFactory = std::function<int(const WindowStart& start)>;

// All of every program's main(): answers the command line and runs its batch jobs
// (common::runCommandLine) on the standard streams; otherwise makes the application, named
// after the program with a capital ("keybear": "Keybear", desktop entry
// "org.mechdesignsuite.Keybear"), and runs the window `openWindow` makes.
int programMain(int argc, char** argv, const common::ProgramCommandLine& commandLine, const WindowFactory& openWindow);

// The application of a batch job that draws (prints, writes PDF or pictures), in the language
// the command line asked for: programMain answers the command line with no application at all,
// or, for English, with a console one that only carries the translations; this takes its place.
// Call it once, from a batch job run by programMain.
std::unique_ptr<QApplication> makeBatchApplication(int& argc, char** argv);

// The window factory of a program whose window is one form, made with no arguments.
template <class Form> int openForm(const WindowStart& start)
{
    Form window;
    return start.run(window);
}

// Names the application (the caption of message boxes without one), shows Qt's own dialogs
// in Chinese, keeps the "C" conventions for numbers in printf and number parsing, and makes
// sure a font with Chinese glyphs stands behind every font the windows ask for, and names
// the controls of every window for assistive technology as it is shown (nameControls).
void initApplication(QApplication& app, const QString& name);

// The Chinese fonts, in the order in which they stand in for one another: for the windows'
// texts, and for the texts whose columns must line up (reports).
QStringList chineseFontFamilies();
QStringList chineseFixedFontFamilies();

// The file named by "--grab FILE.png" among the arguments, if there is one. When there is,
// the program runs unattended from then on: its messages go to standard error and its
// questions are answered "cancel" (answerOnStandardError), so nothing waits on a window.
std::optional<QString> grabArgument(const QStringList& arguments);

// Shows the window, lets it lay out and paint, saves a picture of it and returns the exit
// status for main(): 0 when the picture was written, 1 (after saying why on standard error)
// otherwise.
int grabAndExit(QWidget* window, const QString& path);

// Saves a picture of a widget as <name>.png in the folder that SUITE_SCREENSHOT_DIR names
// (the build's screenshots/ folder when tests run); does nothing when it is not set.
void saveScreenshot(QWidget* widget, const QString& name);

}  // namespace tk
