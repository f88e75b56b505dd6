#pragma once
// A key as the first two steps of the key wizard hand it to the main dimensions step.

#include <gtest/gtest.h>
#include <memory>

#include "mecora/key/keys.h"
#include "mecora/key/keywizard.h"

namespace mecora {

// Sized for shaft d and the hub, under P kW at n r/min, static, steel, steady (allowed
// [σ]jy 125, [τ] 120). 40 kW at 955 r/min is a torque of 400000 N·mm: a flat key 12 × 8 on
// d 40 with end form A then fails below 52 mm.
inline std::unique_ptr<JIAN> wizardKey(std::int32_t kind, std::int16_t d, std::int16_t hub, double P = 40,
                                       double n = 955, std::int32_t form = kFormA)
{
    std::unique_ptr<JIAN> key = createKey(kind);
    key->m_nKeyForm = kind == kKindWoodruff ? kUseTorque : form;
    EXPECT_EQ(key->DesignKey(d, hub, kFitNormal), 1) << kind << " " << d << " " << hub;
    KeyConditions conditions;
    conditions.power = P;
    conditions.speed = n;
    applyKeyConditions(*key, conditions);
    return key;
}

}  // namespace mecora
