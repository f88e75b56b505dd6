// The results table with a million rows: filling it from the search's rows, sorting it by
// the default order and by a column, and filtering it as the window does while one types.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "cogalloc/results.h"

namespace {

using cogalloc::Candidate;
using cogalloc::Column;
using cogalloc::ResultTable;
using cogalloc::SearchInput;

constexpr size_t kRows = 1'000'000;

// Four stages, ratio 200, band 30 %, two teeth of deviation, 0.5 % error: some 600,000 lines
// and more; the first million rows of a looser error.
SearchInput fourStages()
{
    SearchInput in;
    in.n = 4;
    in.Ratio = 200;
    in.b = 0.3;
    in.f = 2;
    in.e = 0.01;
    in.zmin = 17;
    in.mn = {2, 2.5, 3, 4};
    in.a = {100, 180, 280, 400};
    for (size_t k = 0; k < 4; ++k)
        in.Zs[k] = cogalloc::StageTeethSum(0, in.a[k], in.mn[k]);
    in.i1 = std::pow(in.Ratio, 1.0 / in.n);
    return in;
}

struct Rows : cogalloc::SearchMonitor {
    bool proceed(double) override { return rows.size() < kRows; }
    std::vector<Candidate> rows;
};

const SearchInput& input()
{
    static const SearchInput in = fourStages();
    return in;
}

const std::vector<Candidate>& rows()
{
    static const std::vector<Candidate> found = [] {
        Rows r;
        cogalloc::searchCandidates(
            input(), [&](const Candidate& z) { r.rows.push_back(z); }, &r);
        r.rows.resize(std::min(r.rows.size(), kRows));
        return r.rows;
    }();
    return found;
}

ResultTable filled()
{
    ResultTable table(input());
    for (const Candidate& z : rows())
        table.add(z);
    return table;
}

// Adding the rows and the first refresh, which ranks them in the default order.
void BM_FillAndRank(benchmark::State& state)
{
    rows();  // the search, once, outside the timing
    for (auto _ : state) {
        ResultTable table = filled();
        table.refresh();
        benchmark::DoNotOptimize(table.shown());
    }
    state.counters["rows"] = static_cast<double>(rows().size());
    state.counters["bytes_per_row"] = ResultTable::kBytesPerRow;
}

// A click on a column's header: new keys and a new order.
void BM_SortByColumn(benchmark::State& state)
{
    ResultTable table = filled();
    table.refresh();
    const Column columns[] = {{Column::Kind::Teeth, 0}, {Column::Kind::Beta, 3}, {Column::Kind::Overall, 0}};
    const Column& column = columns[static_cast<size_t>(state.range(0))];
    bool descending = false;
    for (auto _ : state) {
        table.setSort({column, descending = !descending});
        table.refresh();
        benchmark::DoNotOptimize(table.shown());
    }
    state.counters["rows"] = static_cast<double>(table.found());
}

// A key typed into a filter box: the same order, the rows that pass picked again.
void BM_Filter(benchmark::State& state)
{
    ResultTable table = filled();
    table.refresh();
    cogalloc::RowFilter filter;
    filter.hunting = true;
    filter.betaMin = 8;
    for (auto _ : state) {
        filter.betaMax = filter.betaMax == 15.0 ? 16.0 : 15.0;
        table.setFilter(filter);
        table.refresh();
        benchmark::DoNotOptimize(table.shown());
    }
    state.counters["rows"] = static_cast<double>(table.found());
    state.counters["shown"] = static_cast<double>(table.shown());
}

}  // namespace

BENCHMARK(BM_FillAndRank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByColumn)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond);
