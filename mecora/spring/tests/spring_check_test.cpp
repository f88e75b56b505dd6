#include <gtest/gtest.h>

#include <cmath>

#include "mecora/spring/spring.h"
#include "mecora/spring/springtables.h"

using mecora::CSpring;
using namespace mecora::spring;

namespace {

// A sized spring's numbers as the checks read them.
CSpring spring(int row, double d, double C = 8, double F2 = 100, double F1 = 40)
{
    CSpring s;
    s.m_nKind = CSpring::kCompression;
    s.m_nMaterial = static_cast<std::int16_t>(row);
    s.m_nClass = 3;
    s.m_d = d;
    s.m_C = C;
    s.m_D2 = C * d;
    s.m_F2 = F2;
    s.m_F1 = F1;
    s.m_Sp = 1.3;
    return s;
}

double tau(const CSpring& s, double F)
{
    const double K = (4 * s.m_C - 1) / (4 * s.m_C - 4) + 0.615 / s.m_C;
    return 8 * K * s.m_D2 * F / (3.1415926 * s.m_d * s.m_d * s.m_d);
}

}  // namespace

TEST(SpringFatigue, FactorFollowsCyclesAndMaterial)
{
    const struct {
        int row;
        int cycles;
        double factor;
    } cases[] = {{20, 10000, 0.35},  {5, 10000, 0.45},   {15, 10000, 0.45},  {16, 10000, 0.35},
                 {20, 10001, 0.35},  {5, 10001, 0.35},   {5, 100000, 0.35},  {5, 100001, 0.33},
                 {5, 1000000, 0.33}, {5, 1000001, 0.30}, {5, 20000000, 0.30}};
    for (const auto& c : cases) {
        CSpring s = spring(c.row, 0.5);
        s.m_nCycles = c.cycles;
        s.m_nWireGroup = 1;
        s.CheckFatigue();
        EXPECT_EQ(s.m_tau0Factor, c.factor) << c.row << " " << c.cycles;
        EXPECT_DOUBLE_EQ(s.m_tau0, s.m_sigmab * c.factor) << c.row << " " << c.cycles;
    }
}

TEST(SpringFatigue, SafetyFactorFromStrengthOrUserLimit)
{
    // Group B, carbon wire, d = 12: σb = 1200, τ0 = 0.35·1200.
    CSpring s = spring(2, 12);
    s.m_nWireGroup = 1;
    s.m_nCycles = 100000;
    const bool passed = s.CheckFatigue();
    EXPECT_EQ(s.m_sigmab, 1200);
    EXPECT_EQ(s.m_tau0, 420);
    EXPECT_DOUBLE_EQ(s.m_tau1, tau(s, 40));
    EXPECT_DOUBLE_EQ(s.m_tau2, tau(s, 100));
    EXPECT_DOUBLE_EQ(s.m_SFatigue, (420 + 0.75 * s.m_tau1) / s.m_tau2);
    EXPECT_EQ(passed, s.m_SFatigue >= 1.3);

    // Group A stops at 10 mm: the same wire fails without computing anything.
    CSpring a = spring(2, 12);
    a.m_nCycles = 100000;
    EXPECT_FALSE(a.CheckFatigue());
    EXPECT_EQ(a.m_SFatigue, 0);

    // Rolled stock needs the user's τ0; with it, S follows it.
    CSpring rolled = spring(30, 5);
    rolled.m_nCycles = 100000;
    EXPECT_FALSE(rolled.CheckFatigue());
    EXPECT_EQ(rolled.m_SFatigue, 0);
    EXPECT_EQ(rolled.m_tau2, 0);
    rolled.m_userTau0 = 500;
    rolled.CheckFatigue();
    EXPECT_EQ(rolled.m_tau0, 500);
    EXPECT_DOUBLE_EQ(rolled.m_SFatigue, (500 + 0.75 * tau(rolled, 40)) / tau(rolled, 100));

    // Pass and fail around Sp.
    CSpring weak = spring(8, 3, 8, 1000, 400);
    EXPECT_FALSE(weak.CheckFatigue());
    CSpring strong = spring(8, 3, 8, 50, 20);
    EXPECT_TRUE(strong.CheckFatigue());
}

TEST(SpringStatic, YieldLimitByCoilingWireAndKind)
{
    // Thin stainless wire: interpolated between 0.2 and 0.3 of group A (680, 670).
    CSpring thin = spring(16, 0.25);
    thin.CheckStatic();
    EXPECT_DOUBLE_EQ(thin.m_tauS, 675);
    EXPECT_EQ(thin.m_sigmab, 0);
    EXPECT_EQ(thin.m_tauSFactor, 0);
    // Class 1 takes 0.7 of it, an extension spring 0.8 again.
    CSpring thin1 = spring(16, 0.25);
    thin1.m_nClass = 1;
    thin1.m_nKind = CSpring::kExtension;
    thin1.CheckStatic();
    EXPECT_DOUBLE_EQ(thin1.m_tauS, 675 * 0.7 * 0.8);

    // Thin carbon wire has no data: fails and clears the strength values.
    CSpring carbon = spring(0, 0.8);
    carbon.m_sigmab = 1;
    carbon.m_tauSFactor = 1;
    carbon.m_tauS = 1;
    EXPECT_FALSE(carbon.CheckStatic());
    EXPECT_EQ(carbon.m_sigmab, 0);
    EXPECT_EQ(carbon.m_tauSFactor, 0);
    EXPECT_EQ(carbon.m_tauS, 0);

    // Hot-coiled alloy extension spring: 740·0.67.
    CSpring hot = spring(8, 8);
    hot.m_bHotCoiled = 1;
    hot.m_nKind = CSpring::kExtension;
    hot.CheckStatic();
    EXPECT_DOUBLE_EQ(hot.m_tauS, 495.8);
    EXPECT_DOUBLE_EQ(hot.m_SStatic, 495.8 / tau(hot, 100));

    // Hot-coiled wire of a grade without yield data, e.g. after the material was changed
    // from 60Si2Mn: the check cannot be made, and the other grade's τs must not pass it. The
    // σb that the fatigue check found stays for its own lines.
    for (int row : {0, 10, 16, 29, 31}) {
        CSpring other = spring(row, 8);
        other.m_bHotCoiled = 1;
        other.m_tauS = 740;
        other.m_sigmab = 1250;
        EXPECT_FALSE(other.CheckStatic()) << row;
        EXPECT_EQ(other.m_tauS, 0) << row;
        EXPECT_EQ(other.m_SStatic, 0) << row;
        EXPECT_EQ(other.m_sigmab, 1250) << row;
    }

    // Cold-coiled, d > 1: σb times the factor of the material, 0.8 of it for extension.
    CSpring cold = spring(8, 3, 8, 100);
    cold.m_nKind = CSpring::kExtension;
    cold.CheckStatic();
    EXPECT_EQ(cold.m_sigmab, 1675);
    EXPECT_DOUBLE_EQ(cold.m_tauSFactor, 0.55 * 0.8);
    EXPECT_DOUBLE_EQ(cold.m_tauS, 1675 * 0.55 * 0.8);
}

TEST(SpringStatic, WiresWithoutDataFail)
{
    const struct {
        int row, group;
        double d;
    } cases[] = {
        {0, 0, 10.5},
        {0, 1, 13.5},
        {8, 0, 1.5},
        {8, 0, 14.5},
        {16, 0, 12.5},
        {25, 0, 3},
        // The strength columns of stainless group A end at 8 mm and group C at 6 mm, that of
        // rows 10 and 13 at 12 mm: no yield limit, no check.
        {16, 0, 9},
        {16, 0, 11},
        {20, 2, 7},
        {20, 2, 9.5},
        {10, 0, 13},
    };
    for (const auto& c : cases) {
        CSpring s = spring(c.row, c.d);
        s.m_nWireGroup = c.group;
        s.m_sigmab = 1234;
        EXPECT_FALSE(s.CheckStatic()) << c.row << " " << c.d;
        EXPECT_EQ(s.m_SStatic, 0) << c.row << " " << c.d;
    }
}

TEST(SpringStrengthTable, BlocksAndGroups)
{
    const struct {
        int row, group;
        double d;
        bool found;
        double sigmab;
    } cases[] = {
        {0, 0, 0.08, true, 2300},  {0, 0, 10, true, 1000},  {0, 0, 10.5, false, 0},  {0, 1, 13, true, 1050},
        {0, 2, 0.085, true, 2950}, {9, 2, 14, true, 1675},  {11, 0, 14.5, false, 0}, {13, 1, 6, true, 1575},
        {10, 0, 2, true, 1725},    {14, 2, 50, true, 1300}, {15, 0, 1, true, 1500},  {24, 1, 12, true, 1000},
        {22, 2, 6, true, 1400},    {22, 2, 6.1, false, 0},  {16, 0, 8, true, 1100},  {16, 0, 8.5, false, 0},
        {30, 0, 5, true, 0},       {5, 3, 1, false, 0},
    };
    for (const auto& c : cases) {
        double sigmab = 0;
        EXPECT_EQ(checkStrength(c.row, c.group, c.d, sigmab), c.found) << c.row << " " << c.d;
        if (c.found) {
            EXPECT_EQ(sigmab, c.sigmab) << c.row << " " << c.d;
        }
    }
}

TEST(SpringResonance, DampingAndValveSprings)
{
    // Valve spring of steel: νn = 356000/(n·C·D2) = 111.25 Hz, which must exceed 10·νr.
    CSpring valve = spring(8, 5, 8);
    valve.m_nUse = 1;
    valve.m_n = 10;
    valve.m_nuR = 11;
    EXPECT_TRUE(valve.CheckResonance());
    EXPECT_DOUBLE_EQ(valve.m_nuN, 111.25);
    valve.m_nuR = 11.2;
    EXPECT_FALSE(valve.CheckResonance());

    // Bronze uses its density and modulus.
    CSpring bronze = spring(26, 5, 8);
    bronze.m_nUse = 1;
    bronze.m_n = 10;
    bronze.m_G = 39.2;
    bronze.CheckResonance();
    EXPECT_DOUBLE_EQ(bronze.m_nuN, std::sqrt(39.2 * 8500 * 0.5) * 1000000 / (10 * 8 * 40 * 6.28318530718));

    // Damping spring: νn = √(k·g/W)/2π must stay below half of νr.
    CSpring damping = spring(8, 5, 8);
    damping.m_k = 98;
    damping.m_W = 9.8;
    damping.m_nuR = 100;
    EXPECT_TRUE(damping.CheckResonance());
    EXPECT_NEAR(damping.m_nuN, std::sqrt(98.0 * 1000) / (2 * M_PI), 1e-6);
    damping.m_nuR = 99;
    EXPECT_FALSE(damping.CheckResonance());
    // No load, or next to none (a frequency of about 5e151 Hz, which the report would print
    // as a run of 152 digits): no frequency, a failed check and nothing written.
    for (double W : {0.0, 1e-300}) {
        damping.m_W = W;
        damping.m_nuN = 7;
        EXPECT_FALSE(damping.CheckResonance()) << W;
        EXPECT_EQ(damping.m_nuN, 7) << W;
    }
}

TEST(SpringStability, SlendernessAndBucklingTables)
{
    const double x[] = {5.25, 5.3, 5.45, 5.6, 6, 6.7, 7, 8, 9, 10};
    const double y[] = {0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.27, 0.19, 0.15, 0.12};
    // At the nodes the quadratic goes through the table; past the ends it extends the
    // outer three points.
    EXPECT_NEAR(CSpring::Interpolate3(x, y, 10, 5.3), 0.7, 1e-12);
    EXPECT_NEAR(CSpring::Interpolate3(x, y, 10, 10), 0.12, 1e-12);
    EXPECT_NEAR(CSpring::Interpolate3(x, y, 10, 7), 0.27, 1e-12);
    EXPECT_NEAR(CSpring::Interpolate3(x, y, 10, 12), 0.09, 1e-12);  // through 8, 9, 10
    EXPECT_NEAR(CSpring::Interpolate3(x, y, 10, 5), 1.8, 1e-12);    // through 5.25, 5.3, 5.45
    // Between nodes the nearer side chooses the points: 6.1 is nearer 6 (points 5.6, 6, 6.7).
    const double v = 6.1;
    const double expect = 0.5 * (v - 6) * (v - 6.7) / ((5.6 - 6) * (5.6 - 6.7)) +
                          0.4 * (v - 5.6) * (v - 6.7) / ((6 - 5.6) * (6 - 6.7)) +
                          0.3 * (v - 5.6) * (v - 6) / ((6.7 - 5.6) * (6.7 - 6));
    EXPECT_NEAR(CSpring::Interpolate3(x, y, 10, v), expect, 1e-12);
    // 6.6 is nearer 6.7: points 6, 6.7, 7.
    const double w = 6.6;
    const double expectW = 0.4 * (w - 6.7) * (w - 7) / ((6 - 6.7) * (6 - 7)) +
                           0.3 * (w - 6) * (w - 7) / ((6.7 - 6) * (6.7 - 7)) +
                           0.27 * (w - 6) * (w - 6.7) / ((7 - 6) * (7 - 6.7));
    EXPECT_NEAR(CSpring::Interpolate3(x, y, 10, w), expectW, 1e-12);

    struct Case {
        int support;
        double Ho, D2, F2, k;
        bool stable;
    } cases[] = {
        {2, 25.9, 10, 1e9, 1, true},                              // b = 2.59: stable whatever the load
        {0, 52.9, 10, 1e9, 1, true},                              // b = 5.29
        {1, 36.9, 10, 1e9, 1, true},                              // b = 3.69
        {0, 53, 10, 37, 1, true},                                 // b = 5.3: C_B = 0.7, limit 0.7·1·53 = 37.1
        {0, 53, 10, 37.2, 1, false}, {2, 100, 10, 1.9, 1, true},  // b = 10: C_B = 0.02, limit 2
        {2, 100, 10, 2, 1, false},   {7, 100, 10, 2, 1, false},   // a damaged support code is judged as both ends free
    };
    for (const Case& c : cases) {
        CSpring s;
        s.m_nSupport = static_cast<std::int16_t>(c.support);
        s.m_Ho = c.Ho;
        s.m_D2 = c.D2;
        s.m_F2 = c.F2;
        s.m_k = c.k;
        EXPECT_EQ(s.CheckStability(), c.stable) << c.support << " " << c.Ho << " " << c.F2;
    }
}

TEST(SpringHooks, BendingAndShearLimits)
{
    CSpring s = spring(0, 2, 8, 100);
    s.m_tauPM = 1000;
    ASSERT_TRUE(s.ComputeHookStresses());
    const double sigma = 16 * 100 * 16 / (3.1415926 * 8) * 1.16;
    EXPECT_DOUBLE_EQ(s.m_sigmaHook, sigma);
    EXPECT_DOUBLE_EQ(s.m_tauHook, 0.54 * sigma);
    // Wire rows: bending against 1.25 τp.
    s.m_tauPM = sigma / 1.25 - 0.01;
    EXPECT_FALSE(s.ComputeHookStresses());
    // Alloy rows: bending against σBP, shear against τp.
    CSpring alloy = spring(8, 2, 8, 100);
    alloy.m_tauPM = 1000;
    alloy.m_sigmaBP = sigma;
    EXPECT_TRUE(alloy.ComputeHookStresses());
    alloy.m_sigmaBP = sigma - 0.01;
    EXPECT_FALSE(alloy.ComputeHookStresses());
    alloy.m_sigmaBP = 5000;
    alloy.m_tauPM = 0.54 * sigma - 0.01;
    EXPECT_FALSE(alloy.ComputeHookStresses());
}
