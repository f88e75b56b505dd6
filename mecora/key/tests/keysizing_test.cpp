/*
 * Checks that DesignKey fills each key kind's dimensions and deviations from the standard tables,
 * given a shaft diameter, a hub length and a fit code. CFlatKey sizes flat, thin flat and guide
 * keys, CTaperKey taper and gib-head keys, CWoodruffKey Woodruff keys and CTangentialKey
 * tangential keys. expectBarKey compares bar keys against a BarKey row. A design returns 1 on
 * success and 0 on refusal, and adds its reasons to an optional KeyMessages list.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "mecora/key/keys.h"

using namespace mecora;

namespace {

// What a sized flat or taper key holds, compared against the printed tables.
struct BarKey {
    // b is compared with the key width and both slot widths, and h with the height. lMin and lMax
    // are the row's length limits, which are 0 where the row has none, as for gib-head keys up to
    // d 10.
    std::int16_t b, h, length, lMin, lMax;
    double c, t, t1, r;
    // One pair serves both depths, because bar keys give t and t1 the same deviation.
    Deviation tDev;
    // expectBarKey pairs each of these with an upper deviation of 0.
    double tolB, tolH;  // lower deviations, µm
    // These are full pairs: the key length, the slot length, then the shaft and hub slot widths
    // that the fit code picks.
    Deviation tolL, tolSlotL, shaftSlot, hubSlot;
};

// Bar key slots are as long and as wide as the key, so one length is checked against both m_nL and
// m_nSlotL, and b against all three widths.
void expectBarKey(const JIAN& k, const BarKey& e)
{
    EXPECT_EQ(k.m_nB, e.b);
    EXPECT_EQ(k.m_nH, e.h);
    EXPECT_EQ(k.m_nL, e.length);
    EXPECT_EQ(k.m_nSlotL, e.length);
    EXPECT_EQ(k.m_nLMin, e.lMin);
    EXPECT_EQ(k.m_nLMax, e.lMax);
    EXPECT_EQ(k.m_nShaftSlotB, e.b);
    EXPECT_EQ(k.m_nHubSlotB, e.b);
    EXPECT_EQ(k.m_dC, e.c);
    EXPECT_EQ(k.m_dT, e.t);
    EXPECT_EQ(k.m_dT1, e.t1);
    EXPECT_EQ(k.m_dR, e.r);
    EXPECT_EQ(k.m_tolT, e.tDev);
    EXPECT_EQ(k.m_tolT1, e.tDev);
    // The parentheses keep the comma inside the braced Deviation from splitting the macro's
    // arguments.
    EXPECT_EQ(k.m_tolB, (Deviation{e.tolB, 0}));
    EXPECT_EQ(k.m_tolH, (Deviation{e.tolH, 0}));
    EXPECT_EQ(k.m_tolL, e.tolL);
    EXPECT_EQ(k.m_tolSlotL, e.tolSlotL);
    EXPECT_EQ(k.m_tolShaftSlotB, e.shaftSlot);
    EXPECT_EQ(k.m_tolHubSlotB, e.hubSlot);
}

}  // namespace

// Worked example: d 30 with L 30 gives length 28, the largest series value strictly below the hub.
// That is above lMin 18, so it is not raised, and its deviations {-520, 0} and {0, 520} are what
// fitLengthRow gives for 28.
TEST(FlatKeySizing, RowsOfTheThreeTables)
{
    // lMax is recorded but does not clip the length: d 9 with hub 100 keeps 90 against a limit of
    // 36.
    const struct {
        std::int32_t kind;
        std::int16_t d, L;
        std::int32_t fit;
        BarKey expected;
    } cases[] = {
        // Ordinary flat key: d 30 is the top of row 5; the key length is the series value below the hub.
        {kKindFlat,
         30,
         30,
         0,
         {8, 7, 28, 18, 90, 0.25, 4, 3.3, 0.16, {0, 0.2}, -36, -90, {-520, 0}, {0, 520}, {0, 36}, {40, 98}}},
        // The smallest: a hub of 6 takes the first length, whose deviations are 0 / 0.
        {kKindFlat,
         6,
         6,
         1,
         {2, 2, 6, 6, 20, 0.16, 1.2, 1, 0.08, {0, 0.1}, -25, -60, {0, 0}, {0, 300}, {-29, -4}, {-12.5, 12.5}}},
        // d 9 starts row 1; the length is not limited by the row's longest (36).
        {kKindFlat,
         9,
         100,
         2,
         {3, 3, 90, 6, 36, 0.16, 1.8, 1.4, 0.08, {0, 0.1}, -25, -60, {-870, 0}, {0, 870}, {-31, -6}, {-31, -6}}},
        // A length of 360 takes the step over 315 to 400.
        {kKindFlat,
         330,
         400,
         0,
         {70, 36, 360, 180, 500, 1.6, 22, 14.4, 1.2, {0, 0.3}, -74, -160, {-1400, 0}, {0, 1400}, {0, 74}, {100, 220}}},
        {kKindFlat,
         500,
         500,
         1,
         {100, 50, 450, 250, 500, 2.5, 31, 19.5, 2, {0, 0.3}, -87, -160, {-1550, 0}, {0, 1550}, {-87, 0}, {-43, 43}}},
        // Thin flat key: its own table and length series.
        {kKindThinFlat,
         12,
         10,
         0,
         {5, 3, 10, 10, 56, 0.25, 1.8, 1.4, 0.16, {0, 0.1}, -30, -60, {-360, 0}, {0, 360}, {0, 30}, {30, 78}}},
        {kKindThinFlat,
         150,
         400,
         1,
         {36, 12, 360, 100, 400, 1, 7.5, 4.9, 0.7, {0, 0.2}, -62, -110, {-1400, 0}, {0, 1400}, {-62, 0}, {-31, 31}}},
        // Guide key: its table, series, and Lmin raising the series value.
        {kKindGuide,
         60,
         40,
         0,
         {18, 11, 50, 50, 200, 0.4, 7, 4.4, 0.25, {0, 0.2}, -43, -110, {-620, 0}, {0, 620}, {0, 43}, {50, 120}}},
        {kKindGuide,
         200,
         450,
         2,
         {45, 25, 400, 110, 450, 1, 15, 10.4, 0.7, {0, 0.3}, -62, -130, {-1400, 0}, {0, 1400}, {-88, -26}, {-88, -26}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " d=" << c.d << " L=" << c.L);
        CFlatKey key(c.kind);
        KeyMessages messages;
        // ASSERT_EQ ends the whole test at the first refusal, so later rows are never checked
        // against a half-filled key.
        ASSERT_EQ(key.DesignKey(c.d, c.L, c.fit, &messages), 1);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(key.m_nShaftD, c.d);
        EXPECT_EQ(key.m_nHubL, c.L);
        EXPECT_EQ(key.m_nFit, c.fit);
        // Sizing sets form A on every flat, thin flat and guide key.
        EXPECT_EQ(key.m_nKeyForm, kFormA);
        expectBarKey(key, c.expected);
    }
}

// For a guide key at d 60, the screw and hole fields stay fixed while L1 to L3 follow the length.
// With hub 40 the series gives 36 and Lmin raises it to 50, yet L1 to L3 are read at the series
// index, which keyLengthForHub keeps.
TEST(FlatKeySizing, GuideKeyScrewAndLengthDimensions)
{
    const struct {
        std::int16_t d, L;
        std::int16_t length, l1;
        double l2;
        std::int16_t l3;
    } cases[] = {
        {60, 40, 50, 18, 18, 9},  // L1..L3 of the series value 36, not of the raised 50
        {60, 100, 90, 54, 45, 18},
        {60, 250, 220, 120, 110, 50},
    };
    for (const auto& c : cases) {
        CFlatKey key(kKindGuide);
        ASSERT_EQ(key.DesignKey(c.d, c.L, 0), 1);
        EXPECT_EQ(key.m_nL, c.length) << c.L;
        EXPECT_EQ(key.m_nGuideL1, c.l1) << c.L;
        EXPECT_EQ(key.m_dGuideL2, c.l2) << c.L;
        EXPECT_EQ(key.m_nGuideL3, c.l3) << c.L;
        EXPECT_EQ(key.m_dGuideH1, 4.5);
        EXPECT_EQ(key.m_nScrewD, 6);
        EXPECT_EQ(key.m_dGuideD1, 6.6);
        EXPECT_EQ(key.m_dGuideD, 12);
        EXPECT_EQ(key.m_dGuideC1, 0.5);
        EXPECT_EQ(key.m_nGuideL0, 12);
        EXPECT_EQ(key.m_nScrewLen, 12);
    }
    // Ordinary flat keys have none of them.
    CFlatKey flat(kKindFlat);
    // Flat keys leave the screw and guide fields at 0.
    ASSERT_EQ(flat.DesignKey(60, 100, 0), 1);
    EXPECT_EQ(flat.m_nScrewD, 0);
    EXPECT_EQ(flat.m_nGuideL1, 0);
}

// Every bar kind refuses these hubs and adds exactly one HubTooShortForWidth message. The key
// still keeps d, L, fit and its row's width, which is why b ≥ L can be checked, while h and the
// length stay 0.
TEST(BarKeySizing, AHubNotLongerThanTheKeyIsWideIsRefused)
{
    const struct {
        std::int32_t kind;
        std::int16_t d, L;
    } cases[] = {
        {kKindFlat, 100, 20}, {kKindFlat, 100, 28}, {kKindThinFlat, 20, 6},
        {kKindGuide, 30, 8},  {kKindTaper, 40, 3},  {kKindGibHead, 40, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " L=" << c.L);
        auto key = createKey(c.kind);
        KeyMessages messages;
        EXPECT_EQ(key->DesignKey(c.d, c.L, 1, &messages), 0);
        EXPECT_EQ(messages, KeyMessages{KeyMessage::HubTooShortForWidth});
        // It keeps what it took before the refusal, and nothing more.
        EXPECT_EQ(key->m_nShaftD, c.d);
        EXPECT_EQ(key->m_nHubL, c.L);
        EXPECT_EQ(key->m_nFit, 1);
        EXPECT_GE(key->m_nB, c.L);
        EXPECT_EQ(key->m_nH, 0);
        EXPECT_EQ(key->m_nL, 0);
    }
}

// Taper and gib-head keys share rows, but only gib-head keys get m_nHookH1 and their own length
// limits. Both slots take the same pair whatever the fit: for b 12 it is {50, 120}, the slotD10
// pair of the over-10-to-18 step. At d 190 the hub of 500 gives 450 for both kinds, even past the
// taper key's lMax of 400.
TEST(TaperKeySizing, RowsAndTheGibHeadsOwnColumns)
{
    const struct {
        std::int32_t kind;
        std::int16_t d, L;
        std::int32_t fit;
        std::int16_t hookH1;
        BarKey expected;
    } cases[] = {
        // Keyways D10 whatever the fit.
        {kKindTaper,
         40,
         50,
         1,
         0,
         {12, 8, 45, 28, 140, 0.4, 5, 2.4, 0.25, {0, 0.2}, -43, -90, {-620, 0}, {0, 620}, {50, 120}, {50, 120}}},
        {kKindTaper,
         8,
         10,
         2,
         0,
         {2, 2, 8, 6, 20, 0.16, 1.2, 0.5, 0.08, {0, 0.1}, -25, -60, {-360, 0}, {0, 360}, {20, 60}, {20, 60}}},
        // Gib-head keys up to d 10 have no length limits: the series alone decides.
        {kKindGibHead,
         8,
         10,
         0,
         7,
         {2, 2, 8, 0, 0, 0.16, 1.2, 0.5, 0.08, {0, 0.1}, -25, -60, {-360, 0}, {0, 360}, {20, 60}, {20, 60}}},
        {kKindGibHead,
         12,
         20,
         0,
         7,
         {4, 4, 18, 14, 45, 0.16, 2.5, 1.2, 0.08, {0, 0.1}, -30, -75, {-430, 0}, {0, 430}, {30, 78}, {30, 78}}},
        // Row 18: the gib-head key may be 450 long, the ordinary one 400.
        {kKindTaper,
         190,
         500,
         0,
         0,
         {45, 25, 450, 110, 400, 1, 15, 9.1, 0.7, {0, 0.3}, -62, -130, {-1550, 0}, {0, 1550}, {80, 180}, {80, 180}}},
        {kKindGibHead,
         190,
         500,
         0,
         40,
         {45, 25, 450, 110, 450, 1, 15, 9.1, 0.7, {0, 0.3}, -62, -130, {-1550, 0}, {0, 1550}, {80, 180}, {80, 180}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " d=" << c.d << " L=" << c.L);
        CTaperKey key(c.kind);
        ASSERT_EQ(key.DesignKey(c.d, c.L, c.fit), 1);
        EXPECT_EQ(key.m_nHookH1, c.hookH1);
        // Gib-head keys get no end form, so m_nKeyForm stays 0.
        EXPECT_EQ(key.m_nKeyForm, c.kind == kKindTaper ? kFormA : 0);
        expectBarKey(key, c.expected);
    }
}

// A Woodruff key is sized by d and by its use, which must be in m_nKeyForm before DesignKey; d 20
// under torque is row 10 of woodruffRow. The hub length passed in is not stored, and the sizes go
// to the m_dWood fields, leaving m_nB and m_nL at 0. Unlike bar keys, t and t1 have separate
// deviations, and the width deviations are full pairs.
TEST(WoodruffKeySizing, TakesTheRowOfItsUse)
{
    const struct {
        std::int32_t use;
        std::int16_t d;
        std::int32_t fit;
        double b, h, l, k, c, t, t1, r;
        std::int16_t d1;
        Deviation tDev, t1Dev, tolB, tolH, tolD1, shaftSlot, hubSlot;
    } cases[] = {
        {kUseTorque,
         20,
         0,
         5,
         7.5,
         18.6,
         2.32,
         0.25,
         5.5,
         2.3,
         0.16,
         19,
         {0, 0.2},
         {0, 0.1},
         {-30, 0},
         {-90, 0},
         {-210, 0},
         {0, 30},
         {30, 78}},
        {kUseLocating,
         40,
         1,
         8,
         11,
         27.4,
         3.51,
         0.4,
         8,
         3.3,
         0.25,
         28,
         {0, 0.3},
         {0, 0.2},
         {-36, 0},
         {-110, 0},
         {-210, 0},
         {-36, 0},
         {-18, 18}},
        {kUseTorque,
         3,
         2,
         1,
         1.4,
         3.9,
         0.47,
         0.16,
         1,
         0.6,
         0.08,
         4,
         {0, 0.1},
         {0, 0.1},
         {-25, 0},
         {-60, 0},
         {-120, 0},
         {-31, -6},
         {-31, -6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.use << " d=" << c.d);
        CWoodruffKey key;
        key.m_nKeyForm = c.use;
        ASSERT_EQ(key.DesignKey(c.d, 1, c.fit), 1);
        EXPECT_EQ(key.m_nShaftD, c.d);
        EXPECT_EQ(key.m_nHubL, 0);
        EXPECT_EQ(key.m_nFit, c.fit);
        EXPECT_EQ(key.m_dWoodB, c.b);
        EXPECT_EQ(key.m_dWoodH, c.h);
        EXPECT_EQ(key.m_dWoodL, c.l);
        EXPECT_EQ(key.m_dWoodK, c.k);
        EXPECT_EQ(key.m_dC, c.c);
        EXPECT_EQ(key.m_dT, c.t);
        EXPECT_EQ(key.m_dT1, c.t1);
        EXPECT_EQ(key.m_dR, c.r);
        EXPECT_EQ(key.m_nWoodD1, c.d1);
        EXPECT_EQ(key.m_tolT, c.tDev);
        EXPECT_EQ(key.m_tolT1, c.t1Dev);
        EXPECT_EQ(key.m_tolB, c.tolB);
        EXPECT_EQ(key.m_tolH, c.tolH);
        EXPECT_EQ(key.m_tolWoodD1, c.tolD1);
        EXPECT_EQ(key.m_tolShaftSlotB, c.shaftSlot);
        EXPECT_EQ(key.m_tolHubSlotB, c.hubSlot);
        EXPECT_EQ(key.m_nB, 0);
        EXPECT_EQ(key.m_nL, 0);
    }
}

// Widths follow from the depths: b = √(t · (d − t)) and b2 = √(t2 · (d − t2)). d 62 takes t 7 and
// t2 7.3 and keeps the unrounded √(7 · 55) ≈ 19.6214, while d 60 stores 19.3 and 19.6. Heavy-duty
// keys off the table take t = 0.1 · d and b = 0.3 · d, with r 0.
TEST(TangentialKeySizing, TabulatedInterpolatedAndProportionalWidths)
{
    const struct {
        std::int32_t kind;
        std::int16_t d, L;
        double t, t2, b, b2, c, r;
        Deviation t1Dev, t2Dev, tolT;
        std::int16_t length, lMax;
    } cases[] = {
        // Between tabulated shafts: the depths of the next larger one, widths by √(t · (d − t)).
        {kKindTangential,
         62,
         100,
         7,
         7.3,
         std::sqrt(7 * 55.0),
         std::sqrt(7.3 * 54.7),
         0.6,
         0.4,
         {-0.2, 0},
         {0, 0.2},
         {-90, 0},
         112,
         200},
        {kKindTangential, 60, 25, 7, 7.3, 19.3, 19.6, 0.6, 0.4, {-0.2, 0}, {0, 0.2}, {-90, 0}, 28, 50},
        {kKindTangential, 630, 500, 42, 42.4, 157.1, 157.8, 3, 2.5, {-0.3, 0}, {0, 0.3}, {-160, 0}, 560, 1000},
        // A key shorter than it is wide takes its width as length.
        {kKindTangential, 200, 25, 14, 14.4, 51, 51.7, 1.6, 1.2, {-0.3, 0}, {0, 0.3}, {-110, 0}, 51, 50},
        {kKindHeavyTangential, 100, 100, 10, 10.3, 30, 30.4, 1, 0.7, {-0.2, 0}, {0, 0.2}, {-90, 0}, 112, 200},
        // Heavy-duty key off the table: proportions of d, only c and the deviations from the row.
        {kKindHeavyTangential,
         105,
         100,
         10.5,
         10.9,
         31.5,
         std::sqrt(10.9 * (105 - 10.9)),
         1,
         0,
         {-0.2, 0},
         {0, 0.2},
         {-110, 0},
         112,
         200},
        {kKindHeavyTangential,
         700,
         100,
         70,
         70.5,
         210,
         std::sqrt(70.5 * 629.5),
         6,
         0,
         {-0.3, 0},
         {0, 0.3},
         {-190, 0},
         210,
         200},
        {kKindHeavyTangential,
         1000,
         1000,
         100,
         100.5,
         300,
         std::sqrt(100.5 * 899.5),
         7,
         0,
         {-0.3, 0},
         {0, 0.3},
         {-220, 0},
         1120,
         2000},
    };
    // In these rows the length exceeds the hub: 100 gives 112 and 25 gives 28. A wider key takes
    // its width instead, as at d 200, where 51 passes lMax 50.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " d=" << c.d << " L=" << c.L);
        CTangentialKey key(c.kind);
        // Every row uses fit 2, and the test checks only that it is stored.
        ASSERT_EQ(key.DesignKey(c.d, c.L, 2), 1);
        EXPECT_EQ(key.m_nFit, 2);
        EXPECT_EQ(key.m_nHubL, c.L);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, since these widths are square
        // roots.
        EXPECT_DOUBLE_EQ(key.m_dT, c.t);
        // t1 and b1 repeat t and b, while t2 and b2 are computed from their own depth.
        EXPECT_DOUBLE_EQ(key.m_dT1, c.t);
        EXPECT_DOUBLE_EQ(key.m_dT2, c.t2);
        EXPECT_DOUBLE_EQ(key.m_dTanB, c.b);
        EXPECT_DOUBLE_EQ(key.m_dTanB1, c.b);
        EXPECT_DOUBLE_EQ(key.m_dTanB2, c.b2);
        EXPECT_EQ(key.m_dC, c.c);
        EXPECT_EQ(key.m_dR, c.r);
        EXPECT_EQ(key.m_tolT1, c.t1Dev);
        EXPECT_EQ(key.m_tolT2, c.t2Dev);
        EXPECT_EQ(key.m_tolT, c.tolT);
        EXPECT_EQ(key.m_nL, c.length);
        EXPECT_EQ(key.m_nLMin, 6);
        EXPECT_EQ(key.m_nLMax, c.lMax);
    }
    // The worked values, to the digits the report prints.
    CTangentialKey key(kKindTangential);
    // Tolerances of half a unit in the last printed digit match the report's rounding.
    key.DesignKey(62, 100, 0);
    EXPECT_NEAR(key.m_dTanB, 19.6214, 5e-5);
    EXPECT_NEAR(key.m_dTanB2, 19.9827, 5e-5);
    CTangentialKey heavy(kKindHeavyTangential);
    heavy.DesignKey(700, 100, 0);
    EXPECT_NEAR(heavy.m_dTanB2, 210.665, 5e-4);
}
