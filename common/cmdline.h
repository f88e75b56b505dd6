#pragma once
// What every program does with its command line before it opens a window: answers --help
// and --version, runs a batch job, and turns away an option it does not know with a one-line message, so a
// mistyped option never silently opens the window.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The suite's version, as `--version` prints it.
std::string_view suiteVersion();

// "keybear 1.0.0": what `keybear --version` prints, without the line end.
std::string versionLine(std::string_view program);

// The lines a program's --help ends with: --help, --version and Qt's own window options.
std::string standardOptionsUsage(std::string_view program);

// A batch job: the option that starts it, as the first argument, and the function that does
// it with the arguments after that option. It returns the exit status.
struct BatchJob {
    std::string option;  // "--batch", Mecora's "--pdf"
    std::function<int(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)> run;
};

// What a program tells its command line about itself.
struct ProgramCommandLine {
    std::string name;                   // "keybear": the version line and the messages begin with it
    std::function<std::string()> help;  // what --help prints (made only when it is asked for)
    std::vector<BatchJob> jobs;
    // Options of the window that stand alone (Mecora's -p). Every program knows --grab FILE.
    std::vector<std::string> flags = {};
};

// Looks at the arguments (without the program's own name) and does what they ask short of
// a window. Returns the exit status when the program should end at once:
//   0 after printing the help or the version on `out`. --help and -h ask for the help
//     anywhere, among a batch job's arguments too ("keybear --batch --help");
//   2 after a one-line message on `err` for an option the program does not know, or for a
//     batch job's option that is not the first argument;
//   whatever the batch job returns, when the first argument names one: the job checks the
//     rest of its arguments itself, even those that look like options.
// Returns nothing when the program should go on to its window. Qt's own window options
// (-platform, -style, ...) are known to all; the value of --grab is a file name, whatever it
// looks like. A lone "-" and a negative number are not options.
std::optional<int> runCommandLine(const ProgramCommandLine& program, const std::vector<std::string>& arguments,
                                  std::ostream& out, std::ostream& err);

// The interface language the command line asks for with "--lang zh" or "--lang en" (also
// "--lang=en"), anywhere among the arguments, a batch job's included; the option is taken out
// of `arguments`. Nothing when it is not given. A missing or unknown language leaves the
// one-line message in `refusal` (the program ends with status 2).
std::optional<std::string> takeLanguageOption(std::vector<std::string>& arguments, std::string& refusal);

}  // namespace common
