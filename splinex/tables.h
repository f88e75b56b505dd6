#pragma once
// The tables of the national standard for involute splines that the calculation reads:
// fundamental deviations, diameter tolerances, grade coefficients and the pressure-angle
// dependent proportions.

#include <cstdint>
#include <optional>

namespace splinex {

// The diameter step of the tables for a diameter x in mm: 0 for x up to 6, 1 over 6 up to
// 10, then to 18, 30, 50, 80, 120, 180, 250, 315, 400, 500, 630, 800, and 14 over 800.
// Each step includes its upper bound.
int DiameterRange(double x);

// The fundamental deviation es in µm of the shaft classes d, e and f for the step of the
// pitch diameter; nothing for the other classes.
std::optional<int> FundamentalDeviationTable(int row, std::int16_t toleranceClass);

// The module bands of the diameter tolerances: 1 for 0.5 to 0.75, 2 for 1 to 1.75, 3 for
// 2 to 10; 0 for a module in no band (0.25).
int ModuleBand(double m);

struct DiameterDeviation {
    int upper = 0;  // µm
    int lower = 0;  // µm
};

// Limit deviations of the shaft's major diameter by band, step of the major diameter and
// class; nothing where the table has no such row or column.
std::optional<DiameterDeviation> ShaftMajorDiameterTable(int band, int row, std::int16_t toleranceClass);

// Limit deviations of the hub's minor diameter (class H) by band and the step of the hub's
// major diameter; nothing where the table has no such row.
std::optional<DiameterDeviation> HubMinorDiameterTable(int band, int row);

// Coefficients of the tolerance formulas of one grade.
struct GradeCoefficients {
    double k1, k2;  // total tolerance T+λ
    double p1, p2;  // cumulative pitch tolerance Fp
    double f1, f2;  // profile tolerance ff
    double b1, b2;  // lead tolerance Fβ
};
// Grades 4 to 7; a grade outside them is taken as the nearest one.
const GradeCoefficients& GradeTable(int G);

// The proportions that depend on the pressure angle. Diameters are m·(z + offset);
// an offset that does not exist for the angle is empty.
struct PressureAngleRow {
    double hs;                             // hs = hs·m
    double shaftMajor;                     // Dee
    double shaftMinorFillet;               // Die, fillet root
    std::optional<double> shaftMinorFlat;  // Die, flat root
    double spanFactor, spanDivisor;        // K = rnd(spanFactor·z/spanDivisor + 0.5)
    double hubMajorFillet;                 // Dei, fillet root
    std::optional<double> hubMajorFlat;    // Dei, flat root
    double hubForm;                        // DFi min = m·(z + hubForm) + 2·CF
    std::optional<double> rootRadiusFlat;  // Rmin = factor·m, flat root
    double rootRadius;                     // Rmin = factor·m, fillet root (the only one for 37.5° and 45°)
};
// By the index of the angle: 0 = 30°, 1 = 37.5°, 2 = 45°.
const PressureAngleRow& PressureAngleTable(int angle);

}  // namespace splinex
