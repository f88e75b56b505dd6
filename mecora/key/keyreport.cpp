// The key report: what the view draws for a key design, and the text file that
// 生成键设计报告 writes. Both forms have the same lines under the same conditions; they
// differ in wording and spacing. Deviations kept in µm are printed in mm, those already in
// mm as they are.

#include "keyreport.h"

#include "common/textfile.h"
#include "mecora/base/reportlines.h"

namespace mecora {

namespace {

void headingAndParameters(ReportLines& l, const JIAN& k)
{
    const std::int32_t kind = k.m_nKeyKind;
    l.title(kind == kKindFlat, "普通平键        ( GB1095_79 )", "普通平键        ( GB1095_79 )");
    l.title(kind == kKindThinFlat, "薄型平键        ( GB1567_79 )", "薄型平键        ( GB1567_79 )");
    l.title(kind == kKindGuide, "导向平键        ( GB1097_79 )", "导向平键        ( GB1097_79 )");
    l.title(kind == kKindTaper, "普通锲键        ( GB1564_79 )", "普通锲键        ( GB1564_79 )");
    l.title(kind == kKindGibHead, "钩头锲键        ( GB1565_79 )", "钩头锲键        ( GB1565_79 )");
    l.title(kind == kKindWoodruff, "半圆键          ( GB1099_79 )", "半圆键          ( GB1099_79 )");
    l.title(kind == kKindTangential, "普通切向键      ( GB1974_80 )", "普通切向键      ( GB1974_79 )");
    l.title(kind == kKindHeavyTangential, "强力切向键      ( GB1974_80 )", "强力切向键      ( GB1974_79 )");
    l.add(isKnownKind(kind), "", "");
    l.add(true, "键设计参数 ( mm ) :", "键设计参数 ( mm ) :");
    l.add(true, "轴径            d = %d", "轴径:              d = %d", k.m_nShaftD);
    l.add(kind != kKindWoodruff, "轮毂长        L = %d", "轮毂长:            L = %d", k.m_nHubL);
    l.add(k.m_nFit == kFitLoose, "联接形式 :  较松联接", "联接形式:          较松联接");
    l.add(k.m_nFit == kFitNormal, "联接形式 :  一般联接", "联接形式:          一般联接");
    l.add(k.m_nFit == kFitTight, "联接形式 :  较紧联接", "联接形式:          较紧联接");
    l.add(true, " ", " ");
    l.add(k.m_nKeyForm == kFormA, "键类型 ：  A型", "键类型:            A型");
    l.add(k.m_nKeyForm == kFormB, "键类型 ：  B型", "键类型:            B型");
    l.add(k.m_nKeyForm == kFormC, "键类型 ：  C型", "键类型:            C型");
    l.add(k.m_nKeyForm == kUseTorque, "传递扭矩用", "传递扭矩用");
    l.add(k.m_nKeyForm == kUseLocating, "定位用", "定位用");
    l.add(true, " ", "");
    l.add(true, "键尺寸 ( mm ) :", "键尺寸 ( mm ) :");
}

// The keyway depths and bottom radius, as flat and Woodruff keys show them.
void keywayDepths(ReportLines& l, const JIAN& k)
{
    l.add(true, "                   t  =  %.1f ( 0  ,  %.3f )", "其他尺寸:          t  =  %.1f ( 0  ,  %.3f )", k.m_dT,
          k.m_tolT.upper);
    l.add(true, "                   t1 =  %.1f ( 0  ,  %.3f )", "                   t1 =  %.1f ( 0  ,  %.3f )", k.m_dT1,
          k.m_tolT1.upper);
    l.add(true, "倒圆半径   r  =  %.2f", "倒圆半径:          r  =  %.2f", k.m_dR);
}

// A key length of 6 has no length deviation (0 / 0), so the report leaves it out.
void flatKeySizes(ReportLines& l, const JIAN& k)
{
    const bool guide = k.m_nKeyKind == kKindGuide;
    const bool longKey = k.m_nL > 6;
    l.add(true, "                   b = %d ( %.3f  ,  0 )", "键宽:              b = %d ( %.3f  ,  0 )", k.m_nB,
          k.m_tolB.lower * 0.001);
    l.add(true, "                   h = %d ( %.3f  ,  0 )", "键高:              h = %d ( %.3f  ,  0 )", k.m_nH,
          k.m_tolH.lower * 0.001);
    l.add(longKey, "                   L = %d ( %.3f  ,  0 )", "键长:              L = %d ( %.3f  ,  0 )", k.m_nL,
          k.m_tolL.lower * 0.001);
    l.add(!longKey, "                   L = %d", "键长:              L = %d", k.m_nL);
    l.add(true, "                   c或r = %.2f", "倒角或倒圆:        c或r = %.2f", k.m_dC);
    l.add(guide, "                   h1= %.1f", "其他尺寸:          h1= %.1f", k.m_dGuideH1);
    l.add(guide, "                   d0  M%d", "                   d0  M%d", k.m_nScrewD);
    l.add(guide, "                   d1= %.1f", "                   d1= %.1f", k.m_dGuideD1);
    l.add(guide, "                   D = %.1f", "                   D = %.1f", k.m_dGuideD);
    l.add(guide, "                   c1= %.1f", "                   c1= %.1f", k.m_dGuideC1);
    l.add(guide, "                   L0= %d", "                   L0= %d", k.m_nGuideL0);
    l.add(guide, "                   L1= %d", "                   L1= %d", k.m_nGuideL1);
    l.add(guide, "                   L2= %.1f", "                   L2= %.1f", k.m_dGuideL2);
    l.add(guide, "                   L3= %d", "                   L3= %d", k.m_nGuideL3);
    l.add(guide, "锣钉           M%dｘ%d", "锣钉:              M%dｘ%d", k.m_nScrewD, k.m_nScrewLen);
    l.add(true, " ", " ");
    l.add(true, "键槽尺寸 (mm) :", "键槽尺寸 (mm) :");
    l.add(true, "轴上槽宽   b  =  %d ( %.3f  ,  %.3f )", "轴上槽宽:          b  =  %d ( %.3f  ,  %.3f )",
          k.m_nShaftSlotB, k.m_tolShaftSlotB.lower * 0.001, k.m_tolShaftSlotB.upper * 0.001);
    l.add(true, "毂上槽宽   b  =  %d ( %.3f  ,  %.3f )", "毂上槽宽:          b  =  %d ( %.3f  ,  %.3f )", k.m_nHubSlotB,
          k.m_tolHubSlotB.lower * 0.001, k.m_tolHubSlotB.upper * 0.001);
    keywayDepths(l, k);
    l.add(true, "槽长           L  =  %d ( 0  ,  %.3f )", "槽长:              L  =  %d ( 0  ,  %.3f )", k.m_nSlotL,
          k.m_tolSlotL.upper * 0.001);
}

void taperKeySizes(ReportLines& l, const JIAN& k)
{
    const bool longKey = k.m_nL > 6;
    l.add(true, "                   b = %d ( %.3f , 0 )", "键宽:              b = %d ( %.3f , 0 )", k.m_nB,
          k.m_tolB.lower * 0.001);
    l.add(true, "                   h = %d ( %.3f , 0 )", "键高:              h = %d ( %.3f , 0 )", k.m_nH,
          k.m_tolH.lower * 0.001);
    l.add(longKey, "                   L = %d ( %.3f , 0 )", "键长:              L = %d ( %.3f , 0 )", k.m_nL,
          k.m_tolL.lower * 0.001);
    l.add(longKey, "                   h1= %d", "钩头高度:          h1= %d", k.m_nHookH1);
    l.add(!longKey, "                   L = %d", "键长:              L = %d", k.m_nL);
    l.add(true, "                   c = %.2f", "倒角或倒圆:        c = %.2f", k.m_dC);
    l.add(true, " ", " ");
    l.add(true, "轴上槽宽   b = %d ( %.3f , %.3f )", "轴上槽宽:          b = %d ( %.3f , %.3f )", k.m_nShaftSlotB,
          k.m_tolShaftSlotB.lower * 0.001, k.m_tolShaftSlotB.upper * 0.001);
    l.add(true, "毂上槽宽   b = %d ( %.3f , %.3f )", "毂上槽宽:          b = %d ( %.3f , %.3f )", k.m_nHubSlotB,
          k.m_tolHubSlotB.lower * 0.001, k.m_tolHubSlotB.upper * 0.001);
    l.add(true, "                   t = %.1f ( 0 , %.3f )", "其他尺寸:          t = %.1f ( 0 , %.3f )", k.m_dT,
          k.m_tolT.upper);
    l.add(true, "                   t1= %.1f ( 0 , %.3f )", "                   t1 = %.1f ( 0 , %.3f )", k.m_dT1,
          k.m_tolT1.upper);
    l.add(true, "倒圆半径   r = %.2f", "倒圆半径:          r = %.2f", k.m_dR);
    l.add(true, "槽长           L = %d ( 0 , %.3f )", "槽长:              L = %d ( 0 , %.3f )", k.m_nSlotL,
          k.m_tolSlotL.upper * 0.001);
}

void woodruffKeySizes(ReportLines& l, const JIAN& k)
{
    l.add(true, "                   b = %.1f ( %.3f  ,  0 )", "键宽:              b = %.1f ( %.3f  ,  0 )", k.m_dWoodB,
          k.m_tolB.lower * 0.001);
    l.add(true, "                   h = %.1f ( %.3f  ,  0 )", "键高:              h = %.1f ( %.3f  ,  0 )", k.m_dWoodH,
          k.m_tolH.lower * 0.001);
    l.add(true, "                   c或r = %.2f", "倒角或倒圆:        c或r = %.2f", k.m_dC);
    l.add(true, "                   L ≈ %.1f", "键长:              L ≈ %.1f", k.m_dWoodL);
    l.add(true, "                   d1= %d ( %.3f  ,  0 )", "其他尺寸:          d1= %d ( %.3f  ,  0 )", k.m_nWoodD1,
          k.m_tolWoodD1.lower * 0.001);
    l.add(true, " ", " ");
    l.add(true, "键槽尺寸 (mm) :", "键槽尺寸 (mm) :");
    l.add(true, "轴上槽宽   b  =  %.1f ( %.3f  ,  %.3f )", "轴上槽宽:          b  =  %.1f ( %.3f  ,  %.3f )",
          k.m_dWoodB, k.m_tolShaftSlotB.lower * 0.001, k.m_tolShaftSlotB.upper * 0.001);
    l.add(true, "毂上槽宽   b  =  %.1f ( %.3f  ,  %.3f )", "毂上槽宽:          b  =  %.1f ( %.3f  ,  %.3f )",
          k.m_dWoodB, k.m_tolHubSlotB.lower * 0.001, k.m_tolHubSlotB.upper * 0.001);
    keywayDepths(l, k);
}

void tangentialKeySizes(ReportLines& l, const JIAN& k)
{
    l.add(true, "                   t = %.2f ( %.3f , 0 )", "键厚:              t = %.2f ( %.3f , 0 )", k.m_dT,
          k.m_tolT.lower * 0.001);
    l.add(true, "                   c = %.2f", "倒角宽度:          c = %.2f", k.m_dC);
    l.add(true, "                   b = %.2f", "键宽:              b = %.2f", k.m_dTanB);
    l.add(true, "                   L = %d", "键长:              L = %d", k.m_nL);
    l.add(true, " ", " ");
    l.add(true, "键槽尺寸", "键槽尺寸");
    l.add(true, "轴上槽宽   b1= %.2f", "轴上槽宽:          b1= %.2f", k.m_dTanB1);
    l.add(true, "毂上槽宽   b2= %.2f", "毂上槽宽:          b2= %.2f", k.m_dTanB2);
    l.add(true, "轴上槽深   t1= %.2f ( %.3f , %.3f )", "轴上槽深:          t1= %.2f ( %.3f , %.3f )", k.m_dT1,
          k.m_tolT1.lower, k.m_tolT1.upper);
    l.add(true, "毂上槽深   t2= %.2f ( %.3f , %.3f )", "毂上槽深:          t2= %.2f ( %.3f , %.3f )", k.m_dT2,
          k.m_tolT2.lower, k.m_tolT2.upper);
}

void strength(ReportLines& l, const JIAN& k)
{
    const std::int32_t kind = k.m_nKeyKind;
    const bool known = isKnownKind(kind);
    // Flat and Woodruff keys are checked for shear as well as bearing.
    const bool shear = isFlatKind(kind) || kind == kKindWoodruff;
    const bool tangential = isTangentialKind(kind);
    l.add(true, " ", "");
    l.add(true, "强度校核条件", "强度校核条件");
    l.add(true, "传递功率 (kw):        %.2f", "传递功率 (kw):     %.2f", k.m_dPower);
    l.add(true, "传递转速 (r/min):    %.2f", "传递转速 (r/min):  %.2f", k.m_dSpeed);
    l.add(k.m_nMaterial == kMaterialSteel, "材料         ：钢", "材料:              钢");
    l.add(k.m_nMaterial == kMaterialCastIron, "材料         ：铸铁", "材料:              铸铁");
    l.add(k.m_nJoint == kJointStatic, "静联接", "静联接");
    l.add(k.m_nJoint == kJointSliding, "动联接", "动联接");
    l.add(k.m_nLoad == kLoadSteady, "载荷性质 : 静载", "载荷性质:          静载");
    l.add(k.m_nLoad == kLoadLightShock, "载荷性质 : 轻微冲击", "载荷性质:          轻微冲击");
    l.add(k.m_nLoad == kLoadShock, "载荷性质 : 冲击", "载荷性质:          冲击");
    l.add(known, "许用应力 [σ]jY:      %d (MPa)", "许用应力           [σ]jY:      %d (MPa)", k.m_nSigmaP);
    l.add(shear, "                 [τ]:         %d (MPa)", "                   [τ]:        %d (MPa)", k.m_nTauP);
    l.add(known, "计算应力  σ :         %.2f (MPa)", "计算应力            σ :        %.2f (MPa)", k.m_dSigma);
    l.add(shear, "                  τ :         %.2f (MPa)", "                    τ :        %.2f (MPa)", k.m_dTau);
    l.add(kind >= kKindFlat && kind <= kKindWoodruff, "安全系数  a1 = [σ]jY / σ = %.2f",
          "安全系数            a1 = [σ]jY / σ = %.2f", k.m_dSafetySigma);
    l.add(tangential, "安全系数  a1 = [σ]jY / σ = %.2f", "安全系数            a1 = [σ]jY / σ= %.2f", k.m_dSafetySigma);
    l.add(shear, "                  a2 = [τ] / τ = %.2f", "                    a2 = [τ] / τ = %.2f", k.m_dSafetyTau);
    l.add(known, " ", " ");
    l.add(shear, "备注 ：强度校核公式  σ= 2*T/(d*k*l) ≤ [σ]jY", "备注 ：强度校核公式  σ = 2*T/(d*k*l) ≤ [σ]jY");
    l.add(shear, "                                       τ = 2*T/(d*b*l) ≤ [τ]",
          "                     τ = 2*T/(d*b*l) ≤ [τ]");
    l.add(isTaperKind(kind), "备注 ：强度校核公式  σ= 12*T/(b*l*(6*f*d+b)) ≤ [σ]jY",
          "备注 ：强度校核公式  σ = 12*T/(b*l*(6*f*d+b)) ≤ [σ]jY");
    l.add(tangential, "备注 ：强度校核公式  σ= T/((0.5*f+0.45)*d*l*(t-c)) ≤ [σ]jY",
          "备注 ：强度校核公式  σ = T/((0.5*f+0.45)*d*l*(t-c)) ≤ [σ]jY");
}

void legend(ReportLines& l, const JIAN& k)
{
    const std::int32_t kind = k.m_nKeyKind;
    const bool shear = isFlatKind(kind) || kind == kKindWoodruff;
    const bool tangential = isTangentialKind(kind);
    l.add(true, "其中 ：T - 传递的扭矩  T=9550000*P/n (N.mm)", "其中 ：T - 传递的扭矩  T=9550000*P/n (N.mm)");
    l.add(true, "             P - 轴传递的功率 (kw)", "       P - 轴传递的功率 (kw)");
    l.add(true, "             n - 轴转速 (r/min)", "       n - 轴转速 (r/min)");
    l.add(true, "             d - 轴直径 (mm)", "       d - 轴直径 (mm)");
    l.add(true, "             b - 键宽度 (mm)", "       b - 键宽度 (mm)");
    l.add(true, "             l - 键工作长度 (mm), A型 : l=L-b", "       l - 键工作长度 (mm), A型 : l=L-b");
    l.add(true, "                                                B型 : l=L", "                            B型 : l=L");
    l.add(true, "                                                C型 : l=L-b/2",
          "                            C型 : l=L-b/2");
    l.add(isFlatKind(kind), "             k - 键与轮毂的接触高度 (mm) k=h/2",
          "       k - 键与轮毂的接触高度 (mm) k=h/2");
    l.add(kind == kKindWoodruff, "             k - 键与轮毂的接触高度 (mm)", "       k - 键与轮毂的接触高度 (mm)");
    l.add(shear, "             h - 键高度 (mm)", "       h - 键高度 (mm)");
    l.add(tangential, "             t - 切向键工作面宽度 (mm)", "       t - 切向键工作面宽度 (mm)");
    l.add(tangential, "             c - 切向键倒角宽度 (mm)", "       c - 切向键倒角宽度 (mm)");
    // Every kind from the taper keys on, the Woodruff key included, ends with the friction
    // coefficient.
    l.add(kind >= kKindTaper && kind <= kKindHeavyTangential, "             f - 摩擦系数 , 对钢和铸铁 f=0.12～0.17",
          "       f - 摩擦系数 , 对钢和铸铁 f=0.12～0.17");
}

// The report is the heading, the sizes of the key's kind (none for an unknown kind), the
// strength check and the legend.
ReportLines keyReport(const JIAN& key)
{
    ReportLines lines;
    headingAndParameters(lines, key);
    const std::int32_t kind = key.m_nKeyKind;
    if (isFlatKind(kind))
        flatKeySizes(lines, key);
    else if (isTaperKind(kind))
        taperKeySizes(lines, key);
    else if (kind == kKindWoodruff)
        woodruffKeySizes(lines, key);
    else if (isTangentialKind(kind))
        tangentialKeySizes(lines, key);
    strength(lines, key);
    legend(lines, key);
    return lines;
}

}  // namespace

ScreenReport keyScreenReport(const JIAN& key) { return keyReport(key).takeScreen(); }

FileReport keyFileReport(const JIAN& key) { return keyReport(key).takeFile(); }

bool exportKeyReport(const JIAN* key, const std::string& path)
{
    return key && common::writeGbkTextFile(path, keyFileReport(*key));
}

}  // namespace mecora
