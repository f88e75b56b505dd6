/*
 * Holds the key design wizard's decisions apart from its dialogs. Each check returns a StepResult:
 * empty to go on, or a StepMessage translated in the context "KeyDesign" whose focus is the
 * control id of the entry to correct. startKeyDesign checks the entries and sizes a new key;
 * keyConditionsOf, checkKeyConditions and applyKeyConditions then fill the key's conditions;
 * keyLengthRange, endFormSelectable, setKeyLength and checkKeyStrength serve the main dimensions
 * step. The checks only read their input, while the setters write straight into the JIAN record
 * whose fields the later steps read back.
 */
#include "keywizard.h"

#include <algorithm>
#include <cmath>

#include "common/translate.h"
#include "keys.h"
#include "keytables.h"

namespace mecora {

StepResult checkDesignInput(std::int32_t kind, std::int16_t d, std::int16_t L)
{
    namespace entry = key_input_entry;
    const auto refused = [](const char* text, int focus) {
        return StepResult(StepMessage{common::translate("KeyDesign", text), "", false, focus});
    };
    // A Woodruff key has no hub length entry, so L 1 lets it pass the missing-entry test below.
    if (kind == kKindWoodruff)
        L = 1;
    // Missing input is refused before any range check; when both are 0 the focus goes to the shaft
    // diameter.
    if (d == 0 || L == 0)
        return refused(QT_TRANSLATE_NOOP("KeyDesign", "缺少设计参数!"), d == 0 ? entry::kShaftD : entry::kHubL);
    // The first range whose kind span holds the kind decides; a kind in no range passes unchecked.
    const auto range = std::find_if(kDesignRanges.begin(), kDesignRanges.end(),
                                    [kind](const DesignRange& r) { return kind >= r.firstKind && kind <= r.lastKind; });
    if (range == kDesignRanges.end())
        return std::nullopt;
    // Too small is tested before too large, and for the focus the diameter before the hub: a flat
    // key with d 5 and L 600 is refused as too small, pointing at d.
    if (d < range->dMin || (range->hubLimited && L < range->lMin))
        return refused(range->tooSmall, d < range->dMin ? entry::kShaftD : entry::kHubL);
    if (d > range->dMax || (range->hubLimited && L > range->lMax))
        return refused(range->tooLarge, d > range->dMax ? entry::kShaftD : entry::kHubL);
    // A tangential key is 1.12 times and at most twice as long as its hub, in 16-bit
    // fields: a hub that is not positive, or so long that twice it would not fit, would
    // store a nonsensical key.
    if (isTangentialKind(kind)) {
        // L 0 was already refused above, so with this test no hub that is not positive reaches
        // tangential sizing.
        if (L < 0)
            return refused(range->tooSmall, entry::kHubL);
        // L is promoted to int before doubling, so 2 * L cannot wrap: L 16384 gives 32768 and is
        // refused, while 16383 gives 32766 and passes.
        if (2 * L > 32767)
            return refused(range->tooLarge, entry::kHubL);
    }
    return std::nullopt;
}

StepResult sizeKey(JIAN& key, std::int16_t d, std::int16_t L, std::int32_t fit)
{
    KeyMessages messages;
    // A nonzero result means the key was sized; on failure only the first message is shown, or an
    // empty text when none came.
    if (key.DesignKey(d, L, fit, &messages))
        return std::nullopt;
    // The kinds refuse only a hub too short for the key; a plain record refuses silently.
    return StepMessage{messages.empty() ? "" : keyMessage(messages.front()), "", false, key_input_entry::kHubL};
}

KeyDesignInput designInputOf(const JIAN* committed)
{
    KeyDesignInput input;
    // No committed key, or one of no known kind, gives the defaults: a flat key, d and L 0, loose
    // fit and torque use.
    if (!committed || !isKnownKind(committed->m_nKeyKind))
        return input;
    input.kind = committed->m_nKeyKind;
    input.d = committed->m_nShaftD;
    input.L = committed->m_nHubL;
    // A fit or use outside the codes (a damaged file) would leave no radio button chosen.
    if (committed->m_nFit >= kFitLoose && committed->m_nFit <= kFitTight)
        input.fit = committed->m_nFit;
    // Only a form equal to kUseLocating gives use 1, so every other form, including an end form,
    // reads as 0; startKeyDesign writes it back as kUseTorque + use.
    input.use = committed->m_nKeyForm == kUseLocating ? 1 : 0;
    return input;
}

StepResult startKeyDesign(const KeyDesignInput& input, std::unique_ptr<JIAN>& key)
{
    // The entries are checked before createKey, so a refused input creates no key.
    if (StepResult stop = checkDesignInput(input.kind, input.d, input.L))
        return stop;
    std::unique_ptr<JIAN> sized = createKey(input.kind);
    // The use is stored in the key form before sizing so that DesignKey sees it. In the batch
    // test, d 20 gives width 4 when locating and 5 when transmitting torque.
    if (input.kind == kKindWoodruff)
        sized->m_nKeyForm = kUseTorque + input.use;
    if (StepResult stop = sizeKey(*sized, input.d, input.L, input.fit))
        return stop;
    // The caller's key is replaced only after both checks pass; on a refusal the new key is
    // dropped with the local pointer.
    key = std::move(sized);
    return std::nullopt;
}

KeyConditions keyConditionsOf(const JIAN& committed, KeyConditions remembered)
{
    // Only these five fields come from the record; the own-stress switches and values keep what
    // the caller remembered.
    remembered.material = committed.m_nMaterial;
    remembered.joint = committed.m_nJoint;
    remembered.load = committed.m_nLoad;
    remembered.power = committed.m_dPower;
    remembered.speed = committed.m_dSpeed;
    return remembered;
}

StepResult checkKeyConditions(const KeyConditions& c)
{
    namespace entry = key_conditions_entry;
    const auto refused = [](const char* text, int focus) {
        return StepResult(StepMessage{common::translate("KeyDesign", text), "", false, focus});
    };
    // An own stress that is switched on but left at 0 counts as missing. σ is tested first, so
    // with both missing the focus goes to σ.
    const bool sigmaMissing = c.ownSigmaOn && c.ownSigma == 0;
    if (sigmaMissing || (c.ownTauOn && c.ownTau == 0))
        return refused(QT_TRANSLATE_NOOP("KeyDesign", "缺少所需的[σ]jY或[τ]!"),
                       sigmaMissing ? entry::kOwnSigma : entry::kOwnTau);
    // NaN and infinity fail isfinite, and 0 or a negative value fails x > 0; a power of -10 is
    // refused here as missing.
    const auto given = [](double x) { return std::isfinite(x) && x > 0; };
    if (!given(c.power) || !given(c.speed))
        return refused(QT_TRANSLATE_NOOP("KeyDesign", "没有所需参数!"), given(c.power) ? entry::kSpeed : entry::kPower);
    if (!isShownInReport(c.power) || !isShownInReport(c.speed))
        return refused(QT_TRANSLATE_NOOP("KeyDesign", "功率或转速数值太大!"),
                       isShownInReport(c.power) ? entry::kSpeed : entry::kPower);
    // Focus 0 is none of the entry ids above: the refusal concerns two choices, not a typed value.
    if (c.joint == kJointSliding && c.material == kMaterialCastIron)
        return refused(QT_TRANSLATE_NOOP("KeyDesign", "动联接时材料不宜用铸铁!"), 0);
    return std::nullopt;
}

void applyKeyConditions(JIAN& key, const KeyConditions& c, KeyMessages* messages)
{
    key.m_nJoint = c.joint;
    key.m_nMaterial = c.material;
    key.m_nLoad = c.load;
    key.m_dPower = c.power;
    key.m_dSpeed = c.speed;
    // A switched-off own stress counts as 0, so a remembered value behind an unticked switch is
    // ignored.
    const std::int16_t ownSigma = c.ownSigmaOn ? c.ownSigma : 0;
    const std::int16_t ownTau = c.ownTauOn ? c.ownTau : 0;
    // Any nonzero own σ replaces the table value. Otherwise AllowedBearingStress looks it up from
    // the codes, narrowed to 16 bits, and may add messages; the batch test expects 125 for σ and
    // 120 for τ with steel, static joint and steady load.
    key.m_nSigmaP = ownSigma != 0 ? ownSigma
                                  : JIAN::AllowedBearingStress(static_cast<std::int16_t>(c.joint),
                                                               static_cast<std::int16_t>(c.material),
                                                               static_cast<std::int16_t>(c.load), messages);
    key.m_nTauP = ownTau != 0 ? ownTau : defaultAllowedShear(c.load);
}

namespace {

std::optional<KeyLengthRange> rangeOfKind(const JIAN& key)
{
    switch (key.m_nKeyKind) {
    case kKindTangential:
    // Tangential keys have no end form: a fixed shortest length of 6 and the key's longest.
    case kKindHeavyTangential: return KeyLengthRange{6, key.m_nLMax};
    case kKindGibHead: return KeyLengthRange{14, key.m_nLMax};
    case kKindFlat:
    case kKindThinFlat:
    case kKindGuide:
    case kKindTaper: {
        // The rounded ends of forms A and C need more length than the width they take.
        const int b = key.m_nB;
        switch (key.m_nKeyForm) {
        // Form A: width 8 gives a shortest length of 9, matching the batch test's "9 到 90"; below
        // width 6 the floor is 6.
        case kFormA: return KeyLengthRange{b < 6 ? 6 : b + 1, key.m_nLMax};
        case kFormB: return KeyLengthRange{6, key.m_nLMax};
        // Form C halves the width with integer division, so width 13 gives 7 and width 20 gives
        // 11; below width 12 the floor is 6.
        case kFormC: return KeyLengthRange{b < 12 ? 6 : b / 2 + 1, key.m_nLMax};
        }
        // An end form outside A, B and C offers no range.
        return std::nullopt;
    }
    }
    // Woodruff keys and any other kind offer no length choice.
    return std::nullopt;
}

}  // namespace

std::optional<KeyLengthRange> keyLengthRange(const JIAN& key)
{
    // A row without lengths (the gib-head key up to d 10) or a very short tangential hub
    // leaves nothing to choose between.
    const auto range = rangeOfKind(key);
    // When the longest length is below the shortest allowed, the range is empty and is reported as
    // none rather than as an inverted pair.
    if (range && range->max < range->min)
        return std::nullopt;
    return range;
}

bool endFormSelectable(const JIAN& key, std::int32_t form)
{
    // Only the kinds isFlatKind accepts and the plain taper key have end forms; a code outside A
    // to C is refused for every kind.
    const bool hasForms = isFlatKind(key.m_nKeyKind) || key.m_nKeyKind == kKindTaper;
    if (!hasForms || form < kFormA || form > kFormC)
        return false;
    // The guide key has forms A and B only; the batch test refuses form C for 5002.
    return !(key.m_nKeyKind == kKindGuide && form == kFormC);
}

std::int16_t setKeyLength(JIAN& key, int position)
{
    // Clamping keeps the length within 16 bits: a negative position stores 0, and one above 32767
    // stores 32767.
    std::int16_t length = static_cast<std::int16_t>(std::clamp(position, 0, 32767));
    if (key.m_nKeyKind == kKindGuide) {
        // The largest guide key length not above the position; the first for shorter ones.
        std::size_t index = 0;
        // The loop stops at the first series value above the position, so index holds the last
        // value not above it, and stays 0 when even the first is longer.
        for (std::size_t i = 0; i < kGuideKeyLengthSeries.size() && kGuideKeyLengthSeries[i] <= position; ++i)
            index = i;
        length = kGuideKeyLengthSeries[index];
        // The same index reads kGuideLengthTable: both arrays have 25 entries, one per guide
        // length, so L1, L2 and L3 follow the snapped length.
        const GuideLengthRow& row = kGuideLengthTable[index];
        key.m_nGuideL1 = row.l1;
        key.m_dGuideL2 = row.l2;
        key.m_nGuideL3 = row.l3;
    }
    // Key and keyway lengths are kept equal; for a guide key this is the snapped series value, not
    // the position.
    key.m_nL = key.m_nSlotL = length;
    // Tangential keys keep their deviations, and every other kind takes them from the fit length
    // table for the stored length: 60 gives {-740, 0} µm in the batch test.
    if (!isTangentialKind(key.m_nKeyKind)) {
        const FitLengthRow& row = fitLengthRow(length);
        key.m_tolL = row.keyLength;
        key.m_tolSlotL = row.slotLengthH14;
    }
    return length;
}

int checkKeyStrength(JIAN& key, KeyMessages* messages)
{
    // The record's own power, speed, codes and allowed stresses are passed back in, with 0 as the
    // friction argument, which the header calls the default coefficient.
    return key.CheckStrength(key.m_dPower, key.m_dSpeed, key.m_nJoint, key.m_nMaterial, key.m_nLoad, key.m_nSigmaP,
                             key.m_nTauP, 0, messages);
}

}  // namespace mecora
