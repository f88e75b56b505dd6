#include "rounding.h"

#include <cmath>

namespace common {

double roundHalfEven(double x)
{
    if (!std::isfinite(x))
        return x;
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

double roundHalfEven(double x, int decimals)
{
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    // From 2^52 on a scaled double has no fraction left to round: the value already is as
    // fine as a double can hold at that place, and scaling it back and forth would only
    // move it to a neighbour or, past the largest double, to infinity.
    const double scaled = x * scale;
    if (!(std::fabs(scaled) < 4503599627370496.0))
        return x;
    return roundHalfEven(scaled) / scale;
}

}  // namespace common
