#pragma once
// What every program does with its command line before it opens a window: answers --help
// and --version, and turns away an option it does not know with a one-line message, so a
// mistyped option never silently opens the window.

#include <initializer_list>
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

// What a program accepts besides --help, -h and --version.
struct KnownOptions {
    // Options that end the scan when they come first: everything after them is theirs
    // (--batch and Mecora's batch jobs check their own arguments).
    std::vector<std::string> jobs;
    // Options that take the next argument as their value (--grab FILE).
    std::vector<std::string> withValue;
    // Options that stand alone (Mecora's -p).
    std::vector<std::string> flags;
};

// Looks at the arguments (without the program's own name). Returns the exit status when
// the program should end at once: 0 after printing `help` or the version on `out`, 2 after
// a one-line message on `err` for an option it does not know. Returns nothing when the
// program should go on. Qt's own window options (-platform, -style, ...) are known to all.
// A lone "-" and a negative number are not options.
std::optional<int> answerStandardOptions(const std::vector<std::string>& arguments, std::string_view program,
                                         const std::string& help, const KnownOptions& known, std::ostream& out,
                                         std::ostream& err);

}  // namespace common
