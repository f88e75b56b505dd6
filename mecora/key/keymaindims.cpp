#include "keymaindims.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/strformat.h"
#include "common/translate.h"
#include "keywizard.h"

namespace mecora {

namespace {

using common::strprintf;

constexpr const char* kHubExceeded = QT_TRANSLATE_NOOP("KeyDesign", "注意：键长度已超过轮毂长度!");
constexpr const char* kFixedLength = QT_TRANSLATE_NOOP("KeyDesign", "注：该键没有可选的标准键长, 键长不能调整.");
constexpr const char* kFailed = QT_TRANSLATE_NOOP("KeyDesign", "警告：强度不符合要求!");

// A note or verdict of the step in the program's language.
std::string translated(const char* text) { return common::translate("KeyDesign", text); }

bool has(const KeyMessages& messages, KeyMessage m)
{
    return std::find(messages.begin(), messages.end(), m) != messages.end();
}

// A check that found the key too strong to show its safety factors has not found it weak:
// it neither sets a floor nor shows values.
bool tooStrong(const KeyMainState& s) { return s.result == 0 && has(s.messages, KeyMessage::SafetyTooLarge); }

// The text under the shortest end of the bar, by end form; the bar itself starts one
// millimetre further for the rounded forms (keyLengthRange).
std::string minTextOfForm(const JIAN& key)
{
    const int b = key.m_nB;
    switch (key.m_nKeyForm) {
    case kFormA: return b < 6 ? "6" : strprintf("%d", b);
    case kFormC: return b < 12 ? "6" : strprintf("%d", b / 2);
    }
    return "6";
}

std::string lengthNoteOf(const JIAN& key)
{
    // The note is written with doubled percent signs, shown halved, as it always has been.
    if (isTangentialKind(key.m_nKeyKind)) {
        std::string note = translated(QT_TRANSLATE_NOOP("KeyDesign", "注：键长L建议比轮毂长10%%～15%%."));
        for (std::size_t at = note.find("%%"); at != std::string::npos; at = note.find("%%", at + 1))
            note.erase(at, 1);
        return note;
    }
    return key.m_nL > key.m_nHubL ? translated(kHubExceeded) : "";
}

void fillLengthControls(const JIAN& key, KeyMainView& v)
{
    if (key.m_nKeyKind == kKindWoodruff) {
        // A Woodruff key's length is that of its table row and it sits in no hub length.
        v.lengthEnabled = v.trackBarEnabled = v.hubEnabled = false;
        return;
    }
    if (const auto range = keyLengthRange(key)) {
        v.rangeMin = range->min;
        v.rangeMax = range->max;
        v.position = std::clamp<int>(key.m_nL, range->min, range->max);
        v.maxText = strprintf("%d", key.m_nLMax);
        if (isTangentialKind(key.m_nKeyKind))
            v.minText = "6";
        else if (key.m_nKeyKind == kKindGibHead)
            v.minText = "14";
        else
            v.minText = minTextOfForm(key);
        v.lengthNote = lengthNoteOf(key);
        return;
    }
    // No standard length to choose between (the gib-head key for the thinnest shafts has
    // none at all): the bar would run backwards, so it stands still at the key's length.
    v.trackBarEnabled = false;
    v.rangeMin = v.rangeMax = v.position = key.m_nL;
    v.minText = v.maxText = strprintf("%d", key.m_nL);
    v.lengthNote = translated(kFixedLength);
}

void fillValues(const JIAN& key, KeyMainView& v)
{
    v.heightCaption = isTangentialKind(key.m_nKeyKind) ? common::translate("KeyDesign", "键厚 t :")
                                                       : common::translate("KeyDesign", "键高 h :");
    if (key.m_nKeyKind == kKindWoodruff) {
        v.lengthText = strprintf("%.1f", key.m_dWoodL);
        v.widthText = strprintf("%.1f", key.m_dWoodB);
        v.heightText = strprintf("%.1f", key.m_dWoodH);
    } else if (isTangentialKind(key.m_nKeyKind)) {
        v.lengthText = strprintf("%d", key.m_nL);
        v.widthText = strprintf("%.1f", key.m_dTanB);
        v.heightText = strprintf("%d", static_cast<int>(std::trunc(key.m_dT)));
    } else {
        v.lengthText = strprintf("%d", key.m_nL);
        v.widthText = strprintf("%d", key.m_nB);
        v.heightText = strprintf("%d", key.m_nH);
    }
    v.shaftText = strprintf("%d", key.m_nShaftD);
    v.hubText = strprintf("%d", key.m_nHubL);
}

void fillCheck(const KeyMainState& s, KeyMainView& v)
{
    const JIAN& key = *s.key;
    const std::int32_t kind = key.m_nKeyKind;
    v.shearEnabled = !isTaperKind(kind) && !isTangentialKind(kind);
    if (kind == kKindTaper)
        v.frictionNote = common::translate("KeyDesign", "注：摩擦系数 f = 0.12.");
    else if (kind == kKindGibHead || isTangentialKind(kind))
        v.frictionNote = common::translate("KeyDesign", "注：摩擦系数 f =0.12.");
    // The allowed bearing stress is [σ]p in English.
    v.allowedSigma = strprintf(common::translate("KeyDesign", "[σ]jY = %d").c_str(), key.m_nSigmaP);
    v.allowedTau = strprintf("[τ] = %d", key.m_nTauP);

    const bool passed = s.result == 1;
    v.nextEnabled = passed;
    v.verdict = passed ? "" : tooStrong(s) ? keyMessage(KeyMessage::SafetyTooLarge) : translated(kFailed);
    v.messages = s.messages;

    const auto value = [&](int index, double x, bool failing) {
        if (!s.computed[static_cast<std::size_t>(index)])
            return KeyMainValue{};
        return KeyMainValue{strprintf("%.2f", x), !passed && failing};
    };
    v.sigma = value(0, key.m_dSigma, key.m_nSigmaP < key.m_dSigma);
    v.safetySigma = value(2, key.m_dSafetySigma, key.m_dSafetySigma < 1);
    if (v.shearEnabled) {
        v.tau = value(1, key.m_dTau, key.m_nTauP < key.m_dTau);
        v.safetyTau = value(3, key.m_dSafetyTau, key.m_dSafetyTau < 1);
    }
}

// Runs the check and notes which values it computed. The four fields are marked before
// the check; those it leaves marked get their earlier values back, so the record ends as
// the check alone would leave it.
void check(KeyMainState& s)
{
    JIAN& key = *s.key;
    const std::array<double*, 4> fields = {&key.m_dSigma, &key.m_dTau, &key.m_dSafetySigma, &key.m_dSafetyTau};
    std::array<double, 4> before{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        before[i] = *fields[i];
        *fields[i] = std::numeric_limits<double>::quiet_NaN();
    }
    s.messages.clear();
    s.result = checkKeyStrength(key, &s.messages);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        s.computed[i] = !std::isnan(*fields[i]);
        if (!s.computed[i])
            *fields[i] = before[i];
    }
}

}  // namespace

KeyMainView keyMainView(const KeyMainState& state)
{
    const JIAN& key = *state.key;
    KeyMainView v;
    fillLengthControls(key, v);
    fillValues(key, v);
    for (std::size_t i = 0; i < v.formEnabled.size(); ++i)
        v.formEnabled[i] = endFormSelectable(key, kFormA + static_cast<std::int32_t>(i));
    if (endFormSelectable(key, key.m_nKeyForm))
        v.form = key.m_nKeyForm - kFormA;
    fillCheck(state, v);
    return v;
}

KeyMainView openMainDimensions(KeyMainState& state)
{
    check(state);
    if (state.result == 1)
        state.floor = -1;
    else if (!tooStrong(state))
        state.floor = state.key->m_nL;
    return keyMainView(state);
}

KeyMainView moveTrackBar(KeyMainState& state, int position)
{
    JIAN& key = *state.key;
    const auto range = keyLengthRange(key);
    if (key.m_nKeyKind == kKindWoodruff || !range)
        return keyMainView(state);
    int length = setKeyLength(key, std::clamp(position, range->min, range->max));
    if (state.floor >= 0 && length < state.floor)
        length = setKeyLength(key, state.floor);
    check(state);
    if (state.result == 1)
        state.floor = -1;
    else if (!tooStrong(state))
        state.floor = std::max(state.floor, length);
    return keyMainView(state);
}

KeyMainView chooseEndForm(KeyMainState& state, std::int32_t form)
{
    if (!endFormSelectable(*state.key, form))
        return keyMainView(state);
    // The length stays as it is, even below what the new form allows; the check says so.
    state.key->m_nKeyForm = form;
    check(state);
    if (state.result == 1)
        state.floor = -1;
    return keyMainView(state);
}

std::optional<int> hubMarkerX(const JIAN& key, int barWidth)
{
    if (key.m_nKeyKind == kKindWoodruff || key.m_nHubL >= key.m_nLMax)
        return std::nullopt;
    const auto range = keyLengthRange(key);
    if (!range || range->max <= range->min || key.m_nHubL < range->min)
        return std::nullopt;
    const long long span = static_cast<long long>(key.m_nHubL - range->min) * (barWidth - 10);
    return static_cast<int>(3 + span / (range->max - range->min));
}

int hubLabelX(int markerX, int labelWidth, int barWidth)
{
    return std::clamp(markerX - labelWidth / 2, 0, std::max(0, barWidth - labelWidth));
}

std::optional<int> hubNumberX(int markerX, int numberWidth, int barWidth)
{
    constexpr int gap = 3;
    if (markerX + gap + numberWidth <= barWidth)
        return markerX + gap;
    if (markerX - gap - numberWidth >= 0)
        return markerX - gap - numberWidth;
    return std::nullopt;
}

}  // namespace mecora
