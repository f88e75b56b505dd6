// The whole profile of a 100-tooth spline of the largest module, built and written as DXF:
// far below the 50 ms a user would notice.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/drawing/dxfwriter.h"
#include "splinex/geometry.h"
#include "splinex/profile.h"

namespace {

void BM_SplineProfileToDxf(benchmark::State& state)
{
    splinex::SplineParameters p;
    p.styles = splinex::kShaft;
    p.Z = 100;
    p.m = 10;
    p.a = splinex::kAngle30;
    p.G = 5;
    p.T = splinex::ClassH;
    p.l = 50;
    const splinex::SplineResult r = splinex::ComputeSpline(p);
    const std::string path = (std::filesystem::temp_directory_path() / "profile_bench.dxf").string();
    for (auto _ : state) {
        const drawing::Drawing d = splinex::profileDrawing(p, r);
        benchmark::DoNotOptimize(drawing::writeDxf(d, path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SplineProfileToDxf)->Unit(benchmark::kMillisecond);

}  // namespace
