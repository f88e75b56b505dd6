// How long the search takes: the fast search against the plain nested loops, and a
// four-stage train with a large ratio and generous tolerances.

#include <benchmark/benchmark.h>

#include <cmath>

#include "cogalloc/bench/plain_search.h"
#include "cogalloc/search.h"

namespace {

using cogalloc::SearchInput;

SearchInput train(int n, double ratio, double b, double f, double e, std::array<double, 4> mn,
                  std::array<double, 4> a)
{
    SearchInput in;
    in.n = n;
    in.Ratio = ratio;
    in.b = b;
    in.f = f;
    in.e = e;
    in.mn = mn;
    in.a = a;
    for (size_t k = 0; k < static_cast<size_t>(n); ++k)
        in.Zs[k] = std::floor(0.962 * 2 * a[k] / mn[k] + 0.5);
    in.i1 = std::pow(ratio, 1.0 / n);
    return in;
}

// Four stages, small enough for the plain loops to finish.
const SearchInput kModerate = train(4, 40, 0.15, 1, 0.03, {2, 2, 2, 2}, {100, 150, 200, 150});
// Four stages, ratio 200, band 30 %, two teeth of deviation, 5 % error.
const SearchInput kLarge = train(4, 200, 0.3, 2, 0.05, {2, 2.5, 3, 4}, {100, 180, 280, 400});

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

void BM_Pruned_Moderate(benchmark::State& state) { run<pruned>(state, kModerate); }
void BM_Plain_Moderate(benchmark::State& state) { run<cogalloc::plainSearch>(state, kModerate); }
void BM_Pruned_Large(benchmark::State& state) { run<pruned>(state, kLarge); }

}  // namespace

BENCHMARK(BM_Pruned_Moderate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_Moderate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pruned_Large)->Unit(benchmark::kMillisecond);
