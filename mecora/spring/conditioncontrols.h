#pragma once
// Which controls of the condition steps are open for the choices made in them. Each dialog
// asks this after every click, so that what is enabled follows from what is ticked and
// never from the order of the clicks.

#include "springdesign.h"

namespace mecora::spring {

// The design-conditions step: the τp source radios follow the raised-τp option, and the
// user's τp edit follows both.
struct ConditionControls {
    bool tauPSource = false;  // "系统处理", "用户定义"
    bool userTauP = false;    // the τp edit
};
ConditionControls conditionControls(bool raisedTauP, bool userTauPChosen);

// The constraints step.
struct ConstraintControls {
    bool D2 = true;          // the D2 edit
    bool DMax = true;        // the D limit edit
    bool D1Min = true;       // the D1 limit edit
    bool HoMin = false;      // the Ho lower limit edit
    bool HoMax = false;      // the Ho upper limit edit
    bool cycles = false;     // "变载荷作用次数 N ", its combo and the own-τ0 check box
    bool tau0 = false;       // the own τ0 edit
    bool checkData = false;  // the own-Sp check box and the wire group with its label
    bool Sp = false;         // the own Sp edit
    bool resonance = false;  // the resonance group, the νr label and edit
    bool W = false;          // the W label and edit
};
// `springClass` and `use` are the record's: the resonance data belong to a class-1 spring,
// the load W to a vibration-damping one among them.
ConstraintControls constraintControls(const DesignConstraints& entries, int springClass, int use);

}  // namespace mecora::spring
