#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mecora/spring/cdchart.h"
#include "mecora/spring/materials.h"

using mecora::CSpring;
using namespace mecora::spring;

namespace {

// Loads, deflections and stresses of a plain compression spring with d = 3: A = 1.6, k = 25.
CdInputs plain(double dMaxD = 0, double dMinD1 = 0, double dMaxHo = 0, double dMinHo = 0)
{
    return {500, 200, 20, 8, 3, 78.5, 600, dMaxD, dMinD1, dMaxHo, dMinHo};
}

// A compression spring's conditions on a catalogue row, not yet sized.
CSpring conditions(int row, int cls, double F2, double lambda2, double F1 = 0, double lambda1 = 0)
{
    CSpring s(kSpringMaterials[static_cast<std::size_t>(row)].name, CSpring::kCompression, CSpring::kRightHand);
    applyMaterial(s, row);
    s.m_nGrade = 3;
    s.m_nClass = cls;
    applyClassAllowables(s);
    s.m_F2 = F2;
    s.m_lambda2 = lambda2;
    s.m_F1 = F1;
    s.m_lambda1 = lambda1;
    return s;
}

bool onScreen(CdPoint p) { return std::abs(p.x) <= 100000 && std::abs(p.y) <= 100000; }

// Everything the painter receives is a finite, bounded pixel or a text without NaN.
void expectDrawable(const CdChart& c, const std::string& what)
{
    SCOPED_TRACE(what);
    const CdScale& s = c.scale;
    EXPECT_TRUE(std::isfinite(s.left) && std::isfinite(s.bottom) && std::isfinite(s.top) && std::isfinite(s.step));
    EXPECT_GE(s.nC, 3);
    EXPECT_GE(s.nd, 3);
    EXPECT_GT(s.step, 0);
    for (const CdCurve& curve : c.curves) {
        EXPECT_TRUE(std::isfinite(curve.Center) && std::isfinite(curve.Cleave));
        EXPECT_LE(curve.samples.size(), static_cast<std::size_t>(2 + 20 * s.nC));
        for (CdPoint p : curve.polygon)
            EXPECT_TRUE(onScreen(p));
        for (const CdLine& l : curve.hatches)
            EXPECT_TRUE(onScreen(l.from) && onScreen(l.to));
    }
    for (const CdText& t : c.labels) {
        EXPECT_EQ(t.text.find("nan"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("inf"), std::string::npos) << t.text;
    }
    EXPECT_LE(c.grid.size(), static_cast<std::size_t>(s.nC + s.B + 1));
    for (const CdText& t : s.readout({s.W / 2, s.B / 2})) {
        EXPECT_EQ(t.text.find("nan"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("inf"), std::string::npos) << t.text;
    }
}

}  // namespace

// The iterations against the formulas worked out separately in double precision.
TEST(CdChartQuantities, IterationsMeetTheFormulas)
{
    struct Case {
        const char* what;
        CdInputs in;
        double A, k, RMaxHo, RMinHo, c1, c2, c3, c4, Cmin, Cmax, dUpper, dLower;
    };
    const Case cases[] = {
        {"all four limits", plain(40, 20, 80, 50), 1.6, 25, 0.3586954423771866, 0.22853730409510245, 5.99704338650951,
         4.586439439416859, 7.802065047992082, 7.126070088562669, 4.586439439416859, 7.802065047992082,
         5.5489129920208535, 3.7021508006603767},
        // Ho ≥ 40 lies below 1.25·λ2 + 1.5·d: the bracket of R counts as 1.
        {"free height limit below the spring's own",
         {1000, 0, 30, 0, 5, 78.5, 740, 0, 0, 0, 40},
         2.0374865278944427,
         33.333333333333336,
         0,
         0.0582840252629248,
         100,
         100,
         0,
         35.08572307134021,
         100,
         35.08572307134021,
         0,
         0},
        {"no limits", plain(), 1.6, 25, 0, 0, 100, 100, 0, 0, 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CdQuantities q = cdQuantities(c.in);
        EXPECT_NEAR(q.A, c.A, 1e-12);
        EXPECT_NEAR(q.k, c.k, 1e-12);
        EXPECT_NEAR(q.RMaxHo, c.RMaxHo, 1e-12);
        EXPECT_NEAR(q.RMinHo, c.RMinHo, 1e-12);
        EXPECT_NEAR(q.c1, c.c1, 1e-12);
        EXPECT_NEAR(q.c2, c.c2, 1e-12);
        EXPECT_NEAR(q.c3, c.c3, 1e-12);
        EXPECT_NEAR(q.c4, c.c4, 1e-12);
        EXPECT_NEAR(q.Cmin, c.Cmin, 1e-12);
        EXPECT_NEAR(q.Cmax, c.Cmax, 1e-12);
        EXPECT_NEAR(q.dUpper, c.dUpper, 1e-12);
        EXPECT_NEAR(q.dLower, c.dLower, 1e-12);
    }
}

// Inputs that make a quantity infinite or undefined leave that limit out instead of hanging.
TEST(CdChartQuantities, UndefinedQuantitiesCountAsNoLimit)
{
    struct Case {
        const char* what;
        CdInputs in;
        bool strength;  // A usable
        bool heights;   // R of both free-height limits usable
    };
    const Case cases[] = {
        {"λ2 = λ1", {500, 200, 20, 20, 3, 78.5, 600, 40, 20, 80, 50}, true, false},
        {"F2 = F1", {500, 500, 20, 8, 3, 78.5, 600, 40, 20, 80, 50}, true, false},
        {"G = 0", {500, 200, 20, 8, 3, 0, 600, 40, 20, 80, 50}, true, false},
        {"τpM = 0", {500, 200, 20, 8, 3, 78.5, 0, 40, 20, 80, 50}, false, true},
        {"negative F2", {-500, 200, 20, 8, 3, 78.5, 600, 40, 20, 80, 50}, false, false},
        {"NaN load", {NAN, 200, 20, 8, 3, 78.5, 600, 40, 20, 80, 50}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CdQuantities q = cdQuantities(c.in);
        for (double v : {q.c1, q.c2, q.c3, q.c4, q.Cmin, q.Cmax, q.dUpper, q.dLower, q.RMaxHo, q.RMinHo})
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(q.RMaxHo > 0 && q.RMinHo > 0, c.heights);
        if (!c.heights) {
            EXPECT_EQ(q.c2, kNoCmin);
            EXPECT_EQ(q.c4, kNoCmax);
            EXPECT_EQ(q.dUpper, 0);
            EXPECT_EQ(q.dLower, 0);
        }
        if (!c.strength) {
            EXPECT_EQ(q.c1, kNoCmin);
            EXPECT_EQ(q.c3, kNoCmax);
        }
        const CdChart chart = cdChart(c.in, 300, 200);
        expectDrawable(chart, c.what);
        int heightCurves = 0, strengthCurves = 0;
        for (const CdCurve& curve : chart.curves) {
            heightCurves += curve.kind == CdCurveKind::MaxHo || curve.kind == CdCurveKind::MinHo;
            strengthCurves += curve.kind == CdCurveKind::Strength;
        }
        EXPECT_EQ(heightCurves, c.heights ? 2 : 0);
        EXPECT_EQ(strengthCurves, c.strength ? 1 : 0);
    }
}

TEST(CdChartScale, RangesOfIndexAndDiameter)
{
    struct Case {
        const char* what;
        CdQuantities q;
        double d;
        double left, right, bottom, top, step;
    };
    auto bounds = [](double Cmin, double Cmax, double dUpper, double dLower) {
        CdQuantities q;
        q.Cmin = Cmin;
        q.Cmax = Cmax;
        q.dUpper = dUpper;
        q.dLower = dLower;
        return q;
    };
    const Case cases[] = {
        {"no limits, d = 3", bounds(100, 0, 0, 0), 3, 4, 9, 2, 4, 0.5},
        {"index bounds inside the floor and cap", bounds(5.6, 6.9, 0, 0), 3, 5, 9, 2, 4, 0.5},
        {"index bounds narrower than three units", bounds(7.5, 5.5, 0, 0), 3, 4, 7, 2, 4, 0.5},
        {"the floor holds a low Cmin", bounds(2.1, 0, 0, 0), 1.2, 5, 10, 0.8, 1.6, 0.2},
        {"thin wire", bounds(100, 0, 0, 0), 0.3, 7, 14, 0.25, 0.4, 0.05},
        {"thick wire", bounds(100, 0, 0, 0), 20, 3, 6, 10, 30, 5},
        {"d between 6 and 20", bounds(100, 0, 0, 0), 8, 4, 8, 4, 12, 2},
        {"d bounds from the limits", bounds(4.586, 7.802, 5.549, 3.702), 3, 4, 9, 3.5, 6, 0.5},
        {"d bounds from the limits, thick", bounds(100, 0, 27, 21), 20, 3, 6, 15, 30, 5},
        {"a top below the bottom still gives three steps", bounds(100, 0, 1, 0), 3, 4, 9, 2, 3.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CdScale s = cdScale(c.q, c.d, 300, 200);
        EXPECT_EQ(s.left, c.left);
        EXPECT_EQ(s.right, c.right);
        EXPECT_EQ(s.nC, static_cast<int>(c.right - c.left));
        EXPECT_DOUBLE_EQ(s.bottom, c.bottom);
        EXPECT_DOUBLE_EQ(s.top, c.top);
        EXPECT_EQ(s.step, c.step);
        EXPECT_EQ(s.nd, static_cast<int>(std::lround((c.top - c.bottom) / c.step)));
    }
}

// No limits and d = 3: C from 4 to 9, d from 2 to 4 in four steps of 0.5, only the strength
// curve, which enters on the left edge and leaves through the top.
TEST(CdChart, NoLimitsShowsOnlyTheStrengthCurve)
{
    const CdChart c = cdChart(plain(), 300, 200);
    const CdScale& s = c.scale;
    EXPECT_EQ(s.left, 4);
    EXPECT_EQ(s.nC, 5);
    EXPECT_EQ(s.bottom, 2);
    EXPECT_EQ(s.step, 0.5);
    EXPECT_EQ(s.nd, 4);
    EXPECT_EQ(s.pxC, 60);
    EXPECT_EQ(s.pxStep, 50);
    EXPECT_EQ(s.xRight, 300);
    EXPECT_EQ(s.yTop, 0);

    ASSERT_EQ(c.curves.size(), 1u);
    const CdCurve& k = c.curves[0];
    EXPECT_EQ(k.kind, CdCurveKind::Strength);
    EXPECT_EQ(k.coverage, CdCoverage::Part);
    EXPECT_EQ(k.Center, 4);
    EXPECT_NEAR(k.Cleave, std::pow(1.1 * 4 / 1.6, 2) - 0.2625, 1e-12);  // 7.3, on the top edge
    ASSERT_EQ(k.samples.size(), static_cast<std::size_t>(2 + std::trunc(20 * (k.Cleave - 4))));
    // d = 0.91·1.6·√4.2625 = 3.0079 at C = 4: 50 pixels a step of 0.5.
    EXPECT_EQ(k.samples.front(), (CdPoint{0, 200 - static_cast<int>((0.91 * 1.6 * std::sqrt(4.2625) - 2) / 0.5 * 50)}));
    EXPECT_EQ(k.samples[1].x, 3);
    EXPECT_EQ(k.samples.back().x, static_cast<int>((k.Cleave - 4) * 60));
    EXPECT_LE(std::abs(k.samples.back().y - s.yTop), 1);
    // The excluded side is below the curve: the polygon closes through the top-right,
    // bottom-right and bottom-left corners.
    ASSERT_EQ(k.polygon.size(), k.samples.size() + 3);
    EXPECT_EQ(k.polygon[k.samples.size()], (CdPoint{300, 0}));
    EXPECT_EQ(k.polygon[k.samples.size() + 1], (CdPoint{300, 200}));
    EXPECT_EQ(k.polygon[k.samples.size() + 2], (CdPoint{0, 200}));
    // A stroke of 10 pixels down from every sample after the first, while above B − 10.
    std::size_t strokes = 0;
    for (std::size_t i = 1; i < k.samples.size(); ++i)
        strokes += k.samples[i].y < 190;
    ASSERT_EQ(k.hatches.size(), strokes);
    EXPECT_EQ(k.hatches[0], (CdLine{k.samples[1], {k.samples[1].x, k.samples[1].y + 10}}));

    EXPECT_EQ(c.axes[0], (CdRect{0, 200, 300, 201}));
    EXPECT_EQ(c.axes[1], (CdRect{0, 0, 1, 200}));
    EXPECT_EQ(c.bands[0], (CdRect{0, -6, 300, 1}));
    EXPECT_EQ(c.bands[1], (CdRect{300, -3, 308, 200}));

    ASSERT_EQ(c.grid.size(), 9u);
    EXPECT_EQ(c.grid[0], (CdLine{{60, 200}, {60, 0}}));
    EXPECT_EQ(c.grid[4], (CdLine{{300, 200}, {300, 0}}));
    EXPECT_EQ(c.grid[5], (CdLine{{0, 150}, {300, 150}}));
    EXPECT_EQ(c.grid[8], (CdLine{{0, 0}, {300, 0}}));

    ASSERT_EQ(c.labels.size(), 11u);
    ASSERT_EQ(c.ticks.size(), 11u);
    const char* dTexts[] = {"2.00", "2.50", "3.00", "3.50", "4.00"};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(c.labels[i], (CdText{{-37, 200 - 50 * i - 14}, dTexts[i]}));
        EXPECT_EQ(c.ticks[i], (CdLine{{-5, 200 - 50 * i}, {0, 200 - 50 * i}}));
    }
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(c.labels[5 + i], (CdText{{60 * i - 3, 202}, std::to_string(4 + i)}));
        EXPECT_EQ(c.ticks[5 + i], (CdLine{{60 * i, 195}, {60 * i, 200}}));
    }
}

// A D1 limit so high that its curve lies right of the grid even at the top edge greys the
// whole chart.
TEST(CdChart, HighInsideDiameterLimitGreysEverything)
{
    const CdChart c = cdChart(plain(0, 1000), 300, 200);
    ASSERT_EQ(c.curves.size(), 2u);
    EXPECT_EQ(c.curves[0].kind, CdCurveKind::MinD1);
    EXPECT_EQ(c.curves[0].coverage, CdCoverage::Whole);
    EXPECT_EQ(c.curves[0].fill, (CdRect{0, 0, 301, 201}));
    EXPECT_TRUE(c.curves[0].samples.empty());
    EXPECT_EQ(c.scale.left, 6);  // Cmin far above the cap: three units below it
    EXPECT_EQ(c.scale.right, 9);
}

TEST(CdChart, CoverageOfEachCurve)
{
    struct Case {
        const char* what;
        CdInputs in;
        CdCurveKind kind;
        CdCoverage coverage;
    };
    const Case cases[] = {
        {"D limit far above", plain(1000), CdCurveKind::MaxD, CdCoverage::Nothing},
        {"D limit across", plain(30), CdCurveKind::MaxD, CdCoverage::Part},
        {"D1 limit far below", plain(0, 1), CdCurveKind::MinD1, CdCoverage::Nothing},
        {"D1 limit across", plain(0, 20), CdCurveKind::MinD1, CdCoverage::Part},
        {"Ho ≤ far above", plain(0, 0, 100000), CdCurveKind::MaxHo, CdCoverage::Nothing},
        {"Ho ≤ at the spring's own", plain(0, 0, 1), CdCurveKind::MaxHo, CdCoverage::Whole},
        {"Ho ≤ across", plain(0, 0, 80), CdCurveKind::MaxHo, CdCoverage::Part},
        {"Ho ≥ at the spring's own", plain(0, 0, 0, 1), CdCurveKind::MinHo, CdCoverage::Nothing},
        {"Ho ≥ across", plain(0, 0, 0, 50), CdCurveKind::MinHo, CdCoverage::Part},
        {"strength of a heavy load", {50000, 0, 20, 0, 3, 78.5, 600}, CdCurveKind::Strength, CdCoverage::Whole},
        {"strength of a light load", {5, 0, 20, 0, 3, 78.5, 600}, CdCurveKind::Strength, CdCoverage::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CdChart chart = cdChart(c.in, 300, 200);
        expectDrawable(chart, c.what);
        const CdCurve* found = nullptr;
        for (const CdCurve& curve : chart.curves)
            if (curve.kind == c.kind)
                found = &curve;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->coverage, c.coverage);
        if (c.coverage == CdCoverage::Part) {
            EXPECT_GE(found->samples.size(), 2u);
            EXPECT_GT(found->polygon.size(), found->samples.size());
        } else {
            EXPECT_TRUE(found->samples.empty() && found->polygon.empty() && found->hatches.empty());
        }
    }
}

// Each limit's curve is drawn, in the table's order, only when the limit is set.
TEST(CdChart, CurvesInTheirOrder)
{
    const CdChart c = cdChart(plain(40, 20, 80, 50), 300, 200);
    ASSERT_EQ(c.curves.size(), 5u);
    const CdCurveKind order[] = {CdCurveKind::MaxD, CdCurveKind::MinD1, CdCurveKind::MaxHo, CdCurveKind::MinHo,
                                 CdCurveKind::Strength};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(c.curves[static_cast<std::size_t>(i)].kind, order[i]);
    expectDrawable(c, "all limits");
    // D excludes above: every sample's hatch goes up and right.
    for (const CdLine& l : c.curves[0].hatches)
        EXPECT_EQ(l.to, (CdPoint{l.from.x + 4, l.from.y - 4}));
    for (const CdLine& l : c.curves[1].hatches)
        EXPECT_EQ(l.to, (CdPoint{l.from.x - 4, l.from.y + 4}));
}

TEST(CdChartScale, PixelToValueAndBack)
{
    for (const CdInputs& in : {plain(), plain(40, 20, 80, 50), CdInputs{3, 0, 10, 0, 0.3, 78.5, 800}}) {
        for (auto [W, B] : {std::pair{300, 200}, std::pair{367, 211}, std::pair{97, 61}}) {
            const CdScale s = cdChart(in, W, B).scale;
            for (int x = 0; x <= s.xRight; ++x)
                for (int y = s.yTop; y <= s.B; ++y) {
                    const CdValue v = s.valueAt({x, y});
                    ASSERT_EQ(s.toPixel(v.C, v.d), (CdPoint{x, y})) << W << "×" << B << " at " << x << "," << y;
                }
        }
    }
}

TEST(CdChartScale, MouseReadout)
{
    const CdScale s = cdChart(plain(), 300, 200).scale;
    const auto corner = s.readout({0, 200});
    EXPECT_EQ(corner[0], (CdText{{200, -22}, "C=4.00"}));
    EXPECT_EQ(corner[1], (CdText{{300, -22}, "d=2.00"}));
    const auto middle = s.readout({150, 100});
    EXPECT_EQ(middle[0].text, "C=6.50");
    EXPECT_EQ(middle[1].text, "d=3.00");
    const CdValue v = s.valueAt({31, 137});
    EXPECT_DOUBLE_EQ(v.C, 31 / 60.0 + 4);
    EXPECT_DOUBLE_EQ(v.d, 63 / 50.0 * 0.5 + 2);
}

// A control too small for a pixel per step shows its axes only, and the mouse still reads a
// number.
TEST(CdChartScale, ControlTooSmall)
{
    for (auto [W, B] : {std::pair{0, 0}, std::pair{300, 2}, std::pair{2, 0}, std::pair{-5, -5}}) {
        const CdChart c = cdChart(plain(40, 20, 80, 50), W, B);
        EXPECT_FALSE(c.scale.drawable());
        EXPECT_TRUE(c.curves.empty() && c.grid.empty() && c.labels.empty());
        const CdValue v = c.scale.valueAt({10, 10});
        EXPECT_TRUE(std::isfinite(v.C) && std::isfinite(v.d));
    }
}

// Zero, negative and huge entries: every chart ends and draws only finite, bounded pixels.
TEST(CdChart, AnyInputEndsWithFinitePixels)
{
    const double values[] = {0, -1, 1e-9, 0.3, 3, 30, 1e9, 1e300, INFINITY, NAN};
    int charts = 0;
    for (double load : values)
        for (double d : values)
            for (double limit : values) {
                const CdInputs in{load, 0.4 * load, 20, 8, d, 78.5, 600, limit, limit / 3, limit, limit / 2};
                expectDrawable(cdChart(in, 300, 200), "inputs");
                const CdInputs odd{500, 200, load, d, 3, limit, load, 40, limit, 80, d};
                expectDrawable(cdChart(odd, 300, 200), "odd inputs");
                charts += 2;
            }
    EXPECT_EQ(charts, 2000);
}

// The case that used to hang: 60Si2Mn, class 3, F2 = 1000, λ2 = 30 and "Ho ≥ 40", a limit
// the spring itself meets.
TEST(CdChart, FreeHeightLimitBelowTheSpringEnds)
{
    CSpring s = conditions(kRow60Si2Mn, 3, 1000, 30);
    ASSERT_TRUE(s.DesignByLoad());
    SpringWizardState limits;
    limits.dMinHo = 40;
    ASSERT_GT(s.m_Ho, 40);
    const CdChart c = cdChart(cdInputs(s, limits), 300, 200);
    expectDrawable(c, "Ho ≥ 40");
    EXPECT_GT(c.q.RMinHo, 0);
    EXPECT_GT(c.q.Cmax, 0);
    ASSERT_EQ(c.curves.size(), 2u);
    EXPECT_EQ(c.curves[0].kind, CdCurveKind::MinHo);

    const auto marks = materialMarks(s, limits);
    EXPECT_EQ(marks[8].text, "60Si2Mn   √");
}

namespace {

// 60Si2Mn, class 2, 300 N over 30 mm from 100 N over 10 mm, sized for D2 = 30: d = 4.
CSpring markedSpring(int tauPOption = 0, double userTauP = 0)
{
    CSpring s = conditions(kRow60Si2Mn, 2, 300, 30, 100, 10);
    s.m_bTauPOption = tauPOption;
    s.m_userTauP = userTauP;
    EXPECT_TRUE(s.DesignByMeanDiameter(30));
    return s;
}

std::string marksOf(const std::array<MaterialMark, kMaterialCount>& marks)
{
    std::string signs;
    for (const MaterialMark& m : marks)
        signs += m.ok ? '+' : '-';
    return signs;
}

}  // namespace

TEST(MaterialMarks, NormalSpringAndLimits)
{
    const CSpring s = markedSpring();
    const auto free = materialMarks(s, {});
    for (int row = 0; row < kMaterialCount; ++row) {
        const MaterialMark& m = free[static_cast<std::size_t>(row)];
        EXPECT_EQ(m.text, std::string(kSpringMaterials[static_cast<std::size_t>(row)].name) + (m.ok ? "   √" : "   ×"));
    }
    EXPECT_EQ(free[8].text, "60Si2Mn   √");
    EXPECT_EQ(free[31].text, "60Si2Mn    √");
    // Only the thin special-purpose wires cannot carry 300 N.
    EXPECT_EQ(marksOf(free), "++++---++++++++++++++++++++++++++++++++++");

    struct Case {
        const char* what;
        SpringWizardState limits;
        const char* marks;
    };
    const Case cases[] = {
        // Every wire that fits Ho ≤ 50 is too thin for the load.
        {"Ho ≤ 50", {0, 0, 50, 0}, "-----------------------------------------"},
        // Only the materials with a high τp get a wire thin enough for Ho ≤ 60.
        {"Ho ≤ 60", {0, 0, 60, 0}, "-----------+++------------+++----++++----"},
        // The D and Ho ≤ limits meet below the strength curve.
        {"D ≤ 12 and Ho ≤ 20", {12, 0, 20, 0}, "-----------------------------------------"},
        {"moderate limits on all four sides", {40, 20, 80, 50}, "++++---++++++++++++++++++++++++++++++++++"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(marksOf(materialMarks(s, c.limits)), c.marks);
    }
}

// The working material keeps the user's own τp although the rows before it cleared it on
// the shared trial record.
TEST(MaterialMarks, WorkingMaterialKeepsTheUsersTauP)
{
    const CSpring s = markedSpring(1, 1000);
    const CSpring before = s;
    const auto marks = materialMarks(s, {0, 0, 55, 0});
    EXPECT_EQ(s, before);  // the trial is a copy; the working record stays as it was
    EXPECT_TRUE(marks[kRow60Si2Mn].ok);
    EXPECT_FALSE(marks[kRow60Si2MnA].ok);  // the same grade on 1.2 times the catalogue τp
}

TEST(MaterialMarks, ConditionsOfTheLimits)
{
    CdInputs trial = plain(40, 0, 80, 0);
    CdQuantities q;
    EXPECT_FALSE(cdLimitsExclude(q, trial, 3));

    // The corner of the D and Ho ≤ curves at dUpper = 5.55 lies above the strength curve.
    q = cdQuantities(trial);
    EXPECT_FALSE(cdLimitsExclude(q, trial, 3));
    q.dUpper = 2;  // now 0.91·A·√(40/2 − 1 + 0.2625) = 6.39 > 2
    EXPECT_TRUE(cdLimitsExclude(q, trial, 3));

    // Cmin against the cap of the trial's wire; no cap below 0.5.
    struct Case {
        double Cmin, Cmax, trialD, workingD;
        bool excluded;
    };
    const Case cases[] = {
        {9.1, 0, 3, 3, true},        {8.9, 0, 3, 3, false},    {9.1, 0, 7, 3, true},    {8.1, 0, 7, 1, true},
        {7.9, 0, 7, 1, false},       {13, 0, 0.4, 0.4, false}, {12.5, 0, 0.6, 3, true}, {6.5, 0, 18, 3, true},
        {100, 3.9, 3, 3, true},      {100, 4.1, 3, 3, false},  {100, 4.5, 3, 1, true},  {100, 6.9, 7, 0.4, true},
        {100, 7.1, 0.4, 0.4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Cmin << " " << c.Cmax << " " << c.trialD << " " << c.workingD);
        CdQuantities bounds;
        bounds.Cmin = c.Cmin;
        bounds.Cmax = c.Cmax;
        CdInputs t = plain();
        t.d = c.trialD;
        EXPECT_EQ(cdLimitsExclude(bounds, t, c.workingD), c.excluded);
    }
}
