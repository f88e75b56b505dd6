#include "profile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/strformat.h"
#include "common/translate.h"

namespace splinex {
namespace {

using drawing::Point;

constexpr double kTwoPi = 2 * kPi;

Point polar(double radius, double angle) { return {radius * std::sin(angle), radius * std::cos(angle)}; }

// Points of the circle of `radius` from angle a0 to a1 (clockwise from the top, the way the
// teeth are numbered), a0 itself left out, spaced so that no chord strays more than the
// tolerance from the circle.
void appendArc(std::vector<Point>& out, double radius, double a0, double a1)
{
    const double step = std::sqrt(8 * kProfileTolerance / std::max(radius, 1e-9));
    const int n = std::max(1, static_cast<int>(std::ceil(std::abs(a1 - a0) / step)));
    for (int i = 1; i <= n; ++i)
        out.push_back(polar(radius, a0 + (a1 - a0) * i / n));
}

// The flank's radii from `from` to `to`, spaced by the involute's curvature: its radius of
// curvature at roll u is rb·u, and a chord of length s sags s²/(8R).
std::vector<double> flankRadii(double rb, double from, double to)
{
    const auto roll = [rb](double rho) { return std::sqrt(std::max(0.0, rho * rho / (rb * rb) - 1)); };
    const double u0 = roll(from), u1 = roll(to);
    std::vector<double> radii{from};
    double u = u0;
    const double direction = u1 >= u0 ? 1 : -1;
    while ((u1 - u) * direction > 0) {
        const double R = std::max(rb * u, 1e-6);
        const double ds = std::sqrt(8 * kProfileTolerance * R);
        // Arc length along the involute is rb·u²/2: du = ds / (rb·u).
        const double du = std::min(ds / std::max(rb * u, 1e-9), std::sqrt(2 * ds / rb) + 1e-12);
        u += direction * std::max(du, 1e-9);
        if ((u1 - u) * direction <= 0)
            break;
        radii.push_back(rb * std::sqrt(1 + u * u));
    }
    radii.push_back(to);
    return radii;
}

// The fillet between the flank's lowest point P and the root circle: the circle that
// touches the flank at P and the root circle. `n` is the flank's normal pointing into the
// space. Returns the points after P down to the root circle, and the root point's angle.
struct Fillet {
    std::vector<Point> points;
    double rootAngle = 0;
};

Fillet fillet(Point P, Point n, double rootRadius, bool shaft)
{
    Fillet f;
    const double pp = P.x * P.x + P.y * P.y, pn = P.x * n.x + P.y * n.y;
    // Outside the root circle (shaft) the fillet's centre lies rootRadius + ρ from the axis;
    // inside it (hub) rootRadius − ρ.
    const double denominator = shaft ? 2 * (pn - rootRadius) : 2 * (pn + rootRadius);
    const double rho = denominator != 0 ? (rootRadius * rootRadius - pp) / denominator : 0;
    if (!(rho > 0) || !std::isfinite(rho)) {
        // No fillet fits: the flank goes straight down to the root circle.
        const double a = std::atan2(P.x, P.y);
        f.points.push_back(polar(rootRadius, a));
        f.rootAngle = a;
        return f;
    }
    const Point C{P.x + rho * n.x, P.y + rho * n.y};
    const double c = std::hypot(C.x, C.y);
    const Point T{C.x / c * rootRadius, C.y / c * rootRadius};
    double a0 = std::atan2(P.y - C.y, P.x - C.x), a1 = std::atan2(T.y - C.y, T.x - C.x);
    // The short way round, from P to T.
    while (a1 - a0 > kPi)
        a1 -= kTwoPi;
    while (a0 - a1 > kPi)
        a1 += kTwoPi;
    const double step = std::sqrt(8 * kProfileTolerance / rho);
    const int count = std::max(1, static_cast<int>(std::ceil(std::abs(a1 - a0) / step)));
    for (int i = 1; i <= count; ++i) {
        const double a = a0 + (a1 - a0) * i / count;
        f.points.push_back({C.x + rho * std::cos(a), C.y + rho * std::sin(a)});
    }
    f.points.back() = T;
    f.rootAngle = std::atan2(T.x, T.y);
    return f;
}

// One flank of the tooth (shaft) or space (hub) whose middle is at angle `centre`, on the
// side `side` (+1 the clockwise side, -1 the other), with its fillet: its points from the
// inner circle outwards. A shaft's fillet is at the inner end (the root circle), a hub's at
// the outer end (its root circle is the major one).
struct Flank {
    std::vector<Point> points;
    double innerAngle = 0;
    double outerAngle = 0;
};

Flank flank(const ProfileGeometry& g, double centre, double side)
{
    const double low = g.shaft ? g.formRadius : g.tipRadius;
    const double high = g.shaft ? g.tipRadius : g.formRadius;
    std::vector<Point> involute;
    for (const double rho : flankRadii(g.baseRadius, low, high))
        involute.push_back(polar(rho, centre + side * flankAngle(g, rho)));
    // The normal into the space at the form circle. The involute's normal touches the base
    // circle, leaning from the tangential direction by the pressure angle there; on a shaft
    // the space lies beyond the tooth's edge and outwards, on a hub inside the space.
    const Point P = g.shaft ? involute.front() : involute.back();
    const double rho = std::hypot(P.x, P.y), theta = std::atan2(P.x, P.y);
    const double alpha = std::acos(std::min(1.0, g.baseRadius / rho));
    const Point t{std::cos(theta), -std::sin(theta)}, r{std::sin(theta), std::cos(theta)};
    const double k = g.shaft ? 1 : -1;
    const Point n{k * (side * std::cos(alpha) * t.x + std::sin(alpha) * r.x),
                  k * (side * std::cos(alpha) * t.y + std::sin(alpha) * r.y)};
    const Fillet fl = fillet(P, n, g.rootRadius, g.shaft);
    Flank f;
    if (g.shaft) {
        f.points.assign(fl.points.rbegin(), fl.points.rend());
        f.points.insert(f.points.end(), involute.begin(), involute.end());
        f.innerAngle = fl.rootAngle;
        f.outerAngle = std::atan2(involute.back().x, involute.back().y);
    } else {
        f.points = involute;
        f.points.insert(f.points.end(), fl.points.begin(), fl.points.end());
        f.innerAngle = std::atan2(involute.front().x, involute.front().y);
        f.outerAngle = fl.rootAngle;
    }
    return f;
}

// The angle a, moved by whole turns to lie within half a turn of `near`.
double closeTo(double a, double near)
{
    while (a - near > kPi)
        a -= kTwoPi;
    while (near - a > kPi)
        a += kTwoPi;
    return a;
}

}  // namespace

ProfileGeometry profileGeometry(const SplineParameters& p, const SplineResult& r)
{
    ProfileGeometry g;
    g.shaft = p.isShaft();
    g.pressureAngle = p.a;
    g.baseRadius = r.Db / 2;
    g.pitchRadius = r.D / 2;
    // The middle of the whole tolerance band of the tooth thickness or space width.
    const double middle = g.shaft ? (r.Svmax + r.Smin) / 2 : (r.Evmin + r.Emax) / 2;
    g.halfThickness = middle / r.D;
    g.tipRadius = (g.shaft ? r.Dee : r.Dii) / 2;
    g.rootRadius = (g.shaft ? r.Die : r.Dei) / 2;
    g.formRadius = std::max(r.DF / 2, g.baseRadius);
    if (!g.shaft)
        g.formRadius = std::max(g.formRadius, g.tipRadius);
    return g;
}

double flankAngle(const ProfileGeometry& g, double rho)
{
    const double at = std::acos(std::min(1.0, g.baseRadius / rho));
    return g.halfThickness + involute(g.pressureAngle) - involute(at);
}

std::vector<Point> profilePoints(const ProfileGeometry& g, int toothCount, int teeth)
{
    std::vector<Point> out;
    if (toothCount <= 0)
        return out;
    const bool whole = teeth <= 0 || teeth >= toothCount;
    const int count = whole ? toothCount : teeth;
    const double pitch = kTwoPi / toothCount;
    const double inner = g.shaft ? g.rootRadius : g.tipRadius;
    const double outer = g.shaft ? g.tipRadius : g.rootRadius;
    // Clockwise round the axis, a tooth (shaft) or space (hub) at a time: along the inner
    // circle, out along one flank, along the outer circle, back in along the other flank.
    double previous = 0;
    for (int i = 0; i < count; ++i) {
        const double centre = (i - (whole ? 0 : (count - 1) / 2.0)) * pitch;
        const Flank left = flank(g, centre, -1), right = flank(g, centre, 1);
        const double leftInner = closeTo(left.innerAngle, centre);
        if (i == 0)
            out.push_back(polar(inner, whole ? leftInner : leftInner - pitch / 4));
        if (i > 0 || !whole)
            appendArc(out, inner, i == 0 ? leftInner - pitch / 4 : previous, leftInner);
        out.insert(out.end(), left.points.begin() + 1, left.points.end());
        appendArc(out, outer, closeTo(left.outerAngle, centre), closeTo(right.outerAngle, centre));
        out.insert(out.end(), right.points.rbegin() + 1, right.points.rend());
        previous = closeTo(right.innerAngle, centre);
    }
    if (whole) {
        // Round to the first point, which closes the polyline.
        appendArc(out, inner, previous, closeTo(std::atan2(out.front().x, out.front().y), previous + pitch / 2));
        out.pop_back();
    } else {
        appendArc(out, inner, previous, previous + pitch / 4);
    }
    return out;
}

drawing::Drawing profileDrawing(const SplineParameters& p, const SplineResult& r, int teeth)
{
    drawing::Drawing d;
    d.hasSheet = false;
    d.title = common::strprintf(
        "%s z%d m%s",
        (p.isShaft() ? common::translate("splinex", "花键轴") : common::translate("splinex", "花键孔")).c_str(),
        static_cast<int>(std::lround(p.Z)), drawing::sizeText(p.m, 4).c_str());
    const ProfileGeometry g = profileGeometry(p, r);
    const int z = static_cast<int>(std::lround(p.Z));
    const bool whole = teeth <= 0 || teeth >= z;
    d.polylines.push_back({drawing::Layer::Outline, profilePoints(g, z, teeth), whole});
    const double outer = std::max(g.tipRadius, g.rootRadius);
    d.circles.push_back({drawing::Layer::Centre, {0, 0}, g.pitchRadius});
    d.line(drawing::Layer::Centre, {-outer - 3, 0}, {outer + 3, 0});
    d.line(drawing::Layer::Centre, {0, -outer - 3}, {0, outer + 3});
    using K = drawing::Dimension::Kind;
    // The diameters lean off the centre lines, one each way.
    for (const auto& [radius, a] : {std::pair{g.tipRadius, 0.35}, std::pair{g.rootRadius, -0.35}}) {
        auto dim = drawing::Dimension::make(K::Diameter, {-radius * std::cos(a), -radius * std::sin(a)},
                                            {radius * std::cos(a), radius * std::sin(a)}, {}, 2 * radius,
                                            drawing::sizeText(2 * radius, 3), "φ");
        dim.textHeight = std::max(2.5, outer / 25);
        d.dimensions.push_back(dim);
    }
    const double h = std::max(2.5, outer / 20);
    d.text({0, -outer - 3 - 1.5 * h}, h,
           common::strprintf("%s  z=%d  m=%s  α=%s°  %d%s",
                             (p.isShaft() ? common::translate("splinex", "渐开线花键轴")
                                          : common::translate("splinex", "渐开线花键孔"))
                                 .c_str(),
                             z, drawing::sizeText(p.m, 4).c_str(), drawing::sizeText(p.a * 180 / kPi, 1).c_str(), p.G,
                             className(p.T).c_str()),
           drawing::Align::Centre);
    return d;
}

}  // namespace splinex
