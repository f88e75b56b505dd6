#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>

#include "mecora/spring/materials.h"
#include "mecora/spring/spring.h"
#include "mecora/spring/springtables.h"

using mecora::CSpring;
using namespace mecora::spring;

namespace {

// A record as the wizard leaves it before sizing: material, kind, class allowables, loads.
CSpring conditions(int row, int kind, int springClass, double F2, double lambda2, double F1 = 0, double lambda1 = 0)
{
    CSpring s(kSpringMaterials[static_cast<std::size_t>(row)].name, kind, CSpring::kRightHand);
    applyMaterial(s, row);
    s.m_nGrade = 3;
    s.m_nClass = springClass;
    applyClassAllowables(s);
    s.m_F2 = F2;
    s.m_lambda2 = lambda2;
    s.m_F1 = F1;
    s.m_lambda1 = lambda1;
    return s;
}

}  // namespace

TEST(SpringSeries, LookupsFindTheRightNeighbour)
{
    EXPECT_EQ(firstNotSmaller(kWireSeries, 0.1), 0);
    EXPECT_EQ(firstNotSmaller(kWireSeries, 0.61), 10);  // 0.8
    EXPECT_EQ(firstNotSmaller(kWireSeries, 80.01), -1);
    // A wire may be up to ten percent thinner than required: 3.5 still serves 3.85.
    EXPECT_EQ(kWireSeries[firstWireFor(kWireSeries, 3.85)], 3.5);
    EXPECT_EQ(kWireSeries[firstWireFor(kWireSeries, 3.86)], 4);
    EXPECT_EQ(firstWireFor(kWireSeries, 88.01), -1);
    EXPECT_EQ(kMeanDiameterSeries[51], 400);
    EXPECT_EQ(kFreeHeightSeries[16], 20);
    EXPECT_EQ(kFreeHeightSeries[83], 1000);

    double sigmab = 0;
    EXPECT_TRUE(sizingStrength(0, 6, sigmab));
    EXPECT_EQ(sigmab, 1422);
    EXPECT_FALSE(sizingStrength(0, 6.01, sigmab));
    EXPECT_TRUE(sizingStrength(3, 7, sigmab));
    EXPECT_EQ(sigmab, 981);
    EXPECT_TRUE(sizingStrength(7, 3.4, sigmab));
    EXPECT_EQ(sigmab, 1569);
}

TEST(SpringSizing, ActiveCoilsRoundToHalvesOrWholeCoils)
{
    const struct {
        double n, compression, extension;
    } cases[] = {
        {5.29, 5.0, 5},
        {5.2999999, 5.0, 5},
        {5.35, 5.5, 5},
        {5.79, 5.5, 5},
        {5.85, 6.0, 6},
        {3.0, 3.0, 3},
        // 5.3 itself is stored a hair below 5.3, yet 5.3 + 0.2 comes out as exactly 5.5.
        {5.3, 5.5, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSpring::RoundActiveCoils(c.n, CSpring::kCompression), c.compression) << c.n;
        EXPECT_EQ(CSpring::RoundActiveCoils(c.n, CSpring::kExtension), c.extension) << c.n;
    }
}

TEST(SpringSizing, DesignByLoadSizesAlloyWire)
{
    // 60Si2Mn, class 3 (τp 785 MPa): C = 7 gives d' = 3.72, so d = 3.5, D2 = 24.5 -> 25.
    CSpring s = conditions(8, CSpring::kCompression, 3, 500, 40, 200, 16);
    ASSERT_TRUE(s.DesignByLoad());
    EXPECT_EQ(s.m_d, 3.5);
    EXPECT_EQ(s.m_D2, 25);
    EXPECT_NEAR(s.m_dCalc, 3.7207, 1e-4);
    EXPECT_DOUBLE_EQ(s.m_C, 25 / 3.5);
    EXPECT_EQ(s.m_D, 28.5);
    EXPECT_EQ(s.m_D1, 21.5);
    EXPECT_EQ(s.m_n, 7.5);
    EXPECT_EQ(s.m_n2, 2);
    EXPECT_NEAR(s.m_k, 12.565233, 1e-6);
    EXPECT_NEAR(s.m_Ho, 84.125, 1e-9);
    EXPECT_NEAR(s.m_Hb, 31.5, 1e-12);
    EXPECT_NEAR(s.m_L, 752.78751, 1e-5);
    EXPECT_EQ(s.m_tauPM, 785);
    EXPECT_NEAR(s.m_tauJ, 1.12 * 785, 1e-9);  // class 3
    EXPECT_NEAR(s.m_Fj, 1.12 * s.m_k * 40, 1e-9);
    // Grade 3 tolerances of this geometry.
    EXPECT_EQ(s.m_loadTol, 0.15);
    EXPECT_EQ(s.m_DTol, 0.5);
    EXPECT_EQ(s.m_HoTol, 4.0);
    EXPECT_EQ(s.m_nTol, 0.25);
    EXPECT_EQ(s.m_endGap, 0.5);
}

TEST(SpringSizing, DesignByLoadSearchesCarbonWireAlongItsStrength)
{
    // Carbon wire group I, class 2 (0.4 σb). F2 = 20 starts at d0 = 2.5 with σb 1765:
    // d' = 0.785 is too thin for it, so the search moves to 0.8 (σb 2550, τ 1020), where
    // d' = 0.653 fits. D2 = 5.6 rounds up to 6.
    CSpring s = conditions(0, CSpring::kCompression, 2, 20, 10);
    ASSERT_TRUE(s.DesignByLoad());
    EXPECT_EQ(s.m_d, 0.8);
    EXPECT_NEAR(s.m_dCalc, 0.65281, 1e-5);
    EXPECT_EQ(s.m_tauPM, 1020);
    EXPECT_EQ(s.m_D2, 6);
    EXPECT_EQ(s.m_C, 7.5);

    // F2 = 100 fits the starting wire at once: d' = 1.755, 2.5 is less than half again.
    CSpring first = conditions(0, CSpring::kCompression, 2, 100, 20);
    ASSERT_TRUE(first.DesignByLoad());
    EXPECT_EQ(first.m_d, 2.5);
    EXPECT_EQ(first.m_D2, 20);
    EXPECT_EQ(first.m_tauPM, 0.4 * 1765);
}

TEST(SpringSizing, DesignByLoadIndexFollowsTheLoad)
{
    // Rolled stock has no wire limit, so the index shows through: 7 up to 200000 N, 6 above.
    CSpring at = conditions(40, CSpring::kCompression, 3, 200000, 100);
    CSpring above = conditions(40, CSpring::kCompression, 3, 200001, 100);
    ASSERT_TRUE(at.DesignByLoad());
    ASSERT_TRUE(above.DesignByLoad());
    EXPECT_EQ(at.m_d, 70);
    EXPECT_EQ(at.m_C, 7);  // D2 = 490 lies above the series and stays
    EXPECT_EQ(above.m_C, 6);
}

TEST(SpringSizing, ExtensionSpringWithInitialTension)
{
    // Stainless 1Cr18Ni9, class 2 (432 MPa), F2 and λ2 with initial tension 0.3125·F2.
    CSpring s = conditions(16, CSpring::kExtension, 2, 80, 30);
    s.m_Fo = 0.3125 * 80;
    ASSERT_TRUE(s.DesignByLoad());
    // The coils follow from the load above the initial tension and are whole.
    EXPECT_EQ(s.m_n, std::trunc(s.m_n));
    EXPECT_GE(s.m_n, 3);
    EXPECT_NEAR(s.m_tauO, 8 * s.m_Fo * s.m_C / (3.1415926 * s.m_d * s.m_d), 1e-9);
    EXPECT_EQ(s.m_p, s.m_d);
    EXPECT_NEAR(s.m_Ho, (s.m_n + 1) * s.m_d + s.m_D1, 1e-9);  // end type 0
    EXPECT_NEAR(s.m_L, 3.1415926 * s.m_D2 * s.m_n, 1e-9);
    EXPECT_NEAR(s.m_Hj, s.m_Ho + s.m_lambdaJ, 1e-9);
    EXPECT_NEAR(s.m_lambdaJ, (s.m_Fj - s.m_Fo) / s.m_k, 1e-9);
    EXPECT_EQ(s.m_nTol, 1.0);
}

TEST(SpringSizing, DesignByMeanDiameterSnapsAndKeepsTheDiameter)
{
    // 65Mn rolled stock, class 2 (549 MPa). Ties between two series values go up.
    const struct {
        double required, F2, D2, d;
    } cases[] = {
        {100, 3000, 100, 16}, {100.5, 3000, 100, 16}, {105, 3000, 110, 16}, {42.5, 300, 45, 6}, {27, 300, 25, 3.5}};
    for (const auto& c : cases) {
        CSpring s = conditions(29, CSpring::kCompression, 2, c.F2, 40);
        ASSERT_TRUE(s.DesignByMeanDiameter(c.required)) << c.required;
        EXPECT_DOUBLE_EQ(s.m_D2, c.D2) << c.required;
        EXPECT_EQ(s.m_d, c.d) << c.required;
        EXPECT_DOUBLE_EQ(s.m_C, s.m_D2 / s.m_d);
        EXPECT_GE(s.m_n, 3);  // never below three coils here
    }
}

TEST(SpringSizing, DesignByMeanDiameterCarbonAndStainless)
{
    CSpring carbon = conditions(1, CSpring::kCompression, 2, 300, 30);
    ASSERT_TRUE(carbon.DesignByMeanDiameter(30));
    EXPECT_EQ(carbon.m_D2, 30);
    EXPECT_LE(carbon.m_d, 8);
    EXPECT_LE(carbon.m_dCalc, 1.1 * carbon.m_d);

    CSpring stainless = conditions(17, CSpring::kExtension, 3, 200, 50);
    ASSERT_TRUE(stainless.DesignByMeanDiameter(20));
    EXPECT_EQ(stainless.m_D2, 20);
    EXPECT_GE(stainless.m_C, 4);
    EXPECT_EQ(stainless.m_tauPM, 533);
}

TEST(SpringSizing, FailuresEndTheSizing)
{
    // Each of these either meets a limit of its material or, before, went round forever:
    // a required wire beyond the searched series, an index below 1 (K < 0, d' = NaN), a
    // load of the wrong sign, a load too small for any wire.
    struct Case {
        const char* what;
        int row;
        double F2;
        double D2r;  // 0: by load
    } cases[] = {
        {"special wire and F2 of 200", 4, 200, 0},
        {"carbon wire beyond 6 mm", 0, 20000, 0},
        {"alloy wire below 2 mm", 8, 5, 0},
        {"alloy wire above 12 mm", 8, 60000, 0},
        {"carbon wire D2 above 64", 0, 100, 65},
        {"required wire beyond 12 mm", 1, 1e6, 60},
        {"index below 1", 1, 1536, 6},
        {"negative load", 0, -100, 0},
        {"negative load by diameter", 0, -100, 20},
        {"tiny load", 0, 1e-6, 0},
        {"no wire thick enough", 40, 1e9, 0},
    };
    for (const Case& c : cases) {
        auto run = std::async(std::launch::async, [c] {
            CSpring s = conditions(c.row, CSpring::kCompression, 1, c.F2, 10);
            return c.D2r == 0 ? s.DesignByLoad() : s.DesignByMeanDiameter(c.D2r);
        });
        ASSERT_EQ(run.wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.what;
        EXPECT_FALSE(run.get()) << c.what;
    }
}

TEST(SpringSizing, RaisedAllowableStress)
{
    // Option on with a user τp above the catalogue's fraction: 600 MPa whatever the wire.
    CSpring user = conditions(0, CSpring::kCompression, 2, 100, 20);
    user.m_bTauPOption = 1;
    user.m_userTauP = 600;
    ASSERT_TRUE(user.DesignByLoad());
    EXPECT_EQ(user.m_tauP, 600);
    EXPECT_EQ(user.m_tauPM, 600);
    ASSERT_TRUE(user.ResizeForWireDiameter(2.5));
    EXPECT_EQ(user.m_tauPM, 600);

    // Without a user value: 1.2 times the catalogue's 0.4, of the wire's σb.
    CSpring system = conditions(0, CSpring::kCompression, 2, 100, 20);
    system.m_bTauPOption = 1;
    ASSERT_TRUE(system.DesignByLoad());
    EXPECT_DOUBLE_EQ(system.m_tauP, 0.48);
    double sigmab = 0;
    ASSERT_TRUE(sizingStrength(0, system.m_d, sigmab));
    EXPECT_DOUBLE_EQ(system.m_tauPM, 0.48 * sigmab);
}

TEST(SpringSizing, ResizingRecomputesAndRaisesFewCoilsToThree)
{
    // A stiff spring: the first sizing keeps its 0.38 coils, a resizing takes three.
    CSpring s = conditions(8, CSpring::kCompression, 3, 500, 2);
    ASSERT_TRUE(s.DesignByLoad());
    EXPECT_LT(s.m_n, 3);
    EXPECT_NEAR(s.m_n, 0.37696, 1e-5);
    ASSERT_TRUE(s.ResizeForWireDiameter(3.5));
    EXPECT_EQ(s.m_n, 3);

    ASSERT_TRUE(s.ResizeForIndex(8));
    EXPECT_EQ(s.m_D2, 28);
    EXPECT_EQ(s.m_D, 31.5);
    // An index of 1 would divide by zero: refused, nothing changes.
    const CSpring before = s;
    EXPECT_FALSE(s.ResizeForIndex(1));
    EXPECT_EQ(s, before);
}

TEST(SpringSizing, ResizingKeepsTheInitialStress)
{
    CSpring s = conditions(16, CSpring::kExtension, 2, 80, 30);
    s.m_Fo = 25;
    ASSERT_TRUE(s.DesignByLoad());
    const double tauO = s.m_tauO;
    ASSERT_TRUE(s.ResizeForIndex(s.m_C + 1));
    EXPECT_EQ(s.m_tauO, tauO);
    EXPECT_NEAR(s.m_Fo, tauO * 3.1415926 * s.m_d * s.m_d / (8 * s.m_C), 1e-12);
}

TEST(SpringSizing, FirstSizingWithoutInitialTensionForgetsAnOldInitialStress)
{
    // A later design on the same document starts from the last one's initial stress; when the
    // new design has no initial tension, changing its wire or index must not bring one back.
    const struct {
        int kind;
        double D2r;  // 0: by load
    } cases[] = {
        {CSpring::kExtension, 0}, {CSpring::kExtension, 30}, {CSpring::kCompression, 0}, {CSpring::kCompression, 30}};
    for (const auto& c : cases) {
        CSpring s = conditions(16, c.kind, 2, 80, 30);
        s.m_tauO = 120;
        ASSERT_TRUE(c.D2r == 0 ? s.DesignByLoad() : s.DesignByMeanDiameter(c.D2r)) << c.kind << " " << c.D2r;
        EXPECT_EQ(s.m_tauO, 0) << c.kind << " " << c.D2r;
        ASSERT_TRUE(s.ResizeForIndex(s.m_C + 1));
        EXPECT_EQ(s.m_Fo, 0) << c.kind << " " << c.D2r;
    }
}

TEST(SpringSizing, RoundMeanDiameter)
{
    const struct {
        double D2;
        int direction;
        double result;
    } cases[] = {{27, 0, 30}, {27, 1, 25}, {25, 0, 25}, {25, 1, 25}, {450, 0, 450}, {450, 1, 450}, {0.45, 1, 0.4}};
    for (const auto& c : cases) {
        CSpring s = conditions(8, CSpring::kCompression, 3, 500, 40);
        ASSERT_TRUE(s.DesignByLoad());
        s.m_C = c.D2 / s.m_d;
        s.m_D2 = c.D2;
        ASSERT_TRUE(s.RoundMeanDiameter(c.direction)) << c.D2;
        EXPECT_DOUBLE_EQ(s.m_D2, c.result) << c.D2 << " " << c.direction;
        EXPECT_DOUBLE_EQ(s.m_C, c.result / s.m_d);
    }
    // Below the smallest series value there is nothing to round down to.
    CSpring s = conditions(8, CSpring::kCompression, 3, 500, 40);
    ASSERT_TRUE(s.DesignByLoad());
    s.m_D2 = 0.3;
    const CSpring before = s;
    EXPECT_FALSE(s.RoundMeanDiameter(1));
    EXPECT_EQ(s, before);
}

TEST(SpringSizing, EndCoilsChangeHeightsOnly)
{
    CSpring s = conditions(8, CSpring::kCompression, 3, 500, 40, 200, 16);
    ASSERT_TRUE(s.DesignByLoad());
    const double p = s.m_p, n = s.m_n;
    s.SetEndCoils(2.5, 2);
    EXPECT_EQ(s.m_p, p);
    EXPECT_EQ(s.m_n, n);
    EXPECT_NEAR(s.m_Ho, p * n + 3.5 * 3.5, 1e-9);
    EXPECT_NEAR(s.m_Hb, (n + 3.5) * 3.5, 1e-9);
    EXPECT_NEAR(s.m_Hj, s.m_Ho - s.m_lambdaJ, 1e-9);
    s.SetEndCoils(1.5, 0);
    EXPECT_NEAR(s.m_Ho, p * n + 3.5, 1e-9);

    CSpring e = conditions(8, CSpring::kExtension, 3, 500, 40);
    ASSERT_TRUE(e.DesignByLoad());
    e.SetEndCoils(2, 2);
    EXPECT_NEAR(e.m_Ho, (e.m_n + 1.5) * e.m_d + 2 * e.m_D1, 1e-9);
    e.SetEndCoils(2, 5);
    EXPECT_NEAR(e.m_Ho, (e.m_n + 1) * e.m_d, 1e-9);
}

TEST(SpringSizing, TolerancesByGrade)
{
    struct Case {
        int grade;
        double Ho, D2, C, n;
        double HoTol, DTol, loadTol;
    } cases[] = {
        {2, 20, 10, 5, 5, 1.2, 0.3, 0.10},
        {2, 20.01, 10, 5, 5, 1.5, 0.3, 0.10},
        {2, 700, 100, 9, 12, 10.5, 2.0, 0.08},
        {1, 50, 5, 5, 3, 1.0, 0.2, 0.08},
        {1, 600, 60, 8, 10, 5.5, 0.9, 0.05},
        {3, 450, 60, 7, 4, 12.0, 1.2, 0.15},
        {3, 601, 30, 7, 9.5, 0.025 * 601, 0.6, 0.15},
    };
    for (const Case& c : cases) {
        CSpring s;
        s.m_nKind = CSpring::kCompression;
        s.m_nGrade = c.grade;
        s.m_Ho = c.Ho;
        s.m_D2 = c.D2;
        s.m_C = c.C;
        s.m_n = c.n;
        s.ComputeTolerances();
        EXPECT_DOUBLE_EQ(s.m_HoTol, c.HoTol) << c.grade << " Ho " << c.Ho;
        EXPECT_DOUBLE_EQ(s.m_DTol, c.DTol) << c.grade << " D2 " << c.D2;
        EXPECT_EQ(s.m_D1Tol, s.m_DTol);
        EXPECT_EQ(s.m_loadTol, c.loadTol) << c.grade << " n " << c.n;
    }
    // A grade outside 1..3 leaves the grade's values; the coil and end tolerances stand.
    CSpring s;
    s.m_nKind = CSpring::kExtension;
    s.m_nGrade = 7;
    s.m_HoTol = 9;
    s.m_n = 21;
    s.m_D2 = 56;
    s.ComputeTolerances();
    EXPECT_EQ(s.m_HoTol, 9);
    EXPECT_EQ(s.m_nTol, 2.0);
    EXPECT_EQ(s.m_hookOffsetTol, 3.0);
    EXPECT_EQ(s.m_hookAngleTol, 8);
}
