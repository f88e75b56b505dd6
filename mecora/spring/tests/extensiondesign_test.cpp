#include "mecora/spring/extensiondesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/strformat.h"
#include "mecora/spring/materials.h"
#include "mecora/spring/tests/extensionwalk.h"

using mecora::CSpring;
using mecora::StepResult;
using namespace mecora::spring;
using namespace mecora::spring::walks;

namespace {

constexpr double kPi = 3.1415926;

// The slider range the step would have for the record's wire (the compression spring's
// table; only its ends reach the chart here).
ExtensionDesignState opened(Walk& w) { return openExtensionDesign(w.spring, w.wizard, 400, 1400); }

const std::vector<std::string> kTensionWarning = {"警告：初拉力太大, 已超过工作荷载!", "请增大C或减小τ0.", ""};
const std::vector<std::string> kBandWarning = {"警告：τ0超出选择范围!", "请改变τ0.", ""};

}  // namespace

TEST(ExtensionDesign, HookTypesAsListed)
{
    const char* const expected[] = {"半圆钓钩       LⅠ", "圆钓钩         LⅡ", "圆钩环压中心   LⅢ", "偏心圆钩环     LⅣ",
                                    "长臂半圆钩环   LⅤ", "长臂小圆钩环   LⅥ", "可调式拉簧     LⅦ", "两端有可转钩环 LⅧ"};
    for (std::size_t i = 0; i < kHookTypes.size(); ++i)
        EXPECT_STREQ(kHookTypes[i], expected[i]);
}

// The initial tension derived from two load points is fixed: the condition step says so,
// the read-out shows it, and the chart refuses to move τo.
TEST(ExtensionDesign, TensionFromTwoLoadPoints)
{
    Walk w = designed(2, 100, 40, 40, 10);
    EXPECT_EQ(w.note, "★  初拉力=20.00 ( N )");
    EXPECT_EQ(w.wizard.bFoFromLoads, 1);
    const ExtensionDesignState st = opened(w);
    EXPECT_EQ(st.tensionText, "★  初拉力F0=20.00 ( N )");
    EXPECT_EQ(st.stressText, stressReadout(w.spring.m_tauO));
    EXPECT_TRUE(st.withInitialTension);
    EXPECT_TRUE(st.chart.fixedTension);
    EXPECT_EQ(st.chart.fixedFo, 20);
    EXPECT_EQ(st.chart.fixedD, w.spring.m_d);
    EXPECT_NEAR(st.chart.tauO, 8 * w.spring.m_C * 20 / (kPi * w.spring.m_d * w.spring.m_d), 1e-9);
    EXPECT_EQ(st.chart.C, w.spring.m_C);
    EXPECT_EQ(st.chart.C1, 4);
    EXPECT_EQ(st.chart.C2, 14);
    EXPECT_TRUE(st.finishEnabled);

    // The same loads on a hot-coiled spring go no further.
    CSpring hot(kSpringMaterials[8].name, CSpring::kExtension, CSpring::kRightHand);
    applyMaterial(hot, 8);
    hot.m_bHotCoiled = 1;
    SpringWizardState wizard;
    std::string note;
    DesignConditions e{1, 100, 40, 40, 10, -1};
    const StepResult refused = applyConditions(hot, wizard, 2, e, note);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "热卷加工的弹簧不能有初拉力!");
}

// Every change keeps a fixed tension where the loads put it; τo follows C and d. A smaller
// index would raise a tension that followed τo above F1, but this one does not move.
TEST(ExtensionDesign, FixedTensionStaysThroughEveryChange)
{
    Walk w = designed(2, 100, 40, 40, 10);
    ExtensionDesignState st = opened(w);
    CSpring& s = w.spring;
    const double C = s.m_C;
    const int positions[] = {static_cast<int>(C * 100) + 50, static_cast<int>(C * 100 / 2) - 10};
    for (int position : positions) {
        SCOPED_TRACE(position);
        const ExtensionChange ch = moveIndexSlider(s, st, position);
        EXPECT_NE(ch.appended, kTensionWarning);
        EXPECT_NEAR(s.m_Fo, 20, 1e-9);
        if (ch.appended.empty()) {
            EXPECT_NEAR(s.m_C, position * 0.01, 1e-12);
            EXPECT_NEAR(s.m_tauO, 8 * s.m_C * 20 / (kPi * s.m_d * s.m_d), 1e-9);
            EXPECT_EQ(st.chart.tauO, s.m_tauO);
            EXPECT_EQ(st.tensionText, "★  初拉力F0=20.00 ( N )");
        }
    }
    // An index whose τo for the fixed tension leaves the band: refused with τo untouched, or
    // the next resizing would compute another tension from it.
    int outOfBand = 0;
    for (int p = 400; p <= 1400 && !outOfBand; ++p)
        if (!initialStressInBand(p * 0.01, initialStressFromTension(s.m_d, p * 0.01, 20)))
            outOfBand = p;
    ASSERT_NE(outOfBand, 0);
    const CSpring kept = s;
    EXPECT_EQ(moveIndexSlider(s, st, outOfBand).appended, kBandWarning);
    EXPECT_EQ(s, kept);
    EXPECT_FALSE(st.finishEnabled);

    const double d = s.m_d;
    const ExtensionChange thicker = chooseWireDiameter(s, st, d + 0.5);
    EXPECT_FALSE(thicker.refusal);
    EXPECT_EQ(s.m_d, d + 0.5);
    EXPECT_NEAR(s.m_Fo, 20, 1e-9);
    EXPECT_EQ(st.chart.fixedD, s.m_d);  // the chart's τo of a dragged C follows the new wire

    // The chart gives no τo to a fixed tension.
    const CSpring before = s;
    const ExtensionChange ch = chartStressChanged(s, st, s.m_tauO + 5);
    EXPECT_TRUE(ch.appended.empty());
    EXPECT_EQ(s, before);

    // Rounding D2 keeps τo and would move the tension: the step puts it back.
    ASSERT_TRUE(s.RoundMeanDiameter(0));
    const ExtensionChange rounded = followRoundedIndex(s, st);
    EXPECT_NEAR(s.m_Fo, 20, 1e-9);
    EXPECT_EQ(st.chart.C, s.m_C);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", s.m_C);
    EXPECT_EQ(st.indexText, shown);
    EXPECT_TRUE(rounded.refreshParameters && rounded.refreshWarnings && rounded.redrawChart);
}

// Classes 1 and 4 have no initial tension. A next design after a spring that had one keeps
// its τo in the record; the step must neither show it nor bring the tension back.
TEST(ExtensionDesign, TensionlessSpringStaysTensionless)
{
    const Walk first = designed(0, 100, 40, 0, 0);
    ASSERT_GT(first.spring.m_tauO, 0);
    for (int conditionClass : {1, 4}) {
        SCOPED_TRACE(conditionClass);
        Walk w = designed(conditionClass, 100, 40, 40, 30, 2, &first.spring);
        CSpring& s = w.spring;
        ExtensionDesignState st = opened(w);
        EXPECT_EQ(s.m_Fo, 0);
        EXPECT_EQ(s.m_tauO, 0);
        EXPECT_FALSE(st.withInitialTension);
        EXPECT_EQ(st.chart.tauO, 0);
        for (int position : {400, 700, 1400}) {
            const ExtensionChange ch = moveIndexSlider(s, st, position);
            EXPECT_TRUE(ch.appended.empty()) << position;
            EXPECT_EQ(s.m_Fo, 0);
        }
        const ExtensionChange wire = chooseWireDiameter(s, st, s.m_d * 2);
        EXPECT_FALSE(wire.refusal);
        EXPECT_TRUE(wire.appended.empty());
        EXPECT_EQ(s.m_Fo, 0);
        EXPECT_TRUE(chartStressChanged(s, st, 100).appended.empty());
        EXPECT_EQ(s.m_Fo, 0);
        EXPECT_EQ(s.m_tauO, 0);
        EXPECT_TRUE(st.finishEnabled);
    }

    // A record that reaches the step with a stale τo beside no tension loses it at opening.
    Walk stale = designed(1, 100, 40, 0, 0);
    stale.spring.m_tauO = 150;
    ExtensionDesignState st = opened(stale);
    EXPECT_EQ(stale.spring.m_tauO, 0);
    moveIndexSlider(stale.spring, st, 600);
    EXPECT_EQ(stale.spring.m_Fo, 0);
}

// A slider move that fails the load test or the band test leaves the record as it was,
// adds its warning and holds "完  成" back; the next move that passes gives it back.
TEST(ExtensionDesign, SliderTestsLeaveTheRecordAlone)
{
    Walk w = designed(3, 100, 0, 40, 30);  // Fo = 0.6·F1 = 24
    CSpring& s = w.spring;
    ExtensionDesignState st = opened(w);
    ASSERT_NEAR(s.m_Fo, 24, 1e-9);
    const CSpring before = s;
    const ExtensionDesignState shown = st;

    // A smaller index raises the tension τo gives: below 0.6·C it exceeds F1.
    const int tooSmall = static_cast<int>(s.m_C * 60) - 10;
    ExtensionChange ch = moveIndexSlider(s, st, tooSmall);
    EXPECT_EQ(ch.appended, kTensionWarning);
    EXPECT_FALSE(st.finishEnabled);
    EXPECT_EQ(s, before);
    EXPECT_EQ(st.chart.C, shown.chart.C);
    EXPECT_EQ(st.indexText, shown.indexText);
    EXPECT_FALSE(ch.refreshParameters || ch.refreshWarnings);

    // A larger index keeps τo, which leaves the band where the band falls below it.
    int outOfBand = 0;
    for (int p = static_cast<int>(s.m_C * 100) + 1; p <= 1400 && !outOfBand; ++p)
        if (!initialStressInBand(p * 0.01, s.m_tauO))
            outOfBand = p;
    ASSERT_NE(outOfBand, 0) << "τo " << s.m_tauO;
    ch = moveIndexSlider(s, st, outOfBand);
    EXPECT_EQ(ch.appended, kBandWarning);
    EXPECT_FALSE(st.finishEnabled);
    EXPECT_EQ(s, before);

    ch = moveIndexSlider(s, st, static_cast<int>(before.m_C * 100) + 1);
    EXPECT_TRUE(ch.appended.empty());
    EXPECT_TRUE(st.finishEnabled);
    EXPECT_TRUE(ch.refreshParameters && ch.refreshWarnings && ch.redrawChart);
    EXPECT_NEAR(s.m_C, before.m_C + 0.01, 0.011);
    EXPECT_EQ(s.m_tauO, before.m_tauO);
    EXPECT_NEAR(s.m_Fo, initialTensionFromStress(s.m_d, s.m_C, s.m_tauO), 1e-9);
    EXPECT_EQ(st.tensionText, tensionReadout(s.m_Fo));
}

// Rounding D2 down lowers C, and with τo kept the tension rises: past F1 the step says so.
TEST(ExtensionDesign, RoundedIndexIsTested)
{
    Walk w = designed(3, 100, 0, 40, 30);
    CSpring& s = w.spring;
    ExtensionDesignState st = opened(w);
    ASSERT_TRUE(moveIndexSlider(s, st, static_cast<int>(s.m_C * 100) + 37).refreshParameters);
    const double C = s.m_C;
    s.m_F1 = s.m_Fo * 1.0001;
    ASSERT_TRUE(s.RoundMeanDiameter(1));
    ASSERT_LT(s.m_C, C);
    ExtensionChange ch = followRoundedIndex(s, st);
    EXPECT_EQ(ch.appended, kTensionWarning);
    EXPECT_FALSE(st.finishEnabled);
    EXPECT_EQ(st.chart.C, s.m_C);
    EXPECT_EQ(st.tensionText, tensionReadout(s.m_Fo));
    EXPECT_TRUE(ch.refreshParameters && ch.refreshWarnings);

    s.m_F1 = 40;
    ASSERT_TRUE(s.RoundMeanDiameter(0));
    ch = followRoundedIndex(s, st);
    EXPECT_TRUE(ch.appended.empty());
    EXPECT_TRUE(st.finishEnabled);
}

// A thinner wire under a fixed tension raises τo; out of the band the spring still takes the
// wire and its lists follow, but "完  成" waits.
TEST(ExtensionDesign, WireThatPutsTauOutOfTheBand)
{
    Walk w = designed(2, 100, 40, 40, 10);
    CSpring& s = w.spring;
    ExtensionDesignState st = opened(w);
    const double thin = s.m_d * 0.6;
    ASSERT_FALSE(initialStressInBand(s.m_C, initialStressFromTension(thin, s.m_C, 20)));
    const ExtensionChange ch = chooseWireDiameter(s, st, thin);
    EXPECT_FALSE(ch.refusal);
    EXPECT_EQ(s.m_d, thin);
    EXPECT_NEAR(s.m_Fo, 20, 1e-9);
    EXPECT_EQ(ch.appended, kBandWarning);
    EXPECT_FALSE(st.finishEnabled);
    EXPECT_TRUE(ch.refreshParameters && ch.refreshWarnings);
    EXPECT_EQ(st.stressText, stressReadout(s.m_tauO));
}

// At C = 4.5 the band is 82 to 174.5 MPa, limits included for the slider.
TEST(ExtensionDesign, SliderBandLimitsAreIncluded)
{
    const struct {
        double tau;
        bool accepted;
    } cases[] = {{174.5, true}, {174.6, false}, {82, true}, {81.9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tau);
        Walk w = designed(0, 100, 40, 0, 0);
        CSpring& s = w.spring;
        s.m_F2 = 1e6;  // the load test is not what this is about
        s.m_tauO = c.tau;
        s.m_Fo = initialTensionFromStress(s.m_d, s.m_C, c.tau);
        ExtensionDesignState st = opened(w);
        const ExtensionChange ch = moveIndexSlider(s, st, 450);
        EXPECT_EQ(ch.appended.empty(), c.accepted);
        EXPECT_EQ(s.m_C == 4.5, c.accepted);
        EXPECT_EQ(st.finishEnabled, c.accepted);
    }
}

TEST(ExtensionDesign, WireTooThickForTheLoads)
{
    Walk w = designed(3, 100, 0, 40, 30);  // Fo = 24, F1 = 40, F2 = 100
    CSpring& s = w.spring;
    ExtensionDesignState st = opened(w);
    const CSpring before = s;
    const struct {
        double factor;  // the new wire over the old: the tension grows with its square
        const char* refusal;
    } cases[] = {
        {1.5, "簧丝直径太大!\n该弹簧初拉力已超过F1\n    请重选."},  // 54 N
        {3, "簧丝直径太大!\n该弹簧初拉力已超过F2\n    请重选."},    // 216 N
    };
    for (const auto& c : cases) {
        const ExtensionChange ch = chooseWireDiameter(s, st, before.m_d * c.factor);
        ASSERT_TRUE(ch.refusal) << c.factor;
        EXPECT_EQ(ch.refusal->text, c.refusal);
        EXPECT_EQ(ch.refusal->caption, "");
        EXPECT_EQ(s, before);
    }
    const ExtensionChange ok = chooseWireDiameter(s, st, before.m_d * 1.1);
    EXPECT_FALSE(ok.refusal);
    EXPECT_TRUE(ok.refreshParameters && ok.refreshWarnings);
    EXPECT_EQ(s.m_tauO, before.m_tauO);
    EXPECT_NEAR(s.m_Fo, 24 * 1.21, 1e-9);
    EXPECT_EQ(st.tensionText, tensionReadout(s.m_Fo));
}

TEST(ExtensionDesign, ChartResults)
{
    Walk w = designed(3, 100, 0, 40, 30);
    CSpring& s = w.spring;
    ExtensionDesignState st = opened(w);
    const CSpring before = s;

    // A τo whose tension exceeds F1: refused, the line goes back.
    const double tooHigh = initialStressFromTension(s.m_d, s.m_C, 45);
    st.chart.tauO = tooHigh;
    ExtensionChange ch = chartStressChanged(s, st, tooHigh);
    EXPECT_EQ(ch.appended, (std::vector<std::string>{"警告：初拉力太大, 已超过工作荷载!", "请减小τ0.", ""}));
    EXPECT_FALSE(st.finishEnabled);
    EXPECT_EQ(s, before);
    EXPECT_EQ(st.chart.tauO, before.m_tauO);

    const double lower = initialStressFromTension(s.m_d, s.m_C, 20);
    ch = chartStressChanged(s, st, lower);
    EXPECT_TRUE(ch.appended.empty());
    EXPECT_TRUE(st.finishEnabled);
    EXPECT_EQ(s.m_tauO, lower);
    EXPECT_NEAR(s.m_Fo, 20, 1e-9);
    EXPECT_EQ(s.m_C, before.m_C);
    EXPECT_EQ(st.stressText, stressReadout(lower));
    EXPECT_EQ(st.tensionText, "★  初拉力F0=20.00 ( N )");

    // A new C from the chart that fails the band test puts the C line back.
    const CSpring now = s;
    int outOfBand = 0;
    for (int p = 1400; p > 100 && !outOfBand; --p)
        if (!initialStressInBand(p * 0.01, s.m_tauO) &&
            !initialTensionTooLarge(s, initialTensionFromStress(s.m_d, p * 0.01, s.m_tauO)))
            outOfBand = p;
    ASSERT_NE(outOfBand, 0);
    st.chart.C = outOfBand * 0.01;
    ch = chartIndexChanged(s, st, outOfBand * 0.01);
    EXPECT_EQ(ch.appended, kBandWarning);
    EXPECT_EQ(st.chart.C, s.m_C);
    EXPECT_EQ(s, now);
    EXPECT_TRUE(ch.redrawChart);
}

// The hook check box shows the record's own request, never for class 1, and the recheck
// then judges this spring's hooks.
TEST(ExtensionDesign, HookCheckBoxFollowsTheRecord)
{
    const struct {
        int springClass;
        int requested;
        bool checked, enabled;
    } cases[] = {{2, 0, false, true}, {2, 1, true, true}, {3, 1, true, true}, {1, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.springClass << " " << c.requested);
        Walk w = designed(0, 100, 40, 0, 0, c.springClass);
        CSpring& s = w.spring;
        s.m_bHookCheck = c.requested;
        s.m_sigmaHook = 12345;  // left by an earlier design
        ExtensionDesignState st = opened(w);
        EXPECT_EQ(st.hookChecked, c.checked);
        EXPECT_EQ(st.hookEnabled, c.enabled);
        EXPECT_EQ(s.m_bHookCheck, c.checked ? 1 : 0);
        EXPECT_EQ(s.m_sigmaHook != 12345, c.checked);

        const ExtensionChange ch = toggleHookCheck(s, st);
        if (c.enabled) {
            EXPECT_EQ(st.hookChecked, !c.checked);
            EXPECT_EQ(s.m_bHookCheck, c.checked ? 0 : 1);
            if (c.checked) {
                EXPECT_EQ(s.m_bHookOK, 1);
            }
            EXPECT_TRUE(ch.refreshWarnings);
        } else {
            EXPECT_FALSE(st.hookChecked);
            EXPECT_EQ(s.m_bHookCheck, 0);
            EXPECT_FALSE(ch.refreshWarnings);
        }
    }
}

TEST(ExtensionDesign, HookTypeSetsTheFreeLength)
{
    Walk w = designed(0, 100, 40, 0, 0);
    CSpring& s = w.spring;
    ExtensionDesignState st = opened(w);
    const double n = s.m_n, d = s.m_d, D1 = s.m_D1;
    const struct {
        int type;
        double Ho;
        bool hooksOutside;
    } cases[] = {{0, (n + 1) * d + D1, false}, {1, (n + 1) * d + 2 * D1, false}, {2, (n + 1.5) * d + 2 * D1, false},
                 {3, (n + 1) * d, true},       {4, (n + 1) * d, true},           {7, (n + 1) * d, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const ExtensionChange ch = chooseHookType(s, st, c.type);
        EXPECT_EQ(st.hookType, c.type);
        EXPECT_EQ(s.m_nEndType, c.type);
        EXPECT_NEAR(s.m_Ho, c.Ho, 1e-12);
        EXPECT_NEAR(s.m_Hj, s.m_Ho + s.m_lambdaJ, 1e-12);
        EXPECT_EQ(s.m_n, n);
        EXPECT_TRUE(ch.refreshParameters && ch.refreshWarnings);
        const std::string line = freeLengthLine(s);
        EXPECT_EQ(line.ends_with(" + 两端钩环高度"), c.hooksOutside) << line;
    }
    // LⅣ, written out.
    s.m_nEndType = 3;
    s.m_Ho = 52.5;
    EXPECT_EQ(freeLengthLine(s), "自由高度    Ho = 52.50 (mm) + 两端钩环高度");
    s.m_nEndType = 0;
    EXPECT_EQ(freeLengthLine(s), "自由高度    Ho = 52.50 (mm)");
    const CSpring before = s;
    EXPECT_FALSE(chooseHookType(s, st, 8).refreshParameters);
    EXPECT_EQ(s, before);

    // The list opens on the hooks the record was sized with (a later design keeps them).
    s.m_nEndType = 5;
    EXPECT_EQ(openExtensionDesign(s, w.wizard, 400, 900).hookType, 5);
}

// The parameter list opens with the lines the design conditions give (each load line only
// when not 0, the initial tension when there is one); a change rewrites the dimensions with
// their units and finds the deflections and the tension where they stand, so the class line
// below them survives whatever the conditions were.
TEST(ExtensionDesign, ParameterListFollowsTheConditions)
{
    const struct {
        int conditionClass;
        double F2, lambda2, F1, lambda1;
        std::vector<std::string> loads;  // from "设计参数" to the class line
    } cases[] = {
        {0,
         100,
         40,
         0,
         0,
         {"最大工作载荷     F2=100.00 (N)", "相应变形量       λ2=40.00 (mm)", "初拉力           F0=31.25 (N)"}},
        {1, 100, 40, 0, 0, {"最大工作载荷     F2=100.00 (N)", "相应变形量       λ2=40.00 (mm)"}},
        {2,
         100,
         40,
         40,
         10,
         {"最大工作载荷     F2=100.00 (N)", "相应变形量       λ2=40.00 (mm)", "最小工作载荷     F1=40.00 (N)",
          "相应变形量       λ1=10.00 (mm)", "初拉力           F0=20.00 (N)"}},
        {3,
         100,
         0,
         40,
         30,
         // The stroke gives the stiffness, and the sizing the deflections (100 − 24) / 2 and
         // (40 − 24) / 2.
         {"最大工作载荷     F2=100.00 (N)", "相应变形量       λ2=38.00 (mm)", "最小工作载荷     F1=40.00 (N)",
          "相应变形量       λ1=8.00 (mm)", "初拉力           F0=24.00 (N)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conditionClass);
        Walk w = designed(c.conditionClass, c.F2, c.lambda2, c.F1, c.lambda1);
        CSpring& s = w.spring;
        ExtensionDesignState st = opened(w);
        ExtensionLists lists = openExtensionLists(s, w.wizard);
        std::vector<std::string>& l = lists.parameters;
        ASSERT_GT(l.size(), 16u + c.loads.size());
        EXPECT_EQ(l[0], "拉伸弹簧");
        EXPECT_EQ(l[3], common::strprintf("簧丝直径    d  = %.2f", s.m_d));
        EXPECT_EQ(l[10], common::strprintf("自由高度    Ho = %.2f", s.m_Ho));
        EXPECT_EQ(l[12], common::strprintf("螺旋升角    νr = %.2f°", s.m_alpha * 57.295780490442965));
        EXPECT_EQ(l[14], "设计参数");
        const std::vector<std::string> loads(l.begin() + 15, l.begin() + 15 + static_cast<long>(c.loads.size()));
        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(l[15 + c.loads.size()], " ");
        EXPECT_EQ(l[16 + c.loads.size()], "Ⅱ类弹簧");

        // A larger index that passes both tests.
        const ExtensionChange ch = moveIndexSlider(s, st, sliderPosition(s.m_C) + 20);
        ASSERT_TRUE(ch.appended.empty()) << ch.appended[0];
        showChange(lists, ch, s, w.wizard);
        EXPECT_EQ(l[3], common::strprintf("簧丝直径    d  = %.2f (mm)", s.m_d));
        EXPECT_EQ(l[4], common::strprintf("旋绕比        C  = %.2f", s.m_C));
        EXPECT_EQ(l[9], common::strprintf("节距            p  = %.2f (mm)", s.m_p));
        EXPECT_EQ(l[10], freeLengthLine(s));
        EXPECT_EQ(l[11], common::strprintf("钢丝长度    L  = %.2f (mm) + 钩环部分的长度", s.m_L));
        EXPECT_EQ(l[16 + c.loads.size()], "Ⅱ类弹簧");
        if (s.m_Fo != 0) {
            EXPECT_EQ(l[14 + c.loads.size()], common::strprintf("初拉力           F0=%.2f (N)", s.m_Fo));
        }
    }
}

// The material part shows four fifths of τp and σBP; class 1 has no bending line.
TEST(ExtensionDesign, ParameterListMaterialAllowsFourFifths)
{
    for (int springClass : {1, 2, 3}) {
        SCOPED_TRACE(springClass);
        Walk w = designed(0, 100, 40, 0, 0, springClass);
        const CSpring& s = w.spring;
        const std::vector<std::string> l = extensionParameterList(s);
        const auto grade = std::find(l.begin(), l.end(), "牌号  " + s.m_strMaterial);
        ASSERT_NE(grade, l.end());
        ASSERT_GT(s.m_tauP, 1);
        EXPECT_EQ(grade[1], common::strprintf("       τp = %.2f (MPa)", 0.8 * s.m_tauP));
        if (springClass == 1)
            EXPECT_EQ(grade[2], "           许用弯曲应力略");
        else
            EXPECT_EQ(grade[2], common::strprintf("       σBP = %.2f (MPa)", 0.8 * s.m_sigmaBP));
        EXPECT_EQ(l.back(), common::strprintf("       %d～%d", int{s.m_nTempMin}, int{s.m_nTempMax}));
    }
}

// The hooks are warned of against 1.25·τpm (bending) and τpm (shear) when their check is on;
// an extension spring never gets the buckling warning, even from a stale flag.
TEST(ExtensionDesign, WarningsOfTheHooks)
{
    Walk w = designed(0, 100, 40, 0, 0);
    CSpring& s = w.spring;
    s.m_bUnstable = 1;
    s.m_dCalc = 0;
    s.m_tauPM = 500;
    s.m_sigmaHook = 1.3 * 500;
    s.m_tauHook = 520;
    const struct {
        int hookCheck;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {}},
        {1,
         {"警告8：钓钩弯曲应力太大", "σB=650.00(MPa), 应小于625.00(MPa)", "请增大簧丝直径d或减小工作载荷.", "",
          "警告9：钓钩切应力太大", "τ=520.00(MPa), 应小于500.00(MPa)", "请增大簧丝直径d或减小工作载荷.", ""}},
    };
    for (const auto& c : cases) {
        s.m_bHookCheck = c.hookCheck;
        EXPECT_EQ(warningList(s, {}).lines, c.lines) << c.hookCheck;
    }
    // Below the limits, nothing; the wire note still closes the list.
    s.m_sigmaHook = 625;
    s.m_tauHook = 500;
    s.m_dCalc = s.m_d + 1;
    const std::vector<std::string> l = warningList(s, {}).lines;
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "警告：簧丝直径可能不够!");
}

// Rounding D2 goes through the same tests as the slider; another rounding changes nothing.
TEST(ExtensionDesign, RoundingD2Commands)
{
    Walk w = designed(0, 100, 40, 0, 0);
    CSpring& s = w.spring;
    ExtensionDesignState st = opened(w);
    const CSpring before = s;
    const ExtensionChange none = roundMeanDiameter(s, st, SeriesRounding::HoUp);
    EXPECT_FALSE(none.refreshParameters);
    EXPECT_EQ(s, before);
    const ExtensionChange up = roundMeanDiameter(s, st, SeriesRounding::D2Up);
    EXPECT_TRUE(up.refreshParameters && up.refreshWarnings);
    EXPECT_GE(s.m_D2, before.m_D2);
    EXPECT_EQ(st.indexText, common::strprintf("%.2f", s.m_C));
    EXPECT_EQ(st.chart.C, s.m_C);
}
