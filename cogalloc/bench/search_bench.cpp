// How long the search takes: the fast search against the plain nested loops, and a
// four-stage train with a large ratio and generous tolerances.

#include <benchmark/benchmark.h>

#include <cmath>

#include "cogalloc/bench/plain_search.h"
#include "cogalloc/search.h"

namespace {

using cogalloc::SearchInput;

SearchInput train(int n, double ratio, double b, double f, double e, double zmin, std::array<double, 4> mn,
                  std::array<double, 4> a)
{
    SearchInput in;
    in.zmin = zmin;
    in.n = n;
    in.Ratio = ratio;
    in.b = b;
    in.f = f;
    in.e = e;
    in.mn = mn;
    in.a = a;
    for (size_t k = 0; k < static_cast<size_t>(n); ++k)
        in.Zs[k] = cogalloc::StageTeethSum(0, a[k], mn[k]);
    in.i1 = std::pow(ratio, 1.0 / n);
    return in;
}

// Trains small enough for the plain loops to finish: three stages and four stages.
const SearchInput kThreeStages = train(3, 27, 0.2, 2, 0.04, 17, {2, 2, 2}, {100, 110, 120});
const SearchInput kFourStages = train(4, 40, 0.3, 1, 0.05, 12, {3, 3, 3, 3}, {80, 95, 110, 100});
// Four stages, ratio 200, band 30 %, two teeth of deviation: 0.1 % error gives about
// 120,000 lines, 0.5 % about 600,000.
const SearchInput kLarge = train(4, 200, 0.3, 2, 0.001, 17, {2, 2.5, 3, 4}, {100, 180, 280, 400});
const SearchInput kLargeLoose = train(4, 200, 0.3, 2, 0.005, 17, {2, 2.5, 3, 4}, {100, 180, 280, 400});

template <void (*Search)(const SearchInput&, const std::function<void(std::string_view)>&)>
void run(benchmark::State& state, const SearchInput& in)
{
    size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        Search(in, [&](std::string_view line) {
            benchmark::DoNotOptimize(line.data());
            ++lines;
        });
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void pruned(const SearchInput& in, const std::function<void(std::string_view)>& line) { cogalloc::search(in, line); }

void BM_Pruned_ThreeStages(benchmark::State& state) { run<pruned>(state, kThreeStages); }
void BM_Plain_ThreeStages(benchmark::State& state) { run<cogalloc::plainSearch>(state, kThreeStages); }
void BM_Pruned_FourStages(benchmark::State& state) { run<pruned>(state, kFourStages); }
void BM_Plain_FourStages(benchmark::State& state) { run<cogalloc::plainSearch>(state, kFourStages); }
void BM_Pruned_FourStagesLargeRatio(benchmark::State& state) { run<pruned>(state, kLarge); }
void BM_Pruned_FourStagesLargeRatioLooseError(benchmark::State& state) { run<pruned>(state, kLargeLoose); }

}  // namespace

BENCHMARK(BM_Pruned_ThreeStages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_ThreeStages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pruned_FourStages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_FourStages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pruned_FourStagesLargeRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pruned_FourStagesLargeRatioLooseError)->Unit(benchmark::kMillisecond);
