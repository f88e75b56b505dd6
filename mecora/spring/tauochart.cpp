/*
 * Computes the recommended band of the initial shear stress τo over the index C, converts between
 * τo and initial tension, and drives the τo–C chart as plain pixels. The fixed artwork is built
 * once from kInitialStressBand, while the two movable lines come from the TauOChart state through
 * chartMarkers. A press picks a line by testing the same pixels chartMarkers draws and records the
 * choice in TauOChart::drag. Moves then change C or τo only while drag is set and the new value
 * passes its range or band test, and release clears drag.
 */
#include "tauochart.h"

#include <algorithm>
#include <cmath>

#include "common/strformat.h"

namespace mecora::spring {

namespace {

constexpr double kPi = 3.1415926;

}  // namespace

const std::array<InitialStressRow, 11> kInitialStressBand = {{
    {3, 205, 103},
    {4, 184, 89},
    {5, 165, 75},
    {6, 148, 64},
    {7, 133, 53},
    {8, 118, 42},
    {9, 106, 34},
    {10, 94, 27},
    {11, 83, 20},
    {12, 74, 15},
    {13, 68, 12},
}};

StressBand initialStressBand(double C)
{
    const InitialStressRow& first = kInitialStressBand.front();
    const InitialStressRow& last = kInitialStressBand.back();
    // NaN compares false and lands on the first row: a defined band, never a table overrun.
    if (!(C > first.C))
        return {first.lower, first.upper};
    if (C >= last.C)
        return {last.lower, last.upper};
    // The rows sit at consecutive integers from first.C, so trunc(C) − 3 is the row below C. Here
    // C lies strictly inside (3, 13), so e + 1 stays at most 10. For C = 5.5, rows 5 and 6 with t
    // = 0.5 give a band of 69.5 to 156.5.
    const auto e = static_cast<std::size_t>(std::trunc(C)) - static_cast<std::size_t>(first.C);
    const InitialStressRow& a = kInitialStressBand[e];
    const InitialStressRow& b = kInitialStressBand[e + 1];
    const double t = C - a.C;
    return {a.lower + (b.lower - a.lower) * t, a.upper + (b.upper - a.upper) * t};
}

// Fo = π·d²·τo / (8·C), the inverse of the next function. For example, d = 2, C = 8 and τo = 100
// give about 19.6 N.
double initialTensionFromStress(double d, double C, double tauO) { return kPi * d * d * tauO / (8 * C); }

double initialStressFromTension(double d, double C, double Fo) { return 8 * C * Fo / (kPi * d * d); }

// ---- the chart ----

using namespace tauo_chart;

// C = 13 lands on kRight, since 24 + 20·10 = 224. Truncation puts a fractional C on the pixel
// column it falls in.
int indexToX(double C) { return kLeft + static_cast<int>(std::trunc(kPixelsPerIndex * (C - 3))); }

int stressToY(double tauO) { return static_cast<int>(std::trunc(kBottom - tauO)); }

// Returns the fractional C of a pixel column, without truncation.
double xToIndex(int x) { return 3 + static_cast<double>(x - kLeft) / kPixelsPerIndex; }

double yToStress(int y) { return kBottom - y; }

namespace {

ChartPicture makePicture()
{
    ChartPicture p;
    const int top = 0;
    // Eleven vertical lines, with labels at C = 3 to 13; each label box is 20 pixels wide and
    // centred on its line.
    for (int C = 3; C <= 13; ++C) {
        const int x = indexToX(C);
        p.grid.push_back({{x, top}, {x, kBottom}});
        p.labels.push_back({x - 10, kBottom + 3, 20, 14, common::strprintf("%d", C), ChartLabel::Align::Center});
    }
    for (int tau = 0; tau <= 220; tau += 20) {
        const int y = stressToY(tau);
        p.grid.push_back({{kLeft, y}, {kRight, y}});
        // The top number would start above the chart; its box moves down to fit.
        p.labels.push_back(
            {0, std::max(0, y - 5), kLeft - 3, 10, common::strprintf("%d", tau), ChartLabel::Align::Right});
    }
    p.labels.push_back({kRight + 2, kBottom + 3, kWidth - kRight - 2, 14, "C", ChartLabel::Align::Center});
    p.axes.push_back({{kLeft, kBottom}, {kRight, kBottom}});
    p.axes.push_back({{kLeft, top}, {kLeft, kBottom}});
    for (const InitialStressRow& row : kInitialStressBand) {
        p.upperCurve.push_back({indexToX(row.C), stressToY(row.upper)});
        p.lowerCurve.push_back({indexToX(row.C), stressToY(row.lower)});
    }
    // The upper curve runs forward and the lower curve reversed, so the polygon traces the band's
    // outline without crossing itself.
    p.band = p.upperCurve;
    p.band.insert(p.band.end(), p.lowerCurve.rbegin(), p.lowerCurve.rend());
    return p;
}

}  // namespace

const ChartPicture& chartPicture()
{
    // Built on the first call only; every later call returns the same object.
    static const ChartPicture picture = makePicture();
    return picture;
}

ChartMarkers chartMarkers(const TauOChart& chart)
{
    ChartMarkers m;
    // A C at or below 3 (the default 0 included) or a τo at or below 0 draws no line, so that line
    // cannot be pressed.
    if (chart.C > 3) {
        const int x = indexToX(chart.C);
        m.index = ChartLine{{x, 0}, {x, kBottom}};
    }
    if (chart.tauO > 0) {
        const int y = stressToY(chart.tauO);
        m.stress = ChartLine{{kLeft, y}, {kRight, y}};
    }
    return m;
}

ChartPress pressChart(TauOChart& chart, int x, int y)
{
    // Only a line that is drawn can be taken, and it is taken where it is drawn.
    const ChartMarkers m = chartMarkers(chart);
    // The τo line is tested first, so a press near the crossing of both lines takes τo. The
    // distance must be strictly below kHitDistance.
    if (m.stress && std::abs(y - m.stress->from.y) < kHitDistance) {
        // drag stays as it was, so no line is taken and the following moves change nothing.
        if (chart.fixedTension)
            return ChartPress::Message;
        chart.drag = TauOChart::Drag::Stress;
        return ChartPress::DragStress;
    }
    if (m.index && std::abs(x - m.index->from.x) < kHitDistance) {
        chart.drag = TauOChart::Drag::Index;
        return ChartPress::DragIndex;
    }
    return ChartPress::None;
}

std::optional<ChartResult> moveOnChart(TauOChart& chart, int x, int y)
{
    switch (chart.drag) {
    case TauOChart::Drag::Index: {
        const double C = xToIndex(x);
        // The range is inclusive. An out-of-range move leaves C and τo unchanged rather than
        // clamping them.
        if (!(chart.C1 <= C && C <= chart.C2))
            return std::nullopt;
        // With a fixed tension, τo is recomputed for the new C so that Fo stays constant, yet only
        // C is reported.
        if (chart.fixedTension && chart.fixedD > 0)
            chart.tauO = initialStressFromTension(chart.fixedD, C, chart.fixedFo);
        chart.C = C;
        return ChartResult{ChartResult::Kind::Index, C};
    }
    case TauOChart::Drag::Stress: {
        const double tau = yToStress(y);
        // The band is taken at the current C. For C = 5.5, τo is accepted strictly between 69.5
        // and 156.5.
        const StressBand band = initialStressBand(chart.C);
        if (!(band.lower < tau && tau < band.upper))
            return std::nullopt;
        chart.tauO = tau;
        return ChartResult{ChartResult::Kind::Stress, tau};
    }
    case TauOChart::Drag::None: break;
    }
    return std::nullopt;
}

bool releaseChart(TauOChart& chart)
{
    // drag is cleared whether or not a drag was in progress.
    const bool dragging = chart.drag != TauOChart::Drag::None;
    chart.drag = TauOChart::Drag::None;
    return dragging;
}

}  // namespace mecora::spring
