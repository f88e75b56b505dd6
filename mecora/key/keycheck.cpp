/*
 * The stand-alone check of a typed key. checkTypedKey reads the dialog's open entries into
 * numbers, refuses the first bad one together with the control id to focus, then builds the kind's
 * record from them and runs its CheckStrength. keyCheckEnables decides which entries are open for
 * each kind, so a closed entry is never read or refused. Refusals come in a fixed order: entries
 * that are not numbers or out of range, then the general conditions, then the kind's divisor
 * dimensions. Combo and radio positions are added to the first code of their group (kFormA,
 * kJointStatic, kMaterialSteel, kLoadSteady) to give the record's codes.
 */
#include "keycheck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/entrynumber.h"
#include "common/translate.h"
#include "keypreview.h"
#include "keys.h"
#include "mecora/base/report.h"

namespace mecora {

// Starts from the defaults (b, h and all three forms open) and only changes what a kind differs
// in; kinds not listed, such as the flat ones, keep the defaults.
KeyCheckEnables keyCheckEnables(std::int32_t kind)
{
    KeyCheckEnables e;
    switch (kind) {
    case kKindGuide:
        e.formC = false;
        e.selectsFormA = true;
        break;
    case kKindTaper:
        e.f = true;
        e.h = false;
        break;
    case kKindGibHead:
        e.f = true;
        e.h = false;
        e.formA = e.formB = e.formC = false;
        break;
    case kKindWoodruff:
        e.h = false;
        e.formA = e.formB = e.formC = false;
        break;
    case kKindTangential:
    case kKindHeavyTangential:
        e.t = e.f = e.c = true;
        e.b = e.h = false;
        e.formA = e.formB = e.formC = false;
        break;
    }
    return e;
}

bool KeyCheckRun::showsResult() const
{
    // A refused run has no key, so it shows nothing; a SafetyTooLarge message hides the result
    // even when a key was built and checked.
    return key && std::find(messages.begin(), messages.end(), KeyMessage::SafetyTooLarge) == messages.end();
}

namespace {

// Wraps the text and the control id to focus as a StepMessage.
StepResult refused(std::string text, int focus) { return StepMessage{std::move(text), "", false, focus}; }

// A field name of the dialog in the program's language.
std::string translated(const char* text) { return common::translate("KeyDesign", text); }

// The entries as numbers. An entry the kind does not use is closed in the dialog and not
// read: the user could not mend a refusal of it.
struct Values {
    double b = 0, h = 0, L = 0, t = 0, c = 0, f = 0;
    double power = 0, speed = 0;
    std::int16_t shaftD = 0, ownSigma = 0, ownTau = 0;
};

// Reads the open entries in the dialog's order and stops at the first one that is not a
// number. The dimensions go into the record's 16-bit fields (truncated), so they must fit.
StepResult readEntries(const KeyCheckEntries& e, Values& v)
{
    namespace entry = key_check_entry;
    const KeyCheckEnables open = keyCheckEnables(e.kind);
    struct Real {
        bool open;
        const std::string& text;
        const char* field;
        int id;
        double& value;
        bool dimension;
    };
    // The order here is the order in which the user is sent to a bad entry. f is stored as a
    // double, so it escapes the 16-bit range test. Power and speed are bounded later by
    // checkEntries.
    const Real reals[] = {
        {open.b, e.b, "b", entry::kB, v.b, true},
        {open.h, e.h, "h", entry::kH, v.h, true},
        {true, e.L, "L", entry::kL, v.L, true},
        {open.t, e.t, "t", entry::kT, v.t, true},
        {open.c, e.c, "c", entry::kC, v.c, true},
        {open.f, e.f, "f", entry::kF, v.f, false},
        {true, e.power, QT_TRANSLATE_NOOP("KeyDesign", "功率 P"), entry::kPower, v.power, false},
        {true, e.speed, QT_TRANSLATE_NOOP("KeyDesign", "转速 n"), entry::kSpeed, v.speed, false},
    };
    for (const Real& r : reals) {
        if (!r.open)
            continue;
        const std::string field = translated(r.field);
        const common::RealEntry read = common::readRealEntry(r.text, field);
        if (!read.value)
            return refused(read.refusal, r.id);
        // For example, 40000 typed for b is refused, while 32767.9 passes and is later truncated
        // to 32767.
        if (r.dimension && (*read.value < -32768 || *read.value > 32767))
            return refused(
                common::format(common::translate("KeyDesign", "“%1”应为 -32768 到 32767 之间的数!"), {field}), r.id);
        r.value = *read.value;
    }
    struct Whole {
        bool open;
        const std::string& text;
        const char* field;
        int id;
        std::int16_t& value;
    };
    // The custom stresses are read only when their box is ticked; readShortEntry yields the 16-bit
    // value directly.
    const Whole wholes[] = {
        {true, e.shaftD, QT_TRANSLATE_NOOP("KeyDesign", "轴直径 d"), entry::kShaftD, v.shaftD},
        {e.ownSigmaOn, e.ownSigma, QT_TRANSLATE_NOOP("KeyDesign", "自定义的 [σjy]"), entry::kOwnSigma, v.ownSigma},
        {e.ownTauOn, e.ownTau, QT_TRANSLATE_NOOP("KeyDesign", "自定义的 [τ]"), entry::kOwnTau, v.ownTau},
    };
    for (const Whole& w : wholes) {
        if (!w.open)
            continue;
        const common::ShortEntry read = common::readShortEntry(w.text, translated(w.field));
        if (!read.value)
            return refused(read.refusal, w.id);
        w.value = *read.value;
    }
    // An empty result means nothing was refused, and checking goes on.
    return std::nullopt;
}

// The dimensions the kind's formula divides by, in the dialog's order. A negative one
// describes no key and would make a weak key look strong, so it counts as missing, as 0
// does; so does one that truncates to 0 in the record's whole-number fields.
StepResult checkKindValues(std::int32_t kind, const Values& v)
{
    namespace entry = key_check_entry;
    struct Needed {
        double value;
        int id;
        bool truncated;
    };
    std::vector<Needed> needed;
    // The test `!(x > 0)` also catches NaN. Only dimensions stored as whole numbers are truncated
    // first: a Woodruff b of 0.5 passes, while a flat key's b of 0.5 truncates to 0 and is
    // refused. A kind matching no branch needs nothing here.
    if (isFlatKind(kind))
        needed = {{v.b, entry::kB, true}, {v.h, entry::kH, true}, {v.L, entry::kL, true}};
    else if (isTaperKind(kind))
        needed = {{v.b, entry::kB, true}, {v.L, entry::kL, true}, {v.f, entry::kF, false}};
    else if (kind == kKindWoodruff)
        needed = {{v.b, entry::kB, false}, {v.L, entry::kL, false}};
    else if (isTangentialKind(kind))
        needed = {{v.L, entry::kL, true}, {v.t, entry::kT, false}, {v.c, entry::kC, false}, {v.f, entry::kF, false}};
    for (const Needed& n : needed)
        if (!(n.truncated ? std::trunc(n.value) > 0 : n.value > 0))
            return refused(common::translate("KeyDesign", "缺少所需参数!"), n.id);
    return std::nullopt;
}

StepResult checkEntries(const KeyCheckEntries& e, const Values& v)
{
    namespace entry = key_check_entry;
    // A power or speed that is not positive counts as missing: a negative one would give
    // negative stresses that pass.
    if (!(v.power > 0) || !(v.speed > 0) || v.shaftD <= 0)
        return refused(common::translate("KeyDesign", "缺少所需参数!"), !(v.power > 0)   ? entry::kPower
                                                                        : !(v.speed > 0) ? entry::kSpeed
                                                                                         : entry::kShaftD);
    // Focus goes to power when power fails, otherwise to speed.
    if (!isShownInReport(v.power) || !isShownInReport(v.speed))
        return refused(common::translate("KeyDesign", "功率或转速数值太大!"),
                       isShownInReport(v.power) ? entry::kSpeed : entry::kPower);
    // A custom stress of 0 counts as missing only while its box is ticked.
    const bool sigmaMissing = e.ownSigmaOn && v.ownSigma == 0;
    if (sigmaMissing || (e.ownTauOn && v.ownTau == 0))
        return refused(common::translate("KeyDesign", "缺少所需的[σ]jY或[τ]!"),
                       sigmaMissing ? entry::kOwnSigma : entry::kOwnTau);
    // Refuses a sliding joint on cast iron and points at the joint combo.
    if (kJointStatic + e.joint == kJointSliding && kMaterialSteel + e.material == kMaterialCastIron)
        return refused(common::translate("KeyDesign", "动联接时材料不宜用铸铁!"), entry::kJoint);
    // The kind's own dimensions are checked last, so general missing parameters are reported
    // first.
    return checkKindValues(e.kind, v);
}

// Truncates toward zero, so 12.9 becomes 12; readEntries has already kept the value inside the
// 16-bit range.
std::int16_t truncated(double value) { return static_cast<std::int16_t>(std::trunc(value)); }

}  // namespace

KeyCheckRun checkTypedKey(const KeyCheckEntries& e)
{
    KeyCheckRun run;
    Values v;
    // Each assignment stores the step's result, so the run keeps the first refusal and stops
    // there.
    if ((run.refusal = readEntries(e, v)) || (run.refusal = checkEntries(e, v)))
        return run;
    run.key = createKey(e.kind);
    // When createKey gives no record, the run ends with neither a refusal nor a key, and
    // showsResult is false.
    if (!run.key)
        return run;
    JIAN& key = *run.key;
    key.m_nShaftD = v.shaftD;
    // Flat and taper keys keep b, h and L in whole-number fields. The Woodruff key keeps doubles.
    // The remaining tangential kinds keep t and c as doubles with L truncated.
    if (isFlatKind(e.kind) || isTaperKind(e.kind)) {
        key.m_nB = truncated(v.b);
        key.m_nH = truncated(v.h);
        key.m_nL = truncated(v.L);
        key.m_nKeyForm = kFormA + e.form;
        if (isTaperKind(e.kind))
            key.m_dFriction = v.f;
    } else if (e.kind == kKindWoodruff) {
        key.m_dWoodB = v.b;
        key.m_dWoodH = v.h;
        key.m_dWoodL = v.L;
    } else {
        key.m_dT = v.t;
        key.m_dC = v.c;
        key.m_nL = truncated(v.L);
        key.m_nKeyForm = kFormA + e.form;
    }
    // The custom stresses are passed only when ticked, otherwise 0. v.f goes to every kind and
    // stays 0 when the kind keeps f closed.
    run.result = key.CheckStrength(v.power, v.speed, kJointStatic + e.joint, kMaterialSteel + e.material,
                                   kLoadSteady + e.load, e.ownSigmaOn ? v.ownSigma : std::int16_t{0},
                                   e.ownTauOn ? v.ownTau : std::int16_t{0}, v.f, &run.messages);
    return run;
}

}  // namespace mecora
