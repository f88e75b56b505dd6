#pragma once
// The standard key tables (GB1095, GB1567, GB1097, GB1564, GB1565, GB1099, GB1974 and the
// ISO fit deviations) as typed rows: each column is a named member, so that code reading
// the key height cannot pick up the chamfer by counting columns wrong.
//
// The data lives in keytables.cpp; the lookup rules that pick a row are here beside it.

#include <array>
#include <cstdint>
#include <span>

#include "mecora/key/jian.h"

namespace mecora {

// A row of a flat key table (5000, 5001, 5002). t is the shaft keyway depth, t1 the hub
// keyway depth, their deviations in mm; c and r are the smaller value of the standard's range.
struct FlatKeyRow {
    std::int16_t b, h;
    double c;
    std::int16_t lMin, lMax;
    double t;
    Deviation tDev;
    double t1;
    Deviation t1Dev;
    double r;
};

// The fixing screw and holes of a guide key, by the same rows as its key table.
struct GuideScrewRow {
    double h1;
    std::int16_t screwD;  // thread M d0
    double d1, D, c1;
    std::int16_t l0, screwLength;
};

// A row of the taper key table: 5003 and 5004 share it but not their length limits.
struct TaperKeyRow {
    std::int16_t b, h, gibH1;
    double c;
    std::int16_t lMin, lMax;        // 5003
    std::int16_t gibLMin, gibLMax;  // 5004
    double t;
    Deviation tDev;
    double t1;
    Deviation t1Dev;
    double r;
};

struct WoodruffKeyRow {
    double b, h;
    std::int16_t d1;
    double l, c, t;
    Deviation tDev;
    double t1;
    Deviation t1Dev;
    double k, r;
};

// A row of a tangential key table, for one tabulated shaft diameter. t is the key
// thickness and the shaft keyway depth, t2 the hub keyway depth, b = b1 and b2 the widths.
struct TangentialKeyRow {
    std::int16_t d;
    double t, c;
    Deviation t1Dev;
    double t2;
    Deviation t2Dev;
    double b, b2, r;
};

// Fit deviations (µm) of the widths and heights, by size step up to 250.
struct FitWidthRow {
    Deviation keyWidthH9, keyHeightH11, woodruffD1H12;
    Deviation slotH9, slotD10, slotN9, slotJS9, slotP9;
};

// Fit deviations (µm) of the lengths, by size step up to 500.
struct FitLengthRow {
    Deviation keyLength, slotLengthH14;
};

// Guide key dimensions that follow its key length.
struct GuideLengthRow {
    std::int16_t length, l1;
    double l2;
    std::int16_t l3;
};

extern const std::array<FlatKeyRow, 26> kFlatKeyTable;        // 5000
extern const std::array<FlatKeyRow, 14> kThinFlatKeyTable;    // 5001
extern const std::array<FlatKeyRow, 14> kGuideKeyTable;       // 5002
extern const std::array<GuideScrewRow, 14> kGuideScrewTable;  // 5002
extern const std::array<TaperKeyRow, 26> kTaperKeyTable;      // 5003, 5004
extern const std::array<WoodruffKeyRow, 16> kWoodruffKeyTable;
extern const std::array<TangentialKeyRow, 38> kTangentialKeyTable;       // 5006, d 60 … 630
extern const std::array<TangentialKeyRow, 34> kHeavyTangentialKeyTable;  // 5007, d 100 … 1000
extern const std::array<FitWidthRow, 10> kFitWidthTable;
extern const std::array<FitLengthRow, 13> kFitLengthTable;
extern const std::array<GuideLengthRow, 25> kGuideLengthTable;

// Standard key lengths offered by kind.
extern const std::array<std::int16_t, 36> kKeyLengthSeries;       // 5000, 5003, 5004
extern const std::array<std::int16_t, 32> kThinKeyLengthSeries;   // 5001
extern const std::array<std::int16_t, 25> kGuideKeyLengthSeries;  // 5002 (no 360)

// Diameter breakpoints of the tables; row k serves p(k) < d ≤ p(k+1).
extern const std::array<std::int16_t, 27> kFlatKeyBreakpoints;  // K1 and the taper keys
extern const std::array<std::int16_t, 15> kThinFlatKeyBreakpoints;
extern const std::array<std::int16_t, 15> kGuideKeyBreakpoints;
extern const std::array<std::int16_t, 17> kWoodruffTorqueBreakpoints;
extern const std::array<std::int16_t, 16> kWoodruffLocatingBreakpoints;
// Shaft diameters that the tangential key tables list, 60 … 1000.
extern const std::array<std::int16_t, 42> kTangentialDiameters;

// The shaft diameters and hub lengths the tables of a kind cover, with the messages that
// refuse a design outside them (as written, in Chinese: the wizard translates them in the
// context "KeyDesign"). Hub lengths are limited for the flat keys only.
struct DesignRange {
    std::int32_t firstKind, lastKind;
    std::int16_t dMin, dMax;
    bool hubLimited;
    std::int16_t lMin, lMax;
    const char* tooSmall;
    const char* tooLarge;
};
extern const std::array<DesignRange, 7> kDesignRanges;

// The row of a key table for shaft diameter d: the number of breakpoints below d, less
// one, kept within the table.
int rowByDiameter(std::span<const std::int16_t> breakpoints, std::size_t rows, int d);

// The row of a Woodruff key for its use (500 transmits torque; anything else locates).
int woodruffRow(std::int32_t use, int d);

// Fit deviations for a size: the first size step not below it, kept within the table.
const FitWidthRow& fitWidthRow(double size);
const FitLengthRow& fitLengthRow(double length);

// The key length for a hub length: the largest series value below it (the first value for
// short hubs), raised to lMin when shorter. `seriesIndex` gets the position of the series
// value before that raise.
std::int16_t keyLengthForHub(std::span<const std::int16_t> series, int hubLength, int lMin,
                             std::size_t* seriesIndex = nullptr);

// The shaft and hub keyway deviations of a flat or Woodruff key of width b for a fit code:
// 0 loose (H9 / D10), 1 normal (N9 / JS9), 2 tight (P9 / P9). false for any other code.
bool slotWidthDeviations(double b, std::int32_t fit, Deviation& shaft, Deviation& hub);

}  // namespace mecora
