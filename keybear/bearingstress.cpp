/*
 * Checks a flat key. checkBearingStress derives the working length, validates the seven numbers
 * and computes torque and stress. errorMessage and stressText then turn its result into the texts
 * that the window and the batch mode show.
 */
#include "bearingstress.h"

#include <cmath>

#include "common/numtext.h"
#include "common/translate.h"

namespace keybear {

KeyCheckResult checkBearingStress(const KeyCheckInput& in)
{
    KeyCheckResult r;
    // The form is compared as an exact double, so 0, 4 or 1.5 is UnknownForm; that refusal returns
    // before any other test, so it wins over every other bad number.
    if (in.form == 1)
        r.workingLength = in.length - in.width;
    else if (in.form == 2)
        r.workingLength = in.length;
    else if (in.form == 3)
        r.workingLength = in.length - in.width / 2;
    else
        r.error = KeyCheckError::UnknownForm;

    if (r.error != KeyCheckError::None)
        return r;
    // The first failing test names the error. The !(x > 0) tests also refuse NaN; a NaN power
    // passes its sign test and ends as OutOfRange below, because its torque is not finite.
    if (in.power < 0)
        r.error = KeyCheckError::NegativePower;
    else if (!(in.speed > 0))
        r.error = KeyCheckError::NoSpeed;
    else if (!(in.shaftDiameter > 0))
        r.error = KeyCheckError::NoShaftDiameter;
    else if (!(in.height > 0))
        r.error = KeyCheckError::NoKeyHeight;
    else if (in.width < 0)
        r.error = KeyCheckError::NegativeWidth;
    else if (!(r.workingLength > 0))
        r.error = KeyCheckError::NoWorkingLength;
    if (r.error != KeyCheckError::None)
        return r;

    // 9550000 turns kW and r/min into N·mm: P = 10, n = 1000 gives T = 95500; with d = 40, h = 8,
    // l = 38 that is σ = 382000 / 12160 ≈ 31.414 MPa.
    r.torque = 9550000 * in.power / in.speed;
    r.stress = 4 * r.torque / (in.shaftDiameter * in.height * r.workingLength);
    if (!std::isfinite(r.torque) || !std::isfinite(r.stress))
        r.error = KeyCheckError::OutOfRange;
    return r;
}

std::string errorMessage(KeyCheckError error)
{
    switch (error) {
    case KeyCheckError::None: return {};
    case KeyCheckError::UnknownForm: return common::translate("keybear", "键的型式请输入1(A型)、2(B型)或3(C型)!");
    case KeyCheckError::NegativePower: return common::translate("keybear", "功率不能为负数!");
    case KeyCheckError::NoSpeed: return common::translate("keybear", "转速必须大于0!");
    case KeyCheckError::NoShaftDiameter: return common::translate("keybear", "轴径必须大于0!");
    case KeyCheckError::NoKeyHeight: return common::translate("keybear", "键高必须大于0!");
    case KeyCheckError::NegativeWidth: return common::translate("keybear", "键宽不能为负数!");
    case KeyCheckError::NoWorkingLength: return common::translate("keybear", "键的工作长度必须大于0!请检查键长和键宽.");
    case KeyCheckError::OutOfRange: return common::translate("keybear", "输入的数值太大, 无法计算!");
    }
    return {};
}

std::string stressText(double stress) { return common::generalForm(stress); }

}  // namespace keybear
