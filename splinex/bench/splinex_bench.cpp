// How long the result form takes to open: the whole computation of the worst spline the
// parameter form accepts. The smallest base diameter (module 0.25, 10 teeth, 45°) with the
// largest pin (26 mm) and the thickest tooth (class k, grade 7) sends the angle search
// furthest: about 734 000 steps from its start angle.

#include <benchmark/benchmark.h>

#include "splinex/gauging.h"
#include "splinex/results.h"
#include "splinex/tests/stepping.h"

namespace {

splinex::SplineParameters worstSpline()
{
    splinex::SplineParameters p;
    p.styles = splinex::kShaft;
    p.Z = 10;
    p.m = 0.25;
    p.a = splinex::kAngle45;
    p.G = 7;
    p.T = splinex::ClassK;
    p.DDb = 26;
    p.l = 5;
    return p;
}

void ResultFormWorstCase(benchmark::State& state)
{
    const splinex::SplineParameters p = worstSpline();
    for (auto _ : state) {
        const splinex::SplineCalculation c = splinex::Calculate(p);
        benchmark::DoNotOptimize(splinex::ResultBoxes(c));
    }
}
BENCHMARK(ResultFormWorstCase)->Unit(benchmark::kMicrosecond);

// The search for that spline's largest involute, quick and step by step, for comparison.
double worstInvolute()
{
    const splinex::SplineParameters p = worstSpline();
    const splinex::SplineResult r = splinex::ComputeSpline(p);
    return p.DDb / r.Db + splinex::involute(p.a) + r.Smax / r.D - splinex::kPi / p.Z;
}

void InvertInvoluteWorstCase(benchmark::State& state)
{
    const double x = worstInvolute();
    for (auto _ : state)
        benchmark::DoNotOptimize(splinex::InvertInvolute(x));
}
BENCHMARK(InvertInvoluteWorstCase)->Unit(benchmark::kMicrosecond);

void InvertInvoluteByStepping(benchmark::State& state)
{
    const double x = worstInvolute();
    for (auto _ : state)
        benchmark::DoNotOptimize(splinex_testing::invertInvoluteByStepping(x));
}
BENCHMARK(InvertInvoluteByStepping)->Unit(benchmark::kMillisecond);

// 判断 on the inspection page: the thickness a measured M means, on the largest spline the
// form accepts (its step of the angle search is the widest in thickness), at the largest M.
void InspectionLargestSpline(benchmark::State& state)
{
    splinex::SplineParameters p;
    p.styles = splinex::kShaft;
    p.Z = 100;
    p.m = 10;
    p.a = splinex::kAngle30;
    p.G = 7;
    p.T = splinex::ClassK;
    p.l = 150;
    const splinex::SplineCalculation c = splinex::Calculate(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(splinex::InspectOverPins(c, c.measurement.pin, c.measurement.M.M2));
}
BENCHMARK(InspectionLargestSpline)->Unit(benchmark::kMicrosecond);

}  // namespace
