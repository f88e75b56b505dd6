#include "gauging.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/numtext.h"
#include "common/rounding.h"
#include "common/translate.h"

namespace splinex {
namespace {

// The closed-form answer: the pins' centre angle from M, then the thickness from its involute.
double continuousThickness(const SplineParameters& p, const SplineResult& r, double pin, double M)
{
    const double q = IsEven(p.Z) ? 1 : std::cos(kPi / (2 * p.Z));
    const double centres = p.isShaft() ? M - pin : M + pin;
    const double c = q * r.Db / centres;
    if (!(c > 0 && c < 1))
        return std::nan("");
    const double invM = involute(std::acos(c));
    const double invA = involute(p.a);
    return p.isShaft() ? r.D * (invM - pin / r.Db - invA + kPi / p.Z) : r.D * (invM + pin / r.Db - invA);
}

void setVerdict(Inspection& out, bool good)
{
    out.marginMicrons = std::min(out.actual - out.low, out.high - out.actual) * 1000;
    // Within a step of the measurement's staircase the thickness and the measured value may
    // disagree by a hair about the side of the limit: the measured value decides.
    if (good != (out.marginMicrons >= 0))
        out.marginMicrons = 0;
    out.good = good;
}

std::string mm(double x) { return common::generalForm(x); }

}  // namespace

PinRange InspectionPinRange(const SplineCalculation& c)
{
    const Measurement& m = c.measurement;
    return {std::min(m.pinLow, m.dp0), std::max(m.pinHigh, m.dp0)};
}

double ThicknessFromPins(const SplineParameters& p, const SplineResult& r, double pin, double M)
{
    const double s0 = continuousThickness(p, r, pin, M);
    if (!std::isfinite(s0))
        return s0;
    const auto measure = [&](double s) { return MeasureOverPins(p, r, pin, s); };
    // The edge of the staircase where `reached` starts to hold, the measurement growing
    // with the thickness: {the last thickness short of it, the first that reaches it}, or
    // nothing when no bracket around s0 is found.
    const auto edge = [&](const auto& reached) -> std::optional<std::pair<double, double>> {
        const double start = 1e-6 * std::max(1.0, r.D);
        double lo = s0 - start, hi = s0 + start;
        for (double width = start; width < 1 && reached(measure(lo)); width *= 2)
            lo = s0 - width;
        for (double width = start; width < 1 && !reached(measure(hi)); width *= 2)
            hi = s0 + width;
        if (reached(measure(lo)) || !reached(measure(hi)))
            return std::nullopt;
        for (;;) {
            const double middle = lo + (hi - lo) / 2;
            if (middle <= lo || middle >= hi)
                return std::pair{lo, hi};
            (reached(measure(middle)) ? hi : lo) = middle;
        }
    };
    const auto rise = edge([M](double v) { return v >= M; });
    if (!rise)
        return s0;
    // The step nearest M, and the middle of the thicknesses that give it: every one of them
    // computes the same M, and the middle is the nearest to them all.
    const double below = measure(rise->first), above = measure(rise->second);
    if (M - below < above - M) {
        const auto start = edge([below](double v) { return v >= below; });
        return start ? start->second + (rise->first - start->second) / 2 : rise->first;
    }
    const auto end = edge([above](double v) { return v > above; });
    return end ? rise->second + (end->first - rise->second) / 2 : rise->second;
}

InspectionReading InspectOverPins(const SplineCalculation& c, double pin, double M)
{
    const SplineParameters& p = c.params;
    const SplineResult& r = c.result;
    const PinRange range = InspectionPinRange(c);
    // The range as the form shows it, to six decimals.
    const std::string low = mm(common::roundHalfEven(range.low, 6)), high = mm(common::roundHalfEven(range.high, 6));
    if (!(pin >= range.low - 5e-7 && pin <= range.high + 5e-7))
        return {std::nullopt,
                common::format(common::translate("splinex", "量棒直径应在 %1 至 %2 mm 之间"), {low, high}), true};
    if (!(M > 0) || !std::isfinite(M))
        return {std::nullopt, p.isShaft() ? common::translate("splinex", "跨棒距 M 应为正数")
                                          : common::translate("splinex", "棒间距 M 应为正数")};
    const double s = ThicknessFromPins(p, r, pin, M);
    const double pitch = kPi * p.m;
    if (!std::isfinite(s) || !(s > 0 && s < pitch))
        return {
            std::nullopt,
            common::format(
                p.isShaft()
                    ? common::translate("splinex",
                                        "跨棒距 M = %1 与该花键和直径 %2 的量棒不相符 (对应的齿厚不在 0 至齿距之间)")
                    : common::translate("splinex",
                                        "棒间距 M = %1 与该花键和直径 %2 的量棒不相符 (对应的齿槽宽不在 0 至齿距之间)"),
                {mm(M), mm(pin)})};
    Inspection out;
    out.actual = s;
    out.low = p.isShaft() ? r.Smin : r.Emin;
    out.high = p.isShaft() ? r.Smax : r.Emax;
    out.recomputed = MeasureOverPins(p, r, pin, s);
    const PinMeasurement limits = MeasurePin(p, r, pin);
    setVerdict(out, M >= limits.M1 && M <= limits.M2);
    return {out, {}};
}

InspectionReading InspectBaseTangent(const SplineCalculation& c, double W)
{
    const SplineParameters& p = c.params;
    const SplineResult& r = c.result;
    if (!p.isShaft())
        return {std::nullopt, common::translate("splinex", "内花键没有公法线长度")};
    if (!(W > 0) || !std::isfinite(W))
        return {std::nullopt, common::translate("splinex", "公法线长度 W 应为正数")};
    const double cosA = std::cos(p.a);
    // W = (π·m·(K - 1) + s + D·inv α)·cos α, the same line as the limits Wmin and Wmax.
    const double s = W / cosA - kPi * p.m * (r.K - 1) - r.D * involute(p.a);
    if (!(s > 0 && s < kPi * p.m))
        return {std::nullopt,
                common::format(common::translate("splinex", "公法线长度 W = %1 与该花键的跨越齿数 K = %2 不相符"),
                               {mm(W), mm(r.K)})};
    Inspection out;
    out.actual = s;
    out.low = r.Smin;
    out.high = r.Smax;
    out.recomputed = (kPi * p.m * (r.K - 1) + s + r.D * involute(p.a)) * cosA;
    setVerdict(out, W >= c.measurement.Wmin && W <= c.measurement.Wmax);
    return {out, {}};
}

}  // namespace splinex
