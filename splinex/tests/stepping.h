#pragma once
// The angle search walked step by step, exactly as the workshop method describes it: the
// reference that the quick search must always agree with.

#include "splinex/geometry.h"
#include "splinex/measurement.h"

namespace splinex_testing {

inline double invertInvoluteByStepping(double x)
{
    double alpha = splinex::InvoluteStartAngle(x);
    while (splinex::involute(alpha) < x)
        alpha += splinex::kInvoluteStep;
    return alpha;
}

}  // namespace splinex_testing
