#pragma once
// The workbench's batch mode: `mecora --OPTION ARGUMENTS...` does one job without a window
// and ends. Each option is one row of a table (see main.cpp), so adding a batch job means
// adding a row: its name, what it takes, what it does, and the function that does it.

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace mecora {

inline constexpr int kAnyArguments = -1;

struct BatchOption {
    const char* name;  // "--pdf"
    // How the usage names the arguments, e.g. "文件 输出.pdf", and its line about the job:
    // both translated in the context "mecora::batch" when the usage is written.
    const char* arguments;
    const char* description;
    int argumentCount;  // kAnyArguments: the job checks its arguments itself
    // Jobs that draw (printing into a PDF) need the application object; they run after it
    // is made, on a display-less platform when no display was chosen.
    bool needsApplication;
    // Returns the exit status: 0 done, 1 wrong use, 2 the input was refused.
    int (*run)(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
};

// The row whose name is `name`, or null.
const BatchOption* findBatchOption(std::span<const BatchOption> table, const std::string& name);

// Runs the row with the arguments that follow its name; a wrong number of them prints the
// usage on `err` and gives 1.
int runBatchOption(std::span<const BatchOption> table, const BatchOption& option,
                   const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// What `mecora --help` prints: the window forms of the command line, then one line per row.
std::string batchUsage(std::span<const BatchOption> table);

}  // namespace mecora
