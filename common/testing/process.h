#pragma once
// Running a program of the suite from a test, the way a user runs its batch mode.

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int exitCode = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

ProgramRun runProgram(const std::string& path, const std::vector<std::string>& arguments);

// Runs the program once for each list of arguments and writes down what each run shows, as a
// small golden file keeps it: "$ NAME ARGUMENTS", the lines of its standard output, those of
// its standard error after "! ", and "status N". The guide's path, which differs from one
// build to another, stands as "GUIDE".
std::string transcript(const std::string& path, const std::string& name,
                       const std::vector<std::vector<std::string>>& runs);

// The whole content of a file; empty when it cannot be read.
std::string fileContent(const std::string& path);

// The number of pages of a PDF file's content: its page objects, "/Type /Page" (the page
// tree's node, "/Type /Pages", is not one).
int pdfPageCount(const std::string& pdf);

}  // namespace testing_support
