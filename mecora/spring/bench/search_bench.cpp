// 弹簧选型 searches a task's whole space (41 materials × the wire list × the mean-diameter
// series) on every click; the table must appear well within 100 ms. The fast search is set
// against the same space run candidate by candidate through the fine-tuning step's
// operations, which finds the same springs (springsearch_test.cpp). Both report candidates
// per second ("items_per_second").

#include <benchmark/benchmark.h>

#include "mecora/spring/materialchoice.h"
#include "mecora/spring/springsearch.h"

using mecora::CSpring;
using namespace mecora::spring;

namespace {

// Compression, class 2, both load points, the fatigue check, D ≤ 40 and Ho ≤ 90.
SearchTask compressionTask()
{
    CSpring s = materialRecord(nullptr, 0, MaterialOptions{});
    SpringWizardState state;
    DesignConditions c;
    c.classIndex = 1;
    c.F2 = 300;
    c.lambda2 = 30;
    c.F1 = 100;
    c.lambda1 = 10;
    std::string note;
    applyConditions(s, state, 2, c, note);
    DesignConstraints k;
    k.D2Given = k.D1MinGiven = false;
    k.DMax = 40;
    k.HoMaxGiven = true;
    k.HoMax = 90;
    k.fatigue = true;
    return makeSearchTask(s, state, k, allMaterialRows());
}

void run(benchmark::State& state, SearchResult (*search)(const SearchTask&))
{
    const SearchTask task = compressionTask();
    std::int64_t candidates = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const SearchResult r = search(task);
        candidates += r.space;
        found = r.hits.size();
        benchmark::DoNotOptimize(r.hits.data());
    }
    state.SetItemsProcessed(candidates);
    state.counters["springs"] = static_cast<double>(found);
}

void SearchFast(benchmark::State& state)
{
    run(state, [](const SearchTask& t) { return searchSprings(t); });
}
BENCHMARK(SearchFast)->Unit(benchmark::kMillisecond);

void SearchThroughStep(benchmark::State& state) { run(state, searchThroughStep); }
BENCHMARK(SearchThroughStep)->Unit(benchmark::kMillisecond);

// The same task without any limit: every candidate within the slider's range is resized
// and checked.
void SearchFastUnconstrained(benchmark::State& state)
{
    SearchTask task = compressionTask();
    task.limits.dMaxD = task.limits.dMaxHo = 0;
    std::int64_t candidates = 0;
    for (auto _ : state) {
        const SearchResult r = searchSprings(task);
        candidates += r.space;
        benchmark::DoNotOptimize(r.hits.data());
    }
    state.SetItemsProcessed(candidates);
}
BENCHMARK(SearchFastUnconstrained)->Unit(benchmark::kMillisecond);

}  // namespace
