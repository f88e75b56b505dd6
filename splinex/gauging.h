#pragma once
// Inspection of a made spline from a measured value: the measurement M over (shaft) or
// between (hub) two pins, or a shaft's base tangent length W over K teeth, gives the actual
// tooth thickness (shaft) or space width (hub) it means, and whether that lies within the
// actual limits (shaft Smin..Smax, hub Emin..Emax).
//
// How the pin contact is solved: the pins' centres lie at q·Db/cos αM from each other
// (q = 1 for an even number of teeth, cos(90°/z) for an odd one), so M gives the angle αM
// in closed form, and the involute of αM gives the thickness or width. The measurement
// computed from a thickness (MeasureOverPins) takes αM from the workshop tables' search in
// steps of a tenth of an arc second, so it is a staircase in the thickness; the answer is
// then settled by bisection on the thickness against that very computation: the answer is
// the middle of the step whose computed M is nearest the measured one. Computing M from the
// answer gives the measured value back to within half a step, and exactly when M was itself
// computed. For the pins the inspection accepts, a step is worth at most about 0.2 µm of
// thickness (a 10 mm module at 30°), so a computed M gives its thickness back to 0.1 µm.

#include <optional>
#include <string>

#include "results.h"

namespace splinex {

// The pin diameters an inspection accepts for a calculation: the recommended range the
// result form shows, widened to the pin at the pitch circle. A pin far outside it touches
// the flanks near the tip or the root, where a measurement says little of the thickness.
struct PinRange {
    double low = 0, high = 0;
};
PinRange InspectionPinRange(const SplineCalculation& c);

struct Inspection {
    double actual = 0;         // tooth thickness (shaft) or space width (hub), mm
    double low = 0, high = 0;  // its actual limits, mm
    double marginMicrons = 0;  // distance to the nearer limit in µm; negative outside
    bool good = false;         // within the limits
    double recomputed = 0;     // the measurement computed back from `actual`, mm
};

struct InspectionReading {
    std::optional<Inspection> inspection;
    std::string error;        // UTF-8, one line
    bool pinRefused = false;  // the error is about the pin's diameter, not the measured value
};

// From M measured with pins of diameter `pin` (mm).
InspectionReading InspectOverPins(const SplineCalculation& c, double pin, double M);

// From a base tangent length W measured over the calculation's K teeth (shaft only).
InspectionReading InspectBaseTangent(const SplineCalculation& c, double W);

// The thickness or width whose computed measurement is M, without the checks of the range
// (used by the two above and by the tests of the round trip).
double ThicknessFromPins(const SplineParameters& p, const SplineResult& r, double pin, double M);

}  // namespace splinex
