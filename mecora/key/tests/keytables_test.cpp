/*
 * Checks the table lookups that key sizing builds on: rows by shaft diameter, Woodruff rows by
 * use, deviation rows by size step, key lengths from a hub length, and slot-width deviations by
 * fit code. Each lookup is tested at the edges of its steps and past the ends of its table.
 */
#include <gtest/gtest.h>

#include "mecora/key/keytables.h"

using namespace mecora;

// Breakpoints are inclusive upper limits: d 30 stays in row 5 and 31 moves to 6. Diameters below
// the first breakpoint clamp to row 0, and past the last they take the last row, as d 501 gives
// row 25 of 26.
TEST(KeyTables, RowByDiameterAtTheBreakpoints)
{
    const struct {
        std::span<const std::int16_t> breakpoints;
        std::size_t rows;
        int d;
        int row;
    } cases[] = {
        {kFlatKeyBreakpoints, 26, 1, 0},        {kFlatKeyBreakpoints, 26, 6, 0},
        {kFlatKeyBreakpoints, 26, 7, 0},        {kFlatKeyBreakpoints, 26, 8, 0},
        {kFlatKeyBreakpoints, 26, 9, 1},        {kFlatKeyBreakpoints, 26, 30, 5},
        {kFlatKeyBreakpoints, 26, 31, 6},       {kFlatKeyBreakpoints, 26, 500, 25},
        {kFlatKeyBreakpoints, 26, 501, 25},     {kThinFlatKeyBreakpoints, 14, 12, 0},
        {kThinFlatKeyBreakpoints, 14, 17, 0},   {kThinFlatKeyBreakpoints, 14, 18, 1},
        {kThinFlatKeyBreakpoints, 14, 150, 13}, {kGuideKeyBreakpoints, 14, 22, 0},
        {kGuideKeyBreakpoints, 14, 30, 0},      {kGuideKeyBreakpoints, 14, 31, 1},
        {kGuideKeyBreakpoints, 14, 200, 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowByDiameter(c.breakpoints, c.rows, c.d), c.row) << "d = " << c.d;
}

// Under torque, d 33 to 39 share row 15 but d 40 falls back to 14, the same row locating use
// gives. A use of 0 takes the locating rows.
TEST(KeyTables, WoodruffRowFollowsTheUseAndTheRuleForForty)
{
    const struct {
        std::int32_t use;
        int d, row;
    } cases[] = {
        {kUseTorque, 3, 0},     {kUseTorque, 4, 0},     {kUseTorque, 5, 1},
        {kUseTorque, 20, 10},   {kUseTorque, 32, 14},   {kUseTorque, 33, 15},
        {kUseTorque, 39, 15},   {kUseTorque, 40, 14},   {kUseLocating, 6, 1},
        {kUseLocating, 7, 2},   {kUseLocating, 36, 12}, {kUseLocating, 37, 13},
        {kUseLocating, 39, 13}, {kUseLocating, 40, 14}, {0, 37, 13},  // a use never set counts as locating
    };
    for (const auto& c : cases)
        EXPECT_EQ(woodruffRow(c.use, c.d), c.row) << "use " << c.use << ", d = " << c.d;
}

// Each step includes its upper size: 3 still takes -25 and 3.5 takes -30. Lengths up to 6 have key
// deviation {0, 0} but slot limits of 250 or 300. Sizes past 500 reuse the last row.
TEST(KeyTables, FitDeviationsBySizeStep)
{
    const struct {
        double size;
        Deviation widthH9, keyLength;
        double slotLengthUpper;
    } cases[] = {
        {2, {-25, 0}, {0, 0}, 250},         {3, {-25, 0}, {0, 0}, 250},         {3.5, {-30, 0}, {0, 0}, 300},
        {6, {-30, 0}, {0, 0}, 300},         {7.5, {-36, 0}, {-360, 0}, 360},    {28, {-52, 0}, {-520, 0}, 520},
        {250, {-115, 0}, {-1150, 0}, 1150}, {251, {-115, 0}, {-1300, 0}, 1300}, {360, {-115, 0}, {-1400, 0}, 1400},
        {500, {-115, 0}, {-1550, 0}, 1550}, {600, {-115, 0}, {-1550, 0}, 1550},  // beyond the table: its last row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitWidthRow(c.size).keyWidthH9, c.widthH9) << c.size;
        EXPECT_EQ(fitLengthRow(c.size).keyLength, c.keyLength) << c.size;
        EXPECT_EQ(fitLengthRow(c.size).slotLengthH14, (Deviation{0, c.slotLengthUpper})) << c.size;
    }
    // The columns of one step, as the standard prints them for over 10 to 18.
    const FitWidthRow& row = fitWidthRow(12);
    EXPECT_EQ(row.keyHeightH11, (Deviation{-110, 0}));
    EXPECT_EQ(row.woodruffD1H12, (Deviation{-180, 0}));
    EXPECT_EQ(row.slotH9, (Deviation{0, 43}));
    EXPECT_EQ(row.slotD10, (Deviation{50, 120}));
    EXPECT_EQ(row.slotN9, (Deviation{-43, 0}));
    EXPECT_EQ(row.slotJS9, (Deviation{-21, 21}));
    EXPECT_EQ(row.slotP9, (Deviation{-61, -18}));
}

// The largest series value strictly below the hub is taken, or the first value when none is below,
// even if it exceeds the hub (hub 3 gives 6); it is then raised to lMin. The index is that of the
// value before raising: hub 30 with lMin 36 returns 36 at index 10, the index of 28.
TEST(KeyTables, KeyLengthFromTheHubLength)
{
    const struct {
        std::span<const std::int16_t> series;
        int hub, lMin;
        std::int16_t length;
        std::size_t index;
    } cases[] = {
        {kKeyLengthSeries, 30, 18, 28, 10},  // the largest value below the hub
        {kKeyLengthSeries, 28, 18, 25, 9},   // strictly below
        {kKeyLengthSeries, 6, 6, 6, 0},      // a short hub takes the first value
        {kKeyLengthSeries, 3, 0, 6, 0},
        {kKeyLengthSeries, 30, 36, 36, 10},     // raised to the row's shortest
        {kKeyLengthSeries, 600, 250, 500, 35},  // no upper limit but the series' end
        {kThinKeyLengthSeries, 10, 10, 10, 0},
        {kGuideKeyLengthSeries, 40, 50, 50, 3},  // the index stays that of the series value
        {kGuideKeyLengthSeries, 450, 110, 400, 23},
    };
    for (const auto& c : cases) {
        // Starting at 99 shows the index is written on every call.
        std::size_t index = 99;
        EXPECT_EQ(keyLengthForHub(c.series, c.hub, c.lMin, &index), c.length) << "hub " << c.hub;
        EXPECT_EQ(index, c.index) << "hub " << c.hub;
    }
}

// Fit codes 0, 1 and 2 return true and fill different pairs for width 8, with fit 2 giving shaft
// and hub the same pair. Starting from {1, 1} shows that both pairs are written.
TEST(KeyTables, SlotWidthDeviationsByFit)
{
    Deviation shaft{1, 1}, hub{1, 1};
    ASSERT_TRUE(slotWidthDeviations(8, 0, shaft, hub));
    EXPECT_EQ(shaft, (Deviation{0, 36}));
    EXPECT_EQ(hub, (Deviation{40, 98}));
    ASSERT_TRUE(slotWidthDeviations(8, 1, shaft, hub));
    EXPECT_EQ(shaft, (Deviation{-36, 0}));
    EXPECT_EQ(hub, (Deviation{-18, 18}));
    ASSERT_TRUE(slotWidthDeviations(8, 2, shaft, hub));
    EXPECT_EQ(shaft, (Deviation{-51, -15}));
    EXPECT_EQ(hub, (Deviation{-51, -15}));
    // Another fit code leaves both pairs as they were.
    shaft = hub = {7, 7};
    EXPECT_FALSE(slotWidthDeviations(8, 3, shaft, hub));
    EXPECT_EQ(shaft, (Deviation{7, 7}));
    EXPECT_EQ(hub, (Deviation{7, 7}));
}
