/*
 * Builds the key wizard's texts about a kind: the kind names and preview headings from one table
 * indexed by kind code, which design input entries apply to a kind, the sized key's preview lines,
 * and the texts of a strength check result. keyPreviewLines runs three private helpers in a fixed
 * order (design input, key sizes, keyway sizes), and each branches on the key's kind so that every
 * kind gets only its own lines. Each visible text goes through the "KeyDesign" translation context
 * as it is added. The table keeps untranslated source strings until keyKindName or keyKindHeading
 * translates them.
 */
#include "keypreview.h"

#include <charconv>
#include <cstdint>

#include "common/strformat.h"
#include "common/translate.h"

namespace mecora {

namespace {

// A kind's two untranslated texts: the short name the kind lists use, and the title with its
// standard that heads the preview.
struct KindTexts {
    const char* listText;
    const char* title;
};

// Indexed by kind code minus kKindFlat, so the rows must follow the order of the kind codes; a row
// out of place would give another kind's name. The QT_TRANSLATE_NOOP marks let the translation
// tools collect the strings while the array keeps the Chinese source text.
constexpr KindTexts kKindTexts[kKeyKindCount] = {
    {QT_TRANSLATE_NOOP("KeyDesign", "普通平键"), QT_TRANSLATE_NOOP("KeyDesign", "普通平键  ( GB1095_79 )")},
    {QT_TRANSLATE_NOOP("KeyDesign", "薄型平键"), QT_TRANSLATE_NOOP("KeyDesign", "薄型平键  ( GB1567_79 )")},
    {QT_TRANSLATE_NOOP("KeyDesign", "导向平键"), QT_TRANSLATE_NOOP("KeyDesign", "导向平键  ( GB1097_79 )")},
    {QT_TRANSLATE_NOOP("KeyDesign", "普通锲键"), QT_TRANSLATE_NOOP("KeyDesign", "普通锲键  ( GB1564_79 )")},
    {QT_TRANSLATE_NOOP("KeyDesign", "钩头锲键"), QT_TRANSLATE_NOOP("KeyDesign", "钩头锲键  ( GB1565_79 )")},
    {QT_TRANSLATE_NOOP("KeyDesign", "半圆键"), QT_TRANSLATE_NOOP("KeyDesign", "半圆键    ( GB1099_79 )")},
    {QT_TRANSLATE_NOOP("KeyDesign", "普通切向键"), QT_TRANSLATE_NOOP("KeyDesign", "普通切向键   ( GB1974_80 )")},
    {QT_TRANSLATE_NOOP("KeyDesign", "强力切向键"), QT_TRANSLATE_NOOP("KeyDesign", "强力切向键   ( GB1974_80 )")},
};

// Maps a kind code to its row, or null for any code below kKindFlat or at or past kKindFlat + 8.
// For example kKindFlat + 2 gives row 2, the guide key, and kKindFlat + 8 gives null instead of
// reading past the array.
const KindTexts* textsOf(std::int32_t kind)
{
    return kind >= kKindFlat && kind < kKindFlat + kKeyKindCount ? &kKindTexts[kind - kKindFlat] : nullptr;
}

// Fit deviations are stored in micrometres and shown in millimetres.
double mm(double micrometres) { return micrometres / 1000; }

using common::strprintf;

// Adds the heading and a blank line, then the design parameters: the shaft diameter always, the
// hub length for every kind but the Woodruff key, the fit, and the form or use with a spacer after
// it.
void addDesignInput(const JIAN& k, std::vector<std::string>& lines)
{
    lines.push_back(keyKindHeading(k.m_nKeyKind));
    lines.push_back("");
    lines.push_back(common::translate("KeyDesign", "设计参数"));
    lines.push_back(strprintf(common::translate("KeyDesign", "轴径            d = %d").c_str(), k.m_nShaftD));
    if (k.m_nKeyKind != kKindWoodruff)
        lines.push_back(strprintf(common::translate("KeyDesign", "轮毂长        L = %d").c_str(), k.m_nHubL));
    static const char* const fits[] = {QT_TRANSLATE_NOOP("KeyDesign", "联接方式 : 较松联接"),
                                       QT_TRANSLATE_NOOP("KeyDesign", "联接方式 : 一般联接"),
                                       QT_TRANSLATE_NOOP("KeyDesign", "联接方式 : 较紧联接")};
    // m_nFit indexes fits directly, so the stored fit codes 0, 1 and 2 must stay in this order;
    // any other value adds no fit line.
    if (k.m_nFit >= 0 && k.m_nFit <= 2)
        lines.push_back(common::translate("KeyDesign", fits[k.m_nFit]));
    lines.push_back(" ");
    std::string form;
    switch (k.m_nKeyForm) {
    case kFormA: form = common::translate("KeyDesign", "键类型 :     A型"); break;
    case kFormB: form = common::translate("KeyDesign", "键类型 :     B型"); break;
    case kFormC: form = common::translate("KeyDesign", "键类型 :     C型"); break;
    case kUseTorque: form = common::translate("KeyDesign", "传递扭矩用"); break;
    case kUseLocating: form = common::translate("KeyDesign", "定位用"); break;
    default: break;
    }
    // An unknown form adds neither the form line nor its spacer.
    if (!form.empty()) {
        lines.push_back(form);
        lines.push_back(" ");
    }
}

// Picks one of three layouts by kind: Woodruff keys with fractional b, d1, k and h and an
// approximate length; tangential keys with thickness, chamfer, width and length; every other kind
// with integer b, h and L, plus extra lines for guide and gib head keys. Each lower deviation goes
// through mm, and the upper one is printed as 0.
void addKeyDimensions(const JIAN& k, std::vector<std::string>& lines)
{
    if (k.m_nKeyKind == kKindWoodruff) {
        lines.push_back(strprintf(common::translate("KeyDesign", "键尺寸       b = %.1f ( %.3f , 0 )").c_str(),
                                  k.m_dWoodB, mm(k.m_tolB.lower)));
        lines.push_back(strprintf("                   d1= %d ( %.3f , 0 )", k.m_nWoodD1, mm(k.m_tolWoodD1.lower)));
        lines.push_back(strprintf("                   k = %.2f", k.m_dWoodK));
        lines.push_back(strprintf("                   h = %.1f ( %.3f , 0 )", k.m_dWoodH, mm(k.m_tolH.lower)));
        lines.push_back(strprintf("                   L ≈ %.1f", k.m_dWoodL));
        return;
    }
    if (isTangentialKind(k.m_nKeyKind)) {
        lines.push_back(strprintf(common::translate("KeyDesign", "键尺寸       t = %.2f ( %.3f , 0 )").c_str(), k.m_dT,
                                  mm(k.m_tolT.lower)));
        lines.push_back(strprintf("                   c = %.2f", k.m_dC));
        lines.push_back(strprintf("                   b = %.2f", k.m_dTanB));
        lines.push_back(strprintf("                   L = %d", k.m_nL));
        return;
    }
    lines.push_back(strprintf(common::translate("KeyDesign", "键尺寸       b = %d ( %.3f , 0 )").c_str(), k.m_nB,
                              mm(k.m_tolB.lower)));
    lines.push_back(strprintf("                   h = %d ( %.3f , 0 )", k.m_nH, mm(k.m_tolH.lower)));
    // A length of 6 or less is printed without a deviation. L = 6 gives "L = 6", while L = 20 with
    // a stored lower deviation of -210 gives "L = 20 ( -0.210 , 0 )".
    if (k.m_nL > 6)
        lines.push_back(strprintf("                   L = %d ( %.3f , 0 )", k.m_nL, mm(k.m_tolL.lower)));
    else
        lines.push_back(strprintf("                   L = %d", k.m_nL));
    // Guide keys add their screw and hole sizes; m_nScrewD appears twice, as d0 and in the screw
    // line.
    if (k.m_nKeyKind == kKindGuide) {
        lines.push_back(strprintf("                   h1= %.1f", k.m_dGuideH1));
        lines.push_back(strprintf("                   d0  M%d", k.m_nScrewD));
        lines.push_back(strprintf("                   d1= %.1f", k.m_dGuideD1));
        lines.push_back(strprintf("                   D = %.1f", k.m_dGuideD));
        lines.push_back(strprintf("                   c1= %.1f", k.m_dGuideC1));
        lines.push_back(strprintf("                   L0= %d", k.m_nGuideL0));
        lines.push_back(strprintf("                   L1= %d", k.m_nGuideL1));
        lines.push_back(strprintf("                   L2= %.1f", k.m_dGuideL2));
        lines.push_back(strprintf("                   L3= %d", k.m_nGuideL3));
        lines.push_back(
            strprintf(common::translate("KeyDesign", "锣钉           M%dｘ%d").c_str(), k.m_nScrewD, k.m_nScrewLen));
    } else if (k.m_nKeyKind == kKindGibHead) {
        lines.push_back(strprintf("                   h1= %d", k.m_nHookH1));
    }
}

// Tangential keys get slot widths, and slot depths whose two deviations are printed as stored,
// without mm. Other kinds get slot widths with both deviations converted, depths t and t1 with
// only their upper deviation, and the bottom radius. The slot length follows for every kind but
// the Woodruff key.
void addKeywayDimensions(const JIAN& k, std::vector<std::string>& lines)
{
    if (isTangentialKind(k.m_nKeyKind)) {
        lines.push_back(strprintf(common::translate("KeyDesign", "轴上槽宽   b1= %.2f").c_str(), k.m_dTanB1));
        lines.push_back(strprintf(common::translate("KeyDesign", "毂上槽宽   b2= %.2f").c_str(), k.m_dTanB2));
        lines.push_back(strprintf(common::translate("KeyDesign", "轴上槽深   t1= %.2f ( %.3f , %.3f )").c_str(),
                                  k.m_dT1, k.m_tolT1.lower, k.m_tolT1.upper));
        lines.push_back(strprintf(common::translate("KeyDesign", "毂上槽深   t2= %.2f ( %.3f , %.3f )").c_str(),
                                  k.m_dT2, k.m_tolT2.lower, k.m_tolT2.upper));
        return;
    }
    const Deviation shaft = k.m_tolShaftSlotB, hub = k.m_tolHubSlotB;
    // A Woodruff keyway prints the key's own fractional width m_dWoodB for both slots; other kinds
    // print the integer slot widths.
    if (k.m_nKeyKind == kKindWoodruff) {
        lines.push_back(strprintf(common::translate("KeyDesign", "轴上槽宽   b = %.1f ( %.3f , %.3f )").c_str(),
                                  k.m_dWoodB, mm(shaft.lower), mm(shaft.upper)));
        lines.push_back(strprintf(common::translate("KeyDesign", "毂上槽宽   b = %.1f ( %.3f , %.3f )").c_str(),
                                  k.m_dWoodB, mm(hub.lower), mm(hub.upper)));
    } else {
        lines.push_back(strprintf(common::translate("KeyDesign", "轴上槽宽   b = %d ( %.3f , %.3f )").c_str(),
                                  k.m_nShaftSlotB, mm(shaft.lower), mm(shaft.upper)));
        lines.push_back(strprintf(common::translate("KeyDesign", "毂上槽宽   b = %d ( %.3f , %.3f )").c_str(),
                                  k.m_nHubSlotB, mm(hub.lower), mm(hub.upper)));
    }
    lines.push_back(strprintf("                   t = %.1f ( 0 , %.3f )", k.m_dT, k.m_tolT.upper));
    lines.push_back(strprintf("                   t1= %.1f ( 0 , %.3f )", k.m_dT1, k.m_tolT1.upper));
    lines.push_back(strprintf(common::translate("KeyDesign", "倒圆半径   r = %.2f").c_str(), k.m_dR));
    if (k.m_nKeyKind != kKindWoodruff)
        lines.push_back(strprintf(common::translate("KeyDesign", "槽长           L = %d ( 0 , %.3f )").c_str(),
                                  k.m_nSlotL, mm(k.m_tolSlotL.upper)));
}

}  // namespace

// Returns a pointer into the static table, so it stays valid for the whole run; null for an
// unknown kind.
const char* keyKindListText(std::int32_t kind)
{
    const KindTexts* texts = textsOf(kind);
    return texts ? texts->listText : nullptr;
}

const char* keyKindTitle(std::int32_t kind)
{
    const KindTexts* texts = textsOf(kind);
    return texts ? texts->title : nullptr;
}

// Translates at call time, so the result follows the language in force at that moment; an unknown
// kind gives an empty string.
std::string keyKindName(std::int32_t kind)
{
    const char* text = keyKindListText(kind);
    return text ? common::translate("KeyDesign", text) : std::string();
}

std::string keyKindHeading(std::int32_t kind)
{
    const char* text = keyKindTitle(kind);
    return text ? common::translate("KeyDesign", text) : std::string();
}

// The taper test comes first. A Woodruff key trades the hub length for a use. Every other kind,
// tangential included, gets the struct defaults: hub length and fit but no use.
KeyInputEnables keyInputEnables(std::int32_t kind)
{
    if (isTaperKind(kind))
        return {.use = false, .hubLength = true, .fit = false};
    if (kind == kKindWoodruff)
        return {.use = true, .hubLength = false, .fit = true};
    return {};
}

std::vector<std::string> keyPreviewLines(const JIAN& key)
{
    std::vector<std::string> lines;
    // A record of no known kind has nothing to preview: a damaged file's, never a sized one.
    if (!keyKindTitle(key.m_nKeyKind))
        return lines;
    addDesignInput(key, lines);
    addKeyDimensions(key, lines);
    // Tangential keys already print c among their sizes, so only the other kinds get this
    // chamfer-or-radius line after the key sizes.
    if (!isTangentialKind(key.m_nKeyKind))
        lines.push_back(strprintf(common::translate("KeyDesign", "                   c或r = %.2f").c_str(), key.m_dC));
    lines.push_back(" ");
    lines.push_back(common::translate("KeyDesign", "键槽尺寸"));
    addKeywayDimensions(key, lines);
    return lines;
}

}  // namespace mecora

namespace mecora {

// Builds the check result texts from the values the last check stored in the key. σ and its
// allowed value are always filled; τ is filled only for kinds that are neither taper nor
// tangential, so it stays empty for those. Only a result of exactly 1 counts as passing; 0, 2 or
// any other code gives the failing verdict.
KeyCheckTexts keyCheckTexts(const JIAN& key, int result)
{
    KeyCheckTexts texts;
    texts.allowedSigma = common::strprintf(common::translate("KeyDesign", "[σ]jY = %d").c_str(), key.m_nSigmaP);
    texts.sigma = common::strprintf("σ = %.2f", key.m_dSigma);
    // Taper and tangential keys are checked for bearing stress alone.
    if (!isTaperKind(key.m_nKeyKind) && !isTangentialKind(key.m_nKeyKind)) {
        texts.allowedTau = common::strprintf("[τ] = %d", key.m_nTauP);
        texts.tau = common::strprintf("τ = %.2f", key.m_dTau);
    }
    texts.passed = result == 1;
    texts.verdict = texts.passed ? common::translate("KeyDesign", "强度符合要求!")
                                 : common::translate("KeyDesign", "警告: 强度不符合要求!");
    return texts;
}

}  // namespace mecora
