#include <gtest/gtest.h>
#include <sstream>

#include "common/cmdline.h"

using namespace common;

namespace {

struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// A job prints its option and the arguments it was given, and ends with its own status.
BatchJob job(const std::string& option, int status)
{
    return {option, [=](const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
                out << option;
                for (const std::string& argument : arguments)
                    out << ' ' << argument;
                err << "job\n";
                return status;
            }};
}

Answer answer(const std::vector<std::string>& arguments)
{
    const ProgramCommandLine program{
        "demo", [] { return std::string("HELP\n"); }, {job("--batch", 7), job("--report", 1)}, {"-p"}};
    std::ostringstream out, err;
    const auto status = runCommandLine(program, arguments, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(CommandLine, AnswersHelpAndVersionRunsJobsAndRefusesWhatItDoesNotKnow)
{
    const std::string version = "demo " + std::string(suiteVersion()) + "\n";
    const std::string unknown = "demo: 不认识的选项 --bogus (用 demo --help 查看全部选项)\n";
    const struct {
        std::vector<std::string> arguments;
        std::optional<int> status;
        std::string out;
        std::string err;
    } cases[] = {
        // The window: nothing to answer.
        {{}, std::nullopt, "", ""},
        {{"design.key"}, std::nullopt, "", ""},
        {{"-p", "design.key"}, std::nullopt, "", ""},
        {{"--grab", "x.png", "shaft", "-", "-12.5"}, std::nullopt, "", ""},
        // Qt's own window options, with one dash or two, the value apart or after "=".
        {{"-platform", "offscreen", "--style", "fusion", "-stylesheet=a.qss", "-reverse"}, std::nullopt, "", ""},
        // A batch job checks its own arguments, even ones that look like options, and its
        // status is the program's.
        {{"--batch", "--bogus", "--version"}, 7, "--batch --bogus --version", "job\n"},
        {{"--report", "-p", "-"}, 1, "--report -p -", "job\n"},
        {{"--batch"}, 7, "--batch", "job\n"},
        {{"--help"}, 0, "HELP\n", ""},
        {{"-h"}, 0, "HELP\n", ""},
        {{"--grab", "x.png", "--help"}, 0, "HELP\n", ""},
        // Help is help wherever it stands, among a job's arguments too; the job does not run.
        {{"--batch", "--help"}, 0, "HELP\n", ""},
        {{"--report", "a.key", "-h"}, 0, "HELP\n", ""},
        {{"--batch", "--bogus", "--help", "--version"}, 0, "HELP\n", ""},
        {{"--version"}, 0, version, ""},
        // The value of --grab is a file name, whatever it looks like.
        {{"--grab", "--version"}, std::nullopt, "", ""},
        {{"--grab", "--help"}, std::nullopt, "", ""},
        {{"--bogus"}, 2, "", unknown},
        {{"design.key", "--bogus", "--help"}, 2, "", unknown},
        {{"-x"}, 2, "", "demo: 不认识的选项 -x (用 demo --help 查看全部选项)\n"},
        {{"--platform=offscreen", "--platformx"},
         2,
         "",
         "demo: 不认识的选项 --platformx (用 demo --help 查看全部选项)\n"},
        {{"design.key", "--report"}, 2, "", "demo: --report 须是第一个参数 (用 demo --help 查看用法)\n"},
    };
    for (const auto& c : cases) {
        const Answer a = answer(c.arguments);
        std::string line;
        for (const std::string& argument : c.arguments)
            line += argument + ' ';
        EXPECT_EQ(a.status, c.status) << line;
        EXPECT_EQ(a.out, c.out) << line;
        EXPECT_EQ(a.err, c.err) << line;
    }
}

TEST(CommandLine, TakesTheLanguageOptionFromAnywhere)
{
    using Args = std::vector<std::string>;
    const struct {
        Args arguments;
        std::optional<std::string> language;
        Args rest;
        bool refused;
    } cases[] = {
        {{}, std::nullopt, {}, false},
        {{"--lang", "en"}, "en", {}, false},
        {{"--batch", "1", "--lang", "en", "2"}, "en", {"--batch", "1", "2"}, false},
        {{"--lang=zh", "--batch", "x"}, "zh", {"--batch", "x"}, false},
        {{"--lang", "en", "--lang", "zh"}, "zh", {}, false},  // the last one counts
        {{"--batch", "--lang"}, std::nullopt, {}, true},
        {{"--lang", "de"}, std::nullopt, {}, true},
        {{"--lang="}, std::nullopt, {}, true},
        {{"--language", "en"}, std::nullopt, {"--language", "en"}, false},  // not ours: refused later as unknown
    };
    for (const auto& c : cases) {
        Args arguments = c.arguments;
        std::string refusal;
        const auto language = takeLanguageOption(arguments, refusal);
        EXPECT_EQ(!refusal.empty(), c.refused) << refusal;
        if (c.refused)
            continue;
        EXPECT_EQ(language, c.language);
        EXPECT_EQ(arguments, c.rest);
    }
}
