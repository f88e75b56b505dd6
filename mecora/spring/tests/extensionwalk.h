#pragma once
// Extension springs sized through the wizard's pure steps, for the tests of the fine-tuning
// step and of its dialog.

#include <gtest/gtest.h>

#include <string>

#include "mecora/spring/materials.h"
#include "mecora/spring/springdesign.h"

namespace mecora::spring::walks {

// An extension spring walked through the wizard's condition steps: the condition class
// (0..4), the loads and deflections it needs, class 2 unless told.
struct Walk {
    CSpring spring;
    SpringWizardState wizard;
    std::string note;
};

inline Walk designed(int conditionClass, double F2, double lambda2, double F1, double lambda1OrStroke,
                     int springClass = 2, const CSpring* previous = nullptr, int row = 16)
{
    Walk w;
    if (previous) {
        w.spring = CSpring(CSpring::NextDesign{}, *previous);
    } else {
        w.spring =
            CSpring(kSpringMaterials[static_cast<std::size_t>(row)].name, CSpring::kExtension, CSpring::kRightHand);
        applyMaterial(w.spring, row);
        w.spring.m_nGrade = 2;
    }
    const ConditionFields shown = conditionFields(CSpring::kExtension, conditionClass);
    DesignConditions e;
    e.classIndex = springClass - 1;
    e.F2 = F2;
    e.lambda2 = shown.lambda2 ? lambda2 : -1;
    e.F1 = shown.F1 ? F1 : -1;
    e.lambda1 = shown.lambda1 ? lambda1OrStroke : -1;
    e.stroke = shown.stroke ? lambda1OrStroke : -1;
    const StepResult refused = applyConditions(w.spring, w.wizard, conditionClass, e, w.note);
    EXPECT_FALSE(refused) << refused->text;
    DesignConstraints limits;
    limits.D2Given = limits.DMaxGiven = limits.D1MinGiven = false;
    limits.nuR = 100;
    limits.W = 50;
    const StepResult sized = applyConstraints(w.spring, w.wizard, limits);
    EXPECT_FALSE(sized) << sized->text;
    return w;
}

}  // namespace mecora::spring::walks
