#pragma once
// Sizes, tolerances and tooth-thickness or space-width limits of an involute spline.

#include <optional>

#include "parameters.h"

namespace splinex {

// Everything computed from the accepted entry. Sizes in mm; tolerances and deviations in
// µm, whole numbers except esv of class js (half the total tolerance).
struct SplineResult {
    double D = 0;              // pitch diameter
    double Db = 0;             // base diameter
    double S = 0;              // basic tooth thickness (shaft) or basic space width E (hub)
    double CF = 0;             // form clearance
    double hs = 0;             // height used by the form diameters
    double iStar = 0, iS = 0;  // tolerance units from D and from S

    double TL = 0;      // total tolerance T+λ
    double Fp = 0;      // cumulative pitch tolerance
    double ff = 0;      // profile tolerance
    double Fbeta = 0;   // lead tolerance Fβ
    double lambda = 0;  // effective variation λ

    // Shaft: major Dee, minor Die (fillet root; flat root for 30° only).
    double Dee = 0, Die = 0;
    std::optional<double> DieFlat;
    // Hub: major Dei (fillet root; flat root for 30° only), minor Dii.
    double Dei = 0, Dii = 0;
    std::optional<double> DeiFlat;
    double DF = 0;                   // form diameter: DFe max of a shaft, DFi min of a hub
    double Rmin = 0;                 // minimum root fillet radius (fillet root)
    std::optional<double> RminFlat;  // 30° only: flat root

    double esv = 0;  // effective tooth-thickness deviation of the shaft's class (0 for a hub)
    double Dev = 0;  // upper deviation shown for the shaft's minor and major diameters (0 for a hub)

    double Svmax = 0, Smin = 0, Smax = 0, Svmin = 0;  // shaft tooth thickness limits
    double Evmin = 0, Emax = 0, Emin = 0, Evmax = 0;  // hub space width limits

    // Limit deviations of the shaft's major or the hub's minor diameter; empty where the
    // tables give none for the module and class.
    std::optional<double> DiaUp, DiaLow;

    double K = 0;  // span count for the base tangent length (shaft only)
};

// Rounds to the nearest whole number, a tie going to the even neighbour.
double rnd(double x);

// inv α = tan α - α.
double involute(double alpha);

// The whole computation for an accepted entry (its pin diameter is not used here).
SplineResult ComputeSpline(const SplineParameters& p);

}  // namespace splinex
