/*
 * Holds the standard size series and the strength, yield and buckling tables, along with the
 * lookups that read them. The series lookups scan forward from the start and return the first
 * matching index, or -1. The strength lookups pair a breakpoint list with a value list through
 * lookUp. They take the value at the first breakpoint not smaller than the diameter, and fail once
 * the diameter passes the last usable breakpoint. The sizing and density functions test the row
 * with isCarbonWire or isBronze before indexing, and give 0 or false for any other row.
 */
#include "springtables.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "materials.h"

namespace mecora::spring {

// Each series is ascending, as firstNotSmaller and firstWireFor need: both return the first match
// of a forward scan, so the order decides which value is found.
const double kWireSeries[36] = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.8, 1,
                                1.2, 1.6,  2,   2.5,  3,   3.5,  4,   4.5,  5,   6,   8,   10,
                                12,  16,   20,  25,   30,  35,   40,  45,   50,  60,  70,  80};

const double kMeanDiameterSeries[52] = {0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1,   1.2, 1.6, 2,   2.5, 3,   3.5,
                                        4,   4.5, 5,   6,   7,   8,   9,   10,  12,  16,  20,  25,  30,
                                        35,  40,  45,  50,  55,  60,  70,  80,  90,  100, 110, 120, 130,
                                        140, 150, 160, 180, 200, 220, 240, 260, 280, 300, 320, 360, 400};

const double kFreeHeightSeries[84] = {
    4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  22,  24,  26,  28,
    30,  32,  35,  38,  40,  42,  45,  48,  50,  52,  55,  58,  60,  65,  70,  75,  80,  85,  90,  95,  100,
    105, 110, 115, 120, 130, 140, 150, 160, 170, 180, 190, 200, 220, 240, 260, 280, 300, 320, 340, 360, 380,
    400, 420, 450, 480, 500, 520, 550, 580, 600, 620, 650, 680, 700, 720, 750, 780, 800, 850, 900, 950, 1000};

// Ties go to the earliest index. A NaN x compares false against every entry and gives -1.
int firstNotSmaller(std::span<const double> series, double x)
{
    for (std::size_t i = 0; i < series.size(); ++i)
        if (series[i] >= x)
            return static_cast<int>(i);
    return -1;
}

// This accepts a wire up to ten percent thinner than x. For x = 2.1 in kWireSeries, 1.6 fails
// (1.76 < 2.1) and 2 passes (2.2), giving index 14.
int firstWireFor(std::span<const double> series, double x)
{
    for (std::size_t i = 0; i < series.size(); ++i)
        if (x <= 1.1 * series[i])
            return static_cast<int>(i);
    return -1;
}

namespace {

// σb at the first breakpoint not smaller than d; the value list may be shorter than the
// breakpoints, which limits the search to it.
bool lookUp(std::span<const double> breakpoints, std::span<const double> values, double d, double& result)
{
    // Clipping the breakpoints to the value count keeps values[i] in range. For example, kCheckA0
    // has 43 values against the 46 breakpoints of kCheckD0, so carbon-wire group A answers only up
    // to d = 10.
    const std::size_t n = std::min(breakpoints.size(), values.size());
    const int i = firstNotSmaller(breakpoints.first(n), d);
    // d lies past the last usable breakpoint, or is NaN; result is left untouched.
    if (i < 0)
        return false;
    result = values[static_cast<std::size_t>(i)];
    return true;
}

// ---- sizing: the wires whose allowable stress is a fraction of σb ----

const double kSizingD0[] = {0.6, 0.8, 0.9, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.5, 2.8, 3, 3.2, 3.6, 4, 5, 6};
const double kSizingD1[] = {0.6, 0.8, 0.9, 1, 1.2, 1.4, 1.6, 1.8, 2, 2.2, 2.5, 2.8, 3, 3.2, 3.6, 4, 5, 6, 8};
const double kSizingS0[] = {2599, 2550, 2501, 2452, 2354, 2256, 2157, 2059, 1961,
                            1863, 1765, 1716, 1667, 1667, 1618, 1569, 1471, 1422};
const double kSizingS1[] = {2157, 2108, 2059, 2010, 1912, 1863, 1814, 1765, 1765, 1667,
                            1618, 1618, 1618, 1520, 1520, 1471, 1373, 1324, 1226};
const double kSizingS3[] = {1667, 1667, 1618, 1618, 1520, 1471, 1422, 1373, 1373, 1373,
                            1275, 1275, 1275, 1177, 1177, 1128, 1079, 1030, 981};
const double kSizingD4[] = {0.55, 0.8, 1};
const double kSizingS4[] = {2844, 2795, 2746};
const double kSizingD5[] = {0.55, 0.8, 1, 1.1, 1.3, 1.5};
const double kSizingS5[] = {2697, 2648, 2599, 2599, 2501, 2403};
const double kSizingS6[] = {2550, 2501, 2452, 2452, 2354, 2256};
const double kSizingD7[] = {1.2, 1.6, 2, 2.5, 3.4, 3.5, 4.2, 4.5, 5.3, 6};
const double kSizingS7[] = {1765, 1716, 1667, 1618, 1569, 1471, 1422, 1373, 1324, 1275};

// A breakpoint list and its σb list, read in step by the same index.
struct Block {
    std::span<const double> d;
    std::span<const double> sigma;
};

// Indexed directly by the row. Rows 1 and 2 share both lists, row 3 pairs row 1's diameters with
// its own σb, and rows 5 and 6 share their diameters.
const Block kSizing[kCarbonWireRows] = {{kSizingD0, kSizingS0}, {kSizingD1, kSizingS1}, {kSizingD1, kSizingS1},
                                        {kSizingD1, kSizingS3}, {kSizingD4, kSizingS4}, {kSizingD5, kSizingS5},
                                        {kSizingD5, kSizingS6}, {kSizingD7, kSizingS7}};

// Each entry equals the last breakpoint of that row's kSizing diameters, the largest d for which
// sizingStrength can still succeed.
const double kWireLimit[kCarbonWireRows] = {6, 8, 8, 8, 1, 1.5, 1.5, 6};

// ---- checks ----

const double kCheckD0[] = {0.08, 0.09, 0.1,  0.12, 0.14, 0.16, 0.18, 0.23, 0.25, 0.26, 0.29, 0.32, 0.35, 0.4, 0.45, 0.5,
                           0.55, 0.6,  0.65, 0.7,  0.8,  0.9,  1,    1.2,  1.4,  1.6,  1.8,  2,    2.3,  2.6, 2.9,  3.2,
                           3.5,  4,    4.5,  5,    5.5,  6,    6.5,  7,    8,    9,    10,   11,   12,   13};
const double kCheckA0[] = {2300, 2250, 2200, 2150, 2150, 2100, 2050, 2050, 2000, 1980, 1950, 1900, 1900, 1850, 1750,
                           1750, 1725, 1700, 1700, 1650, 1650, 1650, 1600, 1550, 1500, 1475, 1400, 1375, 1350, 1350,
                           1300, 1300, 1300, 1300, 1250, 1250, 1200, 1150, 1125, 1075, 1075, 1050, 1000};
const double kCheckB0[] = {2650, 2600, 2550, 2500, 2450, 2400, 2400, 2400, 2350, 2300, 2250, 2200,
                           2200, 2150, 2100, 2100, 2050, 2000, 1950, 1925, 1925, 1925, 1900, 1875,
                           1850, 1800, 1750, 1700, 1650, 1600, 1600, 1550, 1500, 1500, 1500, 1475,
                           1475, 1425, 1375, 1375, 1325, 1325, 1250, 1200, 1200, 1050};
const double kCheckC0[] = {3025, 2950, 2900, 2850, 2800, 2750, 2700, 2650, 2600, 2550, 2500, 2450,
                           2450, 2400, 2350, 2350, 2300, 2250, 2250, 2200, 2150, 2100, 2075, 2000,
                           1975, 1975, 1925, 1900, 1850, 1850, 1800, 1750, 1725, 1700, 1700, 1625,
                           1625, 1575, 1550, 1500, 1500, 1450, 1450, 1400, 1400, 1350};
const double kCheckD8[] = {3, 3.5, 6.5, 9, 14};
const double kCheckA8[] = {1675, 1625, 1575, 1500, 1475};
const double kCheckB8[] = {1775, 1725, 1675, 1625, 1575};
const double kCheckC8[] = {1875, 1825, 1775, 1725, 1675};
const double kCheckD10[] = {2, 2.5, 3, 3.5, 4, 4.5, 5, 6.5, 9, 12};
const double kCheckA10[] = {1725, 1675, 1625, 1575, 1525, 1475, 1425, 1375, 1325, 1275};
const double kCheckBC10[] = {1825, 1775, 1725, 1675, 1625, 1575, 1525, 1575, 1425, 1375};
const double kCheckD16[] = {0.2, 0.4, 0.7, 1, 1.4, 2, 2.5, 4, 6, 8, 9, 10, 12};
const double kCheckA16[] = {1775, 1725, 1700, 1625, 1525, 1475, 1425, 1325, 1200, 1100};
const double kCheckB16[] = {2300, 2250, 2125, 2000, 1950, 1825, 1725, 1600, 1500, 1400, 1275, 1100, 1000};
const double kCheckC16[] = {2125, 2075, 1975, 1970, 1875, 1775, 1675, 1525, 1400};

// The leading 0 sends any d at or below 0 to the first column. Each row of kThinYield follows
// these breakpoints for one wire group.
const double kThinD[] = {0, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0};
const double kThinYield[3][8] = {{690, 680, 670, 665, 660, 655, 645, 635},
                                 {938, 908, 895, 875, 863, 855, 840, 820},
                                 {990, 965, 945, 935, 915, 900, 882, 865}};

// Each B list holds ascending slenderness breakpoints and the matching C list their ratios. The
// pairs have equal lengths of 10, 12 and 13.
const double kBuckleB0[] = {5.25, 5.3, 5.45, 5.6, 6, 6.7, 7, 8, 9, 10};
const double kBuckleC0[] = {0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.27, 0.19, 0.15, 0.12};
const double kBuckleB1[] = {3.8, 3.9, 4, 4.1, 4.6, 5, 5.5, 6, 7, 8, 9, 10};
const double kBuckleC1[] = {0.8, 0.5, 0.44, 0.4, 0.3, 0.24, 0.2, 0.17, 0.125, 0.1, 0.085, 0.07};
const double kBuckleB2[] = {2.6, 2.7, 2.8, 3, 3.3, 4, 5, 5.5, 6, 7, 8, 9, 10};
const double kBuckleC2[] = {0.8, 0.6, 0.5, 0.4, 0.3, 0.2, 0.12, 0.1, 0.08, 0.06, 0.04, 0.03, 0.02};

}  // namespace

// For row 0, d = 1.1 finds breakpoint 1.2 and gives 2354. For row 4, d = 1.2 lies past its last
// breakpoint 1 and gives false.
bool sizingStrength(int row, double d, double& sigmab)
{
    if (!isCarbonWire(row))
        return false;
    return lookUp(kSizing[row].d, kSizing[row].sigma, d, sigmab);
}

// Row 0 gives 1422; a row outside the predicate gives 0 rather than failing.
double sizingStrengthLast(int row) { return isCarbonWire(row) ? kSizing[row].sigma.back() : 0; }

double wireLimit(int row) { return isCarbonWire(row) ? kWireLimit[row] : 0; }

bool checkStrength(int row, int group, double d, double& sigmab)
{
    // Rows from kRowQSi3_1 onward succeed with σb = 0 for any group and diameter, before the group
    // is even checked.
    if (row >= kRowQSi3_1) {
        sigmab = 0;
        return true;
    }
    // These two rows have one σb for every diameter and group.
    if (row == kRow50CrVA || row == kRow30W4Cr2VA) {
        sigmab = row == kRow50CrVA ? 1300 : 1500;
        return true;
    }
    // This check keeps v[group] below within its three entries.
    if (group < 0 || group > 2 || row < 0)
        return false;
    if (isCarbonWire(row)) {
        const std::span<const double> v[3] = {kCheckA0, kCheckB0, kCheckC0};
        return lookUp(kCheckD0, v[group], d, sigmab);
    }
    // Group 0 reads kCheckA10; groups 1 and 2 share kCheckBC10.
    if (row == kRow60Si2CrA || row == kRow60Si2CrVA)
        return lookUp(kCheckD10, group == 0 ? std::span<const double>(kCheckA10) : kCheckBC10, d, sigmab);
    if (isSiliconWire(row)) {
        const std::span<const double> v[3] = {kCheckA8, kCheckB8, kCheckC8};
        return lookUp(kCheckD8, v[group], d, sigmab);
    }
    // Every remaining row lands here. kCheckA16 and kCheckC16 are shorter than kCheckD16, so
    // groups A and C stop at d = 8 and d = 6.
    const std::span<const double> v[3] = {kCheckA16, kCheckB16, kCheckC16};
    return lookUp(kCheckD16, v[group], d, sigmab);
}

bool thinStainlessYield(int group, double d, double& tauS)
{
    if (group < 0 || group > 2)
        return false;
    const double* y = kThinYield[group];
    // i is the first breakpoint at or above d, and the interpolation runs between i-1 and i. For
    // group 0 and d = 0.25, i = 2 and τs = 680 + (670 − 680)·0.5 = 675.
    int i = firstNotSmaller(kThinD, d);
    if (i < 0)
        i = static_cast<int>(std::size(kThinD)) - 1;  // not reached: callers pass d <= 1
    // A d at or below 0 takes the first value, which also keeps y[i - 1] from reading before the
    // row.
    if (i == 0) {
        tauS = y[0];
        return true;
    }
    const double x0 = kThinD[i - 1], x1 = kThinD[i];
    tauS = y[i - 1] + (y[i] - y[i - 1]) * (d - x0) / (x1 - x0);
    return true;
}

BucklingTable bucklingTable(int support)
{
    // Any support other than 0 and 1, negative ones included, gets the third table.
    switch (support) {
    case 0: return {kBuckleB0, kBuckleC0};
    case 1: return {kBuckleB1, kBuckleC1};
    default: return {kBuckleB2, kBuckleC2};
    }
}

double bronzeDensity(int row)
{
    // One density per row counted from kRowQSi3_1; any other row gets 0.
    static const double kDensity[] = {8400, 8500, 8800, 8230};
    return isBronze(row) ? kDensity[row - kRowQSi3_1] : 0;
}

}  // namespace mecora::spring
