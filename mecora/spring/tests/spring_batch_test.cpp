// mecora's spring jobs, run the way a user runs them.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/gbk.h"
#include "common/testing/process.h"
#include "common/textfile.h"

using testing_support::runProgram;

namespace {

std::vector<std::string> lines(const std::string& text, const std::string& end)
{
    std::vector<std::string> result;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(end, at)) != std::string::npos; at = next + end.size())
        result.push_back(text.substr(at, next - at));
    return result;
}

std::vector<std::string> args(std::vector<std::string> keys, const std::string& save)
{
    keys.insert(keys.begin(), "--design-spring");
    keys.push_back("--save");
    keys.push_back(save);
    return keys;
}

}  // namespace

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
    const auto written = lines(common::gbkToUtf8(bytes), "\r\n");
    ASSERT_EQ(written.size(), 86u);
    EXPECT_EQ(written[19], " ");  // no end-construction line in the file
    EXPECT_EQ(written[85], " ");
    EXPECT_EQ(shown, written);

    // A compression spring with fatigue and static checks prints in full.
    const std::string compression = dir.filePath(QStringLiteral("c.spr")).toStdString();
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
    for (const auto& c : cases) {
        const auto run = runProgram(MECORA_PROGRAM, c.arguments);
        EXPECT_EQ(run.exitCode, c.status) << c.says;
        EXPECT_EQ(run.err.substr(0, std::string(c.says).size()), c.says);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(design)));

    // A document without a spring has no spring report to export.
    const std::string empty = dir.filePath(QStringLiteral("empty")).toStdString();
    common::writeFileAtomically(empty, "");
    const auto run = runProgram(MECORA_PROGRAM, {"--export-spring-report", empty, design});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("没有弹簧设计"), std::string::npos);

    const auto help = runProgram(MECORA_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--design-spring", "--report", "--export-spring-report", "material=0..40", "hook=1"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}
