// The inverse involute and the measurement over and between pins.

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "splinex/measurement.h"
#include "splinex/results.h"
#include "splinex/tests/stepping.h"

using namespace splinex;
using splinex_testing::invertInvoluteByStepping;

TEST(InvertInvolute, GivesTheAngleOfTheStepByStepSearch)
{
    std::vector<double> xs = {1e-300, 1e-20, 1e-12, 1e-9, 3e-7, 1e-6, 2.5e-5, 5e-5, 9.99999e-5};
    // Every bound of the start table, just below it, and just above the involute of its
    // angle (where the walk begins right away).
    for (double bound :
         {0.0001, 0.001, 0.005, 0.01, 0.03, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1}) {
        xs.push_back(bound);
        xs.push_back(std::nextafter(bound, 0.0));
        const double start = involute(InvoluteStartAngle(bound));
        xs.push_back(std::nextafter(start, 1.0));
        xs.push_back(start + 1e-9);
    }
    // Where the angles cross a power of two the spacing of the doubles changes.
    for (double alpha : {0.015625, 0.03125, 0.0625, 0.125, 0.25, 0.5, 1.0}) {
        xs.push_back(involute(alpha));
        xs.push_back(std::nextafter(involute(alpha), 0.0));
        xs.push_back(involute(alpha + 3 * kInvoluteStep));
    }
    // A spread up to the largest value within the entry limits (about 14.9).
    for (double x = 0.00013; x < 15; x *= 1.37)
        xs.push_back(x);
    xs.push_back(14.9);

    for (double x : xs)
        EXPECT_EQ(InvertInvolute(x), invertInvoluteByStepping(x)) << "x = " << x;
}

TEST(InvertInvolute, StartsFromTheTableOrFromZero)
{
    // The start angle's involute already exceeds 0.5: it is the answer.
    EXPECT_EQ(InvertInvolute(0.5), 0.975017519582916);
    EXPECT_EQ(InvertInvolute(0), 0);
    EXPECT_EQ(InvertInvolute(-0.3), 0);
    EXPECT_EQ(InvertInvolute(1e-30), kInvoluteStep);
}

TEST(InvertInvolute, StopsBelowARightAngle)
{
    // Far beyond any spline: the walk would otherwise run past the right angle into the
    // next branch of tan.
    const double alpha = InvertInvolute(1e300);
    EXPECT_LE(alpha, 1.5707963267948966);
    EXPECT_GT(alpha + kInvoluteStep, 1.5707963267948966);
}

namespace {

SplineCalculation calculate(std::uint8_t styles, double z, double m, double a, std::int16_t T, double pin)
{
    SplineParameters p;
    p.styles = styles;
    p.Z = z;
    p.m = m;
    p.a = a;
    p.G = 6;
    p.T = T;
    p.l = 20;
    p.DDb = pin;
    return Calculate(p);
}

}  // namespace

TEST(Measurement, AHubPinTooLargeForTheSpaceMeetsAtTheCentre)
{
    // inv αM is negative, so αM = 0 and M = q·Db - dp.
    const SplineCalculation even = calculate(kHub, 10, 0.5, kAngle30, ClassHubH, 26);
    EXPECT_EQ(even.measurement.M.M1, even.result.Db - 26);
    EXPECT_EQ(even.measurement.M.M2, even.result.Db - 26);
    const SplineCalculation odd = calculate(kHub, 21, 0.5, kAngle30, ClassHubH, 26);
    EXPECT_EQ(odd.measurement.M.M1, std::cos(kPi / 42) * odd.result.Db - 26);
}

TEST(Measurement, WithoutAPinOfTheUsersThePinTouchesAtThePitchCircle)
{
    for (double a : {kAngle30, kAngle37_5, kAngle45}) {
        for (double z : {10.0, 21.0, 50.0}) {
            const SplineCalculation shaft = calculate(kShaft, z, 2, a, ClassE, 0);
            const SplineResult& r = shaft.result;
            EXPECT_EQ(shaft.measurement.pin, shaft.measurement.dp0);
            // The pin's centre lies where the flanks of the thinnest tooth meet its circle:
            // M1 is that circle's diameter plus the pin, to the step of the angle search.
            const double alphaM = a + kPi / z - r.Smin / r.D;
            const double q = IsEven(z) ? 1 : std::cos(kPi / (2 * z));
            EXPECT_NEAR(shaft.measurement.M.M1, q * r.Db / std::cos(alphaM) + shaft.measurement.dp0, 1e-4)
                << a << " z=" << z;
            EXPECT_LT(shaft.measurement.M.M1, shaft.measurement.M.M2);
        }
    }
}
