// mecora's spring jobs, run the way a user runs them.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/gbk.h"
#include "common/testing/process.h"
#include "common/textfile.h"

using testing_support::runProgram;

namespace {

// Keeps only the pieces that end with the separator: "a\nb\n" gives {"a", "b"}, "a\nb" gives
// {"a"}, and an empty text gives no lines. So a count of 86 means 86 terminated lines.
std::vector<std::string> lines(const std::string& text, const std::string& end)
{
    std::vector<std::string> result;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(end, at)) != std::string::npos; at = next + end.size())
        result.push_back(text.substr(at, next - at));
    return result;
}

// Builds a --design-spring command that ends in --save and the path. keys is taken by value, so
// the caller's list stays as it was.
std::vector<std::string> args(std::vector<std::string> keys, const std::string& save)
{
    keys.insert(keys.begin(), "--design-spring");
    keys.push_back("--save");
    keys.push_back(save);
    return keys;
}

}  // namespace

// Four commands share one temporary directory: design and save, report to standard output, export
// the report to a text file, then print to PDF. Each later step reads the saved design.
TEST(MecoraSpringJobs, DesignsSavesReportsAndExports)
{
    QTemporaryDir dir;
    const std::string design = dir.filePath(QStringLiteral("valve.spr")).toStdString();
    const std::string text = dir.filePath(QStringLiteral("valve.txt")).toStdString();

    // An extension valve spring of class 1 whose every check fails: every block.
    auto run = runProgram(MECORA_PROGRAM,
                          args({"material=8", "kind=extension", "use=valve", "class=1", "condition=2", "F2=500",
                                "lambda2=40", "F1=200", "lambda1=10", "fatigue=100000", "static=1", "hook=1", "nur=50"},
                               design));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::string bytes;
    ASSERT_TRUE(common::readWholeFile(design, bytes));
    // The tag, the version, the record: 566 bytes of numbers and the two strings.
    EXPECT_EQ(bytes.size(), 9u + 4u + 566u + 8u + 4u);
    EXPECT_EQ(bytes.substr(0, 13), std::string("\x08KMSpring\x03"
                                               "1.0"));

    // --report writes the report to standard output with "\n" line ends.
    run = runProgram(MECORA_PROGRAM, {"--report", design});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The report in its text-file form: 86 lines, no end-construction line.
    const auto shown = lines(run.out, "\n");
    ASSERT_EQ(shown.size(), 86u);
    EXPECT_EQ(shown[0], "拉伸弹簧");
    EXPECT_EQ(shown[19], " ");

    run = runProgram(MECORA_PROGRAM, {"--export-spring-report", design, text});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(common::readWholeFile(text, bytes));
    // The exported file is GBK with "\r\n" line ends. Converted to UTF-8 and split at "\r\n", it
    // must give the same 86 lines as standard output, so the two forms differ only in encoding and
    // line ends.
    const auto written = lines(common::gbkToUtf8(bytes), "\r\n");
    ASSERT_EQ(written.size(), 86u);
    EXPECT_EQ(written[19], " ");  // no end-construction line in the file
    EXPECT_EQ(written[85], " ");
    EXPECT_EQ(shown, written);

    // A compression spring with fatigue and static checks prints in full.
    const std::string compression = dir.filePath(QStringLiteral("c.spr")).toStdString();
    // With no kind= key the design is a compression spring, as the stability line at report[67]
    // shows.
    run = runProgram(MECORA_PROGRAM, args({"material=8", "condition=2", "F2=500", "lambda2=40", "F1=200", "lambda1=16",
                                           "fatigue=100000", "static=1"},
                                          compression));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    run = runProgram(MECORA_PROGRAM, {"--report", compression});
    const auto report = lines(run.out, "\n");
    ASSERT_EQ(report.size(), 69u);
    EXPECT_EQ(report[5], "簧丝直径            d  = 3.50 (mm)");
    EXPECT_EQ(report[44], "警告：疲劳强度安全系数太小");
    EXPECT_EQ(report[67], "压缩弹簧稳定性验算合格");

    // Its printout adds the page of its characteristic and fatigue diagrams; the extension
    // spring's, with no fatigue diagram to show, stays one page.
    for (const auto& [document, pages] : {std::pair{compression, 2}, std::pair{design, 1}}) {
        // Both passes write the same printed.pdf, so each count is read right after its own run.
        const std::string pdf = dir.filePath(QStringLiteral("printed.pdf")).toStdString();
        run = runProgram(MECORA_PROGRAM, {"--pdf", document, pdf});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(testing_support::pdfPageCount(testing_support::fileContent(pdf)), pages) << document;
    }
}

TEST(MecoraSpringJobs, RefusalsGoToStandardError)
{
    QTemporaryDir dir;
    const std::string design = dir.filePath(QStringLiteral("x.spr")).toStdString();
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* says;
    } cases[] = {
        {args({"material=8", "condition=2", "F2=100", "lambda2=40", "F1=40", "lambda1=40"}, design), 2,
         "λ1不能等于λ2!\n"},
        {args({"material=4", "F2=300", "lambda2=40"}, design), 2,
         "用特殊用途碳素弹簧甲组钢丝不能\n设计出簧丝直径大于1mm的弹簧!\n"},
        {args({"material=8", "F2=300", "lambda2=40", "D2=420"}, design), 2,
         "抱歉! 本系统不能设计中径大于400mm,\n簧丝直径大于50mm的弹簧.\n"},
        {args({"material=8", "F2=300", "lambda2=40", "Dmax=30", "D1min=35"}, design), 2,
         "弹簧外径小于内径!\n请重新输入数据.\n"},
        // A spring of the search list's form whose numbers no report can print.
        {args({"material=8", "F2=3", "lambda2=31222222222", "d=3", "D2=24"}, design), 2, "输入的数值太大, 无法计算!\n"},
        {{"--design-spring", "material=8", "F2=300"}, 1, "用法: mecora --design-spring 键=值 ... --save 文件\n"},
        // A number is a plain decimal number; one too small to be told from 0 is the 0 it is.
        {args({"material=8", "F2=0x10", "lambda2=40"}, design), 1, "F2 的值不是数: 0x10\n"},
        {args({"material=8", "F2= 300", "lambda2=40"}, design), 1, "F2 的值不是数:  300\n"},
        {args({"material=8", "F2=300", "lambda2=nan"}, design), 1, "lambda2 的值不是数: nan\n"},
        {args({"material=8", "F2=4e-324", "lambda2=40"}, design), 2, "请输入F2!\n"},
        {args({"material=8", "F2=300", "lambda2=1e-400"}, design), 2, "请输入λ2!\n"},
        {args({"material=8", "F2=300", "lambda2=40"}, dir.filePath(QStringLiteral("no/x.spr")).toStdString()), 2,
         "无法写入文件"},
    };
    // Only a prefix of standard error is compared, so the "无法写入文件" case passes whatever path or
    // reason follows it. Status 1 marks arguments that cannot be read, status 2 a design refused
    // or a file not written.
    for (const auto& c : cases) {
        const auto run = runProgram(MECORA_PROGRAM, c.arguments);
        EXPECT_EQ(run.exitCode, c.status) << c.says;
        EXPECT_EQ(run.err.substr(0, std::string(c.says).size()), c.says);
        EXPECT_EQ(run.out, "");
    }
    // None of the refused runs left the design file behind, including those refused after their
    // numbers were read.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(design)));

    // A document without a spring has no spring report to export.
    const std::string empty = dir.filePath(QStringLiteral("empty")).toStdString();
    common::writeFileAtomically(empty, "");
    // Exporting from an empty document exits 2 and names the missing spring design on standard
    // error.
    const auto run = runProgram(MECORA_PROGRAM, {"--export-spring-report", empty, design});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("没有弹簧设计"), std::string::npos);

    const auto help = runProgram(MECORA_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // --help must exit 0 and name each command and the key forms material=0..40 and hook=1.
    for (const char* option : {"--design-spring", "--report", "--export-spring-report", "material=0..40", "hook=1"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

// 弹簧选型 from the command line: the list on standard output or in UTF-8 CSV and JSON files,
// and a listed spring designed by --design-spring with its d and D2.
TEST(MecoraSpringJobs, SearchWritesTheListAndAListedSpringCanBeDesigned)
{
    QTemporaryDir dir;
    const std::string csv = dir.filePath(QStringLiteral("list.csv")).toStdString();
    const std::string json = dir.filePath(QStringLiteral("list.json")).toStdString();
    // One task is shared by the search and by the later design, so the designed spring is held to
    // the same loads and limits as the listed one.
    const std::vector<std::string> task = {"class=2",    "condition=2", "F2=300",   "lambda2=30",    "F1=100",
                                           "lambda1=10", "Dmax=40",     "Homax=90", "fatigue=100000"};
    std::vector<std::string> arguments = {"--search-spring", "family=钢丝,不锈钢丝"};
    arguments.insert(arguments.end(), task.begin(), task.end());
    arguments.insert(arguments.end(), {"--limit", "3", "--csv", csv, "--json", json});
    auto run = runProgram(MECORA_PROGRAM, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // rfind(prefix, 0) == 0 is a starts-with test: the output opens with the number of candidates
    // searched, 78000 for the two families.
    EXPECT_EQ(run.out.rfind("搜索了 78000 个候选方案, 合格的弹簧 ", 0), 0u) << run.out;
    std::string text;
    ASSERT_TRUE(common::readWholeFile(csv, text));
    const auto rows = lines(text, "\n");
    ASSERT_EQ(rows.size(), 4u);  // the header and --limit 3
    EXPECT_EQ(rows[0].rfind("material_row,材料,端部结构,d (mm),D2 (mm),", 0), 0u);
    // The CSV uses bare "\n" line ends, with no carriage return anywhere.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    ASSERT_TRUE(common::readWholeFile(json, text));
    // The JSON opens by echoing the task, with kind compression because no kind= key was given.
    EXPECT_EQ(text.rfind("{\n  \"task\": {\"kind\": \"compression\", \"class\": 2, \"F2\": 300,", 0), 0u) << text;
    EXPECT_NE(text.find("\"space\": 78000"), std::string::npos);

    // The first listed spring, designed and saved, then reported: its d and D2 are the list's.
    std::vector<std::string> cells;
    // Only cells followed by a comma are kept, so the row's last column is dropped. By the header,
    // cells 0, 3 and 4 are material_row, d and D2.
    for (std::size_t at = 0, next; (next = rows[1].find(',', at)) != std::string::npos; at = next + 1)
        cells.push_back(rows[1].substr(at, next - at));
    const std::string design = dir.filePath(QStringLiteral("chosen.spr")).toStdString();
    std::vector<std::string> keys = task;
    keys.insert(keys.end(), {"material=" + cells[0], "d=" + cells[3], "D2=" + cells[4]});
    run = runProgram(MECORA_PROGRAM, args(keys, design));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    run = runProgram(MECORA_PROGRAM, {"--report", design});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The report must print d and D2 exactly as the list wrote them, so the two outputs format
    // these numbers alike.
    EXPECT_NE(run.out.find("d  = " + cells[3]), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("D2 = " + cells[4]), std::string::npos);
}

TEST(MecoraSpringJobs, SearchRefusesWhatItCannotRead)
{
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* says;
    } cases[] = {
        {{"F2=300", "lambda2=30", "--sort", "colour"}, 1, "--sort 的值应为"},
        {{"F2=300", "lambda2=30", "--limit"}, 1, "--limit 后面缺少值"},
        {{"material=3,99", "F2=300", "lambda2=30"}, 1, "material 的值应为"},
        {{"family=铝", "F2=300", "lambda2=30"}, 1, "family 的值应为"},
        {{"F2=300", "lambda2=30", "end=5"}, 1, "end 的值应为 0..4"},
        {{"F2=300", "lambda2=30", "d=3"}, 1, "d= 只用于 --design-spring"},
        {{"lambda2=30"}, 2, "请输入F2!"},
        {{"F2=300", "lambda2=30", "Homin=90", "Homax=50"}, 2, "弹簧高度条件矛盾!"},
    };
    // Each case gets --search-spring put in front. Messages are matched anywhere in standard
    // error, and a refused search prints nothing to standard output.
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), "--search-spring");
        const auto run = runProgram(MECORA_PROGRAM, arguments);
        EXPECT_EQ(run.exitCode, c.status) << c.says;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // A candidate off the wire list, or one the material's wires cannot give.
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("x.spr")).toStdString();
    // A given d must be on the material's wire list, so 3.3 is refused with status 2.
    auto run = runProgram(MECORA_PROGRAM, args({"material=8", "F2=300", "lambda2=30", "d=3.3", "D2=25"}, path));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("不在簧丝直径列表中"), std::string::npos) << run.err;
    // For material 0 a wire of 8 mm is refused with status 2, naming the 6 mm limit.
    run = runProgram(MECORA_PROGRAM, args({"material=0", "F2=300", "lambda2=30", "d=8", "D2=60"}, path));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("不得超过6mm"), std::string::npos) << run.err;
    // d without D2 is an argument error (status 1), not a refused design.
    run = runProgram(MECORA_PROGRAM, args({"material=0", "F2=300", "lambda2=30", "d=3"}, path));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("d= 应大于 0, 并与 D2= 一起给出"), std::string::npos) << run.err;
}
