// Sizes, tolerances and their tables.

#include <gtest/gtest.h>

#include "splinex/batch.h"
#include "splinex/geometry.h"
#include "splinex/results.h"
#include "splinex/tables.h"
#include "splinex/tests/cases.h"

using namespace splinex;
using splinex_testing::joined;

namespace {

// Sets only the seven given fields; everything else, DDb included, keeps the default that
// SplineParameters gives it.
SplineParameters spline(std::uint8_t styles, double z, double m, double a, int G, std::int16_t T, float l)
{
    SplineParameters p;
    p.styles = styles;
    p.Z = z;
    p.m = m;
    p.a = a;
    p.G = G;
    p.T = T;
    p.l = l;
    return p;
}

}  // namespace

// Shafts and hubs of every angle, grade and class, with and without a pin of the user's,
// at table rows on range bounds, odd counts, a pitch diameter over 500 and pins so large
// that the hub's measurement angle would be negative.
TEST(SplineTable, EveryBoxShowsTheExpectedText)
{
    const auto cases = splinex_testing::splineCases();
    // At least 16 cases are required, so a table that lost rows fails here instead of passing with
    // less coverage.
    ASSERT_GE(cases.size(), 16u);
    for (const auto& c : cases) {
        std::string error;
        // The arguments go through the same parsing and entry check as a --batch run before
        // anything is calculated; a refusal stops the case with its message.
        const auto parsed = parseBatchArguments(c.arguments, error);
        ASSERT_TRUE(parsed) << joined(c.arguments) << ": " << error;
        const EntryCheck check = checkEntry(parsed->entry);
        ASSERT_TRUE(check.accepted) << joined(c.arguments) << ": " << check.refusal->message;
        std::string boxes;
        // Each box becomes one "name, tab, text" line and the whole text is compared at once, so a
        // change in the order, name or text of any box shows in a single diff.
        for (const ResultBox& box : ResultBoxes(Calculate(*check.accepted)))
            boxes += std::string(box.name) + '\t' + box.text + '\n';
        EXPECT_EQ(boxes, c.boxes) << joined(c.arguments);
    }
}

TEST(SplineTable, SpanCountRoundsTiesToEven)
{
    // The trailing comments give the unrounded span count. Halves go to the even neighbour (4.5 →
    // 4, 5.5 → 6, 2.5 → 2, 3.5 → 4, 10.5 → 10), while 3.83 rounds plainly to 4.
    const struct {
        double a;
        double z;
        double K;
    } cases[] = {
        {kAngle45, 14, 4},     // 4.0
        {kAngle45, 16, 4},     // 4.5
        {kAngle45, 20, 6},     // 5.5
        {kAngle30, 12, 2},     // 2.5
        {kAngle30, 18, 4},     // 3.5
        {kAngle30, 20, 4},     // 3.83
        {kAngle37_5, 48, 10},  // 10.5
        {kAngle37_5, 24, 6},   // 5.5
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeSpline(spline(kShaft, c.z, 2, c.a, 6, ClassH, 20)).K, c.K) << c.a << " z=" << c.z;
}

TEST(SplineTable, TolerancesRoundTiesToEven)
{
    // ff = 4·(0.5 + 0.0125·30) + 25 = 28.5 for grade 6; Fβ = √g + 5 for grade 5.
    EXPECT_EQ(ComputeSpline(spline(kHub, 60, 0.5, kAngle30, 6, ClassHubH, 20)).ff, 28);
    // 17.5 rounds to the even 18 here, just as 28.5 rounds to 28 above.
    EXPECT_EQ(ComputeSpline(spline(kShaft, 16, 0.5, kAngle30, 5, ClassH, 20)).ff, 18);       // 17.5
    // With 12.25 as the last argument, √12.25 + 5 = 3.5 + 5 = 8.5, which rounds to 8; with 20.25,
    // √20.25 + 5 = 9.5, which rounds to 10.
    EXPECT_EQ(ComputeSpline(spline(kShaft, 20, 2, kAngle30, 5, ClassH, 12.25f)).Fbeta, 8);   // 8.5
    EXPECT_EQ(ComputeSpline(spline(kShaft, 20, 2, kAngle30, 5, ClassH, 20.25f)).Fbeta, 10);  // 9.5
}

TEST(SplineTable, DiameterStepsIncludeTheirUpperBound)
{
    const struct {
        double x;
        int row;
    } cases[] = {{0.5, 0},  {6, 0},    {6.0001, 1}, {10, 1},     {18, 2},   {30, 3},  {30.5, 4},
                 {50, 4},   {80, 5},   {120, 6},    {180, 7},    {250, 8},  {315, 9}, {400, 10},
                 {500, 11}, {630, 12}, {800, 13},   {800.5, 14}, {1012, 14}};
    // A value on a bound stays in the lower row (6 → 0, 30 → 3, 800 → 13) and anything just above
    // moves up (6.0001 → 1, 30.5 → 4); 1012 still maps to the last row, 14.
    for (const auto& c : cases)
        EXPECT_EQ(DiameterRange(c.x), c.row) << c.x;

    // The fundamental deviation follows the pitch diameter's step: D = 30 and D = 30.5.
    EXPECT_EQ(ComputeSpline(spline(kShaft, 15, 2, kAngle30, 6, ClassD, 20)).esv, -65);
    EXPECT_EQ(ComputeSpline(spline(kShaft, 61, 0.5, kAngle30, 6, ClassD, 20)).esv, -80);
}

TEST(SplineTable, DiameterTolerancesCoverTheirBandsRowsAndClasses)
{
    // The checked values put 0.5, 1 and 2 at the start of bands 1, 2 and 3, with 0.25 in band 0
    // and 10 still in band 3.
    EXPECT_EQ(ModuleBand(0.25), 0);
    EXPECT_EQ(ModuleBand(0.5), 1);
    EXPECT_EQ(ModuleBand(0.75), 1);
    EXPECT_EQ(ModuleBand(1), 2);
    EXPECT_EQ(ModuleBand(1.75), 2);
    EXPECT_EQ(ModuleBand(2), 3);
    EXPECT_EQ(ModuleBand(10), 3);

    const struct {
        int band, row;
        std::int16_t T;
        bool present;
        int upper, lower;
    } shaft[] = {
        {1, 0, ClassD, true, -30, -78},
        {1, 5, ClassH, true, 0, -120},
        {1, 5, ClassJS, true, 60, -60},
        {1, 3, ClassE, true, -40, -124},
        {1, 6, ClassH, false, 0, 0},
        {2, 1, ClassD, false, 0, 0},
        {2, 2, ClassD, true, -50, -160},
        {2, 7, ClassJS, true, 125, -125},
        {2, 8, ClassH, false, 0, 0},
        {3, 2, ClassH, false, 0, 0},
        {3, 3, ClassH, true, 0, -210},
        {3, 14, ClassJS, true, 450, -450},
        // Classes without a column.
        {1, 2, ClassF, false, 0, 0},
        {1, 2, ClassK, false, 0, 0},
        {2, 4, ClassE, false, 0, 0},
        {3, 4, ClassE, false, 0, 0},
        {3, 4, ClassD, false, 0, 0},
        {0, 2, ClassH, false, 0, 0},
    };
    // Presence must match exactly. Upper and lower are compared only for rows that exist, so the
    // zero pairs of absent rows are never read.
    for (const auto& c : shaft) {
        const auto d = ShaftMajorDiameterTable(c.band, c.row, c.T);
        ASSERT_EQ(d.has_value(), c.present) << c.band << '/' << c.row << '/' << c.T;
        if (d) {
            EXPECT_EQ(d->upper, c.upper) << c.band << '/' << c.row << '/' << c.T;
            EXPECT_EQ(d->lower, c.lower) << c.band << '/' << c.row << '/' << c.T;
        }
    }

    const struct {
        int band, row;
        // t is the expected upper deviation and 0 marks a missing row, so a row whose real upper
        // value is 0 could not be listed here.
        int t;  // 0: none
    } hub[] = {{1, 0, 48},  {1, 5, 120}, {1, 6, 0},   {2, 0, 0},    {2, 1, 90},
               {2, 7, 250}, {3, 1, 0},   {3, 2, 180}, {3, 14, 900}, {0, 3, 0}};
    for (const auto& c : hub) {
        const auto d = HubMinorDiameterTable(c.band, c.row);
        // Every hub row that exists must also have a lower deviation of 0.
        ASSERT_EQ(d.has_value(), c.t != 0) << c.band << '/' << c.row;
        if (d) {
            EXPECT_EQ(d->upper, c.t);
            EXPECT_EQ(d->lower, 0);
        }
    }
}
