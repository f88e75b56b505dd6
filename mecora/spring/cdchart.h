#pragma once
// The C–d chart of the compression spring's fine-tuning dialog, apart from its window: which
// pairs of spring index C and wire diameter d the loads, the material and the document's
// limits allow, and everything the chart draws in pixels. The widget only paints a CdChart
// in the order of its members and maps the mouse through its scale.
//
// The same arithmetic marks the material list: a material whose limits leave no room for a
// spring is marked "×".
//
// Nothing here may hang or hand a NaN to a pixel, whatever the record holds: every iteration
// has a cap, and a quantity that is not finite (or does not settle) counts as no limit.

#include <array>
#include <string>
#include <vector>

#include "materials.h"
#include "spring.h"
#include "springdesign.h"

namespace mecora::spring {

// What the chart reads: from the record F2, F1, λ2, λ1, d, G (GPa) and `m_tauPM`; from the
// document the four limits (0 = none).
struct CdInputs {
    double F2 = 0;
    double F1 = 0;
    double lambda2 = 0;
    double lambda1 = 0;
    double d = 0;
    double G = 0;
    double tauPM = 0;
    double dMaxD = 0;
    double dMinD1 = 0;
    double dMaxHo = 0;
    double dMinHo = 0;
};
CdInputs cdInputs(const CSpring& spring, const SpringWizardState& limits);

// The values of "no limit" of the index bounds.
inline constexpr double kNoCmin = 100;
inline constexpr double kNoCmax = 0;

// The chart's quantities. A limit that is 0 (or not a positive finite number) is no limit;
// so is one whose iteration gives a value that is not finite or does not settle.
struct CdQuantities {
    double A = 0;       // strength: d = 0.91·A·√(C + 0.2625)
    double k = 0;       // (F2 − F1)/(λ2 − λ1)
    double RMaxHo = 0;  // R of the two free-height limits; 0 when the limit is absent or R
    double RMinHo = 0;  //   is not a positive finite number
    double c1 = kNoCmin, c2 = kNoCmin, c3 = kNoCmax, c4 = kNoCmax;
    double Cmin = kNoCmin;
    double Cmax = kNoCmax;
    double dUpper = 0;
    double dLower = 0;
};
// R of a free-height limit H: √(8·k·(H − 1.25·λ2 − 1.5·d)/(1000·G)), the bracket taken as 1
// when it is below 1 (a spring's free height always exceeds 1.25·λ2 + 1.5·d, so a limit at
// or below that would otherwise take the root of a negative number).
double cdHeightFactor(const CdInputs& in, double H);
CdQuantities cdQuantities(const CdInputs& in);

// Whole units of C by the wire diameter: the lowest and highest index worth showing.
int cdIndexFloor(double d);
int cdIndexCap(double d);

struct CdPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CdPoint&) const = default;
};
// left, top, right, bottom, as a rectangle is filled: right and bottom are outside.
struct CdRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CdRect&) const = default;
};
struct CdLine {
    CdPoint from;
    CdPoint to;
    bool operator==(const CdLine&) const = default;
};
// A text whose top-left corner is `at`.
struct CdText {
    CdPoint at;
    std::string text;
    bool operator==(const CdText&) const = default;
};
struct CdValue {
    double C = 0;
    double d = 0;
};

// The grid: C from left to right in nC whole units, d from bottom to top in nd steps, and
// the pixels of a W × B control. Pixel y grows downwards from the control's top edge.
struct CdScale {
    int W = 0;
    int B = 0;
    double left = 0;
    double right = 0;
    int nC = 3;
    double bottom = 0;
    double top = 0;
    double step = 1;
    int nd = 3;
    double pxC = 0;  // pixels per unit of C
    int pxStep = 0;  // whole pixels per d step
    int xRight = 0;  // the grid's right edge
    int yTop = 0;    // the grid's top edge

    // True when every step of the grid gets at least one pixel; a smaller control shows
    // only its axes.
    bool drawable() const { return pxStep > 0 && pxC > 0; }
    // A value's pixel; values far outside the grid are held at a distance that still draws.
    CdPoint toPixel(double C, double d) const;
    int xOf(double C) const;
    int yOf(double d) const;
    // The value under a pixel, as the mouse read-out and the click give it.
    CdValue valueAt(CdPoint p) const;
    // The mouse read-out: "C=%.2f" at (200, −22) and "d=%.2f" at (300, −22).
    std::array<CdText, 2> readout(CdPoint p) const;
};
CdScale cdScale(const CdQuantities& q, double d, int W, int B);

// The five boundary curves, in the order they are drawn.
enum class CdCurveKind { MaxD, MinD1, MaxHo, MinHo, Strength };
// How much of the grid a curve excludes.
enum class CdCoverage { Whole, Nothing, Part };

struct CdCurve {
    CdCurveKind kind = CdCurveKind::Strength;
    CdCoverage coverage = CdCoverage::Nothing;
    CdRect fill;        // Whole: the grey rectangle
    double Center = 0;  // Part: the C where the curve enters and leaves the grid
    double Cleave = 0;
    std::vector<CdPoint> samples;  // Part: the polyline, one point per 0.05 of C
    std::vector<CdPoint> polygon;  // Part: the excluded region, filled grey
    std::vector<CdLine> hatches;   // Part: the short strokes on the excluded side
};

// Everything the chart draws, in the order it is drawn: clear; axes; the grey bands above
// and right of the grid; each curve's fill (rectangle or polygon); the grid lines in green;
// each partly inside curve's polyline and hatches in black; the labels with their ticks; the
// axes again. Labels and ticks lie partly outside the control, on the dialog.
struct CdChart {
    CdQuantities q;
    CdScale scale;
    std::array<CdRect, 2> axes{};   // bottom and left axis, black
    std::array<CdRect, 2> bands{};  // above and right of the grid, light grey
    std::vector<CdCurve> curves;    // only those drawn, in table order
    std::vector<CdLine> grid;       // vertical lines first, then horizontal
    std::vector<CdText> labels;     // d labels bottom-up, then C labels left to right
    std::vector<CdLine> ticks;      // in the same order as the labels
};
CdChart cdChart(const CdInputs& in, int W, int B);

// ---- the material list's marks ----

struct MaterialMark {
    bool ok = false;
    std::string text;  // "%s   √" or "%s   ×" with the row's name
};
// True when the limits leave no spring for the sized trial record: the D and Ho limits meet
// below the strength curve, or the index bounds lie outside the range worth using.
bool cdLimitsExclude(const CdQuantities& q, const CdInputs& trial, double workingD);
// The marks of the 41 catalogue rows for the working record and the document's limits. One
// trial record, a next-design copy of the working one, is sized for every row in turn, each
// row starting from what the previous one left.
std::array<MaterialMark, kMaterialCount> materialMarks(const CSpring& working, const SpringWizardState& limits);

}  // namespace mecora::spring
