#include "keyreport.h"

#include <span>

#include "common/strformat.h"
#include "common/textfile.h"

namespace mecora {

namespace {

// One line of the report: shown when `when` holds, its format filled by `fill` (no fill:
// the text as it stands). The title line of a known kind is drawn at the top of the view.
struct Row {
    bool (*when)(const JIAN&);
    std::string (*fill)(const char* format, const JIAN&);
    const char* screen;
    const char* file;
    bool title = false;
};

// Conditions.
bool always(const JIAN&)
{
    return true;
}
template <std::int32_t Kind> bool kindIs(const JIAN& k)
{
    return k.m_nKeyKind == Kind;
}
bool knownKind(const JIAN& k)
{
    return k.m_nKeyKind >= kKindFlat && k.m_nKeyKind <= kKindHeavyTangential;
}
bool flatKind(const JIAN& k)
{
    return k.m_nKeyKind >= kKindFlat && k.m_nKeyKind <= kKindGuide;
}
bool taperKind(const JIAN& k)
{
    return k.m_nKeyKind == kKindTaper || k.m_nKeyKind == kKindGibHead;
}
bool tangentialKind(const JIAN& k)
{
    return k.m_nKeyKind == kKindTangential || k.m_nKeyKind == kKindHeavyTangential;
}
// The kinds checked for shear as well as bearing.
bool shearKind(const JIAN& k)
{
    return flatKind(k) || k.m_nKeyKind == kKindWoodruff;
}
bool kindsUpToWoodruff(const JIAN& k)
{
    return k.m_nKeyKind >= kKindFlat && k.m_nKeyKind <= kKindWoodruff;
}
// The kinds whose check uses a friction coefficient.
bool frictionKind(const JIAN& k)
{
    return k.m_nKeyKind >= kKindTaper && k.m_nKeyKind <= kKindHeavyTangential;
}
bool notWoodruff(const JIAN& k)
{
    return k.m_nKeyKind != kKindWoodruff;
}
// A key length of 6 has no length deviation (0 / 0), so the report leaves it out.
bool longKey(const JIAN& k)
{
    return k.m_nL > 6;
}
bool shortKey(const JIAN& k)
{
    return k.m_nL <= 6;
}
template <std::int32_t Fit> bool fitIs(const JIAN& k)
{
    return k.m_nFit == Fit;
}
template <std::int32_t Form> bool formIs(const JIAN& k)
{
    return k.m_nKeyForm == Form;
}
template <std::int32_t Material> bool materialIs(const JIAN& k)
{
    return k.m_nMaterial == Material;
}
template <std::int32_t Joint> bool jointIs(const JIAN& k)
{
    return k.m_nJoint == Joint;
}
template <std::int32_t Load> bool loadIs(const JIAN& k)
{
    return k.m_nLoad == Load;
}

// Values. Deviations in µm are printed in mm; those already in mm as they are. Short
// fields reach printf promoted to int, as "%d" expects.
template <auto Value> std::string one(const char* format, const JIAN& k)
{
    return common::strprintf(format, k.*Value);
}
template <auto First, auto Second> std::string two(const char* format, const JIAN& k)
{
    return common::strprintf(format, k.*First, k.*Second);
}
template <auto Value, auto Dev> std::string withLowerMicro(const char* format, const JIAN& k)
{
    return common::strprintf(format, k.*Value, (k.*Dev).lower * 0.001);
}
template <auto Value, auto Dev> std::string withUpperMicro(const char* format, const JIAN& k)
{
    return common::strprintf(format, k.*Value, (k.*Dev).upper * 0.001);
}
template <auto Value, auto Dev> std::string withPairMicro(const char* format, const JIAN& k)
{
    return common::strprintf(format, k.*Value, (k.*Dev).lower * 0.001, (k.*Dev).upper * 0.001);
}
template <auto Value, auto Dev> std::string withUpper(const char* format, const JIAN& k)
{
    return common::strprintf(format, k.*Value, (k.*Dev).upper);
}
template <auto Value, auto Dev> std::string withPair(const char* format, const JIAN& k)
{
    return common::strprintf(format, k.*Value, (k.*Dev).lower, (k.*Dev).upper);
}

// Heading and design parameters.
const Row kHeading[] = {
    {kindIs<5000>, nullptr, "普通平键        ( GB1095_79 )", "普通平键        ( GB1095_79 )", true},
    {kindIs<5001>, nullptr, "薄型平键        ( GB1567_79 )", "薄型平键        ( GB1567_79 )", true},
    {kindIs<5002>, nullptr, "导向平键        ( GB1097_79 )", "导向平键        ( GB1097_79 )", true},
    {kindIs<5003>, nullptr, "普通锲键        ( GB1564_79 )", "普通锲键        ( GB1564_79 )", true},
    {kindIs<5004>, nullptr, "钩头锲键        ( GB1565_79 )", "钩头锲键        ( GB1565_79 )", true},
    {kindIs<5005>, nullptr, "半圆键          ( GB1099_79 )", "半圆键          ( GB1099_79 )", true},
    {kindIs<5006>, nullptr, "普通切向键      ( GB1974_80 )", "普通切向键      ( GB1974_79 )", true},
    {kindIs<5007>, nullptr, "强力切向键      ( GB1974_80 )", "强力切向键      ( GB1974_79 )", true},
    {knownKind, nullptr, "", ""},
    {always, nullptr, "键设计参数 ( mm ) :", "键设计参数 ( mm ) :"},
    {always, one<&JIAN::m_nShaftD>, "轴径            d = %d", "轴径:              d = %d"},
    {notWoodruff, one<&JIAN::m_nHubL>, "轮毂长        L = %d", "轮毂长:            L = %d"},
    {fitIs<0>, nullptr, "联接形式 :  较松联接", "联接形式:          较松联接"},
    {fitIs<1>, nullptr, "联接形式 :  一般联接", "联接形式:          一般联接"},
    {fitIs<2>, nullptr, "联接形式 :  较紧联接", "联接形式:          较紧联接"},
    {always, nullptr, " ", " "},
    {formIs<300>, nullptr, "键类型 ：  A型", "键类型:            A型"},
    {formIs<301>, nullptr, "键类型 ：  B型", "键类型:            B型"},
    {formIs<302>, nullptr, "键类型 ：  C型", "键类型:            C型"},
    {formIs<500>, nullptr, "传递扭矩用", "传递扭矩用"},
    {formIs<501>, nullptr, "定位用", "定位用"},
    {always, nullptr, " ", ""},
    {always, nullptr, "键尺寸 ( mm ) :", "键尺寸 ( mm ) :"},
};

// Key and keyway sizes of the flat keys.
const Row kFlatKeySizes[] = {
    {always, withLowerMicro<&JIAN::m_nB, &JIAN::m_tolB>, "                   b = %d ( %.3f  ,  0 )",
     "键宽:              b = %d ( %.3f  ,  0 )"},
    {always, withLowerMicro<&JIAN::m_nH, &JIAN::m_tolH>, "                   h = %d ( %.3f  ,  0 )",
     "键高:              h = %d ( %.3f  ,  0 )"},
    {longKey, withLowerMicro<&JIAN::m_nL, &JIAN::m_tolL>, "                   L = %d ( %.3f  ,  0 )",
     "键长:              L = %d ( %.3f  ,  0 )"},
    {shortKey, one<&JIAN::m_nL>, "                   L = %d", "键长:              L = %d"},
    {always, one<&JIAN::m_dC>, "                   c或r = %.2f", "倒角或倒圆:        c或r = %.2f"},
    {kindIs<5002>, one<&JIAN::m_dGuideH1>, "                   h1= %.1f", "其他尺寸:          h1= %.1f"},
    {kindIs<5002>, one<&JIAN::m_nScrewD>, "                   d0  M%d", "                   d0  M%d"},
    {kindIs<5002>, one<&JIAN::m_dGuideD1>, "                   d1= %.1f", "                   d1= %.1f"},
    {kindIs<5002>, one<&JIAN::m_dGuideD>, "                   D = %.1f", "                   D = %.1f"},
    {kindIs<5002>, one<&JIAN::m_dGuideC1>, "                   c1= %.1f", "                   c1= %.1f"},
    {kindIs<5002>, one<&JIAN::m_nGuideL0>, "                   L0= %d", "                   L0= %d"},
    {kindIs<5002>, one<&JIAN::m_nGuideL1>, "                   L1= %d", "                   L1= %d"},
    {kindIs<5002>, one<&JIAN::m_dGuideL2>, "                   L2= %.1f", "                   L2= %.1f"},
    {kindIs<5002>, one<&JIAN::m_nGuideL3>, "                   L3= %d", "                   L3= %d"},
    {kindIs<5002>, two<&JIAN::m_nScrewD, &JIAN::m_nScrewLen>, "锣钉           M%dｘ%d", "锣钉:              M%dｘ%d"},
    {always, nullptr, " ", " "},
    {always, nullptr, "键槽尺寸 (mm) :", "键槽尺寸 (mm) :"},
    {always, withPairMicro<&JIAN::m_nShaftSlotB, &JIAN::m_tolShaftSlotB>, "轴上槽宽   b  =  %d ( %.3f  ,  %.3f )",
     "轴上槽宽:          b  =  %d ( %.3f  ,  %.3f )"},
    {always, withPairMicro<&JIAN::m_nHubSlotB, &JIAN::m_tolHubSlotB>, "毂上槽宽   b  =  %d ( %.3f  ,  %.3f )",
     "毂上槽宽:          b  =  %d ( %.3f  ,  %.3f )"},
    {always, withUpper<&JIAN::m_dT, &JIAN::m_tolT>, "                   t  =  %.1f ( 0  ,  %.3f )",
     "其他尺寸:          t  =  %.1f ( 0  ,  %.3f )"},
    {always, withUpper<&JIAN::m_dT1, &JIAN::m_tolT1>, "                   t1 =  %.1f ( 0  ,  %.3f )",
     "                   t1 =  %.1f ( 0  ,  %.3f )"},
    {always, one<&JIAN::m_dR>, "倒圆半径   r  =  %.2f", "倒圆半径:          r  =  %.2f"},
    {always, withUpperMicro<&JIAN::m_nSlotL, &JIAN::m_tolSlotL>, "槽长           L  =  %d ( 0  ,  %.3f )",
     "槽长:              L  =  %d ( 0  ,  %.3f )"},
};

// Key and keyway sizes of the taper keys.
const Row kTaperKeySizes[] = {
    {always, withLowerMicro<&JIAN::m_nB, &JIAN::m_tolB>, "                   b = %d ( %.3f , 0 )",
     "键宽:              b = %d ( %.3f , 0 )"},
    {always, withLowerMicro<&JIAN::m_nH, &JIAN::m_tolH>, "                   h = %d ( %.3f , 0 )",
     "键高:              h = %d ( %.3f , 0 )"},
    {longKey, withLowerMicro<&JIAN::m_nL, &JIAN::m_tolL>, "                   L = %d ( %.3f , 0 )",
     "键长:              L = %d ( %.3f , 0 )"},
    {longKey, one<&JIAN::m_nHookH1>, "                   h1= %d", "钩头高度:          h1= %d"},
    {shortKey, one<&JIAN::m_nL>, "                   L = %d", "键长:              L = %d"},
    {always, one<&JIAN::m_dC>, "                   c = %.2f", "倒角或倒圆:        c = %.2f"},
    {always, nullptr, " ", " "},
    {always, withPairMicro<&JIAN::m_nShaftSlotB, &JIAN::m_tolShaftSlotB>, "轴上槽宽   b = %d ( %.3f , %.3f )",
     "轴上槽宽:          b = %d ( %.3f , %.3f )"},
    {always, withPairMicro<&JIAN::m_nHubSlotB, &JIAN::m_tolHubSlotB>, "毂上槽宽   b = %d ( %.3f , %.3f )",
     "毂上槽宽:          b = %d ( %.3f , %.3f )"},
    {always, withUpper<&JIAN::m_dT, &JIAN::m_tolT>, "                   t = %.1f ( 0 , %.3f )",
     "其他尺寸:          t = %.1f ( 0 , %.3f )"},
    {always, withUpper<&JIAN::m_dT1, &JIAN::m_tolT1>, "                   t1= %.1f ( 0 , %.3f )",
     "                   t1 = %.1f ( 0 , %.3f )"},
    {always, one<&JIAN::m_dR>, "倒圆半径   r = %.2f", "倒圆半径:          r = %.2f"},
    {always, withUpperMicro<&JIAN::m_nSlotL, &JIAN::m_tolSlotL>, "槽长           L = %d ( 0 , %.3f )",
     "槽长:              L = %d ( 0 , %.3f )"},
};

// Key and keyway sizes of the Woodruff key.
const Row kWoodruffKeySizes[] = {
    {always, withLowerMicro<&JIAN::m_dWoodB, &JIAN::m_tolB>, "                   b = %.1f ( %.3f  ,  0 )",
     "键宽:              b = %.1f ( %.3f  ,  0 )"},
    {always, withLowerMicro<&JIAN::m_dWoodH, &JIAN::m_tolH>, "                   h = %.1f ( %.3f  ,  0 )",
     "键高:              h = %.1f ( %.3f  ,  0 )"},
    {always, one<&JIAN::m_dC>, "                   c或r = %.2f", "倒角或倒圆:        c或r = %.2f"},
    {always, one<&JIAN::m_dWoodL>, "                   L ≈ %.1f", "键长:              L ≈ %.1f"},
    {always, withLowerMicro<&JIAN::m_nWoodD1, &JIAN::m_tolWoodD1>, "                   d1= %d ( %.3f  ,  0 )",
     "其他尺寸:          d1= %d ( %.3f  ,  0 )"},
    {always, nullptr, " ", " "},
    {always, nullptr, "键槽尺寸 (mm) :", "键槽尺寸 (mm) :"},
    {always, withPairMicro<&JIAN::m_dWoodB, &JIAN::m_tolShaftSlotB>, "轴上槽宽   b  =  %.1f ( %.3f  ,  %.3f )",
     "轴上槽宽:          b  =  %.1f ( %.3f  ,  %.3f )"},
    {always, withPairMicro<&JIAN::m_dWoodB, &JIAN::m_tolHubSlotB>, "毂上槽宽   b  =  %.1f ( %.3f  ,  %.3f )",
     "毂上槽宽:          b  =  %.1f ( %.3f  ,  %.3f )"},
    {always, withUpper<&JIAN::m_dT, &JIAN::m_tolT>, "                   t  =  %.1f ( 0  ,  %.3f )",
     "其他尺寸:          t  =  %.1f ( 0  ,  %.3f )"},
    {always, withUpper<&JIAN::m_dT1, &JIAN::m_tolT1>, "                   t1 =  %.1f ( 0  ,  %.3f )",
     "                   t1 =  %.1f ( 0  ,  %.3f )"},
    {always, one<&JIAN::m_dR>, "倒圆半径   r  =  %.2f", "倒圆半径:          r  =  %.2f"},
};

// Key and keyway sizes of the tangential keys.
const Row kTangentialKeySizes[] = {
    {always, withLowerMicro<&JIAN::m_dT, &JIAN::m_tolT>, "                   t = %.2f ( %.3f , 0 )",
     "键厚:              t = %.2f ( %.3f , 0 )"},
    {always, one<&JIAN::m_dC>, "                   c = %.2f", "倒角宽度:          c = %.2f"},
    {always, one<&JIAN::m_dTanB>, "                   b = %.2f", "键宽:              b = %.2f"},
    {always, one<&JIAN::m_nL>, "                   L = %d", "键长:              L = %d"},
    {always, nullptr, " ", " "},
    {always, nullptr, "键槽尺寸", "键槽尺寸"},
    {always, one<&JIAN::m_dTanB1>, "轴上槽宽   b1= %.2f", "轴上槽宽:          b1= %.2f"},
    {always, one<&JIAN::m_dTanB2>, "毂上槽宽   b2= %.2f", "毂上槽宽:          b2= %.2f"},
    {always, withPair<&JIAN::m_dT1, &JIAN::m_tolT1>, "轴上槽深   t1= %.2f ( %.3f , %.3f )",
     "轴上槽深:          t1= %.2f ( %.3f , %.3f )"},
    {always, withPair<&JIAN::m_dT2, &JIAN::m_tolT2>, "毂上槽深   t2= %.2f ( %.3f , %.3f )",
     "毂上槽深:          t2= %.2f ( %.3f , %.3f )"},
};

// The strength check.
const Row kStrength[] = {
    {always, nullptr, " ", ""},
    {always, nullptr, "强度校核条件", "强度校核条件"},
    {always, one<&JIAN::m_dPower>, "传递功率 (kw):        %.2f", "传递功率 (kw):     %.2f"},
    {always, one<&JIAN::m_dSpeed>, "传递转速 (r/min):    %.2f", "传递转速 (r/min):  %.2f"},
    {materialIs<100>, nullptr, "材料         ：钢", "材料:              钢"},
    {materialIs<101>, nullptr, "材料         ：铸铁", "材料:              铸铁"},
    {jointIs<400>, nullptr, "静联接", "静联接"},
    {jointIs<401>, nullptr, "动联接", "动联接"},
    {loadIs<200>, nullptr, "载荷性质 : 静载", "载荷性质:          静载"},
    {loadIs<201>, nullptr, "载荷性质 : 轻微冲击", "载荷性质:          轻微冲击"},
    {loadIs<202>, nullptr, "载荷性质 : 冲击", "载荷性质:          冲击"},
    {knownKind, one<&JIAN::m_nSigmaP>, "许用应力 [σ]jY:      %d (MPa)", "许用应力           [σ]jY:      %d (MPa)"},
    {shearKind, one<&JIAN::m_nTauP>, "                 [τ]:         %d (MPa)",
     "                   [τ]:        %d (MPa)"},
    {knownKind, one<&JIAN::m_dSigma>, "计算应力  σ :         %.2f (MPa)", "计算应力            σ :        %.2f (MPa)"},
    {shearKind, one<&JIAN::m_dTau>, "                  τ :         %.2f (MPa)",
     "                    τ :        %.2f (MPa)"},
    {kindsUpToWoodruff, one<&JIAN::m_dSafetySigma>, "安全系数  a1 = [σ]jY / σ = %.2f",
     "安全系数            a1 = [σ]jY / σ = %.2f"},
    {tangentialKind, one<&JIAN::m_dSafetySigma>, "安全系数  a1 = [σ]jY / σ = %.2f",
     "安全系数            a1 = [σ]jY / σ= %.2f"},
    {shearKind, one<&JIAN::m_dSafetyTau>, "                  a2 = [τ] / τ = %.2f",
     "                    a2 = [τ] / τ = %.2f"},
    {knownKind, nullptr, " ", " "},
    {shearKind, nullptr, "备注 ：强度校核公式  σ= 2*T/(d*k*l) ≤ [σ]jY", "备注 ：强度校核公式  σ = 2*T/(d*k*l) ≤ [σ]jY"},
    {shearKind, nullptr, "                                       τ = 2*T/(d*b*l) ≤ [τ]",
     "                     τ = 2*T/(d*b*l) ≤ [τ]"},
    {taperKind, nullptr, "备注 ：强度校核公式  σ= 12*T/(b*l*(6*f*d+b)) ≤ [σ]jY",
     "备注 ：强度校核公式  σ = 12*T/(b*l*(6*f*d+b)) ≤ [σ]jY"},
    {tangentialKind, nullptr, "备注 ：强度校核公式  σ= T/((0.5*f+0.45)*d*l*(t-c)) ≤ [σ]jY",
     "备注 ：强度校核公式  σ = T/((0.5*f+0.45)*d*l*(t-c)) ≤ [σ]jY"},
};

// Legend of the symbols.
const Row kLegend[] = {
    {always, nullptr, "其中 ：T - 传递的扭矩  T=9550000*P/n (N.mm)", "其中 ：T - 传递的扭矩  T=9550000*P/n (N.mm)"},
    {always, nullptr, "             P - 轴传递的功率 (kw)", "       P - 轴传递的功率 (kw)"},
    {always, nullptr, "             n - 轴转速 (r/min)", "       n - 轴转速 (r/min)"},
    {always, nullptr, "             d - 轴直径 (mm)", "       d - 轴直径 (mm)"},
    {always, nullptr, "             b - 键宽度 (mm)", "       b - 键宽度 (mm)"},
    {always, nullptr, "             l - 键工作长度 (mm), A型 : l=L-b", "       l - 键工作长度 (mm), A型 : l=L-b"},
    {always, nullptr, "                                                B型 : l=L",
     "                            B型 : l=L"},
    {always, nullptr, "                                                C型 : l=L-b/2",
     "                            C型 : l=L-b/2"},
    {flatKind, nullptr, "             k - 键与轮毂的接触高度 (mm) k=h/2", "       k - 键与轮毂的接触高度 (mm) k=h/2"},
    {kindIs<5005>, nullptr, "             k - 键与轮毂的接触高度 (mm)", "       k - 键与轮毂的接触高度 (mm)"},
    {shearKind, nullptr, "             h - 键高度 (mm)", "       h - 键高度 (mm)"},
    {tangentialKind, nullptr, "             t - 切向键工作面宽度 (mm)", "       t - 切向键工作面宽度 (mm)"},
    {tangentialKind, nullptr, "             c - 切向键倒角宽度 (mm)", "       c - 切向键倒角宽度 (mm)"},
    {frictionKind, nullptr, "             f - 摩擦系数 , 对钢和铸铁 f=0.12～0.17",
     "       f - 摩擦系数 , 对钢和铸铁 f=0.12～0.17"},
};
// The report is the heading, the sizes block of the key's kind (none for an unknown
// kind), the strength check and the legend.
std::span<const Row> sizesBlock(std::int32_t kind)
{
    switch (kind) {
    case kKindFlat:
    case kKindThinFlat:
    case kKindGuide:
        return kFlatKeySizes;
    case kKindTaper:
    case kKindGibHead:
        return kTaperKeySizes;
    case kKindWoodruff:
        return kWoodruffKeySizes;
    case kKindTangential:
    case kKindHeavyTangential:
        return kTangentialKeySizes;
    }
    return {};
}

template <class Emit> void forEachLine(const JIAN& key, Emit emit)
{
    for (std::span<const Row> block : {std::span<const Row>(kHeading), sizesBlock(key.m_nKeyKind),
                                       std::span<const Row>(kStrength), std::span<const Row>(kLegend)})
        for (const Row& row : block)
            if (row.when(key))
                emit(row);
}

std::string filled(const char* format, const Row& row, const JIAN& key)
{
    return row.fill ? row.fill(format, key) : std::string(format);
}

} // namespace

ScreenReport keyScreenReport(const JIAN& key)
{
    ScreenReport report;
    forEachLine(key, [&](const Row& row) { report.push_back({filled(row.screen, row, key), row.title}); });
    return report;
}

FileReport keyFileReport(const JIAN& key)
{
    FileReport report;
    forEachLine(key, [&](const Row& row) { report.push_back(filled(row.file, row, key)); });
    return report;
}

bool exportKeyReport(const JIAN* key, const std::string& path)
{
    return key && common::writeGbkTextFile(path, keyFileReport(*key));
}

} // namespace mecora
