#pragma once
// The decisions of the compression spring's fine-tuning step (dialog 148), apart from its
// window: the slider's ranges, the wire list, the parameter and warning lists, the checks
// that follow every change, and the changes themselves with their refusals. The dialog only
// shows what these return and hands back what the user picked. The C–d chart and the marks
// of the material list live in cdchart.h.

#include <array>
#include <string>
#include <vector>

#include "mecora/base/step.h"
#include "spring.h"
#include "springdesign.h"

namespace mecora::spring {

// Rounding D2, the wire d or Ho to the next value of its series, up (圆整到系列大值) or down
// (圆整到系列小值): what the rounding menus beside those entries offer.
enum class SeriesRounding { D2Up, D2Down, WireUp, WireDown, HoUp, HoDown };

// ---- the spring index slider ----

// The slider's range (spring index × 100) and the labels under its two ends.
struct SliderRange {
    int low = 0;
    int high = 0;
    const char* lowLabel = "";
    const char* highLabel = "";
    bool operator==(const SliderRange& o) const;
};

// The three places that set the range by the wire diameter each have their own bands, and
// they do not agree between the listed values (0.45 is in none of the wire list's bands).
SliderRange openingSliderRange(double d);
SliderRange wireListSliderRange(double d);
SliderRange chartSliderRange(double d);

// The slider position of an index (C × 100, cut towards zero) and the index it shows.
int sliderPosition(double C);
std::string indexText(double C);

// ---- the wire list ----

// The wire list's items in the order it shows them: the standard series first, then the
// second-choice diameters.
inline constexpr int kWireListCount = 60;
extern const std::array<const char*, kWireListCount> kWireListItems;

// The diameter of an item (0 outside the list).
double wireListValue(int position);
// The item selected when the step opens: d's place in the standard series, or "80" (35)
// when d is not a series value.
int openingWirePosition(double d);
// The item showing d among all 60, or -1 when none does.
int wireListPosition(double d);

// The refusal of the wire list for a carbon or special wire thicker than its row allows
// (caption "警告"), or nothing.
StepResult wireListRefusal(int row, double d);
// The refusal of a chart click or a material change for the same limits, with its own text
// (caption "警告!", shown with the stop icon), or nothing.
StepResult wireLimitRefusal(int row, double d);

// ---- the parameter list ----

// The lines of the parameter list: the kind, the thirteen dimensions (lines 3 to 15), the
// design loads, the class and the material.
std::vector<std::string> parameterList(const CSpring& s);
// Writes the current dimensions over lines 3 to 15, leaving the others as they are.
void refreshDimensionLines(std::vector<std::string>& lines, const CSpring& s);
// The material part of the list, from the grade on.
std::vector<std::string> parameterMaterialLines(const CSpring& s);
// Writes the material part (from the grade on) anew after a material change.
void rewriteMaterialLines(std::vector<std::string>& lines, const CSpring& s);

// ---- the warnings ----

struct SpringWarnings {
    std::vector<std::string> lines;
    SpringWarnFlags flags;
};

// What the warning list can warn of, in the order of its lines.
enum class SpringWarning {
    D,             // outside diameter above its limit
    D1,            // inside diameter below its limit
    HoMin,         // free height below its limit
    HoMax,         // free height above its limit
    Fatigue,       // fatigue safety factor too small
    Static,        // static safety factor too small
    Resonance,     // class 1: resonance check failed
    HookBending,   // extension: bending stress in the hooks
    HookShear,     // extension: shear stress in the hooks
    Buckling,      // compression: slenderness, stability check failed
    WireStrength,  // the wire is thinner than the stress asks for
    Count
};

// The warnings the record gives, one bit per SpringWarning (bit 1 << warning). The warning
// list is written from these; a design that gives none shows an empty list. Builds no text,
// so that a search can judge many designs cheaply.
unsigned warningMask(const CSpring& s, const SpringWizardState& limits);

// The warning list and the flags it sets, from the record as the checks left it and the
// limits the constraints step stored (0 = none). A compression spring is warned of buckling,
// an extension spring of its hooks' stresses when their check is on.
SpringWarnings warningList(const CSpring& s, const SpringWizardState& limits);

// ---- the step's state and its changes ----

// What the step shows beside the record and keeps of the user's own choices.
struct CompressionDesignState {
    SpringWizardState limits;  // the document's limits, read when the step opens
    SpringWarnFlags flags;     // to be written back into the document after every change
    SliderRange range;
    int sliderPos = 0;
    std::string indexText;  // beside the slider
    int wirePosition = 0;   // item of the wire list, -1: d is none of them
    int n2Position = 1;     // 0 "1.5", 1 "2", 2 "2.5"
    int endType = 0;        // 0..4
    int support = 0;        // 0..2
    std::vector<std::string> parameters;
    std::vector<std::string> warnings;
};

// What one change asks the dialog to do besides showing the state again.
struct CompressionChange {
    StepResult refusal;     // set: show this box; the record and the state are as they were
    bool stopIcon = false;  // the box shows the stop icon
    bool redrawChart = false;
};

// The items of the end construction list (1070), in the order of the record's end type 0..4.
extern const std::array<const char*, 5> kEndTypes;

// The inactive coils of a position of their list.
double inactiveCoils(int position);

// Opens the step on a sized record: the slider, the wire list, the drop-downs, the
// parameter list, then the checks and the warnings.
CompressionDesignState openCompressionDesign(CSpring& s, const SpringWizardState& limits);

// The checks of every change: fatigue and static when requested, resonance for class 1,
// stability, then the warning list and flags.
void recheck(CSpring& s, CompressionDesignState& st);

// The changes, one per control of the step.
CompressionChange moveSlider(CSpring& s, CompressionDesignState& st, int position);
CompressionChange chooseWire(CSpring& s, CompressionDesignState& st, int position);
CompressionChange chooseInactiveCoils(CSpring& s, CompressionDesignState& st, int position);
CompressionChange chooseEndType(CSpring& s, CompressionDesignState& st, int endType);
CompressionChange chooseSupport(CSpring& s, CompressionDesignState& st, int support);
CompressionChange roundToSeries(CSpring& s, CompressionDesignState& st, SeriesRounding rounding);
CompressionChange chartClick(CSpring& s, CompressionDesignState& st, double C, double d);
CompressionChange chooseMaterial(CSpring& s, CompressionDesignState& st, int row);

// The record with catalogue row `row` as the material change gives it before the resizing:
// the catalogue values, the class's allowable stresses and the raised τp when asked for.
CSpring withMaterial(const CSpring& s, int row);

}  // namespace mecora::spring
