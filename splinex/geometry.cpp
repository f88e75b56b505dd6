/*
 * Derives one spline's sizes and tolerances from its parameters. It computes the pitch and base
 * diameters, the basic thickness, and the tolerance units from D and S. The grade's coefficients
 * then give the total tolerance TL and the deviations Fp, ff and Fβ, which combine into lambda.
 * Heights come from the pressure angle's row, and shaftSizes or hubSizes add the diameters and
 * limits. TL, lambda and esv are in thousandths of the mm sizes, hence the divisions by 1000.
 */
#include "geometry.h"

#include <cmath>

#include "common/rounding.h"
#include "tables.h"

namespace splinex {
namespace {

double square(double x) { return x * x; }

// Diameter of the circle where the involute starts (shaft) or ends (hub), from the height
// measured along the flank's normal at the pitch circle.
double formDiameter(double D, double Db, double a, double height)
{
    // The tangent length from the base circle to the pitch point, 0.5·D·sin a, is shortened by
    // height/sin a. It is then combined with the base radius by Pythagoras, and the result is
    // doubled to give a diameter.
    return 2 * std::sqrt(square(0.5 * Db) + square(0.5 * D * std::sin(a) - height / std::sin(a)));
}

void shaftSizes(const SplineParameters& p, const PressureAngleRow& row, SplineResult& r)
{
    const double z = p.Z, m = p.m;
    r.Dee = m * (z + row.shaftMajor);
    r.Die = m * (z + row.shaftMinorFillet);
    if (row.shaftMinorFlat)
        r.DieFlat = m * (z + *row.shaftMinorFlat);
    // Adding 0.5 before rnd rounds the span factor's quotient up at the half.
    r.K = rnd(row.spanFactor * z / row.spanDivisor + 0.5);

    // The diameter deviations are set only when the table has an entry; otherwise DiaUp and DiaLow
    // keep SplineResult's defaults.
    if (const auto dev = ShaftMajorDiameterTable(ModuleBand(m), DiameterRange(r.Dee), p.T)) {
        r.DiaUp = dev->upper;
        r.DiaLow = dev->lower;
    }

    const double tanA = std::tan(p.a);
    switch (p.T) {
    case ClassH: break;
    case ClassJS:
        r.esv = r.TL / 2;
        // Dev carries the thickness deviation across the flank through tan α, kept as a magnitude.
        r.Dev = std::fabs(rnd(r.TL / (2 * tanA)));
        break;
    case ClassK:
        r.esv = r.TL;
        r.Dev = std::fabs(rnd(r.TL / tanA));
        break;
    default:  // d, e, f
        // A missing table entry gives esv 0, the same limits as class h.
        r.esv = FundamentalDeviationTable(DiameterRange(r.D), p.T).value_or(0);
        r.Dev = rnd(r.esv / tanA);
        break;
    }
    // With S 3.927, esv 0, TL 40 and lambda 15, this gives Svmax 3.927, Smin 3.887, Smax 3.912 and
    // Svmin 3.902.
    r.Svmax = r.S + r.esv / 1000;
    r.Smin = r.Svmax - r.TL / 1000;
    r.Smax = r.Svmax - r.lambda / 1000;
    r.Svmin = r.Smin + r.lambda / 1000;
    // A thicker tooth (positive esv) reaches further down the flank before the root.
    r.DF = formDiameter(r.D, r.Db, p.a, r.hs - 0.5 * (r.esv / 1000) / tanA);
}

void hubSizes(const SplineParameters& p, const PressureAngleRow& row, SplineResult& r)
{
    const double z = p.Z, m = p.m;
    r.Dei = m * (z + row.hubMajorFillet);
    if (row.hubMajorFlat)
        r.DeiFlat = m * (z + *row.hubMajorFlat);
    r.DF = m * (z + row.hubForm) + 2 * r.CF;
    r.Dii = formDiameter(r.D, r.Db, p.a, r.hs) + 2 * r.CF;

    if (const auto dev = HubMinorDiameterTable(ModuleBand(m), DiameterRange(r.Dei))) {
        r.DiaUp = dev->upper;
        r.DiaLow = dev->lower;
    }

    // The hub's limits rise from the basic S. With TL 40 and lambda 15, Emin is S+0.015, Emax is
    // S+0.040 and Evmax is S+0.025.
    r.Evmin = r.S;
    r.Emax = r.S + r.TL / 1000;
    r.Emin = r.S + r.lambda / 1000;
    r.Evmax = r.Emax - r.lambda / 1000;
}

}  // namespace

double rnd(double x) { return common::roundHalfEven(x); }

double involute(double alpha) { return std::tan(alpha) - alpha; }

SplineResult ComputeSpline(const SplineParameters& p)
{
    const double z = p.Z, m = p.m;
    SplineResult r;
    r.D = m * z;
    r.Db = r.D * std::cos(p.a);
    r.S = (kPi / 2) * m;
    r.CF = m / 10;

    // The unit changes formula above D 500. For D 60 it gives 0.45·3.915+0.06 ≈ 1.82.
    r.iStar = r.D <= 500 ? 0.45 * std::pow(r.D, 1.0 / 3) + 0.001 * r.D : 0.004 * r.D + 2.1;
    r.iS = 0.45 * std::pow(r.S, 1.0 / 3) + 0.001 * r.S;

    const GradeCoefficients& k = GradeTable(p.G);
    r.TL = rnd(k.k1 * r.iS + k.k2 * r.iStar);
    r.Fp = rnd(k.p1 * std::sqrt(kPi * r.D / 2) + k.p2);
    r.ff = rnd(k.f1 * (m + 0.0125 * r.D) + k.f2);
    r.Fbeta = rnd(k.b1 * std::sqrt(static_cast<double>(p.l)) + k.b2);
    r.lambda = rnd(0.6 * std::sqrt(square(r.Fp) + square(r.ff) + square(r.Fbeta)));

    const PressureAngleRow& row = PressureAngleTable(angleIndex(p.a));
    r.hs = row.hs * m;
    r.Rmin = row.rootRadius * m;
    if (row.rootRadiusFlat)
        r.RminFlat = *row.rootRadiusFlat * m;

    // Both size functions read D, Db, S, TL, lambda, hs and CF, so they must run after those are
    // set.
    if (p.isShaft())
        shaftSizes(p, row, r);
    else
        hubSizes(p, row, r);
    return r;
}

}  // namespace splinex
