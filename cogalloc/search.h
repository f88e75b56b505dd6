#pragma once
// The search for tooth counts: every combination of pinion and wheel, stage by stage,
// whose overall ratio lies within the allowed error of the required one.
//
// The pieces (the pair window of a stage, the nominal ratios of the later stages, the
// acceptance test and the report line) are public so that a plain nested-loop walk over
// the same windows can be checked against the fast search.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cogalloc {

constexpr int kMaxStages = 4;

// A tooth total beyond this is no gear; the run refuses it, and no window reaches past it,
// so every loop stays finite whatever the numbers.
constexpr double kMaxTeeth = 100000;

// What one search works with, fixed for the whole run.
struct SearchInput {
    int n = 1;                            // number of stages, 1 to 4
    double Ratio = 0;                     // required overall ratio
    double b = 0.15;                      // relative band around a stage's nominal ratio
    double f = 1;                         // allowed deviation of a stage's tooth sum from its total
    double e = 0.03;                      // allowed relative error of the overall ratio
    double zmin = 17;                     // smallest pinion
    std::array<double, kMaxStages> Zs{};  // tooth total of each stage
    std::array<double, kMaxStages> mn{};  // module of each stage
    std::array<double, kMaxStages> a{};   // centre distance of each stage
    double i1 = 0;                        // nominal ratio of stage 1
    std::optional<double> typedR2;        // the user's own nominal ratio of stage 2 (n = 3, 4)
    std::optional<double> typedR3;        // the user's own nominal ratio of stage 3 (n = 4)
};

// Tooth counts z1..z8: pinion and wheel of stage 1, then of stage 2, and so on.
using Candidate = std::array<int, 2 * kMaxStages>;

// A stage's total number of teeth: the total the user typed when it is not 0, else the
// whole part of (0.962·2·a/mn + 0.5), 0.962 being the cosine of the helix angle assumed
// for every stage.
double StageTeethSum(double typed, double a, double mn);

// The pinions and wheels tried for one stage. Tooth counts are whole numbers of at least 1:
// the wheel bounds are rounded to the nearest whole number (ties to even), and bounds that
// could only give teeth below 1 or above what the tooth total allows are pulled in, which
// leaves out nothing the acceptance test would keep.
struct PairWindow {
    int pmin = 1, pmax = 0;  // pinions
    int wmin = 1, wmax = 0;  // wheels, the same for every pinion
    bool empty() const { return pmin > pmax || wmin > wmax; }
};

// The window for nominal ratio r and tooth total Zs, band b and tooth deviation f.
PairWindow pairWindow(double r, double Zs, double b, double f);

// The nominal ratio that stage `stage` (2 to n) is searched around, for the tooth counts
// of the stages before it.
double nominalRatio(const SearchInput& in, int stage, const Candidate& z);

// The nominal ratios the boxes of stages 2 to 4 show at the end of a search. The loops
// write a stage's ratio each time they reach a pair of the stage before it, so each box
// ends with the ratio worked out for the last pair the loops reach, whether or not that
// pair passes its own stage's tests. Stage 3 of a three-stage train shows
// Ratio / (i1 · r2) rather than the ratio it is searched around. Empty where the loops
// write nothing (an empty window) or the user's own ratio was used.
struct ShownRatios {
    std::optional<double> r2, r3, r4;
};
ShownRatios shownRatios(const SearchInput& in);

// The acceptance test of a complete candidate.
bool accepted(const SearchInput& in, const Candidate& z);

// The clearance rule of three and four stages: the wheel of stage `stage` - 2 and the
// pinion of stage `stage` (2 or 3, from 0) sit on neighbouring shafts, `a` of the stage
// between them apart, and each is taken as wide as its tip circle and one module more,
// (z + 4)·mn / 2. Together with 5 mm they must stay inside 99 % of that centre distance.
struct StageClearance {
    double need = 0;  // ((z_wheel + 4)·mn + (z_pinion + 4)·mn) / 2 + 5, in mm
    double room = 0;  // 0.99·a of the stage between them, in mm
    bool ok() const { return need < room; }
    // What is left over (negative: how far the rule is missed), in mm; 0 only when
    // need and room are equal, so its sign always agrees with ok().
    double margin() const { return room - need; }
};
StageClearance clearance(const SearchInput& in, int stage, int earlierWheel, int pinion);

// The report line of an accepted candidate, CR LF included.
std::string reportLine(const SearchInput& in, const Candidate& z);

// The column forms of a tooth count and of a stage ratio cut to three decimals, written
// without the general number formatting.
std::string toothText(int teeth);
std::string cutRatioText(int wheel, int pinion);

// Lets whoever runs a long search follow it and end it early. The search calls proceed()
// from its own thread, millions of times in a long run: it must be cheap.
class SearchMonitor {
public:
    virtual ~SearchMonitor() = default;
    // `done` is the share of the search behind it, from 0 to 1, never falling: each stage
    // splits its parent's share evenly over its pinions, and each pinion's over its wheels.
    // Returning false ends the search at once; the lines already given stay given.
    virtual bool proceed(double done) = 0;
};

// Runs the search: each accepted candidate goes to `found` in the order of the nested
// loops, as described for the report lines below; the report lines are made from them.
void searchCandidates(const SearchInput& in, const std::function<void(const Candidate&)>& found,
                      SearchMonitor* monitor = nullptr);

// Runs the search: each accepted candidate's line goes to `line` in the order of the
// nested loops (stage 1 outermost, pinion before wheel, all ascending). A pair is given up
// as soon as its own stage's pinion, tooth-sum or clearance test fails. With a monitor,
// the search asks it whether to go on at every pair of the stages before the last and at
// every pinion of the last stage.
void search(const SearchInput& in, const std::function<void(std::string_view)>& line, SearchMonitor* monitor = nullptr);

}  // namespace cogalloc
