/*
 * Tests the compression-spring design step, which keeps a CSpring and a CompressionDesignState in
 * step: slider ranges and positions, the wire list, the material wire-limit refusals, the
 * parameter and warning texts, and each change function that resizes the spring. Most change tests
 * start from sized(), open a state with openCompressionDesign, apply one change, and then compare
 * the state's stored texts against fresh parameterList and warningList results for the same
 * spring. That comparison catches any change that updates the spring but leaves the shown lists
 * stale. written() fixes every field by hand so the list texts can be checked exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mecora/spring/compressiondesign.h"
#include "mecora/spring/materials.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springtables.h"

using mecora::CSpring;
using mecora::StepMessage;
using namespace mecora::spring;

namespace {

// The expected lengths and angles below use this truncated value under 1e-9 or DOUBLE_EQ
// tolerances, so they only pass if the code under test uses the same digits.
constexpr double kPi = 3.1415926;

// A compression spring of class 2, designed as the wizard would for F2 = 300 N at 30 mm and
// F1 = 100 N at 10 mm around D2 = 30 (silicon wire: d = 4, C = 7.5, n = 9.5).
CSpring sized(int row = kRow60Si2Mn)
{
    // The design goes through the same argument strings a batch run takes, with the material
    // chosen by its table row number.
    const SpringBatchResult r = designSpringFromArguments({"material=" + std::to_string(row), "class=2", "condition=2",
                                                           "F2=300", "lambda2=30", "F1=100", "lambda1=10", "D2=30"});
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. On failure a default CSpring is returned, so later checks fail instead of reading an
    // empty optional.
    EXPECT_EQ(r.status, 0) << r.message;
    return r.spring.value_or(CSpring());
}

// A record with round numbers written by hand, for the texts of the lists.
CSpring written()
{
    CSpring s("60Si2Mn", CSpring::kCompression, CSpring::kRightHand);
    // The material goes in first, and applyClassAllowables runs only after the class is set. The
    // variant cases below repeat the same pair of steps for other classes.
    applyMaterial(s, kRow60Si2Mn);
    s.m_nClass = 2;
    applyClassAllowables(s);
    s.m_d = 4;
    s.m_C = 7.5;
    s.m_D2 = 30;
    s.m_D1 = 26;
    s.m_D = 34;
    s.m_n = 9.5;
    s.m_n2 = 2;
    s.m_p = 8.345;
    // Shown with two decimals as 8.35.
    s.m_Ho = 85.3;
    s.m_Hb = 44;
    // Shown as 1088.09. The alpha below is in radians: 0.0883 × 180/π ≈ 5.06 degrees, which is the
    // helix angle line of the list.
    s.m_L = 1088.094;
    s.m_alpha = 0.0883;
    s.m_F2 = 300;
    s.m_lambda2 = 30;
    s.m_F1 = 100;
    s.m_lambda1 = 10;
    // Below d = 4, so the wire warning does not appear for this record unless a test raises it.
    s.m_dCalc = 3.3;
    return s;
}

}  // namespace

TEST(CompressionDesignSlider, RangesByWireDiameterInEachPlace)
{
    // Each range holds slider limits of a hundred times the index, plus the labels for its ends:
    // 700..1400 shows "7".."14".
    const SliderRange r7{700, 1400, "7", "14"}, r5{500, 1200, "5", "12"}, r5s{500, 1000, "5", "10"},
        r4{400, 900, "4", "9"}, r4s{400, 800, "4", "8"}, r4t{400, 600, "4", "6"};
    struct Case {
        double d;
        SliderRange opening, wireList, chart;
    };
    // The three places disagree between the listed wires and at the band edges.
    const Case cases[] = {
        {0.1, r7, r4t, r7}, {0.2, r7, r7, r7},    {0.4, r5, r7, r7},   {0.45, r5, r4t, r5}, {0.5, r5, r5, r5},
        {1, r5s, r5, r5},   {1.1, r5s, r5s, r5s}, {2.2, r4, r5s, r5s}, {2.5, r4, r4, r4},   {6, r4s, r4, r4},
        {7, r4s, r4s, r4s}, {16, r4t, r4s, r4s},  {18, r4t, r4t, r4t},
    };
    // Every diameter is checked in all three places; streaming c.d names the failing case.
    for (const Case& c : cases) {
        EXPECT_EQ(openingSliderRange(c.d), c.opening) << c.d;
        EXPECT_EQ(wireListSliderRange(c.d), c.wireList) << c.d;
        EXPECT_EQ(chartSliderRange(c.d), c.chart) << c.d;
    }
}

TEST(CompressionDesignSlider, PositionIsTheIndexCutToHundredths)
{
    // The position truncates: 6.6666 gives 666 and 8.999 gives 899. The text rounds to two
    // decimals, so 6.666 shows "6.67".
    EXPECT_EQ(sliderPosition(7.5), 750);
    EXPECT_EQ(sliderPosition(6.6666), 666);
    EXPECT_EQ(sliderPosition(8.999), 899);
    EXPECT_EQ(indexText(6.666), "6.67");
    EXPECT_EQ(indexText(12), "12.00");
}

TEST(CompressionDesignWireList, ItemsValuesAndPositions)
{
    // Indexes 0 to 35 are the standard series, and 36 to 59 the second choices.
    ASSERT_EQ(kWireListItems.size(), 60u);
    // The standard series comes first, in its own order; the second choices follow unsorted.
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(wireListValue(i), kWireSeries[i]) << i;
    EXPECT_STREQ(kWireListItems[35], "80");
    EXPECT_STREQ(kWireListItems[36], "0.7");
    EXPECT_STREQ(kWireListItems[59], "65");
    // Index 47 is a second choice. Indexes outside 0..59 give 0 rather than failing.
    EXPECT_EQ(wireListValue(47), 7);
    EXPECT_EQ(wireListValue(-1), 0);
    EXPECT_EQ(wireListValue(60), 0);

    // The opening position searches only the standard series, where 6 is index 21.
    EXPECT_EQ(openingWirePosition(6), 21);
    EXPECT_EQ(openingWirePosition(0.1), 0);
    // A wire outside the standard series opens on "80", even one the list holds further down.
    EXPECT_EQ(openingWirePosition(0.7), 35);
    EXPECT_EQ(openingWirePosition(2.37), 35);
    // wireListPosition searches the whole list and gives -1 for a value it does not hold.
    EXPECT_EQ(wireListPosition(0.7), 36);
    EXPECT_EQ(wireListPosition(65), 59);
    EXPECT_EQ(wireListPosition(2.37), -1);
}

TEST(CompressionDesignWireList, RefusalsByMaterialRow)
{
    struct Case {
        int row;
        double d;
        // A null text means neither refusal function returns a message for this row and diameter.
        const char* wireList;  // nullptr: accepted
        const char* limit;
    };
    // Rows 0 to 7 each carry an upper wire limit, and a diameter equal to the limit is accepted.
    // Rows 8 and 40 refuse nothing even at 80.
    const Case cases[] = {
        {0, 6, nullptr, nullptr},
        {0, 8, "簧丝直径太大!\n簧丝直径0.32≤d≤6\n    请重选.", "该材料的簧丝直径不得超过6mm!"},
        {1, 8, nullptr, nullptr},
        {2, 10, "簧丝直径太大!\n簧丝直径0.32≤d≤8\n    请重选.", "该材料的簧丝直径不得超过8mm!"},
        {3, 8.5, "簧丝直径太大!\n簧丝直径0.32≤d≤8\n    请重选.", "该材料的簧丝直径不得超过8mm!"},
        {4, 1, nullptr, nullptr},
        {4, 1.2, "簧丝直径太大!\n簧丝直径0.2≤d≤1\n    请重选.", "该材料的簧丝直径不得超过1mm!"},
        {5, 1.6, "簧丝直径太大!\n簧丝直径0.2≤d≤1.5\n    请重选.", "该材料的簧丝直径不得超过1.5mm!"},
        {6, 1.5, nullptr, nullptr},
        {6, 2, "簧丝直径太大!\n簧丝直径0.2≤d≤1.5\n    请重选.", "该材料的簧丝直径不得超过1.5mm!"},
        // The last carbon wire's text has no line break after its first sentence.
        {7, 6.5, "簧丝直径太大!簧丝直径0.32≤d≤6\n    请重选.", "该材料的簧丝直径不得超过6mm!"},
        {8, 80, nullptr, nullptr},
        {40, 80, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto list = wireListRefusal(c.row, c.d);
        const auto limit = wireLimitRefusal(c.row, c.d);
        if (!c.wireList) {
            EXPECT_FALSE(list) << c.row << " " << c.d;
            EXPECT_FALSE(limit) << c.row << " " << c.d;
            continue;
        }
        // Both refusals come together. The wire-list message has its own text and a plain caption;
        // the limit message has a shorter text and a caption with an exclamation mark.
        EXPECT_EQ(list, (StepMessage{c.wireList, "警告"})) << c.row;
        EXPECT_EQ(limit, (StepMessage{c.limit, "警告!"})) << c.row;
    }
}

TEST(CompressionDesignParameters, EveryLineInOrder)
{
    // The entries are looked up by index later: 3 is d, 9 is n2, 12 is Ho, 18 is F2, 26 is the
    // material name and 27 is τp. n and n2 show one decimal, so the total coils line is 9.5 + 2 =
    // 11.5. The angle line is alpha in degrees.
    const std::vector<std::string> expected = {
        "压缩弹簧",
        "",
        "弹簧尺寸  (mm)",
        "簧丝直径    d  = 4.00",
        "旋绕比        C  = 7.50",
        "弹簧中径    D2 = 30.00",
        "弹簧内径    D1 = 26.00",
        "弹簧外径    D  = 34.00",
        "工作圈数    n  = 9.5",
        "支撑圈数    n2 = 2.0",
        "总圈数        n1 = 11.5",
        "节距            p  = 8.35",
        "自由高度    Ho = 85.30",
        "并紧高度    Hb = 44.00",
        "钢丝长度    L  = 1088.09",
        "螺旋升角    νr = 5.06°",
        "",
        "设计参数",
        "最大工作载荷     F2=300.00 (N)",
        "相应变形量       λ2=30.00 (mm)",
        "最小工作载荷     F1=100.00 (N)",
        "相应变形量       λ1=10.00 (mm)",
        " ",
        "Ⅱ类弹簧",
        " ",
        "弹簧材料",
        "牌号  60Si2Mn",
        "       τp = 628.00 (MPa)",
        "       σBP = 785.00 (MPa)",
        "        G = 78.5 (GPa)",
        "        E = 196.0 (GPa)",
        "推荐硬度范围 HRC",
        "       45～50",
        "推荐使用温度 ( ℃ )",
        "       -40～200",
    };
    // The whole vector is compared, so order, blank entries and the single-space separators all
    // matter.
    EXPECT_EQ(parameterList(written()), expected);
}

TEST(CompressionDesignParameters, VariantLines)
{
    struct Case {
        const char* what;
        std::function<void(CSpring&)> change;
        std::vector<std::string> present, absent;
    };
    // A zero F1 drops the minimum-load line. A class-3 carbon wire shows its allowables as
    // multiples of σb with a dash line. Class 1 replaces the σBP line. The extension kind changes
    // the heading.
    const Case cases[] = {
        {"no minimum load", [](CSpring& s) { s.m_F1 = 0; }, {}, {"最小工作载荷     F1=100.00 (N)"}},
        {"carbon wire of class 3",
         [](CSpring& s) {
             applyMaterial(s, kRowCarbonWireII);
             s.m_nClass = 3;
             applyClassAllowables(s);
         },
         {"Ⅲ类弹簧", "       τp = 0.5σb", "       σBP = 0.62σb", "       ------------"},
         {"Ⅱ类弹簧"}},
        {"class 1",
         [](CSpring& s) {
             s.m_nClass = 1;
             applyClassAllowables(s);
         },
         {"Ⅰ类弹簧", "           许用弯曲应力略"},
         {"       σBP = 785.00 (MPa)"}},
        {"extension", [](CSpring& s) { s.m_nKind = CSpring::kExtension; }, {"拉伸弹簧"}, {"压缩弹簧"}},
    };
    for (const Case& c : cases) {
        CSpring s = written();
        c.change(s);
        const std::vector<std::string> lines = parameterList(s);
        // Only whether a line is present is checked, not where it sits.
        for (const std::string& line : c.present)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << c.what << ": " << line;
        for (const std::string& line : c.absent)
            EXPECT_EQ(std::find(lines.begin(), lines.end(), line), lines.end()) << c.what << ": " << line;
    }
}

// After refreshDimensionLines, only the dimension entries take the new values, and the design-load
// and material entries stay as they were.
TEST(CompressionDesignParameters, RefreshWritesOnlyTheDimensionsAndMaterialRewriteOnlyTheMaterial)
{
    CSpring s = written();
    std::vector<std::string> lines = parameterList(s);
    const std::vector<std::string> before = lines;
    s.m_d = 4.5;
    s.m_Ho = 90;
    s.m_F2 = 999;  // not part of the refresh
    applyMaterial(s, kRow50CrVA);
    refreshDimensionLines(lines, s);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Setting m_d and m_Ho directly resizes nothing else, so among the rewritten dimension
        // entries only d (index 3) and Ho (index 12) may differ.
        if (i != 3 && i != 12) {
            EXPECT_EQ(lines[i], before[i]) << i;
        }
    }
    EXPECT_EQ(lines[3], "簧丝直径    d  = 4.50");
    EXPECT_EQ(lines[12], "自由高度    Ho = 90.00");

    // rewriteMaterialLines keeps the list length. The F2 entry at index 18 still shows 300
    // although m_F2 is now 999.
    rewriteMaterialLines(lines, s);
    EXPECT_EQ(lines.size(), before.size());
    EXPECT_EQ(lines[18], before[18]);
    EXPECT_EQ(lines[26], "牌号  50CrVA");
    // The allowables are the record's; only the catalogue properties changed here.
    EXPECT_EQ(lines[27], before[27]);
}

TEST(CompressionDesignWarnings, EmptyOrOnlyTheWireWarningWithoutLimitsAndFailures)
{
    CSpring s = written();
    // Resonance is marked passed, so no resonance warning can appear.
    s.m_bResonanceOK = 1;
    // The wire warning needs dCalc strictly above d, so equality gives an empty list and all flags
    // false.
    s.m_dCalc = 4;  // equal: enough
    EXPECT_TRUE(warningList(s, {}).lines.empty());
    EXPECT_EQ(warningList(s, {}).flags, SpringWarnFlags{});
    s.m_dCalc = 4.37;
    // The wire warning closes with a single space, unlike the other warning blocks.
    const std::vector<std::string> wire = {"警告：簧丝直径可能不够!", "现在簧丝直径d=4.00mm", "满足强度要求的d=4.37mm",
                                           " "};
    EXPECT_EQ(warningList(s, {}).lines, wire);
}

TEST(CompressionDesignWarnings, EachWarningWithItsValues)
{
    struct Case {
        const char* what;
        std::function<void(CSpring&, SpringWizardState&)> change;
        std::vector<std::string> lines;  // without the closing empty line
        SpringWarnFlags flags;
    };
    const Case cases[] = {
        {"outside diameter",
         [](CSpring&, SpringWizardState& l) { l.dMaxD = 32.5; },
         {"警告1：外径太大", "外径D=34.00mm", "应小于32.50mm", "请减小d或C."},
         {true, false, false, false}},
        {"inside diameter",
         [](CSpring&, SpringWizardState& l) { l.dMinD1 = 27; },
         {"警告2：内径太小", "内径D1=26.00mm", "应大于27.00mm", "请增大d或C."},
         {false, true, false, false}},
        {"free height too small",
         [](CSpring&, SpringWizardState& l) { l.dMinHo = 90; },
         {"警告3：自由高度太小", "Ho=85.30mm", "应大于90.00mm", "请增大d或减小C."},
         {false, false, false, true}},
        {"free height too large",
         [](CSpring&, SpringWizardState& l) { l.dMaxHo = 80; },
         {"警告4：自由高度太大", "Ho=85.30mm", "应小于80.00mm", "请减小d或增大C."},
         {false, false, true, false}},
        {"fatigue",
         [](CSpring& s, SpringWizardState&) {
             s.m_bFatigueCheck = 1;
             s.m_bFatigueWarn = 1;
             s.m_SFatigue = 1.1;
         },
         {"警告5：疲劳强度安全系数太小", "S=1.10", "应大于1.30", "请增大簧丝直径d或减小C,", "或减小工作载荷."},
         {}},
        {"static",
         [](CSpring& s, SpringWizardState&) {
             s.m_bStaticCheck = 1;
             s.m_bStaticWarn = 1;
             s.m_SStatic = 1.2;
         },
         {"警告6：静强度安全系数太小", "S=1.20, 应大于1.30", "请增大簧丝直径d或减小C,", "或减小工作载荷."},
         {}},
        {"valve resonance",
         [](CSpring& s, SpringWizardState&) {
             s.m_nClass = 1;
             s.m_nUse = CSpring::kUseValve;
             s.m_bResonanceOK = 0;
             s.m_nuN = 145.3;
             s.m_nuR = 50;
         },
         {"警告7：共振验算不合格", "νn=145.30, 应大于50.00*10"},
         {}},
        {"damping resonance",
         [](CSpring& s, SpringWizardState&) {
             s.m_nClass = 1;
             s.m_bResonanceOK = 0;
             s.m_nuN = 20.12;
             s.m_nuR = 30;
         },
         {"警告7：共振验算不合格", "νn=20.12, 应小于30.00*0.5"},
         {}},
        {"unstable",
         [](CSpring& s, SpringWizardState&) { s.m_bUnstable = 1; },
         {"警告8：弹簧高迳比太大,", "             稳定性验算不合格", "请重新选取参数，", "或设置导杆或导套"},
         {}},
    };
    for (const Case& c : cases) {
        CSpring s = written();
        // m_Sp is the required safety factor both fatigue and static texts print. dCalc = 0 keeps
        // the wire warning out.
        s.m_Sp = 1.3;
        s.m_bResonanceOK = 1;
        s.m_dCalc = 0;
        // A default SpringWizardState raises no limit warning, so only the case's own change
        // shows.
        SpringWizardState limits;
        c.change(s, limits);
        std::vector<std::string> expected = c.lines;
        // Each of these warning blocks ends with an empty string.
        expected.push_back("");
        const SpringWarnings w = warningList(s, limits);
        EXPECT_EQ(w.lines, expected) << c.what;
        EXPECT_EQ(w.flags, c.flags) << c.what;
    }
}

TEST(CompressionDesignWarnings, QuietWhereNothingIsWrong)
{
    struct Case {
        const char* what;
        std::function<void(CSpring&, SpringWizardState&)> change;
    };
    const Case cases[] = {
        {"diameter at its limit", [](CSpring&, SpringWizardState& l) { l.dMaxD = 34; }},
        {"heights at their limits",
         [](CSpring&, SpringWizardState& l) {
             l.dMinHo = 85.3;
             l.dMaxHo = 85.3;
         }},
        {"fatigue failed but not requested", [](CSpring& s, SpringWizardState&) { s.m_bFatigueWarn = 1; }},
        {"static failed but not requested", [](CSpring& s, SpringWizardState&) { s.m_bStaticWarn = 1; }},
        // Only class 1 is checked for resonance; a result kept from an earlier class 1 design
        // does not warn a class 2 spring.
        {"resonance of class 2", [](CSpring& s, SpringWizardState&) { s.m_bResonanceOK = 0; }},
    };
    for (const Case& c : cases) {
        CSpring s = written();
        s.m_bResonanceOK = 1;
        s.m_dCalc = 0;
        SpringWizardState limits;
        c.change(s, limits);
        EXPECT_TRUE(warningList(s, limits).lines.empty()) << c.what;
    }
}

TEST(CompressionDesignWarnings, AllInOrderThenTheWireWarning)
{
    CSpring s = written();
    s.m_nClass = 1;
    // Every check flag is set at once, together with class 1, which the resonance check requires.
    s.m_bFatigueCheck = s.m_bFatigueWarn = 1;
    s.m_bStaticCheck = s.m_bStaticWarn = 1;
    s.m_bResonanceOK = 0;
    s.m_bUnstable = 1;
    // dCalc 5 is above d = 4, so the wire warning also appears, after all the numbered ones.
    s.m_dCalc = 5;
    // D1 and Ho too small at once with D and Ho too large cannot happen; two records show all.
    const SpringWizardState low{30, 27, 80, 0};
    std::vector<std::string> heads;
    // Only the heading of each block starts with the warning word, so this keeps one line per
    // warning.
    for (const std::string& line : warningList(s, low).lines)
        if (line.starts_with("警告"))
            heads.push_back(line);
    const std::vector<std::string> expected = {
        "警告1：外径太大",           "警告2：内径太小",       "警告4：自由高度太大",    "警告5：疲劳强度安全系数太小",
        "警告6：静强度安全系数太小", "警告7：共振验算不合格", "警告8：弹簧高迳比太大,", "警告：簧丝直径可能不够!"};
    EXPECT_EQ(heads, expected);
    // Only dMinHo = 90 is set. Warning 3 comes first, and the wire warning's closing single space
    // ends the list.
    const SpringWarnings high = warningList(s, {0, 0, 0, 90});
    EXPECT_EQ(high.lines.front(), "警告3：自由高度太小");
    EXPECT_EQ(high.lines.back(), " ");
}

TEST(CompressionDesignOpening, ShowsTheSizedSpringAndChecksIt)
{
    CSpring s = sized();
    // openCompressionDesign copies the end type and support from the spring into the state.
    s.m_nEndType = 3;  // a later design keeps its ends and support
    s.m_nSupport = 2;
    // dMaxD 33 is below the sized outside diameter 30 + 4 = 34, so warning 1 opens the list and
    // sets flags.D.
    const SpringWizardState limits{33, 0, 0, 0};
    const CompressionDesignState st = openCompressionDesign(s, limits);
    // The range for d = 4 comes from openingSliderRange, as in the table of the first test.
    EXPECT_EQ(st.range, (SliderRange{400, 900, "4", "9"}));
    EXPECT_EQ(st.sliderPos, 750);
    EXPECT_EQ(st.indexText, "7.50");
    // 18 is the index of 4 in the standard series.
    EXPECT_EQ(st.wirePosition, 18);  // "4"
    EXPECT_EQ(st.n2Position, 1);
    EXPECT_EQ(st.endType, 3);
    EXPECT_EQ(st.support, 2);
    EXPECT_EQ(st.parameters, parameterList(s));
    EXPECT_TRUE(st.flags.D);
    EXPECT_EQ(st.warnings, warningList(s, limits).lines);
    EXPECT_EQ(st.warnings.front(), "警告1：外径太大");
}

TEST(CompressionDesignChanges, ChosenInactiveCoilsHoldThroughEveryResize)
{
    struct Case {
        const char* what;
        std::function<void(CSpring&, CompressionDesignState&)> change;
    };
    const Case cases[] = {
        {"slider", [](CSpring& s, CompressionDesignState& st) { moveSlider(s, st, 812); }},
        {"wire list", [](CSpring& s, CompressionDesignState& st) { chooseWire(s, st, 19); }},
        {"round D2 up", [](CSpring& s, CompressionDesignState& st) { roundToSeries(s, st, SeriesRounding::D2Up); }},
        {"round d down",
         [](CSpring& s, CompressionDesignState& st) { roundToSeries(s, st, SeriesRounding::WireDown); }},
        {"round Ho up", [](CSpring& s, CompressionDesignState& st) { roundToSeries(s, st, SeriesRounding::HoUp); }},
        {"chart", [](CSpring& s, CompressionDesignState& st) { chartClick(s, st, 6.3, 3.5); }},
        {"material", [](CSpring& s, CompressionDesignState& st) { chooseMaterial(s, st, kRow50CrVA); }},
        {"end type", [](CSpring& s, CompressionDesignState& st) { chooseEndType(s, st, 3); }},
    };
    for (const Case& c : cases) {
        CSpring s = sized();
        CompressionDesignState st = openCompressionDesign(s, {});
        // Position 2 gives n2 = 2.5. Each change must keep that value, the matching position and
        // the parameter text.
        chooseInactiveCoils(s, st, 2);
        ASSERT_EQ(s.m_n2, 2.5);
        c.change(s, st);
        EXPECT_EQ(s.m_n2, 2.5) << c.what;
        EXPECT_EQ(st.n2Position, 2) << c.what;
        EXPECT_EQ(st.parameters[9], "支撑圈数    n2 = 2.5") << c.what;
        EXPECT_EQ(st.parameters, parameterList(s)) << c.what;
        // Ho-up rounding sets Ho to a series value, so the free-height formula no longer holds and
        // is skipped for that case.
        if (c.what != std::string("round Ho up")) {
            // The free height and wire length count the chosen coils.
            const double ends = s.m_nEndType <= 1 ? 2.5 - 0.5 : 2.5 + 1;
            EXPECT_NEAR(s.m_Ho, s.m_p * s.m_n + ends * s.m_d, 1e-9) << c.what;
        }
        // The wire length is the total coils (n + n2) times the length of one coil, π·D2 / cos α.
        EXPECT_NEAR(s.m_L, (s.m_n + 2.5) * kPi * s.m_D2 / std::cos(s.m_alpha), 1e-9) << c.what;
    }
}

TEST(CompressionDesignChanges, SliderResizesForTheIndex)
{
    CSpring s = sized();
    CompressionDesignState st = openCompressionDesign(s, {0, 0, 0, 0});
    // Position 812 sets C to 8.12, and the state's slider position, index text and C line follow.
    moveSlider(s, st, 812);
    EXPECT_DOUBLE_EQ(s.m_C, 8.12);
    EXPECT_EQ(st.sliderPos, 812);
    EXPECT_EQ(st.indexText, "8.12");
    EXPECT_EQ(st.parameters[4], "旋绕比        C  = 8.12");
    // All-zero limits raise the same warnings as default ones.
    EXPECT_EQ(st.warnings, warningList(s, {}).lines);
}

TEST(CompressionDesignChanges, WireListSetsItsOwnRange)
{
    CSpring s = sized();
    CompressionDesignState st = openCompressionDesign(s, {});
    // Index 7 is 0.45, and the range follows the wire-list table (400..600). The index C = 7.5
    // stays, so the slider position does not move.
    EXPECT_FALSE(chooseWire(s, st, 7).refusal);  // "0.45"
    EXPECT_EQ(s.m_d, 0.45);
    EXPECT_EQ(st.range, (SliderRange{400, 600, "4", "6"}));
    EXPECT_EQ(st.wirePosition, 7);
    EXPECT_EQ(st.sliderPos, 750);
    EXPECT_EQ(st.parameters[3], "簧丝直径    d  = 0.45");
    // An item beyond the standard series is the value it shows, not the series' value there.
    chooseWire(s, st, 47);
    EXPECT_EQ(s.m_d, 7);
    EXPECT_EQ(st.range, (SliderRange{400, 800, "4", "8"}));
}

TEST(CompressionDesignChanges, CarbonWireAboveItsLimitIsRefusedAndNothingChanges)
{
    CSpring s = sized(kRowCarbonWireI);
    // The limit for this row is 6, so 6 itself is accepted before the test starts.
    ASSERT_TRUE(s.ResizeForWireDiameter(6));
    CompressionDesignState st = openCompressionDesign(s, {});
    const CSpring before = s;
    const CompressionDesignState stateBefore = st;
    // Index 22 in the series is 8, which is above the limit. The wire-list message comes back
    // without the stop icon, and neither the spring nor the state changes.
    const CompressionChange change = chooseWire(s, st, 22);  // "8"
    EXPECT_EQ(change.refusal, (StepMessage{"簧丝直径太大!\n簧丝直径0.32≤d≤6\n    请重选.", "警告"}));
    EXPECT_FALSE(change.stopIcon);
    EXPECT_EQ(s, before);
    EXPECT_EQ(s.m_d, 6);
    EXPECT_EQ(st.range, stateBefore.range);
    EXPECT_EQ(st.wirePosition, 21);
    EXPECT_EQ(st.parameters, stateBefore.parameters);
}

TEST(CompressionDesignChanges, FreeHeightRoundsToTheSeriesWithThePitchOfGroundEnds)
{
    struct Case {
        double Ho;
        SeriesRounding rounding;
        double rounded;
    };
    const Case cases[] = {
        {47, SeriesRounding::HoUp, 48},   {47, SeriesRounding::HoDown, 45},   {48, SeriesRounding::HoUp, 48},
        {48, SeriesRounding::HoDown, 48}, {1200, SeriesRounding::HoUp, 1200}, {3, SeriesRounding::HoDown, 3},
    };
    // The same rounding is expected for every end type from 0 to 4.
    for (int endType = 0; endType <= 4; ++endType) {
        for (const Case& c : cases) {
            CSpring s = sized();
            CompressionDesignState st = openCompressionDesign(s, {});
            // The end type is chosen first, so the rounding runs on a spring already recalculated
            // for it.
            chooseEndType(s, st, endType);
            // Ho is set directly so that the rounding starts from a known value. A value already
            // in the series, or at 1200 rounding up or 3 rounding down, stays as it is.
            s.m_Ho = c.Ho;
            roundToSeries(s, st, c.rounding);
            EXPECT_EQ(s.m_Ho, c.rounded) << endType << " " << c.Ho;
            // The pitch is recomputed with 1.5·d of end allowance whatever the end type. For Ho =
            // 48 and d = 4, p = 42/n.
            const double p = (c.rounded - 1.5 * s.m_d) / s.m_n;
            EXPECT_DOUBLE_EQ(s.m_p, p) << endType;
            EXPECT_DOUBLE_EQ(s.m_alpha, std::atan(p / (kPi * s.m_D2))) << endType;
            // Unlike the inactive-coils test, the length here counts a fixed 2 end coils rather
            // than the chosen n2.
            EXPECT_DOUBLE_EQ(s.m_L, (2 + s.m_n) * kPi * s.m_D2 / std::cos(s.m_alpha)) << endType;
            // Hj is also recomputed from the new Ho by subtracting λJ.
            EXPECT_DOUBLE_EQ(s.m_Hj, c.rounded - s.m_lambdaJ);
            EXPECT_EQ(st.parameters, parameterList(s));
        }
    }
}

TEST(CompressionDesignChanges, MeanDiameterAndWireRoundToTheirSeries)
{
    struct Case {
        SeriesRounding rounding;
        double d, C;  // before
        double wantD, wantD2;
    };
    const Case cases[] = {
        {SeriesRounding::D2Up, 4, 7.3, 4, 30},   {SeriesRounding::D2Down, 4, 7.3, 4, 25},
        {SeriesRounding::WireUp, 5.5, 6, 6, 36}, {SeriesRounding::WireDown, 5.5, 6, 5, 30},
        {SeriesRounding::WireUp, 6, 6, 6, 36},   {SeriesRounding::WireDown, 6, 6, 6, 36},
    };
    for (const Case& c : cases) {
        CSpring s = sized();
        ASSERT_TRUE(s.ResizeForWireDiameter(c.d));
        ASSERT_TRUE(s.ResizeForIndex(c.C));
        CompressionDesignState st = openCompressionDesign(s, {});
        roundToSeries(s, st, c.rounding);
        EXPECT_DOUBLE_EQ(s.m_d, c.wantD) << static_cast<int>(c.rounding);
        EXPECT_DOUBLE_EQ(s.m_D2, c.wantD2) << static_cast<int>(c.rounding);
        // The slider and index text are derived again from the C the rounding left.
        EXPECT_EQ(st.sliderPos, sliderPosition(s.m_C)) << static_cast<int>(c.rounding);
        EXPECT_EQ(st.indexText, indexText(s.m_C)) << static_cast<int>(c.rounding);
        EXPECT_EQ(st.parameters, parameterList(s)) << static_cast<int>(c.rounding);
    }
}

TEST(CompressionDesignChanges, ChartClickResizesOrRefusesWithTheStopIcon)
{
    CSpring s = sized();
    CompressionDesignState st = openCompressionDesign(s, {});
    // The click sets C and d together. The range is the chart's for 2.2 (500..1000), and the wire
    // position is the second-choice index 41.
    EXPECT_FALSE(chartClick(s, st, 6.3, 2.2).refusal);
    EXPECT_DOUBLE_EQ(s.m_C, 6.3);
    EXPECT_DOUBLE_EQ(s.m_d, 2.2);
    EXPECT_EQ(st.range, (SliderRange{500, 1000, "5", "10"}));
    EXPECT_EQ(st.sliderPos, sliderPosition(6.3));
    EXPECT_EQ(st.wirePosition, 41);  // "2.2"

    // A point the formulas cannot take changes nothing.
    const CSpring clicked = s;
    // A zero or negative wire, C = 1, or a NaN index is ignored without any message.
    for (const auto& [C, d] : {std::pair{6.0, 0.0}, {6.0, -0.05}, {1.0, 3.0}, {std::nan(""), 3.0}}) {
        EXPECT_FALSE(chartClick(s, st, C, d).refusal);
        EXPECT_EQ(s, clicked) << C << " " << d;
    }

    // For a carbon wire both the clicked and the present wire must stay within the limit.
    for (double present : {4.0, 7.0}) {
        CSpring c = sized(kRowCarbonWireI);
        // The return value is not checked here; refusing d = 7 is what the second case relies on.
        c.ResizeForWireDiameter(present);
        CompressionDesignState cs = openCompressionDesign(c, {});
        const CSpring before = c;
        const CompressionChange change = chartClick(c, cs, 6, present == 4 ? 6.5 : 5);
        EXPECT_EQ(change.refusal, (StepMessage{"该材料的簧丝直径不得超过6mm!", "警告!"})) << present;
        EXPECT_TRUE(change.stopIcon);
        EXPECT_EQ(c, before);
    }
}

TEST(CompressionDesignChanges, MaterialTakesTheCatalogueAndResizes)
{
    CSpring s = sized();
    s.ResizeForWireDiameter(8);
    CompressionDesignState st = openCompressionDesign(s, {});
    const CSpring before = s;
    // The present 8 mm wire is above this row's 6 mm limit, so the material is refused and no
    // chart redraw is asked for.
    const CompressionChange refused = chooseMaterial(s, st, kRowCarbonWireI);
    EXPECT_EQ(refused.refusal, (StepMessage{"该材料的簧丝直径不得超过6mm!", "警告!"}));
    EXPECT_TRUE(refused.stopIcon);
    EXPECT_FALSE(refused.redrawChart);
    EXPECT_EQ(s, before);
    // The same row again changes nothing either.
    EXPECT_FALSE(chooseMaterial(s, st, kRow60Si2Mn).redrawChart);
    EXPECT_EQ(s, before);

    // The new row's name and class-2 catalogue τp are taken, d stays 8, and the recomputed τpM
    // differs from before. The τp entry is then shown as a multiple of σb.
    const CompressionChange taken = chooseMaterial(s, st, kRowCarbonWireII);
    EXPECT_FALSE(taken.refusal);
    EXPECT_TRUE(taken.redrawChart);
    EXPECT_EQ(s.m_nMaterial, kRowCarbonWireII);
    EXPECT_EQ(s.m_strMaterial, kSpringMaterials[kRowCarbonWireII].name);
    EXPECT_EQ(s.m_tauP, kSpringMaterials[kRowCarbonWireII].tauP[1]);
    EXPECT_EQ(s.m_d, 8);
    EXPECT_NE(s.m_tauPM, before.m_tauPM);
    EXPECT_EQ(st.parameters, parameterList(s));
    EXPECT_EQ(st.parameters[27], "       τp = 0.4σb");
}

TEST(CompressionDesignChanges, MaterialWithTheRaisedAllowableStress)
{
    struct Case {
        double userTauP;
        double expected;  // for 50CrVA of class 2, catalogue 588
    };
    // With the option on, a user value of 0, or one equal to the catalogue 588, gives 1.2 × 588 =
    // 705.6. The values 600 and 900 are kept as given.
    const Case cases[] = {{0, 1.2 * kSpringMaterials[kRow50CrVA].tauP[1]}, {900, 900}, {600, 600}, {588, 1.2 * 588}};
    ASSERT_EQ(kSpringMaterials[kRow50CrVA].tauP[1], 588);
    for (const Case& c : cases) {
        CSpring s = sized();
        s.m_bTauPOption = 1;
        s.m_userTauP = c.userTauP;
        CompressionDesignState st = openCompressionDesign(s, {});
        chooseMaterial(s, st, kRow50CrVA);
        EXPECT_DOUBLE_EQ(s.m_tauP, c.expected) << c.userTauP;
    }
}

TEST(CompressionDesignChanges, SupportOnlyRechecksStability)
{
    CSpring s = sized();
    // C = 4.2 on the sized 4 mm wire gives D2 = 16.8.
    s.ResizeForIndex(4.2);  // slender enough to buckle when both ends turn
    CompressionDesignState st = openCompressionDesign(s, {});
    ASSERT_EQ(s.m_bUnstable, 0);
    const CSpring before = s;
    // Only the support and the stability result may change. Restoring those two fields must give
    // back the spring exactly as it was.
    chooseSupport(s, st, 2);
    EXPECT_EQ(s.m_nSupport, 2);
    EXPECT_EQ(st.support, 2);
    EXPECT_EQ(s.m_bUnstable, 1);
    EXPECT_EQ(st.warnings, warningList(s, {}).lines);
    CSpring unchanged = s;
    unchanged.m_nSupport = before.m_nSupport;
    unchanged.m_bUnstable = before.m_bUnstable;
    EXPECT_EQ(unchanged, before);
}
