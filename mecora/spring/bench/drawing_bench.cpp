// The working drawing of a spring with many coils, built and written as DXF: far below the
// 50 ms a user would notice.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/drawing/dxfwriter.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springdrawing.h"

namespace {

void BM_SpringDrawingToDxf(benchmark::State& state)
{
    // A long soft spring: thin wire, a large deflection, many coils.
    const auto designed = mecora::spring::designSpringFromArguments({"material=0", "F2=50", "lambda2=300"});
    mecora::CSpring spring = designed.spring.value();
    spring.m_n = 200;  // more coils than any design asks for
    spring.m_bFatigueCheck = 1;
    const std::string path = (std::filesystem::temp_directory_path() / "spring_bench.dxf").string();
    for (auto _ : state) {
        const drawing::Drawing d = mecora::springDrawing(spring, "bench.spr");
        benchmark::DoNotOptimize(drawing::writeDxf(d, path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SpringDrawingToDxf)->Unit(benchmark::kMillisecond);

}  // namespace
