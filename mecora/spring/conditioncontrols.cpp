/*
 * Works out which edits and boxes of the condition and constraint steps are enabled, each flag
 * taken only from what is ticked now.
 */
#include "conditioncontrols.h"

namespace mecora::spring {

ConditionControls conditionControls(bool raisedTauP, bool userTauPChosen)
{
    // The τp edit needs both ticks: (false, true) gives {false, false}.
    return {raisedTauP, raisedTauP && userTauPChosen};
}

ConstraintControls constraintControls(const DesignConstraints& e, int springClass, int use)
{
    ConstraintControls c;
    c.D2 = e.D2Given;
    c.DMax = e.DMaxGiven;
    c.D1Min = e.D1MinGiven;
    c.HoMin = e.HoMinGiven;
    c.HoMax = e.HoMaxGiven;
    c.cycles = e.fatigue;
    c.tau0 = e.fatigue && e.ownTau0;
    // The safety factor and the wire group serve both checks.
    c.checkData = e.fatigue || e.staticCheck;
    c.Sp = c.checkData && e.ownSp;
    c.resonance = springClass == 1;
    // W opens only for a class-1 damping spring.
    c.W = c.resonance && use == CSpring::kUseDamping;
    return c;
}

}  // namespace mecora::spring
