#pragma once
// The settings of 选项 that change what the window computes and writes, kept between runs
// by the window. The batch mode always uses the defaults.

#include <string>

#include "results.h"

namespace splinex {

// Which pin the result form measures with when the entry names none.
enum class PinRule {
    PitchCircle,     // the pin that touches the flanks at the pitch circle (the default)
    RecommendedMid,  // the middle of the recommended range, 1.705·m, to 0.01 mm
};

struct Options {
    PinRule pinRule = PinRule::PitchCircle;
    int decimals = kResultDecimals;  // of the sizes in the results file, 3 to 8
    std::string resultsFolder;       // offered by the results file's save dialog; empty: none
};

// The calculation of the result form under these options: when the entry names no pin and
// the rule is RecommendedMid, the measurement is made with that pin as if it were entered.
SplineCalculation CalculateWith(const SplineParameters& params, const Options& options);

// A decimals setting brought into its range.
int ClampDecimals(int decimals);

}  // namespace splinex
