/*
 * Applies the window's pin option to a calculation and bounds the decimals setting.
 */
#include "options.h"

#include <algorithm>

#include "common/rounding.h"

namespace splinex {

SplineCalculation CalculateWith(const SplineParameters& params, const Options& options)
{
    SplineCalculation c = Calculate(params);
    // For example, m = 2.5 gives the range 4.2 to 4.325, a middle of 4.2625 and a pin of 4.26.
    if (params.DDb == 0 && options.pinRule == PinRule::RecommendedMid)
        ChangePin(c, common::roundHalfEven((c.measurement.pinLow + c.measurement.pinHigh) / 2, 2));
    return c;
}

int ClampDecimals(int decimals) { return std::clamp(decimals, 3, kResultDecimals); }

}  // namespace splinex
