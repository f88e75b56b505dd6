// The pieces of the search: a stage's window, the acceptance test and the report line.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cogalloc/search.h"
#include "common/numtext.h"

using namespace cogalloc;

TEST(StageTeethSum, KeepsATypedTotalElseTakesItFromModuleAndCentreDistance)
{
    const struct {
        double typed, a, mn, expected;
    } cases[] = {
        {0, 100, 2, 96},       // whole part of 96.2 + 0.5
        {0, 120, 2.5, 92},     // whole part of 92.352 + 0.5
        {96.5, 100, 2, 96.5},  // a typed total is kept as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(StageTeethSum(c.typed, c.a, c.mn), c.expected) << c.typed << " " << c.a << " " << c.mn;
}

TEST(PairWindow, GivesTheWholeToothCountsAroundTheNominalRatio)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double r, Zs, b, f;
        PairWindow expected;
        bool empty;
    } cases[] = {
        {3, 96, 0.15, 1, {21, 27, 68, 76}, false},
        {3, 96, 0.15, 0, {21, 27, 69, 75}, false},
        // Fractional bounds go to the nearest whole number, ties to the even one:
        // 68.5 -> 68 and 75.5 -> 76; 67.5 -> 68 and 76.5 -> 76.
        {3, 96, 0.15, 0.5, {21, 27, 68, 76}, false},
        {3, 96, 0.15, 1.5, {21, 27, 68, 76}, false},
        // 1 + (1 - b)·r = 0: the pinions stop where not even a one-tooth wheel fits.
        {1, 96, 2, 1, {24, 96, 1, 73}, false},
        {3, -96, 0.15, 1, {}, true},  // no teeth at all
        {nan, 96, 0.15, 1, {}, true},
    };
    for (const auto& c : cases) {
        const PairWindow w = pairWindow(c.r, c.Zs, c.b, c.f);
        EXPECT_EQ(w.empty(), c.empty) << c.r << " " << c.Zs << " " << c.b << " " << c.f;
        if (!c.empty) {
            EXPECT_EQ(w.pmin, c.expected.pmin) << c.r << " " << c.b << " " << c.f;
            EXPECT_EQ(w.pmax, c.expected.pmax) << c.r << " " << c.b << " " << c.f;
            EXPECT_EQ(w.wmin, c.expected.wmin) << c.r << " " << c.b << " " << c.f;
            EXPECT_EQ(w.wmax, c.expected.wmax) << c.r << " " << c.b << " " << c.f;
        }
    }
}

// A three-stage train of module 2 whose every test passes for `good`, so that each row
// below breaks exactly one of them.
class Acceptance : public ::testing::Test {
protected:
    Acceptance()
    {
        in.n = 3;
        in.Ratio = 27;
        in.Zs = {96, 96, 96, 0};
        in.mn = {2, 2, 2, 0};
        in.a = {100, 200, 100, 0};
    }
    SearchInput in;
    const Candidate good{24, 72, 24, 72, 24, 72, 0, 0};
};

TEST_F(Acceptance, RefusesACandidateThatBreaksAnyOneTest)
{
    EXPECT_TRUE(accepted(in, good));
    const struct {
        const char* what;
        Candidate z;
        double a2, zmin;
    } cases[] = {
        {"overall ratio 28.2 is off by more than 3%", {24, 72, 24, 72, 23, 72, 0, 0}, 200, 17},
        {"tooth sum 98 of stage 2 is off by 2", {24, 72, 24, 74, 24, 72, 0, 0}, 200, 17},
        {"pinions of 24 are below zmin", good, 200, 25},
        // ((72 + 4)·2 + (24 + 4)·2)/2 + 5 = 109, not below 0.99·110 = 108.9
        {"the first wheel does not clear the third pinion", good, 110, 17},
    };
    for (const auto& c : cases) {
        in.a[1] = c.a2;
        in.zmin = c.zmin;
        EXPECT_FALSE(accepted(in, c.z)) << c.what;
    }
    in.a[1] = 111;  // 109 < 109.89: clears
    in.zmin = 24;
    EXPECT_TRUE(accepted(in, good));
}

TEST_F(Acceptance, FourStagesAlsoNeedTheSecondWheelToClearTheFourthPinion)
{
    in.n = 4;
    in.Ratio = 81;
    in.Zs = {96, 96, 96, 96};
    in.mn = {2, 2, 2, 2};
    in.a = {100, 200, 200, 100};
    const Candidate z{24, 72, 24, 72, 24, 72, 24, 72};
    EXPECT_TRUE(accepted(in, z));
    in.a[2] = 110;
    EXPECT_FALSE(accepted(in, z));
}

TEST(AcceptanceBounds, TheRatioErrorIsStrictAndTheToothSumInclusive)
{
    SearchInput in;
    in.Ratio = 4;
    in.e = 0.25;  // e·Ratio = 1 exactly
    in.zmin = 17;
    in.Zs = {100, 0, 0, 0};
    in.f = 2;
    EXPECT_FALSE(accepted(in, {17, 85}));  // 5 is exactly 1 from 4
    EXPECT_TRUE(accepted(in, {20, 82}));   // 4.1, sum exactly 2 past the total
    EXPECT_FALSE(accepted(in, {20, 83}));  // sum 3 past
    EXPECT_FALSE(accepted(in, {0, 0}));    // no gear without teeth
}

TEST(ReportLine, FollowsTheLayoutOfEachStageCountWithCutStageRatios)
{
    SearchInput in;
    const struct {
        int n;
        Candidate z;
        const char* line;
    } cases[] = {
        {1, {24, 71}, " 71 /  24           2.95833333333333\r\n"},
        // 73/24 = 3.0416..: cut to 3.041, not rounded to 3.042; 2/3 cut to .666.
        {2, {24, 73, 30, 20}, " 73 /  24 X  20 /  30      =  3.041      X  .666      =  2.02777777777778\r\n"},
        {3,
         {24, 73, 20, 41, 25, 30},
         " 73 /  24 X  41 /  20 X  30/ 25      =  3.041 X  2.05 X  1.2      =  7.4825\r\n"},
        {4,
         {17, 100, 20, 41, 25, 30, 19, 19},
         " 100 /  17 X  41 /  20 X  30 /  25 X  19 /  19      =  5.882 X  2.05 X  1.2 X  1      =  "
         "14.4705882352941\r\n"},
    };
    for (const auto& c : cases) {
        in.n = c.n;
        EXPECT_EQ(reportLine(in, c.z), c.line);
    }
}

TEST(ReportLine, TeethAndCutRatiosAreInTheColumnForm)
{
    for (int teeth : {0, 1, 9, 10, 17, 99, 100, 12345, 300000, -5})
        EXPECT_EQ(toothText(teeth), common::columnForm(teeth));
    for (int wheel = 1; wheel <= 400; ++wheel)
        for (int pinion = 1; pinion <= 120; ++pinion)
            ASSERT_EQ(cutRatioText(wheel, pinion), common::columnForm(std::floor(1000.0 * wheel / pinion) / 1000))
                << wheel << " / " << pinion;
}

TEST(ShownRatios, StayQuickWhenNoLaterWindowOpens)
{
    // A stage-3 ratio of 1000 leaves no pinion in its window, so the loops never reach a
    // fourth stage, while the first two windows hold millions of pairs each.
    SearchInput in;
    in.n = 4;
    in.Ratio = 81;
    in.i1 = 3;
    in.Zs = {100000, 100000, 96, 96};
    in.typedR3 = 1000;
    const ShownRatios shown = shownRatios(in);
    EXPECT_TRUE(shown.r2.has_value());
    EXPECT_FALSE(shown.r3.has_value());  // the user's own
    EXPECT_FALSE(shown.r4.has_value());
}
