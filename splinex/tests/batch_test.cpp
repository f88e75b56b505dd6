// The program's batch mode, run as a user runs it.

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

#include "common/testing/process.h"
#include "common/textfile.h"
#include "splinex/tests/cases.h"
#include "splinex/tests/folder.h"

using testing_support::runProgram;

namespace {

// Puts --batch in front of the spline arguments that every run below needs. The vector is taken by
// value, so the caller's list is left as it was.
std::vector<std::string> batch(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "--batch");
    return arguments;
}

}  // namespace

TEST(SplinexProgram, BatchModePrintsEveryBox)
{
    // Each spline in tests/data/splines.txt must end with status 0, print exactly its expected
    // "name\ttext" box lines and write nothing to standard error.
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
    // The program gets the name without an extension and adds .txt itself. The file it writes must
    // match the golden file byte for byte.
    const std::string name = folder / "s";
    const auto run =
        runProgram(SPLINEX_PROGRAM, {"--batch", "shaft", "20", "0.5", "30", "6", "js", "20.1", "--save", name});
    EXPECT_EQ(run.exitCode, 0);
    std::string written, golden;
    ASSERT_TRUE(common::readWholeFile(name + ".txt", written));
    ASSERT_TRUE(common::readWholeFile("tests/data/shaft.txt", golden));
    EXPECT_EQ(written, golden);

    // Saving into a folder that does not exist fails with status 3, and the message names the file
    // with its .txt added.
    const auto failed = runProgram(
        SPLINEX_PROGRAM, {"--batch", "shaft", "20", "2", "30", "6", "h", "20", "--save", name + "/missing/s"});
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_NE(failed.err.find("missing/s.txt"), std::string::npos);
}

TEST(SplinexProgram, BatchModeRefusesAsTheFormDoes)
{
    // Status 2 is a value the form would also refuse, such as a length of 4e-324 or 1e-50, which
    // counts as zero. Status 1 is a malformed command line. Every case must leave standard output
    // empty.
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
        // For status 1 only the text up to and including the first newline is compared. If there
        // is no newline, find returns npos, npos + 1 wraps to 0, and the empty string cannot
        // match.
        const std::string shown = c.status == 2 ? run.err : run.err.substr(0, run.err.find('\n') + 1);
        EXPECT_EQ(shown, c.err) << what;
    }
}

TEST(SplinexProgram, HelpShowsTheUsage)
{
    // The usage goes to standard output with status 0.
    const auto run = runProgram(SPLINEX_PROGRAM, {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("splinex --batch"), std::string::npos);
}

TEST(SplinexProgram, DesignationStandsForTheNumbers)
{
    // The first six arguments (kind, Z, M, angle, grade and class) are what a designation encodes.
    // The third case shows that lower case and a plain "x" are also read.
    const struct {
        std::vector<std::string> numbers;
        const char* designation;
    } cases[] = {
        {{"shaft", "20", "2", "30", "5", "h", "30"}, "EXT 20z×2m×30R×5h GB/T 3478.1"},
        {{"hub", "21", "3", "37.5", "6", "H", "40", "5"}, "INT 21z×3m×37.5R×6H"},
        {{"shaft", "15", "0.5", "45", "4", "js", "12.5"}, "ext 15z x 0.5m x 45r x 4js"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> named = {"--batch", "--designation", c.designation};
        // The designation replaces those six numbers, and the rest (length and an optional pin)
        // follow it. Both runs must print the same standard output.
        named.insert(named.end(), c.numbers.begin() + 6, c.numbers.end());
        const auto byName = runProgram(SPLINEX_PROGRAM, named);
        const auto byNumbers = runProgram(SPLINEX_PROGRAM, batch(c.numbers));
        EXPECT_EQ(byName.exitCode, 0) << c.designation << byName.err;
        EXPECT_EQ(byName.out, byNumbers.out) << c.designation;
    }
}

TEST(SplinexProgram, PrintsTheDataTableAsCsv)
{
    // With --table csv the hub prints the CSV data table in place of the boxes. It is the same
    // golden file the data table test compares against.
    const auto run =
        runProgram(SPLINEX_PROGRAM, batch({"hub", "24", "2.5", "37.5", "6", "H", "30", "4.3", "--table", "csv"}));
    std::string golden;
    ASSERT_TRUE(common::readWholeFile("tests/data/table-hub.csv", golden));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, golden);
}

TEST(SplinexProgram, InspectsAMeasuredValue)
{
    // Status 4 is a measured value out of tolerance, and its verdict still goes to standard
    // output. In the hub case the margin is the distance to the nearer limit: 4.00338189 −
    // 3.97099082 = 0.0324 mm, or 32.4 µm, which is smaller than 4.04399082 − 4.00338189.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* out;  // a part of standard output, or of standard error for status 1 and 2
    } cases[] = {
        {{"shaft", "20", "2", "30", "5", "h", "30", "--inspect", "W=20.86"}, 0, "thickness\t3.08743757\n"},
        {{"shaft", "20", "2", "30", "5", "h", "30", "--inspect", "W=20.9"}, 4, "margin_um\t-19\nverdict\tnot_good\n"},
        {{"--designation", "INT 24z×2.5m×37.5R×6H", "30", "--inspect", "M=53.8", "pin=4.3"},
         0,
         "space_width\t4.00338189\nmin\t3.97099082\nmax\t4.04399082\nmargin_um\t32.4\nverdict\tgood\n"},
        {{"shaft", "20", "2", "30", "5", "h", "30", "--inspect", "M=46.01"}, 0, "pin\t3.89491889\nM\t46.01\n"},
        {{"shaft", "20", "2", "30", "5", "h", "30", "--inspect", "M=46", "pin=5"}, 2, "量棒直径应在 3.36 至 3.894919"},
        {{"hub", "24", "2.5", "37.5", "6", "H", "30", "--inspect", "W=20"}, 2, "内花键没有公法线长度"},
        {{"shaft", "20", "2", "30", "5", "h", "30", "--inspect", "M=abc"}, 1, "M 应为一个十进制数"},
        {{"shaft", "20", "2", "30", "5", "h", "30", "--inspect", "D=4"}, 1, "--inspect 后面应为"},
        {{"shaft", "20", "2", "30", "5", "h", "30", "--inspect"}, 1, "--inspect 后面缺少"},
        {{"shaft", "20", "2", "30", "5", "h", "30", "--inspect", "W=20", "--table", "csv"}, 1, "不能同时使用"},
        {{"shaft", "20", "2", "30", "5", "h", "30", "--table", "xml"}, 1, "--table 后面应为 csv"},
        {{"--designation", "EXT 20z×2m×30R×5H", "30"}, 1, "公差部分有误"},
        {{"--designation", "EXT 20z×2m×30R×5h", "30", "4", "5"}, 1, "参数个数不对"},
        {{"--designation", "EXT 9z×2m×30R×5h", "30"}, 2, "齿数在10至100之间"},
    };
    for (const auto& c : cases) {
        const auto run = runProgram(SPLINEX_PROGRAM, batch(c.arguments));
        const std::string where = splinex_testing::joined(c.arguments);
        EXPECT_EQ(run.exitCode, c.status) << where << run.err;
        // Statuses 1 and 2 are looked for on standard error and must leave standard output empty;
        // statuses 0 and 4 are looked for on standard output.
        const std::string& text = c.status == 1 || c.status == 2 ? run.err : run.out;
        EXPECT_NE(text.find(c.out), std::string::npos) << where << "\n" << text;
        if (c.status == 1 || c.status == 2) {
            EXPECT_EQ(run.out, "") << where;
        }
    }
}

// In English the batch mode answers in English: the messages and the usage in plain ASCII,
// the boxes under the same names, with their few words translated. The designation keeps
// its multiplication signs, as the standard writes it in every language.
TEST(SplinexProgram, BatchModeInEnglishAsItsGoldenFileHoldsIt)
{
    const auto english = [](std::vector<std::string> arguments) {
        // --lang en must come before --batch.
        arguments.insert(arguments.begin(), {"--lang", "en", "--batch"});
        return arguments;
    };
    // All six runs are gathered into one transcript and compared whole with the golden file.
    const std::string shown = testing_support::transcript(
        SPLINEX_PROGRAM, "splinex",
        {english({"shaft", "20", "2", "30", "5", "h", "30"}), english({"shaft", "9", "2", "30", "6", "h", "20"}),
         english({"shaft", "20", "2", "30", "5", "h", "30", "--inspect", "M=46", "pin=5"}),
         english({"hub", "24", "2.5", "37.5", "6", "H", "30", "--inspect", "M=53.8", "pin=4.3"}),
         english({"--designation", "EXT 20z x 2m x 30R x 5H", "30"}),
         english({"gear", "20", "2", "30", "6", "h", "20"})});
    EXPECT_EQ(shown, testing_support::fileContent("tests/data/batch_en.txt"));
    std::istringstream lines(shown);
    // Every line starting with "! " must hold only ASCII bytes.
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, 2, "! ") == 0) {
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            })) << line;
        }
}

// The English results file: ASCII lines ending in CR LF, the numbers as in the Chinese one.
TEST(SplinexProgram, BatchModeInEnglishSavesAnEnglishResultsFile)
{
    splinex_testing::Folder folder;
    const std::string name = folder / "s";
    // Same spline and file name as the Chinese save above, so only the language of the file
    // differs.
    const auto run = runProgram(
        SPLINEX_PROGRAM, {"--lang", "en", "--batch", "shaft", "20", "0.5", "30", "6", "js", "20.1", "--save", name});
    EXPECT_EQ(run.exitCode, 0);
    std::string written;
    ASSERT_TRUE(common::readWholeFile(name + ".txt", written));
    EXPECT_EQ(written, testing_support::fileContent("tests/data/shaft_en.txt"));
}
