#pragma once
// The tooth profile of a computed spline, for CAD and wire cutting: the true involute flanks
// from the base circle, the root fillets and the tip and root circles, as one polyline whose
// points lie on the analytic curves and whose chords stray from them by no more than
// kProfileTolerance.
//
// The flanks are drawn at the middle of the tooth-thickness (shaft) or space-width (hub)
// tolerance band, so that a part cut to the line lies in the middle of its tolerance. The
// involute runs from the form circle (or the base circle, where that lies further out) to
// the tip; below it a circular fillet joins it to the root circle, tangent to both.

#include <string>
#include <vector>

#include "common/drawing/drawing.h"
#include "geometry.h"
#include "parameters.h"

namespace splinex {

inline constexpr double kProfileTolerance = 0.0005;  // mm: half a micrometre

struct ProfileGeometry {
    double baseRadius = 0;
    double pitchRadius = 0;
    double tipRadius = 0;      // shaft: major Dee/2; hub: minor Dii/2
    double rootRadius = 0;     // shaft: minor Die/2; hub: major Dei/2
    double formRadius = 0;     // where the involute meets the fillet
    double halfThickness = 0;  // half the tooth's (shaft) or space's (hub) angle at the pitch circle, rad
    double pressureAngle = 0;
    bool shaft = true;
};
ProfileGeometry profileGeometry(const SplineParameters& p, const SplineResult& r);

// The polar angle of the flank at radius rho, measured from the middle of the tooth (shaft)
// or space (hub): half the tooth's or space's angular width there.
double flankAngle(const ProfileGeometry& g, double rho);

// The profile: the whole circle (teeth 0 or at least Z) as one closed polyline, or that many
// teeth from the top of the circle as one open polyline. Centred on the origin, 1:1.
std::vector<drawing::Point> profilePoints(const ProfileGeometry& g, int toothCount, int teeth);

// The drawing: the profile, the pitch circle, the centre lines, the tip and root diameters
// and a caption naming the spline; no sheet, 1:1, for CAD.
drawing::Drawing profileDrawing(const SplineParameters& p, const SplineResult& r, int teeth = 0);

}  // namespace splinex
