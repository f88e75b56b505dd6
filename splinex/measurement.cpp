#include "measurement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace splinex {
namespace {

struct StartRow {
    double bound;  // x at least
    double angle;  // rad; its involute lies just above the bound
};

constexpr StartRow kStartAngles[] = {
    {1.1, 1.153079403356},        {1, 1.13226780649169},    {0.9, 1.10892839109707},    {0.8, 1.08249344035224},
    {0.7, 1.05218870680938},      {0.6, 1.01691172415896},  {0.5, 0.975017519582916},   {0.4, 0.923875009236996},
    {0.3, 0.85884452619848},      {0.2, 0.770352939531531}, {0.1, 0.631659865872579},   {0.05, 0.51203984721954},
    {0.03, 0.436445758895855},    {0.01, 0.30677264376325}, {0.005, 0.244636983210899}, {0.001, 0.143826280915793},
    {0.0001, 0.0669033182893575},
};

// The double nearest a right angle lies just below it; up to it tan is positive and
// growing, beyond it the involute leaves its branch.
constexpr double kLastBelowRightAngle = 1.5707963267948966;

// Two positive angles share a binade when they have the same exponent, i.e. the same
// spacing of neighbouring doubles.
bool sameBinade(double a, double b) { return a > 0 && b > 0 && std::ilogb(a) == std::ilogb(b); }

}  // namespace

bool IsEven(double z) { return z / 2 - std::trunc(z / 2) == 0; }

double InvoluteStartAngle(double x)
{
    for (const StartRow& row : kStartAngles)
        if (x >= row.bound)
            return row.angle;
    return 0;
}

// Each step adds kInvoluteStep to the previous angle and rounds the sum to a double. While
// the angles stay within one binade (the same exponent), that rounding adds the same amount
// every time, once the first step inside the binade is done: the sum is rounded to the
// binade's spacing u, and the part of the step below u is always rounded the same way (a
// tie, rounded to even, leaves an even multiple of u after one step, and from an even
// multiple it goes the same way every time). So inside a binade the walk is an arithmetic
// sequence of exactly representable values, and a bisection finds the first of them whose
// involute reaches x. At each binade boundary a few real steps are taken again.
double InvertInvolute(double x)
{
    double alpha = InvoluteStartAngle(x);
    if (!(involute(alpha) < x))
        return alpha;
    bool steady = false;  // alpha was reached by a step inside its own binade
    for (;;) {
        const double next = alpha + kInvoluteStep;
        if (next > kLastBelowRightAngle)
            return alpha;
        if (involute(next) >= x)
            return next;
        const bool inside = sameBinade(alpha, next);
        if (!(steady && inside)) {
            alpha = next;
            steady = inside;
            continue;
        }
        // next + j·d for j = 0, 1, ... is the walk from here to the end of the binade.
        const int exponent = std::ilogb(next);
        const double u = std::ldexp(1.0, exponent - 52);
        const auto units = [u](double v) { return static_cast<std::int64_t>(v / u); };
        const double d = next - alpha;
        std::int64_t last = (std::int64_t{1} << 53) - 1;  // the largest multiple of u in the binade
        if (exponent == 0)
            last = std::min(last, units(kLastBelowRightAngle));
        const std::int64_t steps = (last - units(next)) / units(d);
        const auto at = [&](std::int64_t j) { return next + static_cast<double>(j) * d; };
        if (involute(at(steps)) < x) {
            alpha = at(steps);
            steady = true;
            continue;
        }
        std::int64_t below = 0, reached = steps;  // involute(at(below)) < x <= involute(at(reached))
        while (reached - below > 1) {
            const std::int64_t middle = below + (reached - below) / 2;
            (involute(at(middle)) < x ? below : reached) = middle;
        }
        return at(reached);
    }
}

double MeasureOverPins(const SplineParameters& p, const SplineResult& r, double dp, double s)
{
    const double invA = involute(p.a);
    const double invM = p.isShaft() ? dp / r.Db + invA + s / r.D - kPi / p.Z : s / r.D + invA - dp / r.Db;
    const double alphaM = InvertInvolute(invM);
    // With an odd count the pins do not lie diametrically opposite each other.
    const double q = IsEven(p.Z) ? 1 : std::cos(kPi / (2 * p.Z));
    const double centres = q * r.Db / std::cos(alphaM);
    return p.isShaft() ? centres + dp : centres - dp;
}

PinMeasurement MeasurePin(const SplineParameters& p, const SplineResult& r, double pin)
{
    if (p.isShaft())
        return {MeasureOverPins(p, r, pin, r.Smin), MeasureOverPins(p, r, pin, r.Smax)};
    return {MeasureOverPins(p, r, pin, r.Emin), MeasureOverPins(p, r, pin, r.Emax)};
}

Measurement Measure(const SplineParameters& p, const SplineResult& r)
{
    Measurement out;
    const double tanA = std::tan(p.a);
    if (p.isShaft())
        out.dp0 = r.Db * (std::tan(p.a + kPi / p.Z - r.Smin / r.D) - tanA);
    else
        out.dp0 = r.Db * (tanA - std::tan(p.a - r.Emax / r.D));
    out.pin = p.DDb != 0 ? p.DDb : out.dp0;
    out.M = MeasurePin(p, r, out.pin);
    out.pinLow = 1.68 * p.m;
    out.pinHigh = 1.73 * p.m;
    if (p.isShaft()) {
        const double cosA = std::cos(p.a);
        out.Wmin = (kPi * p.m * (r.K - 0.5) + r.D * involute(p.a) + (r.esv - r.TL) / 1000) * cosA;
        out.Wmax = out.Wmin + ((r.TL - r.lambda) / 1000) * cosA;
    }
    return out;
}

}  // namespace splinex
