#pragma once
// The standard series and strength tables that sizing and checking a spring read.

#include <cstddef>
#include <span>

namespace mecora::spring {

// Standard wire diameters, mean diameters and free heights, ascending.
extern const double kWireSeries[36];
extern const double kMeanDiameterSeries[52];
extern const double kFreeHeightSeries[84];

// The wire search of the carbon and special wires only goes up to 12 mm.
inline constexpr int kWireSeriesSearched = 25;

// Index of the first value of `series` that is not smaller than x, or -1.
int firstNotSmaller(std::span<const double> series, double x);
// Index of the first value s of `series` with x <= 1.1·s, or -1: the thinnest standard
// wire that is at most ten percent below a required diameter.
int firstWireFor(std::span<const double> series, double x);

// Tensile strength σb of the wires of rows 0..7 used while sizing, by wire diameter: the
// value of the first breakpoint not smaller than d. False when d lies beyond the table or
// the row has none.
bool sizingStrength(int row, double d, double& sigmab);
// The σb of the row's thickest table entry (rows 0..7), or 0.
double sizingStrengthLast(int row);
// Largest wire the sizing may choose for rows 0..7 (0 for other rows).
double wireLimit(int row);

// Tensile strength σb of the checks, by row, wire group (0 A, 1 B, 2 C) and diameter.
// False when the material's table has no value for that wire.
bool checkStrength(int row, int group, double d, double& sigmab);

// Shear yield limit τs of thin stainless wire (d <= 1) of a wire group, linearly
// interpolated. False for a group outside A, B, C.
bool thinStainlessYield(int group, double d, double& tauS);

// Critical deflection ratio table against slenderness Ho/D2 for an end support 0..2.
struct BucklingTable {
    std::span<const double> b;
    std::span<const double> cb;
};
BucklingTable bucklingTable(int support);

// Density used by the valve-spring frequency of the bronze rows 25..28, kg/m³.
double bronzeDensity(int row);

}  // namespace mecora::spring
