#pragma once
// The decisions of the spring wizard's condition steps, apart from their windows: what the
// design-conditions step and the constraints step validate, store and say, and the sizing
// and checks that follow. The dialogs and the batch mode both walk this road.

#include <string>

#include "mecora/base/step.h"
#include "spring.h"

namespace mecora::spring {

// The entries of the design-conditions step (dialog 137) that a refusal gives the focus to,
// by their control ids.
namespace conditions_entry {
inline constexpr int kF2 = 1053;
inline constexpr int kLambda2 = 1054;
inline constexpr int kF1 = 1042;
inline constexpr int kLambda1 = 1043;
inline constexpr int kStroke = 1102;
inline constexpr int kUserTauP = 1062;
}  // namespace conditions_entry

// The entries of the constraints step (dialog 138) that a refusal gives the focus to.
namespace constraints_entry {
inline constexpr int kD2 = 1039;
inline constexpr int kDMax = 1040;
inline constexpr int kD1Min = 1041;
inline constexpr int kHoMin = 1047;
inline constexpr int kHoMax = 1049;
inline constexpr int kTau0 = 1073;
inline constexpr int kSp = 1051;
inline constexpr int kNuR = 1052;
inline constexpr int kW = 1053;
}  // namespace constraints_entry

// What the wizard keeps in the document besides the records: the dimensional limits
// (0 = none) and the initial tension derived from two load points.
struct SpringWizardState {
    double dMaxD = 0;
    double dMinD1 = 0;
    double dMaxHo = 0;
    double dMinHo = 0;
    bool bFoFromLoads = false;
    double dFoFromLoads = 0;
    bool operator==(const SpringWizardState&) const = default;
};

// The warning flags of the dimensional limits, as the fine-tuning step set them last.
struct SpringWarnFlags {
    bool D = false;      // outside diameter above its limit
    bool D1 = false;     // inside diameter below its limit
    bool HoMax = false;  // free height above its limit
    bool HoMin = false;  // free height below its limit
    bool operator==(const SpringWarnFlags&) const = default;
};

// The known data of a design condition class (0..2 compression, 0..4 extension).
struct ConditionFields {
    bool F1 = false;
    bool lambda1 = false;
    bool lambda2 = true;
    bool stroke = false;
};
ConditionFields conditionFields(int kind, int conditionClass);

// The entries of the design-conditions step. A field the condition class does not show
// holds -1.
struct DesignConditions {
    int classIndex = 0;  // 0..2 for spring class 1..3
    double F2 = 0;
    double lambda2 = 0;
    double F1 = 0;
    double lambda1 = 0;
    double stroke = 0;
    int workTemp = 0;
    bool raisedTauP = false;
    bool userTauPChosen = false;
    double userTauP = 0;
};

// The entries as the step opens for a class: shown fields 0 (F2 and F1 from the record),
// hidden ones -1.
DesignConditions initialConditions(const CSpring& spring, int conditionClass);

// The note beside the initial tension for a kind and class as the step opens.
std::string initialTensionNote(int kind, int conditionClass);

// "下一步" of the design-conditions step: stores the entries into the record, validates them
// and takes the class's allowable stresses. A message stops the step; `note` receives the
// text the initial-tension note shows afterwards (empty: unchanged).
StepResult applyConditions(CSpring& spring, SpringWizardState& state, int conditionClass,
                           const DesignConditions& entries, std::string& note);

// The entries of the constraints step. A limit is in force when its flag is set.
struct DesignConstraints {
    bool D2Given = true;
    double D2 = 0;
    bool DMaxGiven = true;
    double DMax = 0;
    bool D1MinGiven = true;
    double D1Min = 0;
    bool HoMinGiven = false;
    double HoMin = 0;
    bool HoMaxGiven = false;
    double HoMax = 0;
    bool fatigue = false;
    std::string cycles = "100000";
    bool ownTau0 = false;
    double tau0 = 0;
    bool ownSp = false;
    double Sp = 1.3;
    bool staticCheck = false;
    int wireGroup = 0;
    double nuR = 0;
    double W = 0;
};

// The entries of the constraints step checked against the record they are for, in the order
// the user meets them: the diameter limits against each other and below zero, values the
// report could not show, Sp, the resonance data of class 1, F1 for the fatigue check, and a
// mean diameter beyond what the tables hold.
StepResult checkConstraints(const CSpring& spring, const DesignConstraints& entries);

// The record sized to entries that passed checkConstraints, made on a copy: the checks asked
// for and their data stored, sized by the loads or by the mean diameter the limits ask for.
// The refusal says that the sizing found no spring the report can show, or that a check
// asked for has no data for the wire it found; the copy is then as the sizing left it.
struct ConstrainedSpring {
    CSpring spring;
    StepResult refusal;
};
ConstrainedSpring sizeToConstraints(const CSpring& spring, const DesignConstraints& entries);

// "下一步" of the constraints step: checkConstraints, then sizeToConstraints. Only when
// neither refuses does the sized record replace `spring` and the limits (0 = none) go into
// `state`; a refusal leaves both as they were.
StepResult applyConstraints(CSpring& spring, SpringWizardState& state, const DesignConstraints& entries);

// The message of a failed sizing, by material row and the wire it stopped at.
std::string sizingFailureMessage(const CSpring& spring);

// The checks that run when the design opens for fine-tuning: fatigue and static when
// requested, resonance for class 1, buckling of a compression spring.
void runChecks(CSpring& spring);

}  // namespace mecora::spring
