// Inspection from a measured value: the thickness or width a measurement means, and the
// verdict at the limits.

#include <cmath>
#include <gtest/gtest.h>

#include "splinex/tests/entries.h"

#include "splinex/batch.h"
#include "splinex/gauging.h"
#include "splinex/tests/cases.h"

using namespace splinex;
using splinex_testing::calculate;

namespace {

// One ten-thousandth of a millimetre (0.1 µm) is both the tolerance for the round trip and the
// step taken just inside or just outside each limit in the verdict cases below.
constexpr double kTenthMicron = 1e-4;  // mm

}  // namespace

// Every spline of the test table (odd and even z, shaft and hub, all angles, modules 0.25
// to 10), every pin from one end of the accepted range to the other, and thicknesses from
// below the smallest to above the largest limit.
TEST(Inspection, MeasurementAndItsInverseAgree)
{
    for (const auto& spline : splinex_testing::splineCases()) {
        const SplineCalculation c = calculate(spline.arguments);
        const SplineParameters& p = c.params;
        const SplineResult& r = c.result;
        const PinRange range = InspectionPinRange(c);
        // A shaft is judged on its S limits and a hub on its E limits, so the thickness sweep
        // below uses the pair that matches the part's kind.
        const double low = p.isShaft() ? r.Smin : r.Emin, high = p.isShaft() ? r.Smax : r.Emax;
        for (int i = 0; i <= 8; ++i) {
            // i runs from 0 to 8 inclusive, so the pins are both ends of the accepted range and
            // seven evenly spaced points between them.
            const double pin = range.low + (range.high - range.low) * i / 8;
            for (int j = -2; j <= 6; ++j) {
                // j runs from -2 to 6 in quarters of the band, which reaches past both limits.
                // With low = 0 and high = 0.04, j = -2 gives -0.02, j = 4 gives exactly 0.04 and j
                // = 6 gives 0.06, so the inverse is also checked outside the tolerance.
                const double s = low + (high - low) * j / 4;
                const double M = MeasureOverPins(p, r, pin, s);
                const double back = ThicknessFromPins(p, r, pin, M);
                const std::string where = splinex_testing::joined(spline.arguments) + " pin " + std::to_string(pin) +
                                          " s " + std::to_string(s);
                // Measuring again with the recovered thickness must land on the same M, and the
                // recovered thickness must itself match s, both within 0.1 µm.
                EXPECT_NEAR(MeasureOverPins(p, r, pin, back), M, kTenthMicron) << where;
                EXPECT_NEAR(back, s, kTenthMicron) << where;
            }
        }
    }
}

TEST(Inspection, VerdictAtTheLimits)
{
    for (const char* line :
         {"shaft 20 2 30 5 h 30", "shaft 21 1.25 37.5 5 d 35", "hub 21 3 37.5 6 H 40", "hub 60 0.5 30 6 H 20"}) {
        std::vector<std::string> arguments;
        // Splits the line on whitespace into the same word list a --batch run takes.
        for (std::istringstream words(line); !words.eof();)
            words >> arguments.emplace_back();
        const SplineCalculation c = calculate(arguments);
        const double pin = c.measurement.dp0;
        // M1 and M2 are the two limits of the measurement over this pin. The cases step 0.1 µm to
        // either side of each limit, take the middle, and take each limit exactly, where the
        // reading counts as good.
        const PinMeasurement M = MeasurePin(c.params, c.result, pin);
        const struct {
            double value;
            bool good;
        } cases[] = {
            {M.M1 - kTenthMicron, false},
            {M.M1 + kTenthMicron, true},
            {(M.M1 + M.M2) / 2, true},
            {M.M2 - kTenthMicron, true},
            {M.M2 + kTenthMicron, false},
            {M.M1, true},
            {M.M2, true},
        };
        for (const auto& k : cases) {
            const InspectionReading reading = InspectOverPins(c, pin, k.value);
            ASSERT_TRUE(reading.inspection) << line << ": " << reading.error;
            EXPECT_EQ(reading.inspection->good, k.good) << line << " M " << k.value;
            // The margin's sign must agree with the verdict, so a reading exactly on a limit has a
            // margin of zero or more.
            EXPECT_EQ(reading.inspection->marginMicrons >= 0, k.good) << line << " M " << k.value;
        }
        // Only shafts are checked over a span; RefusesWhatNoPartCanMeasure expects a hub's base
        // tangent inspection to be refused.
        if (!c.params.isShaft())
            continue;
        const Measurement& m = c.measurement;
        const struct {
            double value;
            bool good;
        } spans[] = {{m.Wmin - kTenthMicron, false}, {m.Wmin, true}, {m.Wmax, true}, {m.Wmax + kTenthMicron, false}};
        for (const auto& k : spans) {
            const InspectionReading reading = InspectBaseTangent(c, k.value);
            ASSERT_TRUE(reading.inspection) << line << ": " << reading.error;
            EXPECT_EQ(reading.inspection->good, k.good) << line << " W " << k.value;
            // The recomputed value must equal the entered span to 1e-9 mm, and the limits Wmin and
            // Wmax themselves count as good.
            EXPECT_NEAR(reading.inspection->recomputed, k.value, 1e-9);
        }
    }
}

TEST(Inspection, MarginIsTheDistanceToTheNearerLimitInMicrons)
{
    const SplineCalculation c = calculate({"shaft", "20", "2", "30", "5", "h", "30"});
    const SplineResult& r = c.result;
    const double s = r.Smin + 0.005;  // 5 µm above the smallest thickness
    // The measurement such a tooth would give is fed back. The reading must recover s to 0.01 µm
    // and find a 5 µm margin, which means the test expects Smin to be the nearer limit.
    const double M = MeasureOverPins(c.params, r, c.measurement.pin, s);
    const InspectionReading reading = InspectOverPins(c, c.measurement.pin, M);
    ASSERT_TRUE(reading.inspection);
    EXPECT_NEAR(reading.inspection->actual, s, 1e-5);
    EXPECT_NEAR(reading.inspection->marginMicrons, 5, 1e-2);
    // The limits reported are the shaft's own S limits, compared exactly.
    EXPECT_DOUBLE_EQ(reading.inspection->low, r.Smin);
    EXPECT_DOUBLE_EQ(reading.inspection->high, r.Smax);
}

TEST(Inspection, RefusesWhatNoPartCanMeasure)
{
    const SplineCalculation shaft = calculate({"shaft", "20", "2", "30", "5", "h", "30"});
    const SplineCalculation hub = calculate({"hub", "20", "2", "30", "5", "H", "30"});
    // This pin lies inside the shaft's accepted range, so the remaining shaft cases fail on the
    // measurement alone.
    const double pin = shaft.measurement.pin;
    // Pins of 2.0 and 3.9 fall outside the range quoted in the first message. A zero, negative or
    // NaN measurement all expect the same refusal. 30 and 1e6 are each refused as not matching the
    // spline, and so is 80 for the hub.
    const struct {
        const SplineCalculation& c;
        double pin, M;
        const char* says;
    } cases[] = {
        {shaft, 2.0, 45, "量棒直径应在 3.36 至 3.894919 mm 之间"},
        {shaft, 3.9, 45, "量棒直径应在"},
        {shaft, pin, 0, "应为正数"},
        {shaft, pin, -44, "应为正数"},
        {shaft, pin, NAN, "应为正数"},
        {shaft, pin, 30, "不相符"},   // closer than the base circle allows
        {shaft, pin, 1e6, "不相符"},  // a tooth thicker than the pitch
        {hub, hub.measurement.pin, 80, "不相符"},
    };
    for (const auto& k : cases) {
        const InspectionReading reading = InspectOverPins(k.c, k.pin, k.M);
        // Each refusal leaves inspection empty, and only a fragment of the error text is matched,
        // so messages may carry more detail.
        EXPECT_FALSE(reading.inspection) << k.M;
        EXPECT_NE(reading.error.find(k.says), std::string::npos) << k.M << ": " << reading.error;
    }
    // A hub is refused outright for the base tangent method whatever the value, while a 1 mm span
    // on the shaft is refused as not matching.
    EXPECT_NE(InspectBaseTangent(hub, 20).error.find("内花键没有公法线"), std::string::npos);
    EXPECT_NE(InspectBaseTangent(shaft, 1).error.find("不相符"), std::string::npos);
}
