/*
 * Checks the thread calculation from its tables up to the texts of the result boxes. Whole results
 * are compared as maps from box name to the text that shownTexts gives it. A case can therefore
 * start from the M10 x 1.5, 6g/6H map and override only the boxes it changes. The tolerance
 * formulas are checked at P = 1, where every power of the pitch is 1, and the table lookups at and
 * around the ends of their ranges. The error cases follow the order in which calculate checks its
 * input.
 */
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "tripeg/resultboxes.h"
#include "tripeg/threadcalc.h"

using namespace tripeg;

namespace {

using Texts = std::map<std::string, std::string>;

// The map is keyed by box name, so a comparison ignores the order of the boxes but not a missing
// or extra one.
Texts textsOf(const ThreadResult& result)
{
    Texts texts;
    for (const BoxText& box : shownTexts(result))
        texts[box.name] = box.text;
    return texts;
}

ThreadResult m10(ExternalClass external, InternalClass internal) { return calculate({10, 1.5F, external, internal}); }

}  // namespace

// M10 x 1.5, 6g / 6H, worked by hand box by box.
TEST(ThreadCalculation, FillsEveryBoxOfM10)
{
    const ThreadResult r = m10(ExternalClass::Class6g, InternalClass::Class6H);
    ASSERT_EQ(r.error, ThreadError::None);
    // TD2 is 118 · 1.5^0.4 · 8.32^0.1 ≈ 118 · 1.1761 · 1.2360 ≈ 171.53 µm. That lies in the gauge
    // table's range above 0.125 mm and below 0.2 mm.
    EXPECT_NEAR(r.TD2, 171.5, 0.05);
    // Exact equality holds because Z and T are copied from the table, not computed.
    EXPECT_EQ(r.Z, 0.012);
    EXPECT_EQ(r.T, 0.011);
    // For instance, txtPiD is M = 10 - 1.515 · 1.5 + 3 · 0.866 = 10.3255.
    const Texts expected = {
        {"txtmad1", "10.00"}, {"txtMad3", "-.03"},  {"txtMad4", "-.26"},  {"txtPat1", "9.03"},  {"txtPat3", "-.03"},
        {"txtPat4", "-.16"},  {"txtinst1", "9.03"}, {"txtinst4", ".17"},  {"txtins1", "8.38"},  {"txtins4", ".31"},
        {"txtPD1", ".866"},   {"txtPiD", "10.33"},  {"txtPiD2", "-.03"},  {"txtPiD1", "-.16"},  {"txtpd0", "1.008"},
        {"txtPD5", "10.75"},  {"txtPD6", "-.03"},   {"txtPD7", "-.16"},   {"txtText1", "9.04"}, {"txtText2", "-.01"},
        {"txtPD3", "0.866"},  {"txtPID3", "10.34"}, {"txtText3", "9.21"}, {"txtText4", "-.01"}, {"txtPD4", "0.866"},
        {"txtPID4", "10.51"},
    };
    EXPECT_EQ(textsOf(r), expected);
}

// The classes change only the deviations, the tolerances and the gauges that follow from them.
TEST(ThreadCalculation, FollowsTheToleranceClasses)
{
    const struct {
        ExternalClass external;
        InternalClass internal;
        Texts changed;  // boxes that differ from 6g / 6H
    } cases[] = {
        {ExternalClass::Class6h,
         InternalClass::Class6H,
         {{"txtMad3", ".00"},
          {"txtPat3", ".00"},
          {"txtPiD2", ".00"},
          {"txtPD6", ".00"},
          {"txtMad4", "-.23"},
          {"txtPat4", "-.13"},
          {"txtPiD1", "-.13"},
          {"txtPD7", "-.13"}}},
        // es = -(30 + 16.5) µm = -46.5 µm.
        {ExternalClass::Class6f,
         InternalClass::Class6H,
         {{"txtMad3", "-.05"},
          {"txtPat3", "-.05"},
          {"txtPiD2", "-.05"},
          {"txtPD6", "-.05"},
          {"txtMad4", "-.28"},
          {"txtPat4", "-.18"},
          {"txtPiD1", "-.18"},
          {"txtPD7", "-.18"}}},
        // TD2 = 137.2 µm: the same gauge range as 6H.
        {ExternalClass::Class6g,
         InternalClass::Class5H,
         {{"txtinst4", ".14"}, {"txtins4", ".24"}, {"txtText3", "9.17"}, {"txtPID4", "10.47"}}},
        // TD2 = 214.4 µm: Z 0.016, T 0.014.
        {ExternalClass::Class6g,
         InternalClass::Class7H,
         {{"txtinst4", ".21"},
          {"txtins4", ".38"},
          {"txtText1", "9.05"},
          {"txtPID3", "10.35"},
          {"txtText3", "9.25"},
          {"txtPID4", "10.55"}}},
    };
    // Each case starts from the 6g/6H texts and overwrites only the boxes it names, so any other
    // box that changed fails the comparison.
    const Texts base = textsOf(m10(ExternalClass::Class6g, InternalClass::Class6H));
    for (const auto& c : cases) {
        Texts expected = base;
        for (const auto& [name, text] : c.changed)
            expected[name] = text;
        EXPECT_EQ(textsOf(m10(c.external, c.internal)), expected)
            << static_cast<int>(c.external) << ' ' << static_cast<int>(c.internal);
    }
}

// With P = 1 every power of P is 1, so the tolerances can be checked to the last digit by hand.
TEST(ThreadCalculation, ToleranceFormulasAtUnitPitch)
{
    // The step value is held in single precision: 8.32F, not 8.32.
    const double dm01 = std::exp(std::log(double(8.32F)) / 10);
    const struct {
        ExternalClass external;
        InternalClass internal;
        double es, TD2, TD1;
    } cases[] = {
        {ExternalClass::Class6f, InternalClass::Class5H, -41, 0.8 * 118 * dm01, 184},
        {ExternalClass::Class6g, InternalClass::Class6H, -26, 118 * dm01, 230},
        {ExternalClass::Class6h, InternalClass::Class7H, 0, 1.25 * 118 * dm01, 287.5},
    };
    // At P = 1, es is -(30 + 11), -(15 + 11) or 0 µm by class, and Td is 180 - 3.15 = 176.85. TD1
    // is 184, 230 or 1.25 · 230 = 287.5. Only the factor dm^0.1 remains in the pitch diameter
    // tolerances.
    for (const auto& c : cases) {
        const ThreadResult r = calculate({10, 1, c.external, c.internal});
        ASSERT_EQ(r.error, ThreadError::None);
        EXPECT_DOUBLE_EQ(r.es, c.es);
        // powTwoThirds(1) is exp(0) squared, exactly 1, so Td has no rounding to absorb.
        EXPECT_DOUBLE_EQ(r.Td, 176.85);
        EXPECT_DOUBLE_EQ(r.Td2, 90 * dm01);
        EXPECT_DOUBLE_EQ(r.TD2, c.TD2);
        EXPECT_DOUBLE_EQ(r.TD1, c.TD1);
        EXPECT_EQ(r.dm, 8.32F);
    }
}

TEST(ThreadCalculation, PitchHalfHasNoSecondChoiceWire)
{
    // The wire table's 0.5 row has dw2 = 0, so this result has no second wire.
    const ThreadResult r = calculate({3, 0.5F, ExternalClass::Class6g, InternalClass::Class6H});
    ASSERT_EQ(r.error, ThreadError::None);
    const Texts texts = textsOf(r);
    for (const char* name : {"txtpd0", "txtPD5", "txtPD6", "txtPD7"})
        EXPECT_EQ(texts.at(name), "") << name;
    EXPECT_EQ(texts.at("txtPD1"), ".291");
    EXPECT_EQ(texts.at("txtPiD"), "3.12");  // 3 - 0.7575 + 0.873
    // es of 6g at P = 0.5 is -(15 + 5.5) = -20.5 µm, which shows as -.02.
    EXPECT_EQ(texts.at("txtPiD2"), "-.02");
}

// The standard ranges read as contiguous: a diameter between two of them takes the step above.
TEST(ThreadCalculation, DiameterStepByRange)
{
    const struct {
        float d;
        float dm;
    } cases[] = {
        {3, 8.32F},   {11, 8.32F},  {11.2F, 8.32F}, {11.5F, 16.475F}, {22.4F, 16.475F}, {23, 32.72F},   {45, 32.72F},
        {46, 66.23F}, {90, 66.23F}, {92, 106.1F},   {180, 106.1F},    {182, 338.86F},   {600, 338.86F},
    };
    // The standalone lookup and the step that calculate stores must agree. 11.2 and 22.4 are
    // inclusive upper ends, while 11.5 and 23 fall past them.
    for (const auto& c : cases) {
        EXPECT_EQ(diameterStep(c.d), c.dm) << c.d;
        EXPECT_EQ(calculate({c.d, 1, ExternalClass::Class6g, InternalClass::Class6H}).dm, c.dm) << c.d;
    }
}

TEST(ThreadCalculation, GaugeTableExcludesTheEndsOfItsRanges)
{
    // 0.05 and 0.08 each end one range and open the next, yet both rows exclude them, so they get
    // 0 and 0. So do 0.024 and values from 0.67 up.
    const struct {
        double TD2;
        double Z, T;
    } cases[] = {
        {0.024, 0, 0}, {0.0241, 0, 0.006},     {0.05, 0, 0},  {0.0501, 0.002, 0.007},
        {0.08, 0, 0},  {0.1, 0.006, 0.009},    {0.125, 0, 0}, {0.1715, 0.012, 0.011},
        {0.2, 0, 0},   {0.25, 0.016, 0.014},   {0.315, 0, 0}, {0.4, 0.024, 0.018},
        {0.5, 0, 0},   {0.6699, 0.032, 0.022}, {0.67, 0, 0},  {0.7, 0, 0},
        {0.01, 0, 0},
    };
    for (const auto& c : cases) {
        const GaugeRow g = gaugeRow(c.TD2);
        EXPECT_EQ(g.Z, c.Z) << c.TD2;
        EXPECT_EQ(g.T, c.T) << c.TD2;
    }
}

TEST(ThreadCalculation, RefusesWhatHasNoThread)
{
    // {0, 0} gives NoDiameter because the diameter is checked before the pitch. An infinite pitch
    // passes the P > 0 test and fails only the exact wire table lookup; 1.5000001F fails that
    // lookup for the same reason.
    const struct {
        float d, P;
        ThreadError error;
    } cases[] = {
        {0, 1.5F, ThreadError::NoDiameter},
        {-10, 1.5F, ThreadError::NoDiameter},
        {10000, 1.5F, ThreadError::DiameterTooLarge},
        {toSingle(1e300), 1.5F, ThreadError::DiameterTooLarge},
        {10, 0, ThreadError::NoPitch},
        {10, -1.5F, ThreadError::NoPitch},
        {10, 1.3F, ThreadError::UnknownPitch},
        {10, 6, ThreadError::UnknownPitch},
        {10, 1.5000001F, ThreadError::UnknownPitch},
        {10, toSingle(1e300), ThreadError::UnknownPitch},
        {1, 1, ThreadError::DiameterTooSmall},        // D1 = -0.0825
        {1.0825F, 1, ThreadError::DiameterTooSmall},  // D1 = 0
        {0, 0, ThreadError::NoDiameter},              // the first box is named first
    };
    for (const auto& c : cases) {
        const ThreadResult r = calculate({c.d, c.P, ExternalClass::Class6g, InternalClass::Class6H});
        EXPECT_EQ(r.error, c.error) << "d=" << c.d << " P=" << c.P;
        EXPECT_FALSE(errorMessage(r.error).empty());
    }
    // The largest diameter taken still shows its hundredths, and every box a finite number.
    const ThreadResult r = calculate({9999.99F, 5.5F, ExternalClass::Class6g, InternalClass::Class6H});
    ASSERT_EQ(r.error, ThreadError::None);
    EXPECT_EQ(textsOf(r).at("txtmad1"), "9999.99");
    // 1.1 - 1.0825 · 1 = 0.0175 is above 0, so this diameter is taken.
    EXPECT_EQ(calculate({1.1F, 1, ExternalClass::Class6g, InternalClass::Class6H}).error, ThreadError::None);
}

TEST(ThreadCalculation, TypedNumbersBeyondSinglePrecisionBecomeInfinite)
{
    // Values beyond FLT_MAX become infinities instead of going through an out-of-range conversion,
    // and 1e-300 underflows to 0.
    EXPECT_EQ(toSingle(1e300), INFINITY);
    EXPECT_EQ(toSingle(-DBL_MAX), -INFINITY);
    EXPECT_EQ(toSingle(1.5), 1.5F);
    EXPECT_EQ(toSingle(1e-300), 0.0F);
}

TEST(ThreadCalculation, UnknownPitchMessageListsTheStandardPitches)
{
    // Each pitch of the wire table appears in its general form, so 1.0F prints as 1 and 0.75F as
    // 0.75.
    EXPECT_EQ(errorMessage(ThreadError::UnknownPitch),
              "三针表中没有这个螺距, 请输入标准螺距:\n"
              "0.5, 0.6, 0.7, 0.75, 0.8, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5");
}
