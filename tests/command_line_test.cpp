// Every program answers its command line the same way before it opens a window (these runs
// have no display): the help on standard output with status 0 however it is asked for, the
// version, and a wrong use on standard error with a status that says so.

#include <gtest/gtest.h>

#include "common/testing/process.h"

using testing_support::runProgram;

namespace {

struct Program {
    std::string name;
    const char* path;
    // The option of a batch job, and arguments it does not take.
    std::string job;
    std::vector<std::string> wrongJobArguments;
};

const Program kPrograms[] = {
    {"mecora", MECORA_PROGRAM, "--report", {}},
    {"splinex", SPLINEX_PROGRAM, "--batch", {"shaft"}},
    {"cogalloc", COGALLOC_PROGRAM, "--batch", {"--ratio", "3"}},
    {"tripeg", TRIPEG_PROGRAM, "--batch", {"10"}},
    {"keybear", KEYBEAR_PROGRAM, "--batch", {"10"}},
};

std::string joined(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments)
        line += ' ' + argument;
    return line;
}

}  // namespace

TEST(SuiteCommandLine, EveryProgramShowsItsHelpOnStandardOutputHoweverItIsAsked)
{
    for (const Program& p : kPrograms) {
        const auto help = runProgram(p.path, {"--help"});
        EXPECT_EQ(help.exitCode, 0) << p.name;
        EXPECT_EQ(help.err, "") << p.name;
        for (const std::string& option :
             std::vector<std::string>{" --help", " --version", " --grab", "-platform", " " + p.job})
            EXPECT_NE(help.out.find(option), std::string::npos) << p.name << option;

        for (const std::vector<std::string>& arguments : {
                 std::vector<std::string>{"-h"},
                 {p.job, "--help"},
                 {p.job, "-h"},
                 {p.job, "1", "--help"},
                 {"--grab", "x.png", "--help"},
             }) {
            const auto again = runProgram(p.path, arguments);
            const std::string what = p.name + joined(arguments);
            EXPECT_EQ(again.exitCode, 0) << what;
            EXPECT_EQ(again.out, help.out) << what;
            EXPECT_EQ(again.err, "") << what;
        }
    }
}

TEST(SuiteCommandLine, EveryProgramShowsItsVersion)
{
    for (const Program& p : kPrograms) {
        const auto version = runProgram(p.path, {"--version"});
        EXPECT_EQ(version.exitCode, 0) << p.name;
        EXPECT_EQ(version.out, p.name + " " SUITE_VERSION "\n");
        EXPECT_EQ(version.err, "");
    }
}

TEST(SuiteCommandLine, AWrongUseIsToldOnStandardErrorWithItsStatus)
{
    for (const Program& p : kPrograms) {
        // An option the program does not know: one line, status 2, and no window.
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--frobnicate"}, {"--grab", "x.png", "-q"}}) {
            const auto wrong = runProgram(p.path, arguments);
            const std::string what = p.name + joined(arguments);
            EXPECT_EQ(wrong.exitCode, 2) << what;
            EXPECT_EQ(wrong.out, "") << what;
            EXPECT_EQ(wrong.err.find(p.name + ": 不认识的选项 " + arguments.back()), 0u) << wrong.err;
            EXPECT_EQ(wrong.err.find('\n'), wrong.err.size() - 1) << wrong.err;
        }
        // A batch job's option that is not the first argument.
        const auto late = runProgram(p.path, {"--grab", "x.png", p.job});
        EXPECT_EQ(late.exitCode, 2) << p.name;
        EXPECT_EQ(late.err, p.name + ": " + p.job + " 须是第一个参数 (用 " + p.name + " --help 查看用法)\n");

        // A batch job given arguments it does not take: the usage, status 1.
        std::vector<std::string> arguments = {p.job};
        arguments.insert(arguments.end(), p.wrongJobArguments.begin(), p.wrongJobArguments.end());
        const auto job = runProgram(p.path, arguments);
        const std::string what = p.name + joined(arguments);
        EXPECT_EQ(job.exitCode, 1) << what;
        EXPECT_EQ(job.out, "") << what;
        EXPECT_NE(job.err.find("用法:\n"), std::string::npos) << what << '\n' << job.err;
        EXPECT_NE(job.err.find(p.name + " " + p.job), std::string::npos) << what << '\n' << job.err;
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
