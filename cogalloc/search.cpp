#include "search.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/numtext.h"
#include "common/rounding.h"

namespace cogalloc {
namespace {

// Far beyond any window the run lets through, but keeps a window of absurd numbers finite.
constexpr double kToothLimit = 3 * kMaxTeeth;

// The tests of a candidate, each on the tooth counts it needs. The search and accepted()
// use the same expressions, so a pair the search gives up on is one that accepted() refuses.
bool pinionOk(const SearchInput& in, int pinion) { return pinion >= in.zmin; }

bool sumOk(const SearchInput& in, int stage, int pinion, int wheel)
{
    return std::fabs(static_cast<double>(pinion) + wheel - in.Zs[static_cast<size_t>(stage)]) <= in.f;
}

// The first stage's wheel must clear the third stage's pinion (three and four stages), and
// the second stage's wheel the fourth stage's pinion (four stages): `stage` 2 or 3 (from 0).
bool clearanceOk(const SearchInput& in, int stage, int earlierWheel, int pinion)
{
    return clearance(in, stage, earlierWheel, pinion).ok();
}

bool overallOk(const SearchInput& in, double wheels, double pinions)
{
    return std::fabs(wheels / pinions - in.Ratio) < in.e * in.Ratio;
}

// Stage ratio cut (not rounded) to three decimals.
double cutRatio(int wheel, int pinion) { return std::floor(1000.0 * wheel / pinion) / 1000; }

void products(const SearchInput& in, const Candidate& z, double& wheels, double& pinions)
{
    wheels = 1;
    pinions = 1;
    for (size_t k = 0; k < static_cast<size_t>(in.n); ++k) {
        wheels *= z[2 * k + 1];
        pinions *= z[2 * k];
    }
}

class PrunedSearch {
public:
    PrunedSearch(const SearchInput& in, const std::function<void(const Candidate&)>& found, SearchMonitor* monitor)
        : in_(in), found_(found), monitor_(monitor)
    {
    }

    void run() { stage(0, in_.i1, 1, 1, 0, 1); }

private:
    // Tries the pairs of stage k (from 0) around nominal ratio r; `wheels` and `pinions` are
    // the products of the stages before it. The stage's pairs stand for the share of the
    // whole search from `done` to `done + share`.
    void stage(int k, double r, double wheels, double pinions, double done, double share)
    {
        const PairWindow w = pairWindow(r, in_.Zs[static_cast<size_t>(k)], in_.b, in_.f);
        if (w.empty())
            return;
        const bool last = k == in_.n - 1;
        double firstPinion = w.pmin, lastPinion = w.pmax;
        if (last)
            narrowPinions(wheels, pinions, in_.Zs[static_cast<size_t>(k)], firstPinion, lastPinion);
        const double pinionShare = share / std::max(1.0, lastPinion - firstPinion + 1);
        for (int p = static_cast<int>(firstPinion); p <= lastPinion; ++p) {
            const double pinionDone = done + pinionShare * (p - firstPinion);
            if (last && !proceed(pinionDone))
                return;
            if (!pinionOk(in_, p))
                continue;
            if (k >= 2 && !clearanceOk(in_, k, z_[static_cast<size_t>(2 * k - 3)], p))
                continue;
            // Only the wheels that keep the sum within f of the total (one more on each side
            // so that rounding here never loses one: the exact test follows).
            const double zs = in_.Zs[static_cast<size_t>(k)];
            double lo = std::max<double>(w.wmin, std::floor(zs - in_.f - p) - 1);
            double hi = std::min<double>(w.wmax, std::ceil(zs + in_.f - p) + 1);
            if (last)
                narrowToRatio(wheels, pinions * p, lo, hi);
            const double wheelShare = pinionShare / std::max(1.0, hi - lo + 1);
            for (int q = static_cast<int>(lo); q <= hi; ++q) {
                if (!sumOk(in_, k, p, q))
                    continue;
                z_[static_cast<size_t>(2 * k)] = p;
                z_[static_cast<size_t>(2 * k + 1)] = q;
                if (last) {
                    if (overallOk(in_, wheels * q, pinions * p))
                        found_(z_);
                } else {
                    const double pairDone = pinionDone + wheelShare * (q - lo);
                    if (!proceed(pairDone))
                        return;
                    stage(k + 1, nominalRatio(in_, k + 2, z_), wheels * q, pinions * p, pairDone, wheelShare);
                    if (stopped_)
                        return;
                }
            }
        }
    }

    bool proceed(double done)
    {
        if (monitor_ && !monitor_->proceed(done))
            stopped_ = true;
        return !stopped_;
    }

    // In the last stage the wheel must keep the sum within f of the total and bring the
    // overall ratio within the error; both hold only for pinions near
    // (Zs -+ f) / (1 + K) with K = Ratio (1 +- e) · pinions / wheels of the stages before.
    // Keep those (one more on each side; the exact tests follow).
    void narrowPinions(double wheels, double pinions, double zs, double& first, double& last) const
    {
        if (!(in_.e >= 0 && in_.e < 1 && in_.Ratio > 0))
            return;
        const double low = in_.Ratio * (1 - in_.e) * pinions / wheels;
        const double high = in_.Ratio * (1 + in_.e) * pinions / wheels;
        const double from = (zs - in_.f) / (1 + high);
        const double to = (zs + in_.f) / (1 + low);
        if (!std::isfinite(from) || !std::isfinite(to))
            return;
        first = std::max(first, std::floor(from) - 1);
        last = std::min(last, std::ceil(to) + 1);
    }

    // The last stage's wheel must bring the overall ratio within the error: keep only the
    // wheels near that range (again one more on each side; the exact test follows).
    void narrowToRatio(double wheels, double pinions, double& lo, double& hi) const
    {
        const double a = pinions * in_.Ratio * (1 - in_.e) / wheels;
        const double b = pinions * in_.Ratio * (1 + in_.e) / wheels;
        if (!std::isfinite(a) || !std::isfinite(b))
            return;
        lo = std::max(lo, std::floor(std::min(a, b)) - 1);
        hi = std::min(hi, std::ceil(std::max(a, b)) + 1);
    }

    const SearchInput& in_;
    const std::function<void(const Candidate&)>& found_;
    SearchMonitor* monitor_;
    bool stopped_ = false;
    Candidate z_{};
};

// Finds, from the back, the last pairs the loops reach down to a given stage: the last
// pair of a window is its largest pinion with its largest wheel, unless the window it
// leads to next is empty, which only absurd bands or totals bring about. A budget of
// pairs keeps even those quick; past it the box is left alone.
class LastPairs {
public:
    explicit LastPairs(const SearchInput& in) : in_(in) {}

    // The tooth counts of the last pairs of stages 1 to depth + 1 that the loops reach,
    // or nothing when they reach none.
    const Candidate* reach(int depth)
    {
        budget_ = kBudget;
        return reach(0, in_.i1, depth) ? &z_ : nullptr;
    }

private:
    static constexpr long kBudget = 1L << 20;

    bool reach(int k, double r, int depth)
    {
        const PairWindow w = pairWindow(r, in_.Zs[static_cast<size_t>(k)], in_.b, in_.f);
        if (w.empty())
            return false;
        const auto at = static_cast<size_t>(2 * k);
        if (k == depth) {
            z_[at] = w.pmax;
            z_[at + 1] = w.wmax;
            return true;
        }
        for (int p = w.pmax; p >= w.pmin; --p) {
            for (int q = w.wmax; q >= w.wmin; --q) {
                if (--budget_ < 0)
                    return false;
                z_[at] = p;
                z_[at + 1] = q;
                if (reach(k + 1, nominalRatio(in_, k + 2, z_), depth))
                    return true;
            }
        }
        return false;
    }

    const SearchInput& in_;
    Candidate z_{};
    long budget_ = 0;
};

}  // namespace

double StageTeethSum(double typed, double a, double mn)
{
    if (typed != 0)
        return typed;
    return std::floor(0.962 * 2 * a / mn + 0.5);
}

PairWindow pairWindow(double r, double Zs, double b, double f)
{
    PairWindow w;
    const double lo = std::floor(Zs / (1 + (1 + b) * r));
    const double hi = std::floor(Zs / (1 + (1 - b) * r) + 0.5);
    // No tooth count below 1, and none so large that even a partner of one tooth would
    // take the sum more than f past the total.
    const double top = std::min(std::floor(Zs + f - 1), kToothLimit);
    const double pmin = std::max(lo, 1.0);
    const double pmax = std::min(hi, top);
    if (!(pmin <= pmax))  // also when a bound is not a number
        return w;
    const double wmin = std::max(common::roundHalfEven(Zs - pmax - f), 1.0);
    const double wmax = std::min(common::roundHalfEven(Zs - pmin + f), top);
    if (!(wmin <= wmax))
        return w;
    return {static_cast<int>(pmin), static_cast<int>(pmax), static_cast<int>(wmin), static_cast<int>(wmax)};
}

double nominalRatio(const SearchInput& in, int stage, const Candidate& z)
{
    const double z1 = z[0], z2 = z[1], z3 = z[2], z4 = z[3], z5 = z[4], z6 = z[5];
    switch (stage) {
    case 2:
        if (in.n == 2)
            return in.Ratio * z1 / z2;
        if (in.typedR2)
            return *in.typedR2;
        return std::pow(in.Ratio * z1 / z2, in.n == 3 ? 1.0 / 2 : 1.0 / 3);
    case 3:
        if (in.n == 3)
            return in.Ratio * z1 * z3 / (z2 * z4);
        if (in.typedR3)
            return *in.typedR3;
        return std::pow(in.Ratio * z1 * z3 / (z2 * z4), 1.0 / 2);
    default: return in.Ratio * z1 * z3 * z5 / (z2 * z4 * z6);
    }
}

StageClearance clearance(const SearchInput& in, int stage, int earlierWheel, int pinion)
{
    const auto k = static_cast<size_t>(stage);
    return {((earlierWheel + 4.0) * in.mn[k - 2] + (pinion + 4.0) * in.mn[k]) / 2 + 5, 0.99 * in.a[k - 1]};
}

bool accepted(const SearchInput& in, const Candidate& z)
{
    double wheels = 0, pinions = 0;
    products(in, z, wheels, pinions);
    if (!overallOk(in, wheels, pinions))
        return false;
    for (int k = 0; k < in.n; ++k) {
        const int p = z[static_cast<size_t>(2 * k)], q = z[static_cast<size_t>(2 * k + 1)];
        if (p < 1 || q < 1 || !pinionOk(in, p) || !sumOk(in, k, p, q))
            return false;
        if (k >= 2 && !clearanceOk(in, k, z[static_cast<size_t>(2 * k - 3)], p))
            return false;
    }
    return true;
}

namespace {

void appendTooth(std::string& line, int teeth)
{
    char buffer[16] = {' '};
    const auto result = std::to_chars(buffer + 1, buffer + sizeof buffer, teeth);
    line.append(teeth < 0 ? buffer + 1 : buffer, result.ptr);
}

void appendPair(std::string& line, const Candidate& z, size_t k, const char* bar = " / ")
{
    appendTooth(line, z[2 * k + 1]);
    line += bar;
    appendTooth(line, z[2 * k]);
}

// The column form of a stage ratio cut to three decimals, written straight from the whole
// number of thousandths: the general number formatting is the slow part of a long report.
void appendCut(std::string& line, const Candidate& z, size_t k)
{
    const auto thousandths = static_cast<long long>(cutRatio(z[2 * k + 1], z[2 * k]) * 1000 + 0.5);
    const long long whole = thousandths / 1000;
    long long fraction = thousandths % 1000;
    char buffer[32] = {' '};
    char* end = buffer + 1;
    if (whole != 0 || fraction == 0)
        end = std::to_chars(end, buffer + sizeof buffer, whole).ptr;
    if (fraction != 0) {
        *end++ = '.';
        for (int digit = 100; fraction != 0; digit /= 10) {
            *end++ = static_cast<char>('0' + fraction / digit);
            fraction %= digit;
        }
    }
    line.append(buffer, end);
}

}  // namespace

std::string toothText(int teeth)
{
    std::string text;
    appendTooth(text, teeth);
    return text;
}

std::string cutRatioText(int wheel, int pinion)
{
    std::string text;
    appendCut(text, Candidate{pinion, wheel}, 0);
    return text;
}

std::string reportLine(const SearchInput& in, const Candidate& z)
{
    double wheels = 0, pinions = 0;
    products(in, z, wheels, pinions);
    const auto n = static_cast<size_t>(in.n);
    std::string line;
    line.reserve(160);
    appendPair(line, z, 0);
    if (n == 1) {
        line += "          ";
    } else {
        for (size_t k = 1; k < n; ++k) {
            line += " X ";
            // Stage 3 of a three-stage train is written without spaces around its bar.
            appendPair(line, z, k, n == 3 && k == 2 ? "/" : " / ");
        }
        line += "      = ";
        for (size_t k = 0; k < n; ++k) {
            if (k > 0)
                line += n == 2 ? "      X " : " X ";
            appendCut(line, z, k);
        }
        line += "      = ";
    }
    line += common::columnForm(wheels / pinions);
    line += "\r\n";
    return line;
}

void searchCandidates(const SearchInput& in, const std::function<void(const Candidate&)>& found, SearchMonitor* monitor)
{
    PrunedSearch(in, found, monitor).run();
}

void search(const SearchInput& in, const std::function<void(std::string_view)>& line, SearchMonitor* monitor)
{
    searchCandidates(
        in, [&](const Candidate& z) { line(reportLine(in, z)); }, monitor);
}

ShownRatios shownRatios(const SearchInput& in)
{
    ShownRatios shown;
    LastPairs last(in);
    if (in.n >= 2) {
        if (const Candidate* z = last.reach(0); z && !(in.n >= 3 && in.typedR2))
            shown.r2 = nominalRatio(in, 2, *z);
    }
    if (in.n == 3) {
        if (const Candidate* z = last.reach(1))
            shown.r3 = in.Ratio / (in.i1 * nominalRatio(in, 2, *z));
    } else if (in.n == 4) {
        if (const Candidate* z = last.reach(1); z && !in.typedR3)
            shown.r3 = nominalRatio(in, 3, *z);
        if (const Candidate* z = last.reach(2))
            shown.r4 = nominalRatio(in, 4, *z);
    }
    return shown;
}

}  // namespace cogalloc
