#include "cdchart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/strformat.h"

namespace mecora::spring {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Newton's steps settle in a handful of rounds and the fixed-point rounds in a few dozen;
// a quantity still moving after this many has no limit worth drawing.
constexpr int kMaxRounds = 200;
// Pixels further than this outside the control are held there: far enough never to show,
// near enough for any painter and any int.
constexpr double kFarPixels = 100000;
// The whole units of C the chart may show; keeps the labels' numbers representable.
constexpr double kFarIndex = 1000;
// More d steps than this cannot get a pixel each on any screen.
constexpr double kMostSteps = 100000;

bool positive(double v) { return std::isfinite(v) && v > 0; }

// Newton's method from x = 2 until a step is at most 0.01; the value before that last step,
// or NaN when the steps do not settle or leave the finite numbers.
template <class Step> double newtonFromTwo(Step step)
{
    double x = 2;
    for (int round = 0; round < kMaxRounds; ++round) {
        const double next = x - step(x);
        if (!std::isfinite(next))
            return kNaN;
        if (std::fabs(next - x) <= 0.01)
            return x;
        x = next;
    }
    return kNaN;
}

// e ← (u·e + 0.2625·u)^(1/3) from e = 0 until two successive values differ by at most `tol`:
// the index where a free-height curve meets the strength curve. NaN when it does not settle.
double meetStrength(double u, double tol)
{
    double e = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        const double next = std::pow(u * e + 0.2625 * u, 1.0 / 3);
        if (!std::isfinite(next))
            return kNaN;
        if (std::fabs(next - e) <= tol)
            return next;
        e = next;
    }
    return kNaN;
}

double orNoLimit(double v, double none) { return std::isfinite(v) ? v : none; }

// A bound on d is a positive diameter or none at all.
double diameterOrNone(double v) { return positive(v) ? v : 0; }

// A distance in pixels cut to whole pixels towards zero. A value that is a whole number of
// pixels in exact arithmetic often comes out of the doubles a hair short of it ((4.05 − 4)·60
// is 2.99999999999999); the nudge keeps it on its pixel, so that the pixel the mouse reads a
// value from is the pixel that value is drawn at.
int pixelOffset(double v)
{
    if (std::isnan(v))
        return 0;
    v = std::clamp(v, -kFarPixels, kFarPixels);
    return static_cast<int>(std::trunc(v + std::copysign(1e-9, v)));
}

}  // namespace

CdInputs cdInputs(const CSpring& s, const SpringWizardState& limits)
{
    return {s.m_F2,    s.m_F1,       s.m_lambda2,   s.m_lambda1,   s.m_d,        s.m_G,
            s.m_tauPM, limits.dMaxD, limits.dMinD1, limits.dMaxHo, limits.dMinHo};
}

double cdHeightFactor(const CdInputs& in, double H)
{
    const double k = (in.F2 - in.F1) / (in.lambda2 - in.lambda1);
    double bracket = H - 1.25 * in.lambda2 - 1.5 * in.d;
    if (bracket < 1)
        bracket = 1;
    return std::sqrt(8 * k * bracket / (1000 * in.G));
}

CdQuantities cdQuantities(const CdInputs& in)
{
    CdQuantities q;
    q.A = 1.6 * std::sqrt(1.2 * in.F2 / in.tauPM);
    q.k = (in.F2 - in.F1) / (in.lambda2 - in.lambda1);
    if (positive(in.dMaxHo))
        q.RMaxHo = diameterOrNone(cdHeightFactor(in, in.dMaxHo));
    if (positive(in.dMinHo))
        q.RMinHo = diameterOrNone(cdHeightFactor(in, in.dMinHo));

    if (positive(in.dMinD1) && positive(q.A)) {
        const double b2 = (in.dMinD1 / q.A) * (in.dMinD1 / q.A);
        const double x =
            newtonFromTwo([b2](double v) { return (v * v * v + 1.2625 * v * v - b2) / (3 * v * v + 2.525 * v); });
        q.c1 = orNoLimit(1 + x, kNoCmin);
    }
    if (q.RMaxHo > 0)
        q.c2 = orNoLimit(meetStrength(3.072 * in.F2 / (in.tauPM * q.RMaxHo * q.RMaxHo), 0.0001), kNoCmin);
    if (positive(in.dMaxD) && positive(q.A)) {
        const double b2 = (in.dMaxD / q.A) * (in.dMaxD / q.A);
        const double x =
            newtonFromTwo([b2](double v) { return (v * v * v - 0.735 * v * v - b2) / (3 * v * v - 1.475 * v); });
        q.c3 = orNoLimit(x - 1, kNoCmax);
    }
    if (q.RMinHo > 0)
        q.c4 = orNoLimit(meetStrength(3.072 * in.F2 / (in.tauPM * q.RMinHo * q.RMinHo), 0.01), kNoCmax);
    q.Cmin = std::min(q.c1, q.c2);
    q.Cmax = std::max(q.c3, q.c4);

    if (positive(in.dMaxD) && q.RMaxHo > 0) {
        const double r = in.dMaxD / q.RMaxHo;
        const double x = newtonFromTwo(
            [r](double v) { return ((v + 1) * std::pow(v, 1.5) - r) / (1.5 * std::sqrt(v) + 2.5 * std::pow(v, 1.5)); });
        q.dUpper = diameterOrNone(in.dMaxD / (x + 1));
    }
    if (positive(in.dMinD1) && q.RMinHo > 0) {
        const double r = in.dMinD1 / q.RMinHo;
        const double x = newtonFromTwo(
            [r](double v) { return ((v - 1) * std::pow(v, 1.5) - r) / (2.5 * std::pow(v, 1.5) - 1.5 * std::sqrt(v)); });
        q.dLower = diameterOrNone(in.dMinD1 / (x - 1));
    }
    return q;
}

int cdIndexFloor(double d)
{
    if (d >= 2.5)
        return 4;
    if (d >= 0.5)
        return 5;
    return 7;
}

int cdIndexCap(double d)
{
    if (d >= 18)
        return 6;
    if (d >= 7)
        return 8;
    if (d >= 2.5)
        return 9;
    if (d >= 1.1)
        return 10;
    if (d >= 0.5)
        return 12;
    return 14;
}

namespace {

struct DiameterRange {
    double step;
    double bottom;
    double top;
};

// The d range of the grid: the step and the bottom from the lower bound on d (or the wire
// itself), the top from the upper bound (or the wire).
DiameterRange diameterRange(double dLower, double dUpper, double d)
{
    const bool fromLower = dLower != 0;
    const double vb = fromLower ? dLower : d;
    DiameterRange r{};
    if (vb >= 20) {
        r.step = 5;
        r.bottom = 5 * std::trunc((vb + 3) / 5) - (fromLower ? 5 : 10);
    } else if (vb >= 6) {
        r.step = 2;
        r.bottom = 2 * std::trunc((vb + 1) / 2) - (fromLower ? 2 : 4);
    } else if (vb >= 2) {
        r.step = 0.5;
        r.bottom = 0.5 * (std::trunc(2 * (vb + 0.3)) - (fromLower ? 1 : 2));
    } else if (vb >= 0.6) {
        r.step = 0.2;
        r.bottom = 0.2 * (std::trunc(5 * (vb + 0.05)) - (fromLower ? 1 : 2));
    } else {
        r.step = 0.05;
        r.bottom = 0.05 * (std::trunc(20 * (vb + 0.02)) - 1);
    }
    const bool fromUpper = dUpper != 0;
    const double vt = fromUpper ? dUpper : d;
    if (vt >= 20)
        r.top = 5 * ((fromUpper ? 1 : 2) + std::trunc((vt + 2) / 5));
    else if (vt >= 6)
        r.top = 2 * ((fromUpper ? 1 : 2) + std::trunc((vt + 1) / 2));
    else if (vt >= 2)
        r.top = fromUpper ? 0.5 * (1 + std::trunc(2 * (vt + 0.2))) : 0.5 * (2 + std::trunc(2 * vt));
    else if (vt >= 0.6)
        r.top = fromUpper ? 0.2 * (1 + std::trunc(5 * vt)) : 0.2 * (2 + std::trunc(5 * (vt + 0.05)));
    else
        r.top = 0.05 * ((fromUpper ? 1 : 2) + std::trunc(20 * (vt + 0.02)));
    return r;
}

}  // namespace

CdScale cdScale(const CdQuantities& q, double d, int W, int B)
{
    if (!std::isfinite(d))
        d = 0;
    CdScale s;
    s.W = std::max(W, 0);
    s.B = std::max(B, 0);

    const double floor = cdIndexFloor(d);
    const double cap = cdIndexCap(d);
    double left = q.Cmin == kNoCmin ? floor : std::max(floor, std::trunc(q.Cmin - 0.3));
    double right = q.Cmax == kNoCmax ? cap : std::min(cap, std::trunc(q.Cmax + 0.3) + 2);
    right = std::max(right, -kFarIndex);
    left = std::min(left, kFarIndex);
    double nC = std::trunc(right - left);
    if (!(nC >= 3))
        nC = 3;
    s.nC = static_cast<int>(nC);
    s.right = right;
    s.left = right - nC;

    const DiameterRange r = diameterRange(q.dLower, q.dUpper, d);
    s.step = r.step;
    s.bottom = r.bottom;
    double nd = std::trunc((r.top - r.bottom) / r.step);
    if (!(nd >= 3))
        nd = 3;
    nd = std::min(nd, kMostSteps);
    s.nd = static_cast<int>(nd);
    s.top = s.bottom + nd * s.step;

    s.pxC = static_cast<double>(s.W) / s.nC;
    s.pxStep = s.B / s.nd;
    s.xRight = pixelOffset(s.nC * s.pxC);
    s.yTop = s.B - pixelOffset((s.top - s.bottom) * s.pxStep / s.step);
    return s;
}

int CdScale::xOf(double C) const { return pixelOffset((C - left) * pxC); }

int CdScale::yOf(double d) const { return B - pixelOffset((d - bottom) / step * pxStep); }

CdPoint CdScale::toPixel(double C, double d) const { return {xOf(C), yOf(d)}; }

CdValue CdScale::valueAt(CdPoint p) const
{
    CdValue v{left, bottom};
    if (pxC > 0)
        v.C = p.x / pxC + left;
    if (pxStep > 0)
        v.d = static_cast<double>(B - p.y) / pxStep * step + bottom;
    return v;
}

std::array<CdText, 2> CdScale::readout(CdPoint p) const
{
    const CdValue v = valueAt(p);
    return {CdText{{200, -22}, common::strprintf("C=%.2f", v.C)}, CdText{{300, -22}, common::strprintf("d=%.2f", v.d)}};
}

namespace {

// One boundary curve: d of C, C of d (each edge's crossing), the excluded side and the
// tests for an entirely or a not at all excluded grid.
struct Boundary {
    CdCurveKind kind;
    double (*dOf)(double coef, double C);
    double (*COf)(double coef, double d);
    bool excludesAbove;
    double coef;
};

double dMaxDOf(double D, double C) { return D / (C + 1); }
double CMaxDOf(double D, double d) { return D / d - 1; }
double dMinD1Of(double D1, double C) { return D1 / (C - 1); }
double CMinD1Of(double D1, double d) { return D1 / d + 1; }
double dHeightOf(double R, double C) { return R * std::pow(C, 1.5); }
double CHeightOf(double R, double d) { return std::pow(d / R, 2.0 / 3); }
double dStrengthOf(double A, double C) { return 0.91 * A * std::sqrt(C + 0.2625); }
double CStrengthOf(double A, double d) { return (1.1 * d / A) * (1.1 * d / A) - 0.2625; }

CdCoverage coverage(const Boundary& b, const CdScale& s)
{
    const double atBottom = b.COf(b.coef, s.bottom);
    const double atTop = b.COf(b.coef, s.top);
    switch (b.kind) {
    case CdCurveKind::MaxD:
        return atBottom <= s.left ? CdCoverage::Whole : atTop >= s.right ? CdCoverage::Nothing : CdCoverage::Part;
    case CdCurveKind::MinD1:
        return atTop >= s.right ? CdCoverage::Whole : atBottom <= s.left ? CdCoverage::Nothing : CdCoverage::Part;
    case CdCurveKind::MaxHo:
        return atBottom >= s.right ? CdCoverage::Whole : atTop <= s.left ? CdCoverage::Nothing : CdCoverage::Part;
    case CdCurveKind::MinHo:
    case CdCurveKind::Strength:
        return atTop <= s.left ? CdCoverage::Whole : atBottom >= s.right ? CdCoverage::Nothing : CdCoverage::Part;
    }
    return CdCoverage::Nothing;
}

// The C where the curve crosses the grid's side at `edgeC`: that side itself when the curve's
// d there lies on the grid, else the top or bottom edge it crosses instead. `fallback` when
// that crossing has no value (a curve that never reaches the edge's d).
double crossing(const Boundary& b, const CdScale& s, double edgeC, double fallback)
{
    const double d = b.dOf(b.coef, edgeC);
    double C = fallback;
    if (d >= s.bottom && d <= s.top)
        C = edgeC;
    else if (d > s.top)
        C = b.COf(b.coef, s.top);
    else
        C = b.COf(b.coef, s.bottom);
    if (std::isnan(C))
        return fallback;
    return std::clamp(C, s.left, s.right);
}

CdLine hatch(CdCurveKind kind, CdPoint p, int B, bool& drawn)
{
    drawn = false;
    CdPoint to = p;
    switch (kind) {
    case CdCurveKind::MaxD:
        drawn = p.y > 4;
        to = {p.x + 4, p.y - 4};
        break;
    case CdCurveKind::MinD1:
        drawn = p.x > 8 && p.y < B - 8;
        to = {p.x - 4, p.y + 4};
        break;
    case CdCurveKind::MaxHo:
        drawn = p.x > 8 && p.y > 0;
        to = {p.x - 4, p.y - 4};
        break;
    case CdCurveKind::MinHo:
        drawn = p.y < B - 8;
        to = {p.x + 4, p.y + 4};
        break;
    case CdCurveKind::Strength:
        drawn = p.y < B - 10;
        to = {p.x, p.y + 10};
        break;
    }
    return {p, to};
}

CdCurve drawCurve(const Boundary& b, const CdScale& s)
{
    CdCurve c;
    c.kind = b.kind;
    c.coverage = coverage(b, s);
    if (c.coverage == CdCoverage::Whole) {
        c.fill = b.kind == CdCurveKind::Strength ? CdRect{0, 0, s.W, s.B} : CdRect{0, 0, s.W + 1, s.B + 1};
        return c;
    }
    if (c.coverage == CdCoverage::Nothing)
        return c;

    c.Center = crossing(b, s, s.left, s.left);
    c.Cleave = std::max(crossing(b, s, s.right, s.right), c.Center);
    // One point per 0.05 of C; the last one on the leaving edge itself.
    const int count = 2 + static_cast<int>(std::trunc(20 * (c.Cleave - c.Center)));
    for (int i = 0; i < count; ++i) {
        const double C = i == count - 1 ? c.Cleave : c.Center + 0.05 * i;
        const double d = b.dOf(b.coef, C);
        if (std::isnan(d))
            continue;
        c.samples.push_back(s.toPixel(C, d));
    }
    for (std::size_t i = 1; i < c.samples.size(); ++i) {
        bool drawn = false;
        const CdLine stroke = hatch(b.kind, c.samples[i], s.B, drawn);
        if (drawn)
            c.hatches.push_back(stroke);
    }

    // The excluded region: the curve, then round the grid's border on the excluded side
    // from where it leaves back to where it enters, through the corners that side holds.
    c.polygon = c.samples;
    const double atLeft = b.dOf(b.coef, s.left);
    const double atRight = b.dOf(b.coef, s.right);
    const CdPoint bottomRight{s.xRight, s.B}, topRight{s.xRight, s.yTop}, topLeft{0, s.yTop}, bottomLeft{0, s.B};
    if (b.excludesAbove) {
        if (s.bottom > atRight)
            c.polygon.push_back(bottomRight);
        if (s.top > atRight)
            c.polygon.push_back(topRight);
        if (s.top > atLeft)
            c.polygon.push_back(topLeft);
        if (s.bottom > atLeft)
            c.polygon.push_back(bottomLeft);
    } else {
        if (s.top < atRight)
            c.polygon.push_back(topRight);
        if (s.bottom < atRight)
            c.polygon.push_back(bottomRight);
        if (s.bottom < atLeft)
            c.polygon.push_back(bottomLeft);
        if (s.top < atLeft)
            c.polygon.push_back(topLeft);
    }
    return c;
}

}  // namespace

CdChart cdChart(const CdInputs& in, int W, int B)
{
    CdChart chart;
    chart.q = cdQuantities(in);
    chart.scale = cdScale(chart.q, in.d, W, B);
    const CdScale& s = chart.scale;
    chart.axes = {CdRect{0, s.B, s.W, s.B + 1}, CdRect{0, 0, 1, s.B}};
    if (!s.drawable())
        return chart;

    chart.bands = {CdRect{0, -6, s.W, s.yTop + 1}, CdRect{s.xRight, -3, s.W + 8, s.B}};

    const Boundary boundaries[] = {
        {CdCurveKind::MaxD, dMaxDOf, CMaxDOf, true, positive(in.dMaxD) ? in.dMaxD : 0},
        {CdCurveKind::MinD1, dMinD1Of, CMinD1Of, false, positive(in.dMinD1) ? in.dMinD1 : 0},
        {CdCurveKind::MaxHo, dHeightOf, CHeightOf, true, chart.q.RMaxHo},
        {CdCurveKind::MinHo, dHeightOf, CHeightOf, false, chart.q.RMinHo},
        {CdCurveKind::Strength, dStrengthOf, CStrengthOf, false, positive(chart.q.A) ? chart.q.A : 0},
    };
    for (const Boundary& b : boundaries)
        if (b.coef > 0)
            chart.curves.push_back(drawCurve(b, s));

    for (int i = 1; i <= s.nC; ++i) {
        const int x = pixelOffset(i * s.pxC);
        chart.grid.push_back({{x, s.B}, {x, s.yTop}});
    }
    for (int i = 1; i <= s.nd; ++i) {
        const int y = s.B - i * s.pxStep;
        chart.grid.push_back({{0, y}, {s.xRight, y}});
    }

    for (int i = 0; i <= s.nd; ++i) {
        const int y = s.B - i * s.pxStep;
        chart.labels.push_back({{-37, y - 14}, common::strprintf("%.2f", s.bottom + i * s.step)});
        chart.ticks.push_back({{-5, y}, {0, y}});
    }
    for (int i = 0; i <= s.nC; ++i) {
        const int x = pixelOffset(i * s.pxC);
        chart.labels.push_back({{x - 3, s.B + 2}, common::strprintf("%d", static_cast<int>(std::trunc(s.left + i)))});
        chart.ticks.push_back({{x, s.B - 5}, {x, s.B}});
    }
    return chart;
}

bool cdLimitsExclude(const CdQuantities& q, const CdInputs& trial, double workingD)
{
    // The corner where the D and the Ho ≤ limits meet lies below the strength curve.
    if (q.dUpper != 0 && 0.91 * q.A * std::sqrt(trial.dMaxD / q.dUpper - 1 + 0.2625) > q.dUpper)
        return true;
    // The least index the D1 and Ho ≤ limits allow is above what the trial's wire can take.
    // The cap belongs to the wire this material would be wound from, so the trial's d
    // chooses it in every band.
    if (q.Cmin != kNoCmin) {
        const double d = trial.d;
        const double cap = d >= 18 ? 6 : d >= 7 ? 8 : d >= 2.5 ? 9 : d >= 1.1 ? 10 : d >= 0.5 ? 12 : kNaN;
        if (q.Cmin > cap)
            return true;
    }
    // The greatest index the D and Ho ≥ limits allow is below the least worth winding.
    return q.Cmax != kNoCmax && q.Cmax < cdIndexFloor(workingD);
}

std::array<MaterialMark, kMaterialCount> materialMarks(const CSpring& working, const SpringWizardState& limits)
{
    std::array<MaterialMark, kMaterialCount> marks;
    CSpring trial(CSpring::NextDesign{}, working);
    for (int row = 0; row < kMaterialCount; ++row) {
        applyMaterial(trial, row);
        applyClassAllowables(trial);
        // The working material keeps the user's own τp; the other rows are judged by their
        // catalogue values. The trial carries the previous row's zero, so give it back here.
        trial.m_userTauP = row == working.m_nMaterial ? working.m_userTauP : 0;
        bool ok = trial.DesignByMeanDiameter(trial.m_D2);
        if (ok) {
            const CdInputs in = cdInputs(trial, limits);
            ok = !cdLimitsExclude(cdQuantities(in), in, working.m_d);
        }
        MaterialMark& m = marks[static_cast<std::size_t>(row)];
        m.ok = ok;
        m.text = common::strprintf(ok ? "%s   √" : "%s   ×",
                                   materialName(kSpringMaterials[static_cast<std::size_t>(row)].name).c_str());
    }
    return marks;
}

}  // namespace mecora::spring
