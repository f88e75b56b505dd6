#pragma once
// Measurement of a spline over (shaft) or between (hub) two pins, and the base tangent
// length of a shaft.

#include "geometry.h"
#include "parameters.h"

namespace splinex {

// The step of the angle search: a tenth of an arc second, in radians.
inline constexpr double kInvoluteStep = 4.84813680555556E-07;

// True when the whole number z is even.
bool IsEven(double z);

// The angle whose involute is x, as the workshop tables give it: starting from a tabulated
// angle just below the solution, the angle goes up in steps of kInvoluteStep (each added to
// the previous angle) and the first angle whose involute reaches x is the answer. A value
// of x below 0.0001 starts at 0, so x <= 0 gives 0.
//
// The answer is found without walking every step, but it is always the very angle that
// walk would reach. The walk stays below a right angle: for an x beyond every involute
// below it (about 2e6, far outside any spline the program accepts) the last step below a
// right angle is returned.
double InvertInvolute(double x);

// The tabulated angle from which the search for x starts.
double InvoluteStartAngle(double x);

// The measurement M in mm over two pins of diameter dp (shaft) or between them (hub), for
// the tooth thickness (shaft) or space width (hub) s in mm.
double MeasureOverPins(const SplineParameters& p, const SplineResult& r, double dp, double s);

// M1 and M2: the measurement for the thinnest and thickest tooth (shaft: Smin, Smax) or the
// widest and narrowest space (hub: Emin, Emax); M1 is the smaller one.
struct PinMeasurement {
    double M1 = 0, M2 = 0;
};
PinMeasurement MeasurePin(const SplineParameters& p, const SplineResult& r, double pin);

// The measurement values worked out when the result form opens.
struct Measurement {
    double dp0 = 0;  // pin diameter that touches the flanks at the pitch circle
    double pin = 0;  // the pin measured with: the user's when given, else dp0
    PinMeasurement M;
    double pinLow = 0, pinHigh = 0;  // recommended pin diameters
    double Wmin = 0, Wmax = 0;       // base tangent length over K teeth (shaft only)
};
Measurement Measure(const SplineParameters& p, const SplineResult& r);

}  // namespace splinex
