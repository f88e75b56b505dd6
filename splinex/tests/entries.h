#pragma once
// Splines for the tests of the pure code: an entry as the form accepts it, and the
// calculation of a spline given as for --batch.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "splinex/batch.h"
#include "splinex/results.h"

namespace splinex_testing {

inline splinex::SplineParameters accepted(const splinex::ParameterEntry& entry)
{
    const splinex::EntryCheck check = splinex::checkEntry(entry);
    EXPECT_TRUE(check.accepted) << (check.refusal ? check.refusal->message : "");
    return check.accepted.value_or(splinex::SplineParameters{});
}

inline splinex::SplineCalculation calculate(const std::vector<std::string>& arguments)
{
    std::string error;
    const auto parsed = splinex::parseBatchArguments(arguments, error);
    EXPECT_TRUE(parsed) << error;
    return splinex::Calculate(accepted(parsed ? parsed->entry : splinex::ParameterEntry{}));
}

}  // namespace splinex_testing
