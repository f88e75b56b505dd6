// The program's batch mode, run as a user runs it.

#include <gtest/gtest.h>

#include "common/testing/process.h"
#include "common/textfile.h"
#include "splinex/tests/cases.h"
#include "splinex/tests/folder.h"

using testing_support::runProgram;

namespace {

std::vector<std::string> batch(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "--batch");
    return arguments;
}

}  // namespace

TEST(SplinexProgram, BatchModePrintsEveryBox)
{
    for (const auto& c : splinex_testing::splineCases()) {
        const auto run = runProgram(SPLINEX_PROGRAM, batch(c.arguments));
        EXPECT_EQ(run.exitCode, 0) << splinex_testing::joined(c.arguments);
        EXPECT_EQ(run.out, c.boxes) << splinex_testing::joined(c.arguments);
        EXPECT_EQ(run.err, "");
    }
}

TEST(SplinexProgram, BatchModeSavesTheResultsFile)
{
    splinex_testing::Folder folder;
    const std::string name = folder / "s";
    const auto run =
        runProgram(SPLINEX_PROGRAM, {"--batch", "shaft", "20", "0.5", "30", "6", "js", "20.1", "--save", name});
    EXPECT_EQ(run.exitCode, 0);
    std::string written, golden;
    ASSERT_TRUE(common::readWholeFile(name + ".txt", written));
    ASSERT_TRUE(common::readWholeFile("tests/data/shaft.txt", golden));
    EXPECT_EQ(written, golden);

    const auto failed = runProgram(
        SPLINEX_PROGRAM, {"--batch", "shaft", "20", "2", "30", "6", "h", "20", "--save", name + "/missing/s"});
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_NE(failed.err.find("missing/s.txt"), std::string::npos);
}

TEST(SplinexProgram, BatchModeRefusesAsTheFormDoes)
{
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* err;  // the whole of it, or for status 1 its first line
    } cases[] = {
        {{"shaft", "9", "2", "30", "6", "h", "20"}, 2, "齿数在10至100之间!\n"},
        {{"hub", "20", "3", "45", "7", "H", "20"}, 2, "压力角为45度的模数在0.25到2.5之间!\n"},
        {{"shaft", "20", "2", "30", "6", "h", "20", "27"}, 2, "量棒直径在0.56至26之间!\n"},
        {{"shaft", "20", "2", "30", "6", "h", "0"}, 2, "配合长度不能为零!\n"},
        {{"shaft", "20", "2", "30", "6", "h", "4e-324"}, 2, "配合长度不能为零!\n"},
        {{"shaft", "20", "2", "30", "6", "h", "1e-50"}, 2, "配合长度不能为零!\n"},
        {{"shaft", "20mm", "2", "30", "6", "h", "20"},
         1,
         "splinex: Z 应为一个十进制数 (如 12、-0.5 或 2.5e3), “20mm”不是\n"},
        {{"shaft", "20", "0x2", "30", "6", "h", "20"},
         1,
         "splinex: M 应为一个十进制数 (如 12、-0.5 或 2.5e3), “0x2”不是\n"},
        {{"shaft", "20", "2", "30", "6", "h", "inf"},
         1,
         "splinex: 配合长度 应为一个十进制数 (如 12、-0.5 或 2.5e3), “inf”不是\n"},
        {{"shaft", "20", "2", "30", "6", "h", "20", ""}, 1, "splinex: 量棒直径 是空的: 应为一个十进制数\n"},
        {{"shaft", "20", "2", "31", "6", "h", "20"}, 1, "splinex: 压力角只能是 30、37.5 或 45: 31\n"},
        {{"shaft", "20", "2", "30", "8", "h", "20"}, 1, "splinex: 公差等级只能是 4、5、6 或 7: 8\n"},
        {{"hub", "20", "2", "30", "6", "h", "20"}, 1, "splinex: 花键孔的公差只能是 H: h\n"},
        {{"shaft", "20", "2", "30", "6", "H", "20"}, 1, "splinex: 花键轴的公差只能是 d、e、f、h、js 或 k: H\n"},
        {{"gear", "20", "2", "30", "6", "h", "20"}, 1, "splinex: 种类只能是 shaft 或 hub: gear\n"},
        {{"shaft", "20", "2"}, 1, "splinex: 参数个数不对\n"},
        {{"shaft", "20", "2", "30", "6", "h", "20", "--save"}, 1, "splinex: --save 后面缺少文件名\n"},
    };
    for (const auto& c : cases) {
        const auto run = runProgram(SPLINEX_PROGRAM, batch(c.arguments));
        const std::string what = splinex_testing::joined(c.arguments);
        EXPECT_EQ(run.exitCode, c.status) << what;
        EXPECT_EQ(run.out, "") << what;
        const std::string shown = c.status == 2 ? run.err : run.err.substr(0, run.err.find('\n') + 1);
        EXPECT_EQ(shown, c.err) << what;
    }
}

TEST(SplinexProgram, HelpShowsTheUsage)
{
    const auto run = runProgram(SPLINEX_PROGRAM, {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("splinex --batch"), std::string::npos);
}
