// The fast search lists exactly the lines of the plain nested loops, in the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cogalloc/bench/plain_search.h"
#include "cogalloc/search.h"

using namespace cogalloc;

namespace {

// Checks that the pruned search writes exactly the same report as the plain nested-loop search for
// each of fourteen gear trains, and that a progress monitor can follow and stop the search. Each
// Train row becomes a SearchInput through inputOf. Both searches append their lines to strings,
// which are then compared whole. Recorder answers the monitor's calls and keeps every share done
// it is given, so the test can check that the shares rise and that a stopped report is the start
// of the full one.
struct Train {
    const char* name;
    int n;
    double Ratio;
    // Per-stage module and centre distance; stages past the row's list stay 0.
    std::array<double, kMaxStages> mn, a;
    // Defaults for rows in kTrains that stop early; rows give values in field order, so a row that
    // sets f must also spell out b.
    double b = 0.15, f = 1, e = 0.03, zmin = 17;
    std::array<double, kMaxStages> Zs{};     // 0: from module and centre distance
    std::optional<double> i1{}, r2{}, r3{};  // the user's own nominal ratios
};

SearchInput inputOf(const Train& t)
{
    SearchInput in;
    in.n = t.n;
    in.Ratio = t.Ratio;
    in.b = t.b;
    in.f = t.f;
    in.e = t.e;
    in.zmin = t.zmin;
    in.mn = t.mn;
    in.a = t.a;
    for (size_t k = 0; k < kMaxStages; ++k)
        in.Zs[k] = StageTeethSum(t.Zs[k], t.a[k], t.mn[k] != 0 ? t.mn[k] : 1);
    // Without a typed first ratio the nominal one is the n-th root of the whole ratio: 9 over two
    // stages gives 3.
    in.i1 = t.i1 ? *t.i1 : std::pow(t.Ratio, 1.0 / t.n);
    in.typedR2 = t.r2;
    in.typedR3 = t.r3;
    return in;
}

// Small totals on the four-stage trains keep the plain loops quick.
const Train kTrains[] = {
    {"one stage", 1, 3, {2}, {100}},
    {"one stage, wide band and deviation", 1, 4.2, {1.5}, {120}, 0.4, 3, 0.05, 12},
    {"one stage, fractional deviation and total", 1, 3, {2}, {100}, 0.15, 1.5, 0.03, 17, {96.5}},
    {"one stage, no deviation", 1, 3, {2}, {100}, 0.15, 0},
    {"two stages", 2, 9, {2, 2.5}, {100, 120}},
    {"two stages, loose", 2, 14, {2, 3}, {100, 160}, 0.3, 2, 0.05, 15},
    {"two stages, typed first ratio", 2, 9, {2, 2.5}, {100, 120}, 0.15, 1, 0.03, 17, {}, 2.5},
    {"three stages, clearance binding", 3, 27, {2, 2, 2}, {100, 110, 120}, 0.2, 2, 0.04, 17},
    {"three stages, typed second ratio", 3, 30, {2, 2.5, 3}, {100, 150, 180}, 0.2, 1, 0.03, 17, {}, {}, 3.5},
    {"three stages, typed totals", 3, 20, {2, 2, 2}, {100, 150, 150}, 0.15, 0, 0.05, 17, {96, 144, 145}},
    {"four stages", 4, 40, {3, 3, 3, 3}, {80, 100, 120, 110}, 0.15, 1, 0.03, 12},
    {"four stages, loose", 4, 60, {3, 3, 4, 4}, {80, 110, 150, 140}, 0.25, 2, 0.02, 12},
    {"four stages, typed ratios", 4, 50, {3, 3, 3, 3}, {80, 100, 120, 110}, 0.2, 1, 0.03, 12, {}, 2.4, 2.6, 2.7},
    {"four stages, clearance binding", 4, 40, {3, 3, 3, 3}, {80, 95, 110, 100}, 0.3, 1, 0.05, 12},
};

// gtest names each parameterised case by its train's name instead of printing the struct's bytes.
void PrintTo(const Train& train, std::ostream* out) { *out << train.name; }

}  // namespace

class PrunedSearch : public ::testing::TestWithParam<Train> {};

TEST_P(PrunedSearch, ListsTheSameLinesAsThePlainNestedLoops)
{
    const Train& t = GetParam();
    const SearchInput in = inputOf(t);
    std::string plain, pruned;
    size_t lineCount = 0;
    // Only the plain lines are counted; a count above zero keeps the equality from passing on two
    // empty reports.
    plainSearch(in, [&](std::string_view line) {
        plain += line;
        ++lineCount;
    });
    search(in, [&](std::string_view line) { pruned += line; });
    EXPECT_GT(lineCount, 0u) << t.name << ": a train without lines proves little";
    EXPECT_EQ(pruned, plain) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Trains, PrunedSearch, ::testing::ValuesIn(kTrains));

namespace {

// Records what the search tells it, and ends the search at its `stopAt`-th call.
struct Recorder : SearchMonitor {
    // Returns false on exactly the stopAt-th call and flags any call made after that refusal; with
    // stopAt 0 the size, at least 1 after the push, never matches.
    bool proceed(double done) override
    {
        if (refused)
            callsAfterRefusal = true;
        shares.push_back(done);
        refused = shares.size() == stopAt;
        return !refused;
    }
    size_t stopAt = 0;  // 0: never
    std::vector<double> shares;
    bool refused = false, callsAfterRefusal = false;
};

}  // namespace

TEST_P(PrunedSearch, AMonitorSeesTheShareDoneRiseAndCanEndTheSearch)
{
    const SearchInput in = inputOf(GetParam());
    std::string whole, monitored, cut;
    search(in, [&](std::string_view line) { whole += line; });

    Recorder follow;
    search(
        in, [&](std::string_view line) { monitored += line; }, &follow);
    EXPECT_EQ(monitored, whole);
    ASSERT_FALSE(follow.shares.empty());
    EXPECT_GE(follow.shares.front(), 0.0);
    // The share stays below 1 and never falls, so the last report never claims the search is
    // complete.
    EXPECT_LT(follow.shares.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(follow.shares.begin(), follow.shares.end()));

    // Ended halfway: what came so far is the start of the whole report, and nothing more
    // is asked.
    Recorder stop;
    // Half the calls the full run made, but at least one: 7 shares stop the search on its 3rd
    // call.
    stop.stopAt = std::max<size_t>(1, follow.shares.size() / 2);
    search(
        in, [&](std::string_view line) { cut += line; }, &stop);
    EXPECT_TRUE(stop.refused);
    EXPECT_FALSE(stop.callsAfterRefusal);
    // The stopped report must be a prefix of the full one, byte for byte.
    EXPECT_EQ(whole.compare(0, cut.size(), cut), 0);
    EXPECT_EQ(stop.shares.size(), stop.stopAt);
}
