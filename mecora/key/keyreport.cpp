// The key report: what the view draws for a key design, and the text file that
// 生成键设计报告 writes. Both forms have the same lines under the same conditions; they
// differ in wording and spacing. Deviations kept in µm are printed in mm, those already in
// mm as they are.
//
// The lines are written in Chinese, as the program shows them by default; in English each
// line is looked up in the translations as it is added. The English lines are plain ASCII
// (the file stays valid GBK) and keep the labels of the file form in 19 columns, so that
// the values stand under one another as they do in Chinese.

#include "keyreport.h"

#include "common/textfile.h"
#include "common/translate.h"
#include "mecora/base/reportlines.h"

namespace mecora {

namespace {

// The report's lines in the program's language: the texts are marked at the line and
// translated here, both forms alike.
class TranslatedLines {
public:
    // Skips the line entirely when `when` is false, before any translation lookup. Otherwise both
    // texts are translated as format strings and passed to ReportLines with the values, so the
    // values are formatted into the translated wording. A translation must therefore keep the same
    // conversions in the same order as the source.
    template <class... V> void add(bool when, const char* screen, const char* file, V... values)
    {
        if (when)
            m_lines.add(true, text(screen).c_str(), text(file).c_str(), values...);
    }
    // A heading line, skipped by the same rule as add but with no values to format.
    void title(bool when, const char* screen, const char* file)
    {
        if (when)
            m_lines.title(true, text(screen).c_str(), text(file).c_str());
    }
    // keyScreenReport and keyFileReport each build their own TranslatedLines and take one form
    // from it.
    ScreenReport takeScreen() { return m_lines.takeScreen(); }
    FileReport takeFile() { return m_lines.takeFile(); }

private:
    // Report strings use the "KeyReport" context and the preview uses "KeyDesign", so the same
    // Chinese text can be translated differently in the two places.
    static std::string text(const char* source) { return common::translate("KeyReport", source); }

    // Holds the screen and file forms side by side; each emitted add or title puts one line into
    // both.
    ReportLines m_lines;
};

// Emits the title of the key's kind (at most one of the eight conditions holds), the blank line
// under it only for a known kind, and then the design parameters. At most one fit line and at most
// one form or use line follow. It ends with the key sizes heading, under which the kind's size
// block continues.
void headingAndParameters(TranslatedLines& l, const JIAN& k)
{
    const std::int32_t kind = k.m_nKeyKind;
    l.title(kind == kKindFlat, QT_TRANSLATE_NOOP("KeyReport", "普通平键        ( GB1095_79 )"),
            QT_TRANSLATE_NOOP("KeyReport", "普通平键        ( GB1095_79 )"));
    l.title(kind == kKindThinFlat, QT_TRANSLATE_NOOP("KeyReport", "薄型平键        ( GB1567_79 )"),
            QT_TRANSLATE_NOOP("KeyReport", "薄型平键        ( GB1567_79 )"));
    l.title(kind == kKindGuide, QT_TRANSLATE_NOOP("KeyReport", "导向平键        ( GB1097_79 )"),
            QT_TRANSLATE_NOOP("KeyReport", "导向平键        ( GB1097_79 )"));
    l.title(kind == kKindTaper, QT_TRANSLATE_NOOP("KeyReport", "普通锲键        ( GB1564_79 )"),
            QT_TRANSLATE_NOOP("KeyReport", "普通锲键        ( GB1564_79 )"));
    l.title(kind == kKindGibHead, QT_TRANSLATE_NOOP("KeyReport", "钩头锲键        ( GB1565_79 )"),
            QT_TRANSLATE_NOOP("KeyReport", "钩头锲键        ( GB1565_79 )"));
    l.title(kind == kKindWoodruff, QT_TRANSLATE_NOOP("KeyReport", "半圆键          ( GB1099_79 )"),
            QT_TRANSLATE_NOOP("KeyReport", "半圆键          ( GB1099_79 )"));
    l.title(kind == kKindTangential, QT_TRANSLATE_NOOP("KeyReport", "普通切向键      ( GB1974_80 )"),
            QT_TRANSLATE_NOOP("KeyReport", "普通切向键      ( GB1974_79 )"));
    l.title(kind == kKindHeavyTangential, QT_TRANSLATE_NOOP("KeyReport", "强力切向键      ( GB1974_80 )"),
            QT_TRANSLATE_NOOP("KeyReport", "强力切向键      ( GB1974_79 )"));
    // An unknown kind gets no title, so this spacer is left out too and the parameters start at
    // the top.
    l.add(isKnownKind(kind), "", "");
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "键设计参数 ( mm ) :"),
          QT_TRANSLATE_NOOP("KeyReport", "键设计参数 ( mm ) :"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "轴径            d = %d"),
          QT_TRANSLATE_NOOP("KeyReport", "轴径:              d = %d"), k.m_nShaftD);
    l.add(kind != kKindWoodruff, QT_TRANSLATE_NOOP("KeyReport", "轮毂长        L = %d"),
          QT_TRANSLATE_NOOP("KeyReport", "轮毂长:            L = %d"), k.m_nHubL);
    // Each fit and form line tests one stored code for equality, so a known code yields exactly
    // one line and any other value yields none.
    l.add(k.m_nFit == kFitLoose, QT_TRANSLATE_NOOP("KeyReport", "联接形式 :  较松联接"),
          QT_TRANSLATE_NOOP("KeyReport", "联接形式:          较松联接"));
    l.add(k.m_nFit == kFitNormal, QT_TRANSLATE_NOOP("KeyReport", "联接形式 :  一般联接"),
          QT_TRANSLATE_NOOP("KeyReport", "联接形式:          一般联接"));
    l.add(k.m_nFit == kFitTight, QT_TRANSLATE_NOOP("KeyReport", "联接形式 :  较紧联接"),
          QT_TRANSLATE_NOOP("KeyReport", "联接形式:          较紧联接"));
    l.add(true, " ", " ");
    l.add(k.m_nKeyForm == kFormA, QT_TRANSLATE_NOOP("KeyReport", "键类型 ：  A型"),
          QT_TRANSLATE_NOOP("KeyReport", "键类型:            A型"));
    l.add(k.m_nKeyForm == kFormB, QT_TRANSLATE_NOOP("KeyReport", "键类型 ：  B型"),
          QT_TRANSLATE_NOOP("KeyReport", "键类型:            B型"));
    l.add(k.m_nKeyForm == kFormC, QT_TRANSLATE_NOOP("KeyReport", "键类型 ：  C型"),
          QT_TRANSLATE_NOOP("KeyReport", "键类型:            C型"));
    l.add(k.m_nKeyForm == kUseTorque, QT_TRANSLATE_NOOP("KeyReport", "传递扭矩用"),
          QT_TRANSLATE_NOOP("KeyReport", "传递扭矩用"));
    l.add(k.m_nKeyForm == kUseLocating, QT_TRANSLATE_NOOP("KeyReport", "定位用"),
          QT_TRANSLATE_NOOP("KeyReport", "定位用"));
    l.add(true, " ", "");
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "键尺寸 ( mm ) :"), QT_TRANSLATE_NOOP("KeyReport", "键尺寸 ( mm ) :"));
}

// The keyway depths and bottom radius, as flat and Woodruff keys show them.
void keywayDepths(TranslatedLines& l, const JIAN& k)
{
    // t and t1 carry only an upper deviation, printed without the 0.001 factor, so they are taken
    // as already in mm; the lower deviation is written as a fixed 0.
    l.add(true, "                   t  =  %.1f ( 0  ,  %.3f )",
          QT_TRANSLATE_NOOP("KeyReport", "其他尺寸:          t  =  %.1f ( 0  ,  %.3f )"), k.m_dT, k.m_tolT.upper);
    l.add(true, "                   t1 =  %.1f ( 0  ,  %.3f )", "                   t1 =  %.1f ( 0  ,  %.3f )", k.m_dT1,
          k.m_tolT1.upper);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "倒圆半径   r  =  %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "倒圆半径:          r  =  %.2f"), k.m_dR);
}

// A key length of 6 has no length deviation (0 / 0), so the report leaves it out.
void flatKeySizes(TranslatedLines& l, const JIAN& k)
{
    const bool guide = k.m_nKeyKind == kKindGuide;
    const bool longKey = k.m_nL > 6;
    // Width and height deviations are stored in µm: the lower one times 0.001 prints a stored -36
    // as -0.036 mm, and the upper one is written as 0.
    l.add(true, "                   b = %d ( %.3f  ,  0 )",
          QT_TRANSLATE_NOOP("KeyReport", "键宽:              b = %d ( %.3f  ,  0 )"), k.m_nB, k.m_tolB.lower * 0.001);
    l.add(true, "                   h = %d ( %.3f  ,  0 )",
          QT_TRANSLATE_NOOP("KeyReport", "键高:              h = %d ( %.3f  ,  0 )"), k.m_nH, k.m_tolH.lower * 0.001);
    // Exactly one of this line and the next is emitted, chosen by longKey.
    l.add(longKey, "                   L = %d ( %.3f  ,  0 )",
          QT_TRANSLATE_NOOP("KeyReport", "键长:              L = %d ( %.3f  ,  0 )"), k.m_nL, k.m_tolL.lower * 0.001);
    l.add(!longKey, "                   L = %d", QT_TRANSLATE_NOOP("KeyReport", "键长:              L = %d"), k.m_nL);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "                   c或r = %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "倒角或倒圆:        c或r = %.2f"), k.m_dC);
    // The guide key's extra sizes follow c. In the file form only the first carries the "其他尺寸"
    // label; the rest are indented to the value column.
    l.add(guide, "                   h1= %.1f", QT_TRANSLATE_NOOP("KeyReport", "其他尺寸:          h1= %.1f"),
          k.m_dGuideH1);
    l.add(guide, "                   d0  M%d", "                   d0  M%d", k.m_nScrewD);
    l.add(guide, "                   d1= %.1f", "                   d1= %.1f", k.m_dGuideD1);
    l.add(guide, "                   D = %.1f", "                   D = %.1f", k.m_dGuideD);
    l.add(guide, "                   c1= %.1f", "                   c1= %.1f", k.m_dGuideC1);
    l.add(guide, "                   L0= %d", "                   L0= %d", k.m_nGuideL0);
    l.add(guide, "                   L1= %d", "                   L1= %d", k.m_nGuideL1);
    l.add(guide, "                   L2= %.1f", "                   L2= %.1f", k.m_dGuideL2);
    l.add(guide, "                   L3= %d", "                   L3= %d", k.m_nGuideL3);
    l.add(guide, QT_TRANSLATE_NOOP("KeyReport", "锣钉           M%dｘ%d"),
          QT_TRANSLATE_NOOP("KeyReport", "锣钉:              M%dｘ%d"), k.m_nScrewD, k.m_nScrewLen);
    l.add(true, " ", " ");
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "键槽尺寸 (mm) :"), QT_TRANSLATE_NOOP("KeyReport", "键槽尺寸 (mm) :"));
    // Both slot width deviations are scaled from µm; a stored -43 and 0 print as ( -0.043  ,
    // 0.000 ).
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "轴上槽宽   b  =  %d ( %.3f  ,  %.3f )"),
          QT_TRANSLATE_NOOP("KeyReport", "轴上槽宽:          b  =  %d ( %.3f  ,  %.3f )"), k.m_nShaftSlotB,
          k.m_tolShaftSlotB.lower * 0.001, k.m_tolShaftSlotB.upper * 0.001);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "毂上槽宽   b  =  %d ( %.3f  ,  %.3f )"),
          QT_TRANSLATE_NOOP("KeyReport", "毂上槽宽:          b  =  %d ( %.3f  ,  %.3f )"), k.m_nHubSlotB,
          k.m_tolHubSlotB.lower * 0.001, k.m_tolHubSlotB.upper * 0.001);
    // keywayDepths is shared with Woodruff keys. Flat keys add the slot length after it, with its
    // upper deviation scaled from µm.
    keywayDepths(l, k);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "槽长           L  =  %d ( 0  ,  %.3f )"),
          QT_TRANSLATE_NOOP("KeyReport", "槽长:              L  =  %d ( 0  ,  %.3f )"), k.m_nSlotL,
          k.m_tolSlotL.upper * 0.001);
}

// Same structure as flat keys, but with single spaces inside the brackets, c in place of c或r, the
// depth lines written out in place of keywayDepths, and no keyway sizes heading before the slot
// widths.
void taperKeySizes(TranslatedLines& l, const JIAN& k)
{
    // Same rule as for flat keys: a length of 6 or less gets the line without a deviation.
    const bool longKey = k.m_nL > 6;
    l.add(true, "                   b = %d ( %.3f , 0 )",
          QT_TRANSLATE_NOOP("KeyReport", "键宽:              b = %d ( %.3f , 0 )"), k.m_nB, k.m_tolB.lower * 0.001);
    l.add(true, "                   h = %d ( %.3f , 0 )",
          QT_TRANSLATE_NOOP("KeyReport", "键高:              h = %d ( %.3f , 0 )"), k.m_nH, k.m_tolH.lower * 0.001);
    l.add(longKey, "                   L = %d ( %.3f , 0 )",
          QT_TRANSLATE_NOOP("KeyReport", "键长:              L = %d ( %.3f , 0 )"), k.m_nL, k.m_tolL.lower * 0.001);
    l.add(longKey, "                   h1= %d", QT_TRANSLATE_NOOP("KeyReport", "钩头高度:          h1= %d"),
          k.m_nHookH1);
    l.add(!longKey, "                   L = %d", QT_TRANSLATE_NOOP("KeyReport", "键长:              L = %d"), k.m_nL);
    l.add(true, "                   c = %.2f", QT_TRANSLATE_NOOP("KeyReport", "倒角或倒圆:        c = %.2f"), k.m_dC);
    l.add(true, " ", " ");
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "轴上槽宽   b = %d ( %.3f , %.3f )"),
          QT_TRANSLATE_NOOP("KeyReport", "轴上槽宽:          b = %d ( %.3f , %.3f )"), k.m_nShaftSlotB,
          k.m_tolShaftSlotB.lower * 0.001, k.m_tolShaftSlotB.upper * 0.001);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "毂上槽宽   b = %d ( %.3f , %.3f )"),
          QT_TRANSLATE_NOOP("KeyReport", "毂上槽宽:          b = %d ( %.3f , %.3f )"), k.m_nHubSlotB,
          k.m_tolHubSlotB.lower * 0.001, k.m_tolHubSlotB.upper * 0.001);
    l.add(true, "                   t = %.1f ( 0 , %.3f )",
          QT_TRANSLATE_NOOP("KeyReport", "其他尺寸:          t = %.1f ( 0 , %.3f )"), k.m_dT, k.m_tolT.upper);
    l.add(true, "                   t1= %.1f ( 0 , %.3f )", "                   t1 = %.1f ( 0 , %.3f )", k.m_dT1,
          k.m_tolT1.upper);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "倒圆半径   r = %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "倒圆半径:          r = %.2f"), k.m_dR);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "槽长           L = %d ( 0 , %.3f )"),
          QT_TRANSLATE_NOOP("KeyReport", "槽长:              L = %d ( 0 , %.3f )"), k.m_nSlotL,
          k.m_tolSlotL.upper * 0.001);
}

// Woodruff keys: fractional width and height, the chamfer, the approximate length and d1 with its
// lower deviation. Both slot widths reuse the key width m_dWoodB, and the block ends with
// keywayDepths, with no slot length line.
void woodruffKeySizes(TranslatedLines& l, const JIAN& k)
{
    l.add(true, "                   b = %.1f ( %.3f  ,  0 )",
          QT_TRANSLATE_NOOP("KeyReport", "键宽:              b = %.1f ( %.3f  ,  0 )"), k.m_dWoodB,
          k.m_tolB.lower * 0.001);
    l.add(true, "                   h = %.1f ( %.3f  ,  0 )",
          QT_TRANSLATE_NOOP("KeyReport", "键高:              h = %.1f ( %.3f  ,  0 )"), k.m_dWoodH,
          k.m_tolH.lower * 0.001);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "                   c或r = %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "倒角或倒圆:        c或r = %.2f"), k.m_dC);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "                   L ≈ %.1f"),
          QT_TRANSLATE_NOOP("KeyReport", "键长:              L ≈ %.1f"), k.m_dWoodL);
    l.add(true, "                   d1= %d ( %.3f  ,  0 )",
          QT_TRANSLATE_NOOP("KeyReport", "其他尺寸:          d1= %d ( %.3f  ,  0 )"), k.m_nWoodD1,
          k.m_tolWoodD1.lower * 0.001);
    l.add(true, " ", " ");
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "键槽尺寸 (mm) :"), QT_TRANSLATE_NOOP("KeyReport", "键槽尺寸 (mm) :"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "轴上槽宽   b  =  %.1f ( %.3f  ,  %.3f )"),
          QT_TRANSLATE_NOOP("KeyReport", "轴上槽宽:          b  =  %.1f ( %.3f  ,  %.3f )"), k.m_dWoodB,
          k.m_tolShaftSlotB.lower * 0.001, k.m_tolShaftSlotB.upper * 0.001);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "毂上槽宽   b  =  %.1f ( %.3f  ,  %.3f )"),
          QT_TRANSLATE_NOOP("KeyReport", "毂上槽宽:          b  =  %.1f ( %.3f  ,  %.3f )"), k.m_dWoodB,
          k.m_tolHubSlotB.lower * 0.001, k.m_tolHubSlotB.upper * 0.001);
    keywayDepths(l, k);
}

// Tangential keys: thickness t with its lower deviation scaled from µm, then chamfer c, width b
// and length L without deviations. The keyway block gives the slot widths b1 and b2 and the depths
// t1 and t2.
void tangentialKeySizes(TranslatedLines& l, const JIAN& k)
{
    l.add(true, "                   t = %.2f ( %.3f , 0 )",
          QT_TRANSLATE_NOOP("KeyReport", "键厚:              t = %.2f ( %.3f , 0 )"), k.m_dT, k.m_tolT.lower * 0.001);
    l.add(true, "                   c = %.2f", QT_TRANSLATE_NOOP("KeyReport", "倒角宽度:          c = %.2f"), k.m_dC);
    l.add(true, "                   b = %.2f", QT_TRANSLATE_NOOP("KeyReport", "键宽:              b = %.2f"),
          k.m_dTanB);
    l.add(true, "                   L = %d", QT_TRANSLATE_NOOP("KeyReport", "键长:              L = %d"), k.m_nL);
    l.add(true, " ", " ");
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "键槽尺寸"), QT_TRANSLATE_NOOP("KeyReport", "键槽尺寸"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "轴上槽宽   b1= %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "轴上槽宽:          b1= %.2f"), k.m_dTanB1);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "毂上槽宽   b2= %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "毂上槽宽:          b2= %.2f"), k.m_dTanB2);
    // The t1 and t2 deviations are printed as stored, with no 0.001 factor, so both bounds are
    // taken as already in mm.
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "轴上槽深   t1= %.2f ( %.3f , %.3f )"),
          QT_TRANSLATE_NOOP("KeyReport", "轴上槽深:          t1= %.2f ( %.3f , %.3f )"), k.m_dT1, k.m_tolT1.lower,
          k.m_tolT1.upper);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "毂上槽深   t2= %.2f ( %.3f , %.3f )"),
          QT_TRANSLATE_NOOP("KeyReport", "毂上槽深:          t2= %.2f ( %.3f , %.3f )"), k.m_dT2, k.m_tolT2.lower,
          k.m_tolT2.upper);
}

// Prints the check's inputs: power, speed, and one line each for material, joint and load when the
// code is a known one. Then come the allowed and computed stresses and the safety factors, then
// the formula note of the kind's group. `known` gates the bearing stress lines and `shear` the τ
// lines, so taper and tangential keys show σ alone.
void strength(TranslatedLines& l, const JIAN& k)
{
    const std::int32_t kind = k.m_nKeyKind;
    const bool known = isKnownKind(kind);
    // Flat and Woodruff keys are checked for shear as well as bearing.
    const bool shear = isFlatKind(kind) || kind == kKindWoodruff;
    // Tangential kinds get their own a1 wording in the file form and their own formula note.
    const bool tangential = isTangentialKind(kind);
    l.add(true, " ", "");
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "强度校核条件"), QT_TRANSLATE_NOOP("KeyReport", "强度校核条件"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "传递功率 (kw):        %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "传递功率 (kw):     %.2f"), k.m_dPower);
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "传递转速 (r/min):    %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "传递转速 (r/min):  %.2f"), k.m_dSpeed);
    l.add(k.m_nMaterial == kMaterialSteel, QT_TRANSLATE_NOOP("KeyReport", "材料         ：钢"),
          QT_TRANSLATE_NOOP("KeyReport", "材料:              钢"));
    l.add(k.m_nMaterial == kMaterialCastIron, QT_TRANSLATE_NOOP("KeyReport", "材料         ：铸铁"),
          QT_TRANSLATE_NOOP("KeyReport", "材料:              铸铁"));
    l.add(k.m_nJoint == kJointStatic, QT_TRANSLATE_NOOP("KeyReport", "静联接"),
          QT_TRANSLATE_NOOP("KeyReport", "静联接"));
    l.add(k.m_nJoint == kJointSliding, QT_TRANSLATE_NOOP("KeyReport", "动联接"),
          QT_TRANSLATE_NOOP("KeyReport", "动联接"));
    l.add(k.m_nLoad == kLoadSteady, QT_TRANSLATE_NOOP("KeyReport", "载荷性质 : 静载"),
          QT_TRANSLATE_NOOP("KeyReport", "载荷性质:          静载"));
    l.add(k.m_nLoad == kLoadLightShock, QT_TRANSLATE_NOOP("KeyReport", "载荷性质 : 轻微冲击"),
          QT_TRANSLATE_NOOP("KeyReport", "载荷性质:          轻微冲击"));
    l.add(k.m_nLoad == kLoadShock, QT_TRANSLATE_NOOP("KeyReport", "载荷性质 : 冲击"),
          QT_TRANSLATE_NOOP("KeyReport", "载荷性质:          冲击"));
    // An unknown kind gets neither σ nor τ lines, since shear is false for it too. The input lines
    // above still print from whatever codes the record holds.
    l.add(known, QT_TRANSLATE_NOOP("KeyReport", "许用应力 [σ]jY:      %d (MPa)"),
          QT_TRANSLATE_NOOP("KeyReport", "许用应力           [σ]jY:      %d (MPa)"), k.m_nSigmaP);
    l.add(shear, QT_TRANSLATE_NOOP("KeyReport", "                 [τ]:         %d (MPa)"),
          QT_TRANSLATE_NOOP("KeyReport", "                   [τ]:        %d (MPa)"), k.m_nTauP);
    l.add(known, QT_TRANSLATE_NOOP("KeyReport", "计算应力  σ :         %.2f (MPa)"),
          QT_TRANSLATE_NOOP("KeyReport", "计算应力            σ :        %.2f (MPa)"), k.m_dSigma);
    l.add(shear, QT_TRANSLATE_NOOP("KeyReport", "                  τ :         %.2f (MPa)"),
          QT_TRANSLATE_NOOP("KeyReport", "                    τ :        %.2f (MPa)"), k.m_dTau);
    // a1 appears on two lines because the file wording differs: the flat kinds through the
    // Woodruff key, taper keys included, use this one, and tangential kinds the next. Between them
    // they cover all eight kinds with the same stored value.
    l.add(kind >= kKindFlat && kind <= kKindWoodruff, QT_TRANSLATE_NOOP("KeyReport", "安全系数  a1 = [σ]jY / σ = %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "安全系数            a1 = [σ]jY / σ = %.2f"), k.m_dSafetySigma);
    l.add(tangential, QT_TRANSLATE_NOOP("KeyReport", "安全系数  a1 = [σ]jY / σ = %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "安全系数            a1 = [σ]jY / σ= %.2f"), k.m_dSafetySigma);
    // Printed from the record, not computed here: for [τ] = 90 and τ = 30.00 the stored a2 would
    // read 3.00.
    l.add(shear, QT_TRANSLATE_NOOP("KeyReport", "                  a2 = [τ] / τ = %.2f"),
          QT_TRANSLATE_NOOP("KeyReport", "                    a2 = [τ] / τ = %.2f"), k.m_dSafetyTau);
    l.add(known, " ", " ");
    // Each known kind gets exactly one formula note group: the σ and τ pair for flat and Woodruff
    // keys, the formula with friction f for taper keys, and the tangential one. An unknown kind
    // gets none.
    l.add(shear, QT_TRANSLATE_NOOP("KeyReport", "备注 ：强度校核公式  σ= 2*T/(d*k*l) ≤ [σ]jY"),
          QT_TRANSLATE_NOOP("KeyReport", "备注 ：强度校核公式  σ = 2*T/(d*k*l) ≤ [σ]jY"));
    l.add(shear, QT_TRANSLATE_NOOP("KeyReport", "                                       τ = 2*T/(d*b*l) ≤ [τ]"),
          QT_TRANSLATE_NOOP("KeyReport", "                     τ = 2*T/(d*b*l) ≤ [τ]"));
    l.add(isTaperKind(kind), QT_TRANSLATE_NOOP("KeyReport", "备注 ：强度校核公式  σ= 12*T/(b*l*(6*f*d+b)) ≤ [σ]jY"),
          QT_TRANSLATE_NOOP("KeyReport", "备注 ：强度校核公式  σ = 12*T/(b*l*(6*f*d+b)) ≤ [σ]jY"));
    l.add(tangential, QT_TRANSLATE_NOOP("KeyReport", "备注 ：强度校核公式  σ= T/((0.5*f+0.45)*d*l*(t-c)) ≤ [σ]jY"),
          QT_TRANSLATE_NOOP("KeyReport", "备注 ：强度校核公式  σ = T/((0.5*f+0.45)*d*l*(t-c)) ≤ [σ]jY"));
}

// Lists the formulas' symbols. T with its conversion from power and speed, P, n, d, b and the
// working length l for each form print for every kind, unknown ones included. k, h, t, c and f
// appear only for the kinds whose formula uses them.
void legend(TranslatedLines& l, const JIAN& k)
{
    const std::int32_t kind = k.m_nKeyKind;
    const bool shear = isFlatKind(kind) || kind == kKindWoodruff;
    const bool tangential = isTangentialKind(kind);
    // For example P = 10 kW at n = 1000 r/min gives T = 9550000 × 10 / 1000 = 95500 N·mm.
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "其中 ：T - 传递的扭矩  T=9550000*P/n (N.mm)"),
          QT_TRANSLATE_NOOP("KeyReport", "其中 ：T - 传递的扭矩  T=9550000*P/n (N.mm)"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "             P - 轴传递的功率 (kw)"),
          QT_TRANSLATE_NOOP("KeyReport", "       P - 轴传递的功率 (kw)"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "             n - 轴转速 (r/min)"),
          QT_TRANSLATE_NOOP("KeyReport", "       n - 轴转速 (r/min)"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "             d - 轴直径 (mm)"),
          QT_TRANSLATE_NOOP("KeyReport", "       d - 轴直径 (mm)"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "             b - 键宽度 (mm)"),
          QT_TRANSLATE_NOOP("KeyReport", "       b - 键宽度 (mm)"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "             l - 键工作长度 (mm), A型 : l=L-b"),
          QT_TRANSLATE_NOOP("KeyReport", "       l - 键工作长度 (mm), A型 : l=L-b"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "                                                B型 : l=L"),
          QT_TRANSLATE_NOOP("KeyReport", "                            B型 : l=L"));
    l.add(true, QT_TRANSLATE_NOOP("KeyReport", "                                                C型 : l=L-b/2"),
          QT_TRANSLATE_NOOP("KeyReport", "                            C型 : l=L-b/2"));
    // Flat keys get k with the rule k=h/2; the Woodruff key gets k without a rule on the next
    // line.
    l.add(isFlatKind(kind), QT_TRANSLATE_NOOP("KeyReport", "             k - 键与轮毂的接触高度 (mm) k=h/2"),
          QT_TRANSLATE_NOOP("KeyReport", "       k - 键与轮毂的接触高度 (mm) k=h/2"));
    l.add(kind == kKindWoodruff, QT_TRANSLATE_NOOP("KeyReport", "             k - 键与轮毂的接触高度 (mm)"),
          QT_TRANSLATE_NOOP("KeyReport", "       k - 键与轮毂的接触高度 (mm)"));
    l.add(shear, QT_TRANSLATE_NOOP("KeyReport", "             h - 键高度 (mm)"),
          QT_TRANSLATE_NOOP("KeyReport", "       h - 键高度 (mm)"));
    l.add(tangential, QT_TRANSLATE_NOOP("KeyReport", "             t - 切向键工作面宽度 (mm)"),
          QT_TRANSLATE_NOOP("KeyReport", "       t - 切向键工作面宽度 (mm)"));
    l.add(tangential, QT_TRANSLATE_NOOP("KeyReport", "             c - 切向键倒角宽度 (mm)"),
          QT_TRANSLATE_NOOP("KeyReport", "       c - 切向键倒角宽度 (mm)"));
    // Every kind from the taper keys on, the Woodruff key included, ends with the friction
    // coefficient.
    l.add(kind >= kKindTaper && kind <= kKindHeavyTangential,
          QT_TRANSLATE_NOOP("KeyReport", "             f - 摩擦系数 , 对钢和铸铁 f=0.12～0.17"),
          QT_TRANSLATE_NOOP("KeyReport", "       f - 摩擦系数 , 对钢和铸铁 f=0.12～0.17"));
}

// The report is the heading, the sizes of the key's kind (none for an unknown kind), the
// strength check and the legend.
TranslatedLines keyReport(const JIAN& key)
{
    // Picks the size block with the same group tests that strength and legend use. A code that
    // matches none gets no size block but still the heading, parameters, check and legend.
    TranslatedLines lines;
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
    // The check and the legend follow every size block in this order, since the legend explains
    // the formula note at the end of the check.
    strength(lines, key);
    legend(lines, key);
    return lines;
}

}  // namespace

// Each call builds the whole report again from the key and keeps only the screen form.
ScreenReport keyScreenReport(const JIAN& key) { return keyReport(key).takeScreen(); }

// Builds the report again and keeps only the file form; exportKeyReport writes this form to disk.
FileReport keyFileReport(const JIAN& key) { return keyReport(key).takeFile(); }

bool exportKeyReport(const JIAN* key, const std::string& path)
{
    // A null key returns false and nothing is written. Otherwise the result is whatever
    // writeGbkTextFile reports for writing the file form as GBK, the English lines included.
    return key && common::writeGbkTextFile(path, keyFileReport(*key));
}

}  // namespace mecora
