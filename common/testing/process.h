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

}  // namespace testing_support
