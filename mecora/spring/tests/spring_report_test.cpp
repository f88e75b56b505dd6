#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/textfile.h"
#include "mecora/spring/spring.h"
#include "mecora/spring/springreport.h"

using namespace mecora;

namespace {

// A compression spring of class 1 (damping use) with a failed fatigue check on stainless
// wire, a passed static check, a failed resonance check and buckling.
CSpring compressionSpring()
{
    CSpring s("Cr17Ni7Al", CSpring::kCompression, CSpring::kRightHand);
    s.m_nClass = 1;
    s.m_tauP = 471;
    s.m_G = 73.5;
    s.m_E = 183;
    s.m_strHardnessUnit = "HRC";
    s.m_nTempMin = 300;
    s.m_nTempMax = 300;
    s.m_nPropertyText = 10;
    s.m_nEndType = 1;
    s.m_nSupport = 1;
    s.m_d = 3;
    s.m_dCalc = 2.91;
    s.m_C = 25.0 / 3;
    s.m_D2 = 25;
    s.m_D = 28;
    s.m_D1 = 22;
    s.m_n = 12.5;
    s.m_n2 = 2;
    s.m_p = 6.25;
    s.m_Ho = 82.625;
    s.m_Hb = 42;
    s.m_alpha = 0.0794;
    s.m_L = 1143.456;
    s.m_F2 = 300;
    s.m_lambda2 = 45;
    s.m_F1 = 120;
    s.m_lambda1 = 18;
    s.m_k = 6.66666;
    s.m_tauPM = 471;
    s.m_SFatigue = 1.2345;
    s.m_SStatic = 1.876;
    s.m_nuN = 20.125;
    s.m_nuR = 30;
    s.m_W = 50;
    s.m_nGrade = 2;
    s.m_nWireGroup = 1;
    s.m_sigmab = 1600;
    s.m_tau0Factor = 0.35;
    s.m_tauSFactor = 0.45;
    s.m_tauS = 720;
    s.m_tau0 = 560;
    s.m_tau1 = 155.555;
    s.m_tau2 = 388.885;
    s.m_nCycles = 10000;
    s.m_nMaterial = 20;
    s.m_bFatigueCheck = 1;
    s.m_bFatigueWarn = 1;
    s.m_bStaticCheck = 1;
    s.m_bResonanceOK = 0;
    s.m_bUnstable = 1;
    s.m_loadTol = 0.08;
    s.m_DTol = 0.5;
    s.m_D1Tol = 0.5;
    s.m_nTol = 0.5;
    s.m_endGap = 0.5;
    s.m_HoTol = 2.5;
    return s;
}

// The longest report: an extension spring of class 1 (valve use) with initial tension and
// every check failed, hooks included.
CSpring extensionSpring()
{
    CSpring s("60Si2Mn", CSpring::kExtension, CSpring::kLeftHand);
    s.m_nClass = 1;
    s.m_tauP = 471;
    s.m_G = 78.5;
    s.m_E = 196;
    s.m_strHardnessUnit = "HRC";
    s.m_nHardnessMin = 45;
    s.m_nHardnessMax = 50;
    s.m_nTempMin = -40;
    s.m_nTempMax = 200;
    s.m_nPropertyText = 2;
    s.m_nEndType = 0;
    s.m_d = 4.5;
    s.m_C = 35.0 / 4.5;
    s.m_D2 = 35;
    s.m_D = 39.5;
    s.m_D1 = 30.5;
    s.m_n = 9;
    s.m_p = 4.5;
    s.m_Ho = 75.5;
    s.m_alpha = 0.040896;
    s.m_L = 989.6017;
    s.m_F2 = 500;
    s.m_lambda2 = 40;
    s.m_F1 = 200;
    s.m_lambda1 = 10;
    s.m_Fo = 100;
    s.m_tauO = 99.8;
    s.m_tauPM = 471;
    s.m_SFatigue = 1.2499;
    s.m_SStatic = 1.191;
    s.m_nuN = 145.3125;
    s.m_nuR = 50;
    s.m_sigmaHook = 1134.56;
    s.m_tauHook = 612.6624;
    s.m_nGrade = 3;
    s.m_nUse = 1;
    s.m_sigmab = 1575;
    s.m_tau0Factor = 0.35;
    s.m_tauSFactor = 0.44;
    s.m_tauS = 693;
    s.m_tau0 = 551.25;
    s.m_tau1 = 232.727;
    s.m_tau2 = 581.818;
    s.m_nCycles = 100000;
    s.m_nMaterial = 8;
    s.m_bFatigueCheck = 1;
    s.m_bFatigueWarn = 1;
    s.m_bStaticCheck = 1;
    s.m_bStaticWarn = 1;
    s.m_bResonanceOK = 0;
    s.m_bHookCheck = 1;
    s.m_bHookOK = 0;
    s.m_loadTol = 0.15;
    s.m_DTol = 0.7;
    s.m_D1Tol = 0.7;
    s.m_nTol = 1;
    s.m_HoTol = 4;
    s.m_hookOffsetTol = 2.5;
    s.m_hookAngleTol = 10.9;
    return s;
}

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
