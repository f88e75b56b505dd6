#pragma once
// The initial shear stress τo of an extension spring: its recommended band over the spring
// index, the relations between τo and the initial tension, and the chart of τo against C
// (control 1108 of the extension spring's fine-tuning step) on which the designer drags C or
// τo. The chart is plain numbers here: a paint function draws what chartPicture and
// chartMarkers give, and a widget hands the mouse to the press, move and release functions.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "springtexts.h"

namespace mecora::spring {

// ---- the initial stress ----

// The recommended band of τo in MPa at the integer indexes 3 to 13.
struct InitialStressRow {
    int C;
    double upper;
    double lower;
};
extern const std::array<InitialStressRow, 11> kInitialStressBand;

struct StressBand {
    double lower = 0;
    double upper = 0;
};

// The band at any index, interpolated linearly between the integer points. The table ends
// at 3 and 13; outside them the band of the nearest end holds (the slider reaches C = 14 for
// the thinnest wires, and nothing is known of the band there that would be safer to assume).
StressBand initialStressBand(double C);

// The initial tension of τo for wire d and index C, and the other way round (π as in the
// spring formulas).
double initialTensionFromStress(double d, double C, double tauO);
double initialStressFromTension(double d, double C, double Fo);

// ---- the chart ----

namespace tauo_chart {
inline constexpr int kWidth = 244;
inline constexpr int kHeight = 240;
inline constexpr int kLeft = 24;     // x of C = 3
inline constexpr int kRight = 224;   // x of C = 13
inline constexpr int kBottom = 220;  // y of τo = 0
inline constexpr int kPixelsPerIndex = 20;
inline constexpr int kHitDistance = 8;  // a press closer than this takes a line
}  // namespace tauo_chart

inline constexpr const char* kFixedTensionMessage =
    QT_TRANSLATE_NOOP("mecora::spring", "当前的初拉力是固定的, \n请不要随意改变τ0");

// The chart's state: where its two lines stand, the index range the slider allows, the
// line being dragged, and the initial tension when the loads fix it.
struct TauOChart {
    enum class Drag { None, Stress, Index };
    double C = 0;     // the C line
    double tauO = 0;  // the τo line, MPa
    double C1 = 0;    // the index range the C line may be dragged in
    double C2 = 0;
    Drag drag = Drag::None;
    bool fixedTension = false;  // the initial tension follows from the loads
    double fixedFo = 0;         // that tension, N
    double fixedD = 0;          // the wire it was fixed for
};

// Pixels of the chart. x grows to the right, y downwards, from the chart's top left corner.
struct ChartPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ChartPoint&) const = default;
};
struct ChartLine {
    ChartPoint from;
    ChartPoint to;
    bool operator==(const ChartLine&) const = default;
};
// A number or letter, drawn in its box with the alignment named.
struct ChartLabel {
    enum class Align { Right, Center };
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string text;
    Align align = Align::Center;
};

// The fixed artwork: the grid (every integer C and every 20 MPa), the two axes, the numbers
// and the letter C, the band's two limits through their table points and the band between
// them as one polygon to be hatched.
struct ChartPicture {
    std::vector<ChartLine> grid;
    std::vector<ChartLine> axes;
    std::vector<ChartLabel> labels;
    std::vector<ChartPoint> upperCurve;
    std::vector<ChartPoint> lowerCurve;
    std::vector<ChartPoint> band;  // the upper curve left to right, then the lower right to left
};
const ChartPicture& chartPicture();

// Where value and pixel meet. The lines are drawn at the pixel their value falls in, and a
// press finds a line at that same pixel, so what the designer sees is what the mouse takes.
int indexToX(double C);
int stressToY(double tauO);
double xToIndex(int x);
double yToStress(int y);

// The two lines as they are drawn now: the C line only for C above 3, the τo line only for
// τo above 0.
struct ChartMarkers {
    std::optional<ChartLine> index;
    std::optional<ChartLine> stress;
};
ChartMarkers chartMarkers(const TauOChart& chart);

// A press of the left button. On the τo line it starts dragging it, or, when the loads fix
// the initial tension, asks for kFixedTensionMessage; else on the C line it starts dragging
// that; else nothing.
enum class ChartPress { None, Message, DragStress, DragIndex };
ChartPress pressChart(TauOChart& chart, int x, int y);

// What a move of a dragged line tells the dialog: a new C or a new τo.
struct ChartResult {
    enum class Kind { Index, Stress };
    Kind kind = Kind::Index;
    double value = 0;
    bool operator==(const ChartResult&) const = default;
};
// A move of the mouse. The C line follows within C1..C2 (and with a fixed tension the τo line
// follows C); the τo line follows strictly inside the band at the C line. Nothing when no
// line is dragged or the mouse is outside what the line may take.
std::optional<ChartResult> moveOnChart(TauOChart& chart, int x, int y);
// The release of the button: true when a drag ended (the widget releases the mouse).
bool releaseChart(TauOChart& chart);

}  // namespace mecora::spring
