// Every program answers --help and --version, and turns away an option it does not know,
// before it opens a window (these runs have no display).

#include <gtest/gtest.h>

#include "common/testing/process.h"

using testing_support::runProgram;

namespace {

struct Program {
    const char* name;
    const char* path;
};

const Program kPrograms[] = {
    {"mecora", MECORA_PROGRAM}, {"splinex", SPLINEX_PROGRAM}, {"cogalloc", COGALLOC_PROGRAM},
    {"tripeg", TRIPEG_PROGRAM}, {"keybear", KEYBEAR_PROGRAM},
};

}  // namespace

TEST(SuiteCommandLine, EveryProgramAnswersHelpVersionAndUnknownOptions)
{
    for (const Program& p : kPrograms) {
        const std::string name = p.name;
        const auto version = runProgram(p.path, {"--version"});
        EXPECT_EQ(version.exitCode, 0) << name;
        EXPECT_EQ(version.out, name + " " SUITE_VERSION "\n");
        EXPECT_EQ(version.err, "");

        const auto help = runProgram(p.path, {"--help"});
        EXPECT_EQ(help.exitCode, 0) << name;
        EXPECT_EQ(help.err, "") << name;
        for (const std::string option : {" --help", " --version", " --grab", "-platform"})
            EXPECT_NE(help.out.find(option), std::string::npos) << name << option;

        // One line on standard error, status 2, and no window.
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--frobnicate"}, {"--grab", "x.png", "-q"}}) {
            const auto wrong = runProgram(p.path, arguments);
            EXPECT_EQ(wrong.exitCode, 2) << name;
            EXPECT_EQ(wrong.out, "") << name;
            EXPECT_EQ(wrong.err.find(name + ": 不认识的选项 " + arguments.back()), 0u) << wrong.err;
            EXPECT_EQ(wrong.err.find('\n'), wrong.err.size() - 1) << wrong.err;
        }
    }
}

// A new user learns from --help which loads and deflections each design condition class
// takes, instead of from the refusals.
TEST(SuiteCommandLine, MecoraHelpListsTheFieldsOfEachDesignConditionClass)
{
    const auto help = runProgram(MECORA_PROGRAM, {"--help"});
    for (const char* line : {
             "压缩弹簧 condition=0  F2= lambda2=",
             "压缩弹簧 condition=1  F2= F1= stroke=",
             "压缩弹簧 condition=2  F2= F1= lambda2= lambda1=",
             "拉伸弹簧 condition=0  F2= lambda2=",
             "拉伸弹簧 condition=1  F2= lambda2=",
             "拉伸弹簧 condition=2  F2= F1= lambda2= lambda1=",
             "拉伸弹簧 condition=3  F2= F1= stroke=",
             "拉伸弹簧 condition=4  F2= F1= stroke=",
         })
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
}
