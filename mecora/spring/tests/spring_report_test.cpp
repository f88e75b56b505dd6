#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/textfile.h"
#include "mecora/spring/spring.h"
#include "mecora/spring/springreport.h"
#include "mecora/spring/tests/reportsprings.h"

using namespace mecora;
using mecora::report_springs::compressionSpring;
using mecora::report_springs::extensionSpring;

namespace {

std::string golden(const std::string& name)
{
    std::string bytes;
    EXPECT_TRUE(common::readWholeFile("tests/data/" + name, bytes)) << name;
    return bytes;
}

std::vector<std::string> texts(const ScreenReport& screen)
{
    std::vector<std::string> lines;
    for (const ReportLine& l : screen)
        lines.push_back(l.text);
    return lines;
}

}  // namespace

TEST(SpringReport, MatchesGoldenFilesInBothForms)
{
    const struct {
        const char* name;
        CSpring spring;
        std::size_t screenLines, fileLines;
    } cases[] = {
        {"compression", compressionSpring(), 78, 78},
        {"extension", extensionSpring(), 87, 86},  // the file has no end-construction line
    };
    for (const auto& c : cases) {
        const SpringReport report = springReport(c.spring);
        EXPECT_EQ(report.screen.size(), c.screenLines) << c.name;
        EXPECT_EQ(report.file.size(), c.fileLines) << c.name;
        // Only the first line, the kind, is the title.
        ASSERT_FALSE(report.screen.empty());
        EXPECT_TRUE(report.screen[0].title);
        for (std::size_t i = 1; i < report.screen.size(); ++i)
            EXPECT_FALSE(report.screen[i].title) << i;

        EXPECT_EQ(common::gbkTextLines(texts(report.screen)), golden(std::string("spring_") + c.name + "_screen.txt"))
            << c.name;
        EXPECT_EQ(common::gbkTextLines(report.file), golden(std::string("spring_") + c.name + "_file.txt")) << c.name;
    }
}

TEST(SpringReport, LinesFollowTheRecord)
{
    const auto has = [](const FileReport& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    // Class 2: σBP instead of the omitted bending stress, and no resonance block.
    CSpring s = compressionSpring();
    s.m_nClass = 2;
    s.m_sigmaBP = 628;
    FileReport lines = springFileReport(s);
    EXPECT_TRUE(has(lines, "      σBP = 628.00 (MPa)"));
    EXPECT_FALSE(has(lines, "      许用弯曲应力略"));
    EXPECT_FALSE(has(lines, "共振验算合格"));
    EXPECT_FALSE(has(lines, "警告：共振验算不合格"));

    // τp and σBP as fractions of σb.
    s.m_tauP = 0.4;
    s.m_sigmaBP = 0.625;
    lines = springFileReport(s);
    EXPECT_TRUE(has(lines, "      τp = 0.4σb"));
    EXPECT_TRUE(has(lines, "      σBP = 0.62σb"));  // printf rounds the binary 0.625 to even

    // No F1, no initial tension: their lines go.
    s.m_F1 = 0;
    lines = springFileReport(s);
    EXPECT_FALSE(has(lines, "最小工作载荷        F1=0.00±0.00 (N)"));
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("相应变形量"); }), 1);

    // The fatigue formula line follows N, the material and a user τ0.
    const struct {
        int cycles;
        int row;
        double userTau0;
        const char* line;
    } fatigue[] = {
        {10000, 20, 0, "          τ0=0.35*σb"},       {10000, 30, 0, "          τ0=0.45*σb"},
        {10000, 27, 0, "          τ0=0.35*σb"},       {100000, 5, 0, "          τ0=0.35*σb"},
        {1000000, 5, 0, "          τ0=0.33*σb"},      {1000001, 5, 0, "          τ0=0.30*σb"},
        {10000, 5, 500, "          τ0=560.00 (MPa)"},
    };
    for (const auto& f : fatigue) {
        CSpring t = compressionSpring();
        t.m_nCycles = f.cycles;
        t.m_nMaterial = static_cast<std::int16_t>(f.row);
        t.m_userTau0 = f.userTau0;
        const FileReport r = springFileReport(t);
        EXPECT_TRUE(has(r, f.line)) << f.cycles << " " << f.row;
        // A user τ0 prints its value only: no factor, no σb.
        EXPECT_EQ(has(r, "          σb=1600.00 (MPa)"), f.userTau0 == 0);
    }
}

TEST(SpringReport, CodesOutsideTheirLists)
{
    CSpring s = compressionSpring();
    s.m_nEndType = 3;
    ScreenReport screen = springScreenReport(s);
    const auto at = [&](std::size_t i) { return screen.at(i).text; };
    // The end-gap line stands for every end construction; for the unground ends it says
    // that none is prescribed.
    EXPECT_EQ(at(16), "端圈允许间隙            不作规定");
    EXPECT_EQ(at(19), "端部结构                   两端圈并紧不磨 YⅢ");
    s.m_nEndType = 9;
    s.m_nSupport = -1;
    screen = springScreenReport(s);
    EXPECT_EQ(at(19), "端部结构                   未知代号 9");
    EXPECT_EQ(at(20), "支撑方式                   未知代号 -1");

    // A hot-coiled spring's gap is a tenth of the wire.
    s.m_nEndType = 0;
    s.m_bHotCoiled = 1;
    EXPECT_EQ(springFileReport(s).at(16), "端圈允许间隙        0.30 (mm)");

    // Another kind: the extension title and neither block of the two kinds.
    s.m_nKind = 1005;
    const FileReport other = springFileReport(s);
    EXPECT_EQ(other.at(0), "拉伸弹簧");
    EXPECT_EQ(other.at(11), "节距                p  = 6.25 (mm)");
    EXPECT_EQ(other.at(12), " ");
    EXPECT_EQ(other.at(13), "设计参数");

    // A hook angle tolerance far outside a whole number's range (a damaged file) is printed
    // at the nearest whole number there is, not as whatever the conversion happens to give.
    CSpring x = extensionSpring();
    const struct {
        double tolerance;
        const char* line;
    } angles[] = {{1e12, "两钩环相对角度公差  2147483647°"},
                  {-1e12, "两钩环相对角度公差  -2147483648°"},
                  {-7.9, "两钩环相对角度公差  -7°"}};
    for (const auto& a : angles) {
        x.m_hookAngleTol = a.tolerance;
        const FileReport r = springFileReport(x);
        EXPECT_NE(std::find(r.begin(), r.end(), a.line), r.end()) << a.tolerance;
    }
}

TEST(SpringReport, ExportWritesTheFileFormOrNothing)
{
    const auto dir = std::filesystem::temp_directory_path() / "spring_report_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "report.txt").string();
    const CSpring s = extensionSpring();
    ASSERT_TRUE(exportSpringReport(&s, path));
    std::string bytes;
    ASSERT_TRUE(common::readWholeFile(path, bytes));
    EXPECT_EQ(bytes, golden("spring_extension_file.txt"));

    // No record: nothing written, the old file stays.
    std::filesystem::remove(path);
    EXPECT_FALSE(exportSpringReport(nullptr, path));
    EXPECT_FALSE(std::filesystem::exists(path));
    // A folder that does not exist.
    EXPECT_FALSE(exportSpringReport(&s, (dir / "missing" / "report.txt").string()));
    std::filesystem::remove_all(dir);
}
