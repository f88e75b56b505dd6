#pragma once
// The decisions of the extension spring's fine-tuning step (dialog 149), apart from its
// window: the hook types, the initial tension's load test and the initial stress's band
// test, and every change of the step with what the dialog must show afterwards. The slider's
// range, the wire list, the parameter and warning lists and the rounding of D2 are those of
// the compression spring's step; the chart of τo is in tauochart.h.

#include <array>
#include <string>
#include <vector>

#include "compressiondesign.h"
#include "mecora/base/step.h"
#include "spring.h"
#include "springdesign.h"
#include "tauochart.h"

namespace mecora::spring {

// ---- the hook types ----

// The items of the hook type list (1070), in the order of the record's end type 0..7.
extern const std::array<const char*, 8> kHookTypes;

// The free length line of the parameter list: hooks 3 to 7 are not in the free length.
std::string freeLengthLine(const CSpring& s);

// ---- the parameter list ----

// The parameter list as the step opens: the kind, the ten dimensions (lines 3 to 12), the
// design loads (those that are not 0) with the initial tension, the class, and the material
// with the 0.8 × τp and 0.8 × σBP the hooked ends leave for the coils.
std::vector<std::string> extensionParameterList(const CSpring& s);
// After a change: the dimensions over lines 3 to 12, now with their units and the free length
// as the hooks count in it, and the deflections and the initial tension where they stand.
// The loads, the class and the material do not change in this step.
void refreshExtensionParameters(std::vector<std::string>& lines, const CSpring& s);

// ---- the initial tension ----

// The load test of an initial tension: it fails when the tension exceeds F1 (when there is
// one) or F2, and for a tension that is not a number.
bool initialTensionTooLarge(const CSpring& s, double Fo);
// The band test of τo at C: within the recommended band, both limits included.
bool initialStressInBand(double C, double tauO);

// The read-outs of τo and the initial tension beside the chart.
std::string stressReadout(double tauO);
std::string tensionReadout(double Fo);

// ---- the step's state and its changes ----

struct ExtensionDesignState {
    bool foFromLoads = false;        // the initial tension follows from two load points
    double dFoFromLoads = 0;         // that tension
    bool withInitialTension = true;  // false: the narrow layout without the chart and read-outs
    TauOChart chart;
    int hookType = 0;           // item of 1070
    bool hookChecked = false;   // the hook check box and its switch
    bool hookEnabled = true;    // the box can be used (not for class 1)
    bool finishEnabled = true;  // "完  成"
    std::string indexText;      // beside the slider
    std::string stressText;     // 1107
    std::string tensionText;    // 1106
};

// What one change asks the dialog to do besides showing the state again. The dialog shows
// `refusal` in a box, or refreshes the parameter list and then the warning list as asked,
// and after that adds `appended` at the end of the warning list.
struct ExtensionChange {
    StepResult refusal;  // set: the record and the state are as they were
    std::vector<std::string> appended;
    bool refreshParameters = false;
    bool refreshWarnings = false;
    bool redrawChart = false;
};

// The two lists of the step and the document's warning flags that go with the warnings.
struct ExtensionLists {
    std::vector<std::string> parameters;
    std::vector<std::string> warnings;
    SpringWarnFlags flags;
};
// The lists as the step opens, after openExtensionDesign ran the checks.
ExtensionLists openExtensionLists(const CSpring& s, const SpringWizardState& limits);
// The lists after a change that was not refused: refreshed as the change asks, then its
// lines added at the end of the warnings.
void showChange(ExtensionLists& lists, const ExtensionChange& change, const CSpring& s,
                const SpringWizardState& limits);

// Opens the step on a sized record, with the document's wizard state and the slider's range
// (spring index × 100). A spring without initial tension has no initial stress either, the
// hook check box shows the record's own request (never for class 1), and the checks run.
ExtensionDesignState openExtensionDesign(CSpring& s, const SpringWizardState& wizard, int sliderLow, int sliderHigh);

// The slider's range changed with the wire: the C line may be dragged within it.
void setIndexRange(ExtensionDesignState& st, int sliderLow, int sliderHigh);

// The checks after a change: fatigue and static when requested, resonance for class 1, the
// hooks when their check is on. The warning list is refreshed from the record afterwards.
void recheckExtension(CSpring& s);

// The changes, one per control of the step.
ExtensionChange moveIndexSlider(CSpring& s, ExtensionDesignState& st, int position);
// A wire picked from the list, after the material's own limit let it through.
ExtensionChange chooseWireDiameter(CSpring& s, ExtensionDesignState& st, double d);
ExtensionChange chooseHookType(CSpring& s, ExtensionDesignState& st, int position);
ExtensionChange toggleHookCheck(CSpring& s, ExtensionDesignState& st);
// The two results of the chart.
ExtensionChange chartIndexChanged(CSpring& s, ExtensionDesignState& st, double C);
ExtensionChange chartStressChanged(CSpring& s, ExtensionDesignState& st, double tauO);
// After D2 was rounded to its series: the new index on the chart and in the read-outs, a
// tension fixed by the loads kept as it is, and the load and band tests of the result.
ExtensionChange followRoundedIndex(CSpring& s, ExtensionDesignState& st);
// D2 rounded up or down (SeriesRounding::D2Up, D2Down; any other rounding changes nothing),
// with what follows it.
ExtensionChange roundMeanDiameter(CSpring& s, ExtensionDesignState& st, SeriesRounding rounding);

}  // namespace mecora::spring
