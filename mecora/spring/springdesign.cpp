#include "springdesign.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "common/strformat.h"
#include "materials.h"
#include "mecora/base/report.h"
#include "springtexts.h"

namespace mecora::spring {

using common::translate;

ConditionFields conditionFields(int kind, int conditionClass)
{
    ConditionFields f;
    const bool extension = kind == CSpring::kExtension;
    // Compression 1 and extension 3, 4: F2, F1 and the stroke. Compression 2 and extension
    // 2: both load points. The rest: F2 and λ2.
    if ((!extension && conditionClass == 1) || (extension && (conditionClass == 3 || conditionClass == 4))) {
        f.F1 = true;
        f.stroke = true;
        f.lambda2 = false;
    } else if (conditionClass == 2) {
        f.F1 = true;
        f.lambda1 = true;
    }
    return f;
}

DesignConditions initialConditions(const CSpring& spring, int conditionClass)
{
    const ConditionFields shown = conditionFields(spring.m_nKind, conditionClass);
    DesignConditions c;
    // A record without a class yet (a new design) opens on 三类弹簧, the class that asks for
    // no resonance data; the batch mode takes the same class when none is given.
    c.classIndex = spring.m_nClass >= 1 && spring.m_nClass <= 3 ? spring.m_nClass - 1 : 2;
    c.F2 = spring.m_F2;
    c.F1 = shown.F1 ? spring.m_F1 : -1;
    c.lambda2 = shown.lambda2 ? 0 : -1;
    c.lambda1 = shown.lambda1 ? 0 : -1;
    c.stroke = shown.stroke ? 0 : -1;
    c.workTemp = spring.m_nWorkTemp;
    c.raisedTauP = spring.m_userTauP != 0;
    c.userTauPChosen = spring.m_userTauP != 0;
    c.userTauP = spring.m_userTauP;
    return c;
}

std::string initialTensionNote(int kind, int conditionClass)
{
    if (kind != CSpring::kExtension)
        return "※※※※※※※※※※※※※※※※※";
    switch (conditionClass) {
    case 0: return translate("mecora::spring", "☆ 初拉力暂定为 F2*0.3125");
    case 2: return translate("mecora::spring", "☆ 初拉力由F2,λ2,F1,λ1决定");
    case 3: return translate("mecora::spring", "☆ 初拉力暂定为 F1*0.6");
    default: return "";
    }
}

namespace {

const char* const kNoSuchSpring =
    QT_TRANSLATE_NOOP("mecora::spring", "用该弹簧材料不可能设计出满足\n受力条件和尺寸条件的弹簧!");
const char* const kTooLarge = QT_TRANSLATE_NOOP("mecora::spring", "输入的数值太大, 无法计算!");

// The entries' own checks, in the order the step has always asked them. Loads, deflections
// and the stroke must be positive, and the two load points distinct: otherwise the
// stiffness is zero or undefined and the sizing has nothing to work with.
StepResult validateConditions(const DesignConditions& e, const ConditionFields& shown)
{
    namespace entry = conditions_entry;
    const auto message = [](std::string text, int focus) {
        return StepResult(StepMessage{std::move(text), "", false, focus});
    };
    if (e.F2 <= 0)
        return message(translate("mecora::spring", "请输入F2!"), entry::kF2);
    if (shown.lambda2 && e.lambda2 <= 0)
        return message(translate("mecora::spring", "请输入λ2!"), entry::kLambda2);
    if (e.raisedTauP && e.userTauPChosen && e.userTauP == 0)
        return message(translate("mecora::spring", "请输入τp!"), entry::kUserTauP);
    if (shown.F1 && e.F1 <= 0)
        return message(translate("mecora::spring", "请输入F1!"), entry::kF1);
    if (shown.lambda1 && e.lambda1 <= 0)
        return message(translate("mecora::spring", "请输入λ1!"), entry::kLambda1);
    if (e.F1 > e.F2)
        return message(translate("mecora::spring", "F1不能大于F2!"), entry::kF1);
    if (e.lambda1 > e.lambda2)
        return message(translate("mecora::spring", "λ1不能大于λ2!"), entry::kLambda1);
    if (shown.stroke && e.stroke <= 0)
        return message(translate("mecora::spring", "请输入λ2-λ1!"), entry::kStroke);
    if (shown.F1 && e.F1 == e.F2)
        return message(translate("mecora::spring", "F1不能等于F2!"), entry::kF1);
    if (shown.lambda1 && shown.lambda2 && e.lambda1 == e.lambda2)
        return message(translate("mecora::spring", "λ1不能等于λ2!"), entry::kLambda1);
    // A load or deflection the report could not show.
    const std::pair<double, int> typed[] = {{e.F2, entry::kF2},         {e.lambda2, entry::kLambda2},
                                            {e.F1, entry::kF1},         {e.lambda1, entry::kLambda1},
                                            {e.stroke, entry::kStroke}, {e.userTauP, entry::kUserTauP}};
    for (const auto& [value, focus] : typed)
        if (!isShownInReport(value))
            return message(translate("mecora::spring", kTooLarge), focus);
    return std::nullopt;
}

}  // namespace

StepResult applyConditions(CSpring& s, SpringWizardState& state, int conditionClass, const DesignConditions& e,
                           std::string& note)
{
    note.clear();
    s.m_nClass = e.classIndex + 1;
    const bool extension = s.m_nKind == CSpring::kExtension;
    const bool strokeGiven = (!extension && conditionClass == 1) || (extension && conditionClass >= 3);
    if (!extension)
        s.m_Fo = 0;
    if (conditionClass == 2) {
        s.m_kReq = 0;
        s.m_F1 = e.F1;
        s.m_F2 = e.F2;
        s.m_lambda1 = e.lambda1;
        s.m_lambda2 = e.lambda2;
    } else if (strokeGiven) {
        s.m_F1 = e.F1;
        s.m_F2 = e.F2;
        s.m_lambda1 = 0;
        s.m_lambda2 = 0;
        s.m_kReq = (e.F2 - e.F1) / e.stroke;
        if (!std::isfinite(s.m_kReq))  // a zero stroke, refused below
            s.m_kReq = 0;
    } else {
        // F2 and λ2 only. A stiffness fixed by an earlier design of the document must not
        // linger, or the sizing would ignore the deflection just typed.
        s.m_kReq = 0;
        s.m_F1 = 0;
        s.m_F2 = e.F2;
        s.m_lambda1 = 0;
        s.m_lambda2 = e.lambda2;
    }
    if (extension) {
        if (conditionClass == 0)
            s.m_Fo = 0.3125 * e.F2;
        else if (conditionClass == 3)
            s.m_Fo = 0.6 * e.F1;
        else if (conditionClass == 1 || conditionClass == 4)
            s.m_Fo = 0;
        state.bFoFromLoads = conditionClass == 2;
    }
    s.m_nWorkTemp = static_cast<std::int16_t>(e.workTemp);

    if (extension && conditionClass == 2) {
        const double Fo = (e.lambda2 * e.F1 - e.lambda1 * e.F2) / (e.lambda2 - e.lambda1);
        state.dFoFromLoads = std::isfinite(Fo) ? Fo : 0;
        // Equal deflections give no initial tension at all; the checks below refuse them.
        if (std::isfinite(Fo) && Fo != 0) {
            if (Fo < 0) {
                note = translate("mecora::spring", "初拉力不能小于0!");
                return StepMessage{note, "", true};
            }
            if (s.m_bHotCoiled != 0) {
                note = translate("mecora::spring", "热卷加工的弹簧不能有初拉力!");
                return StepMessage{note, "", true};
            }
            note = common::strprintf(translate("mecora::spring", "★  初拉力=%.2f ( N )").c_str(), Fo);
            s.m_Fo = Fo;
        }
    }

    if (auto refused = validateConditions(e, conditionFields(s.m_nKind, conditionClass)))
        return refused;

    applyClassAllowables(s);
    s.m_bTauPOption = e.raisedTauP ? 1 : 0;
    s.m_userTauP = e.raisedTauP && e.userTauPChosen ? e.userTauP : 0;
    return std::nullopt;
}

std::string sizingFailureMessage(const CSpring& s)
{
    const char* const kBelow2 = QT_TRANSLATE_NOOP("mecora::spring", "用该弹簧材料不能设计出\n簧丝直径小于2mm的弹簧!");
    const char* const kAbove12 = QT_TRANSLATE_NOOP("mecora::spring", "用该弹簧材料不能设计出\n簧丝直径大于12mm的弹簧!");
    // The carbon wires name the thickest wire their tables give.
    static const char* const kCarbonWireLimits[kCarbonWireRows] = {
        QT_TRANSLATE_NOOP("mecora::spring", "用碳素弹簧Ⅰ组钢丝不能设计出\n簧丝直径大于6mm的弹簧!"),
        QT_TRANSLATE_NOOP("mecora::spring", "用碳素弹簧Ⅱ,Ⅱa组钢丝不能设计出\n簧丝直径大于8mm的弹簧!"),
        QT_TRANSLATE_NOOP("mecora::spring", "用碳素弹簧Ⅱ,Ⅱa组钢丝不能设计出\n簧丝直径大于8mm的弹簧!"),
        QT_TRANSLATE_NOOP("mecora::spring", "用碳素弹簧Ⅲ组钢丝不能设计出\n簧丝直径大于8mm的弹簧!"),
        QT_TRANSLATE_NOOP("mecora::spring", "用特殊用途碳素弹簧甲组钢丝不能\n设计出簧丝直径大于1mm的弹簧!"),
        QT_TRANSLATE_NOOP("mecora::spring", "用特殊用途碳素弹簧乙,丙组钢丝不能\n设计出簧丝直径大于1.5mm的弹簧!"),
        QT_TRANSLATE_NOOP("mecora::spring", "用特殊用途碳素弹簧乙,丙组钢丝不能\n设计出簧丝直径大于1.5mm的弹簧!"),
        QT_TRANSLATE_NOOP("mecora::spring", "用重要用途弹簧钢丝不能设计出\n簧丝直径大于6mm的弹簧!"),
    };
    if (isCarbonWire(s.m_nMaterial))
        return translate("mecora::spring", kCarbonWireLimits[s.m_nMaterial]);
    // The alloy and stainless wires name the wire size they stopped at; a failure for any
    // other reason (an index outside the recommended range, no wire thick enough) gets the
    // general text rather than no message at all.
    if (isSiliconWire(s.m_nMaterial) && s.m_d != 0 && s.m_d < 2)
        return translate("mecora::spring", kBelow2);
    if ((isSiliconWire(s.m_nMaterial) || isStainless(s.m_nMaterial)) && s.m_d > 12)
        return translate("mecora::spring", kAbove12);
    return translate("mecora::spring", kNoSuchSpring);
}

void runChecks(CSpring& s)
{
    if (s.m_bFatigueCheck)
        s.m_bFatigueWarn = s.CheckFatigue() ? 0 : 1;
    if (s.m_bStaticCheck)
        s.m_bStaticWarn = s.CheckStatic() ? 0 : 1;
    if (s.m_nClass == 1)
        s.m_bResonanceOK = s.CheckResonance() ? 1 : 0;
    if (s.m_nKind != CSpring::kExtension)
        s.m_bUnstable = s.CheckStability() ? 0 : 1;
}

namespace {

StepResult constraintMessage(std::string text, std::string caption, int focus = 0)
{
    return StepMessage{text, caption, false, focus};
}

// Limits that contradict each other.
StepResult contradiction(std::string text, int focus = 0)
{
    return StepMessage{text, translate("mecora::spring", "错误!"), false, focus, Gravity::Error};
}

// A check the material has no data for.
StepResult unavailable(std::string text)
{
    return StepMessage{text, translate("mecora::spring", "抱歉!"), false, 0, Gravity::Unavailable};
}

// The mean diameter the limits ask for: D2 itself, or one between the outside and inside
// limits, or 0.85 D from the outside limit alone; 0 sizes by the loads alone.
double requiredMeanDiameter(const DesignConstraints& e)
{
    if (e.D2Given)
        return e.D2;
    if (e.DMaxGiven && e.D1MinGiven)
        return (e.DMax + e.D1Min) / 2;
    if (e.DMaxGiven)
        return 0.85 * e.DMax;
    return 0;
}

// The checks asked for that have no data for the wire the sizing found.
StepResult checkDataRefusal(const CSpring& s)
{
    const int row = s.m_nMaterial;
    const bool cold = s.m_bHotCoiled == 0;
    if (s.m_bFatigueCheck && row >= kRowQSi3_1)
        return unavailable(translate("mecora::spring", "青铜丝及轧材因缺少资料不能进行疲劳强度验算!"));
    if (s.m_bStaticCheck) {
        // The carbon wires have no yield data up to and including 1 mm (the check itself
        // fails there with no strength), so d = 1 is refused here too.
        if (cold && s.m_d <= 1 && row <= kRowImportantWire)
            return s.m_nKind == CSpring::kExtension
                       ? unavailable(
                             translate("mecora::spring", "簧丝直径<1时，碳素弹簧钢丝因\n缺少资料不能进行静强度验算!"))
                       : unavailable(translate("mecora::spring", "碳素弹簧钢丝因缺少资料不能进行静强度验算!"));
        if (cold && row >= kRowQSi3_1)
            return unavailable(translate("mecora::spring", "青铜丝及轧材因缺少资料不能进行静强度验算!"));
        if (!cold && !hasHotCoiledYield(row))
            return unavailable(translate(
                "mecora::spring", "热卷加工时除65Mn, 60Si2Mn(A), 50CrVA\n以外的弹簧材料因缺少资料不能进行静强度验算!"));
    }
    return std::nullopt;
}

}  // namespace

StepResult checkConstraints(const CSpring& s, const DesignConstraints& e)
{
    namespace entry = constraints_entry;
    if (e.HoMinGiven && e.HoMaxGiven && e.HoMin > e.HoMax)
        return contradiction(translate("mecora::spring", "弹簧高度条件矛盾!\n请重新输入数据."), entry::kHoMin);
    if (e.D2Given) {
        if (e.D1MinGiven && e.D1Min > e.D2)
            return contradiction(translate("mecora::spring", "弹簧中径小于内径!\n请重新输入数据."), entry::kD2);
        if (e.DMaxGiven && e.D2 > e.DMax)
            return contradiction(translate("mecora::spring", "弹簧外径小于中径!\n请重新输入数据."), entry::kDMax);
    }
    if (e.D1MinGiven) {
        if (e.DMaxGiven && e.D1Min > e.DMax)
            return contradiction(translate("mecora::spring", "弹簧外径小于内径!\n请重新输入数据."), entry::kDMax);
        if (e.D1Min == 0)
            return constraintMessage(translate("mecora::spring", "请输入弹簧内径!"),
                                     translate("mecora::spring", "警告!"), entry::kD1Min);
        if (e.DMaxGiven && e.D2Given) {
            const double sum = e.DMax + e.D1Min, twice = 2 * e.D2;
            if (sum / twice >= 1.3 || twice / sum >= 1.3)
                return constraintMessage(translate("mecora::spring", "弹簧外径, 内径, 中径不匹配!\n请重新输入数据."),
                                         translate("mecora::spring", "警告!"), entry::kD2);
        }
    }
    // A diameter below zero is no requirement a spring can meet: the sizing would snap it to
    // the smallest series value and design a spring nobody asked for.
    if (e.D2Given && e.D2 < 0)
        return constraintMessage(translate("mecora::spring", "请输入弹簧中径!"), translate("mecora::spring", "警告!"),
                                 entry::kD2);
    if (e.DMaxGiven && e.DMax < 0)
        return constraintMessage(translate("mecora::spring", "请输入弹簧外径!"), translate("mecora::spring", "警告!"),
                                 entry::kDMax);
    if (e.D1MinGiven && e.D1Min < 0)
        return constraintMessage(translate("mecora::spring", "请输入弹簧内径!"), translate("mecora::spring", "警告!"),
                                 entry::kD1Min);
    // As with the loads: a limit or check value the report would print as hundreds of digits.
    const struct {
        bool given;
        double typed;
        int focus;
    } used[] = {{e.D2Given, e.D2, entry::kD2},          {e.DMaxGiven, e.DMax, entry::kDMax},
                {e.D1MinGiven, e.D1Min, entry::kD1Min}, {e.HoMinGiven, e.HoMin, entry::kHoMin},
                {e.HoMaxGiven, e.HoMax, entry::kHoMax}, {e.ownSp, e.Sp, entry::kSp},
                {e.ownTau0, e.tau0, entry::kTau0},      {s.m_nClass == 1, e.nuR, entry::kNuR},
                {s.m_nClass == 1, e.W, entry::kW}};
    for (const auto& [given, typed, focus] : used)
        if (given && !isShownInReport(typed))
            return constraintMessage(translate("mecora::spring", kTooLarge), translate("mecora::spring", "警告!"),
                                     focus);
    if (e.ownSp) {
        if (e.Sp == 0)
            return constraintMessage(translate("mecora::spring", "安全系数Sp不能等于0!"),
                                     translate("mecora::spring", "警告!"), entry::kSp);
        if (e.Sp < 1.3)
            return constraintMessage(translate("mecora::spring", "安全系数Sp不宜小于1.3!"),
                                     translate("mecora::spring", "警告!"), entry::kSp);
    }
    // Below zero there is nothing to compare either: the damping formula would take the
    // root of a negative number, and a negative machine frequency passes any valve spring.
    if (s.m_nClass == 1) {
        if (e.nuR <= 0)
            return constraintMessage(translate("mecora::spring", "νr不能等于0!"), translate("mecora::spring", "警告!"),
                                     entry::kNuR);
        if (s.m_nUse == CSpring::kUseDamping && e.W <= 0)
            return constraintMessage(translate("mecora::spring", "载荷W不能等于0!"),
                                     translate("mecora::spring", "警告!"), entry::kW);
    }
    if (e.fatigue && s.m_F1 == 0)
        return constraintMessage(
            translate("mecora::spring", "疲劳强度验算时需要\n输入最小工作荷载F1!\n请重新输入数据."), "");
    if (requiredMeanDiameter(e) > 400)
        return contradiction(
            translate("mecora::spring", "抱歉! 本系统不能设计中径大于400mm,\n簧丝直径大于50mm的弹簧."));
    return std::nullopt;
}

ConstrainedSpring sizeToConstraints(const CSpring& record, const DesignConstraints& e)
{
    ConstrainedSpring result{record, std::nullopt};
    CSpring& s = result.spring;
    if (e.ownSp)
        s.m_Sp = e.Sp;
    if (s.m_nClass == 1) {
        s.m_nuR = e.nuR;
        s.m_W = e.W;
    }
    const double Sp = e.ownSp ? e.Sp : 1.3;
    if (!e.fatigue) {
        s.m_bFatigueCheck = 0;
    } else {
        s.m_bFatigueCheck = 1;
        s.m_userTau0 = e.ownTau0 ? e.tau0 : 0;
        s.m_Sp = Sp;
        const long long cycles = std::strtoll(e.cycles.c_str(), nullptr, 10);
        s.m_nCycles = static_cast<std::int32_t>(std::clamp<long long>(cycles, INT32_MIN, INT32_MAX));
    }
    if (!e.staticCheck) {
        s.m_bStaticCheck = 0;
    } else {
        s.m_bStaticCheck = 1;
        s.m_Sp = Sp;
    }
    if (e.fatigue || e.staticCheck)
        s.m_nWireGroup = e.wireGroup;

    const double D2r = requiredMeanDiameter(e);
    const bool sized = D2r == 0 ? s.DesignByLoad() : s.DesignByMeanDiameter(D2r);
    if (!sized) {
        result.refusal =
            StepMessage{sizingFailureMessage(s), translate("mecora::spring", "抱歉"), false, 0, Gravity::Unavailable};
        return result;
    }
    // Loads and deflections far from any real spring size one the report cannot show: a
    // deflection of 1e-300 mm gives 1e-296 working coils, shown as 0.0, and one of 1e12 mm
    // a free length beyond 1e13 mm.
    if (!s.IsShownInReport()) {
        result.refusal = StepMessage{translate("mecora::spring", kNoSuchSpring), translate("mecora::spring", "抱歉"),
                                     false, 0, Gravity::Unavailable};
        return result;
    }

    result.refusal = checkDataRefusal(s);
    return result;
}

StepResult applyConstraints(CSpring& s, SpringWizardState& state, const DesignConstraints& e)
{
    if (StepResult refused = checkConstraints(s, e))
        return refused;
    ConstrainedSpring sized = sizeToConstraints(s, e);
    if (sized.refusal)
        return sized.refusal;
    s = sized.spring;
    state.dMaxD = e.DMaxGiven ? e.DMax : 0;
    state.dMinD1 = e.D1MinGiven ? e.D1Min : 0;
    state.dMinHo = e.HoMinGiven ? e.HoMin : 0;
    state.dMaxHo = e.HoMaxGiven ? e.HoMax : 0;
    return std::nullopt;
}

}  // namespace mecora::spring
