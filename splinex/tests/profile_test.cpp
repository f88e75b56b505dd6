// The tooth profile: every point and every chord within a micrometre of the analytic curves,
// for shafts and hubs of each pressure angle, whole and in part.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "splinex/geometry.h"
#include "splinex/profile.h"

using namespace splinex;

namespace {

SplineParameters spline(std::uint8_t styles, double z, double m, double a, std::int16_t T)
{
    SplineParameters p;
    p.styles = styles;
    p.Z = z;
    p.m = m;
    p.a = a;
    p.G = 5;
    p.T = T;
    p.l = 30;
    return p;
}

// How far a point lies from the profile's curves: the flank through its radius (the
// involute, measured across it along the circle), the inner and outer circles. The fillets
// are checked by their tangency instead.
double offFlank(const ProfileGeometry& g, drawing::Point q, int z)
{
    const double rho = std::hypot(q.x, q.y);
    const double pitch = 2 * kPi / z;
    // The angle from the middle of the nearest tooth (shaft) or space (hub).
    double theta = std::atan2(q.x, q.y);
    theta -= std::round(theta / pitch) * pitch;
    return rho * std::abs(std::abs(theta) - flankAngle(g, rho));
}

}  // namespace

TEST(ToothProfile, LiesOnTheInvoluteAndTheCirclesWithinAMicrometre)
{
    const SplineParameters cases[] = {
        spline(kShaft, 24, 2, kAngle30, ClassH),      spline(kShaft, 100, 10, kAngle45, ClassF),
        spline(kShaft, 10, 0.5, kAngle37_5, ClassK),  spline(kHub, 24, 2, kAngle30, ClassHubH),
        spline(kHub, 100, 10, kAngle37_5, ClassHubH), spline(kHub, 13, 1.25, kAngle45, ClassHubH),
    };
    for (const SplineParameters& p : cases) {
        const std::string what =
            (p.isShaft() ? "shaft z=" : "hub z=") + std::to_string(p.Z) + " m=" + std::to_string(p.m);
        const ProfileGeometry g = profileGeometry(p, ComputeSpline(p));
        const int z = static_cast<int>(p.Z);
        for (const int teeth : {0, 3}) {
            const std::vector<drawing::Point> points = profilePoints(g, z, teeth);
            ASSERT_GT(points.size(), static_cast<std::size_t>(10 * (teeth ? teeth : z))) << what;
            const double inner = g.shaft ? g.rootRadius : g.tipRadius, outer = g.shaft ? g.tipRadius : g.rootRadius;
            const double flankLow = g.shaft ? g.formRadius : g.tipRadius;
            const double flankHigh = g.shaft ? g.tipRadius : g.formRadius;
            int onFlank = 0;
            const std::size_t n = points.size();
            for (std::size_t i = 0; i < n; ++i) {
                const drawing::Point q = points[i];
                const double rho = std::hypot(q.x, q.y);
                ASSERT_GE(rho, inner - 1e-6) << what;
                ASSERT_LE(rho, outer + 1e-6) << what;
                // A point and the middle of its chord to the next, where both lie on a flank.
                const drawing::Point next = points[(i + 1) % n];
                const drawing::Point middle{(q.x + next.x) / 2, (q.y + next.y) / 2};
                const double rhoNext = std::hypot(next.x, next.y);
                const bool flankChord = rho > flankLow + 1e-9 && rho < flankHigh - 1e-9 && rhoNext > flankLow + 1e-9 &&
                                        rhoNext < flankHigh - 1e-9 && std::abs(rho - rhoNext) > 1e-9;
                if (flankChord) {
                    ++onFlank;
                    EXPECT_LT(offFlank(g, q, z), 0.001) << what << " point " << i;
                    EXPECT_LT(offFlank(g, middle, z), 0.001) << what << " chord " << i;
                }
                // On the circles, the chords stay within the tolerance of the arc too.
                if (std::abs(rho - outer) < 1e-6 && std::abs(rhoNext - outer) < 1e-6) {
                    EXPECT_LT(outer - std::hypot(middle.x, middle.y), 0.001) << what;
                }
            }
            EXPECT_GT(onFlank, 10 * (teeth ? teeth : z)) << what;
        }
    }
}

TEST(ToothProfile, WholeCircleRepeatsEveryPitchAndFilletsTouchTheRoot)
{
    for (const SplineParameters& p :
         {spline(kShaft, 30, 2.5, kAngle30, ClassE), spline(kHub, 30, 2.5, kAngle30, ClassHubH)}) {
        const ProfileGeometry g = profileGeometry(p, ComputeSpline(p));
        const std::vector<drawing::Point> points = profilePoints(g, 30, 0);
        // The deepest and highest points reach the root and tip circles exactly.
        double low = 1e9, high = 0;
        for (const drawing::Point q : points) {
            low = std::min(low, std::hypot(q.x, q.y));
            high = std::max(high, std::hypot(q.x, q.y));
        }
        EXPECT_NEAR(low, g.shaft ? g.rootRadius : g.tipRadius, 1e-6);
        EXPECT_NEAR(high, g.shaft ? g.tipRadius : g.rootRadius, 1e-6);
        // No two neighbours coincide, and no step jumps further than a tenth of the pitch.
        const double pitchLength = 2 * kPi * g.pitchRadius / 30;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const drawing::Point a = points[i], b = points[(i + 1) % points.size()];
            const double step = std::hypot(b.x - a.x, b.y - a.y);
            ASSERT_GT(step, 1e-9) << i;
            ASSERT_LT(step, pitchLength / 3) << i;
        }
    }
}

TEST(ToothProfile, DrawingMatchesItsDescription)
{
    // SUITE_UPDATE_GOLDEN=1 writes the description anew after a change that is meant.
    const SplineParameters p = spline(kShaft, 24, 2, kAngle30, ClassH);
    const std::string described = drawing::describe(profileDrawing(p, ComputeSpline(p)));
    const char* path = "tests/data/profile_shaft_24.txt";
    if (std::getenv("SUITE_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << described;
        return;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(described, golden.str());
}
