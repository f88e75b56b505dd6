// The spring report: what the view draws for a spring design, and the text file that
// 生成弹簧设计报告 writes. Both forms have the same lines under the same conditions, apart
// from the end-construction line of an extension spring, which only the screen shows; they
// differ in spacing and in a few words.

#include "springreport.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/textfile.h"
#include "materials.h"
#include "mecora/base/reportlines.h"
#include "spring.h"
#include "springtexts.h"

namespace mecora {
namespace {

// Degrees per radian as the reports have always printed the helix angle (180/3.1415926).
constexpr double kDegrees = 57.295780490442965;

// A whole number of degrees, cut towards zero. A value beyond the range of a whole number
// (only a damaged file holds one) takes the nearest end of the range instead of an
// undefined conversion.
int wholeDegrees(double degrees)
{
    // std::trunc cuts towards zero before the clamp, so 45.7 gives 45 and -2.9 gives -2; a stored
    // 1e12 is clamped to INT_MAX before the cast, so the conversion always gets a value that fits
    // in an int.
    return static_cast<int>(std::clamp(std::trunc(degrees), double{INT_MIN}, double{INT_MAX}));
}

using Lines = ReportLines;
using common::translate;

// The report's texts are translated as a whole line, spacing included: an English line has
// its own alignment (ASCII, one column a character) where a Chinese one counts two columns
// for a character.
constexpr const char* kContext = "mecora::spring";

// Writes the lines both spring kinds share: the title, the class, and the size block. Each add
// takes a condition, the screen format, the file format, then the values; the line goes in only
// when the condition holds. The two formats differ only in spacing or wording. The calls run in
// the order the lines are printed, so moving one moves its line in the report.
void titleAndDimensions(Lines& l, const CSpring& s)
{
    // Every kind other than kCompression counts as not compression, so exactly one of the two
    // title lines below is written.
    const bool compression = s.m_nKind == CSpring::kCompression;
    l.title(compression, translate("mecora::spring", "压缩弹簧").c_str(),
            translate("mecora::spring", "压缩弹簧").c_str());
    l.title(!compression, translate("mecora::spring", "拉伸弹簧").c_str(),
            translate("mecora::spring", "拉伸弹簧").c_str());
    l.add(true, " ", " ");
    // Each class line is gated on its own value. A class outside 1 to 3 therefore leaves no class
    // line, and only the two blank lines around it remain.
    l.add(s.m_nClass == 1, translate("mecora::spring", "Ⅰ类弹簧").c_str(),
          translate("mecora::spring", "Ⅰ类弹簧").c_str());
    l.add(s.m_nClass == 2, translate("mecora::spring", "Ⅱ类弹簧").c_str(),
          translate("mecora::spring", "Ⅱ类弹簧").c_str());
    l.add(s.m_nClass == 3, translate("mecora::spring", "Ⅲ类弹簧").c_str(),
          translate("mecora::spring", "Ⅲ类弹簧").c_str());
    l.add(true, " ", " ");
    // The screen heading carries trailing spaces and the file heading does not; the two are
    // translated as separate strings.
    l.add(true, translate("mecora::spring", "弹簧尺寸  ").c_str(), translate("mecora::spring", "弹簧尺寸").c_str());
    l.add(true, translate("mecora::spring", "簧丝直径                    d  = %.2f (mm)").c_str(),
          translate("mecora::spring", "簧丝直径            d  = %.2f (mm)").c_str(), s.m_d);
    l.add(true, translate("mecora::spring", "旋绕比                        C  = %.2f").c_str(),
          translate("mecora::spring", "旋绕比              C  = %.2f").c_str(), s.m_C);
    l.add(true, translate("mecora::spring", "弹簧中径                    D2 = %.2f (mm)").c_str(),
          translate("mecora::spring", "弹簧中径            D2 = %.2f (mm)").c_str(), s.m_D2);
    l.add(true, translate("mecora::spring", "弹簧内径                    D1 = %.2f (±%.2f) (mm)").c_str(),
          translate("mecora::spring", "弹簧内径            D1 = %.2f (±%.2f) (mm)").c_str(), s.m_D1, s.m_D1Tol);
    l.add(true, translate("mecora::spring", "弹簧外径                    D  = %.2f (±%.2f) (mm)").c_str(),
          translate("mecora::spring", "弹簧外径            D  = %.2f (±%.2f) (mm)").c_str(), s.m_D, s.m_DTol);
    l.add(true, translate("mecora::spring", "工作圈数                    n  = %.1f (±%.2f)").c_str(),
          translate("mecora::spring", "工作圈数            n  = %.1f (±%.2f)").c_str(), s.m_n, s.m_nTol);
    // The support coils and the total coils exist only for a compression spring. The total is
    // worked out here as n + n2 rather than read from a stored field, and it reuses the
    // working-coil tolerance. For example, n = 8.5 and n2 = 2.0 print n1 = 10.5.
    l.add(compression, translate("mecora::spring", "支撑圈数                    n2 = %.1f").c_str(),
          translate("mecora::spring", "支撑圈数            n2 = %.1f").c_str(), s.m_n2);
    l.add(compression, translate("mecora::spring", "总圈数                        n1 = %.1f (±%.2f)").c_str(),
          translate("mecora::spring", "总圈数              n1 = %.1f (±%.2f)").c_str(), s.m_n + s.m_n2, s.m_nTol);
    l.add(true, translate("mecora::spring", "节距                            p  = %.2f (mm)").c_str(),
          translate("mecora::spring", "节距                p  = %.2f (mm)").c_str(), s.m_p);
}

void compressionSpring(Lines& l, const CSpring& s)
{
    // Adds what only a compression spring has: free and solid heights, end gap, wire length, helix
    // angle, end construction and support.
    l.add(true, translate("mecora::spring", "自由高度                    Ho = %.2f (±%.2f) (mm)").c_str(),
          translate("mecora::spring", "自由高度            Ho = %.2f (±%.2f) (mm)").c_str(), s.m_Ho, s.m_HoTol);
    l.add(true, translate("mecora::spring", "并紧高度                    Hb = %.2f (mm)").c_str(),
          translate("mecora::spring", "并紧高度            Hb = %.2f (mm)").c_str(), s.m_Hb);
    // The end gap is laid down for closed and ground or closed ends only; for the other
    // end constructions the line says that no gap is prescribed.
    const bool gapDefined = s.m_nEndType >= 0 && s.m_nEndType < 3;
    // A cold-coiled spring prints its stored end gap. A hot-coiled one prints a tenth of the wire
    // diameter instead, so d = 10 mm prints 1.00 whatever m_endGap holds.
    l.add(gapDefined, translate("mecora::spring", "端圈允许间隙            %.2f (mm)").c_str(),
          translate("mecora::spring", "端圈允许间隙        %.2f (mm)").c_str(),
          s.m_bHotCoiled == 0 ? s.m_endGap : 0.1 * s.m_d);
    // This line is the complement of the previous one, so exactly one end-gap line appears for any
    // code.
    l.add(!gapDefined, translate("mecora::spring", "端圈允许间隙            不作规定").c_str(),
          translate("mecora::spring", "端圈允许间隙        不作规定").c_str());
    l.add(true, translate("mecora::spring", "钢丝长度                    L  = %.2f (mm)").c_str(),
          translate("mecora::spring", "钢丝长度            L  = %.2f (mm)").c_str(), s.m_L);
    // m_alpha is in radians and is scaled by kDegrees only for display, so 0.1 rad prints 5.73°.
    l.add(true, translate("mecora::spring", "螺旋升角                   νr = %.2f°").c_str(),
          translate("mecora::spring", "螺旋升角            νr = %.2f°").c_str(), s.m_alpha * kDegrees);
    // Codes 0 to 4 each have their own line, and the unknown-code line below covers every other
    // value. A compression report therefore always holds exactly one end-construction line.
    l.add(s.m_nEndType == 0, translate("mecora::spring", "端部结构                   两端圈并紧磨平 YⅠ").c_str(),
          translate("mecora::spring", "端部结构            两端圈并紧磨平 YⅠ").c_str());
    l.add(s.m_nEndType == 1, translate("mecora::spring", "端部结构                   两端圈并紧磨平 YⅡ").c_str(),
          translate("mecora::spring", "端部结构            两端圈并紧磨平 YⅡ").c_str());
    l.add(s.m_nEndType == 2, translate("mecora::spring", "端部结构                   两端圈并紧不磨平 YⅡ").c_str(),
          translate("mecora::spring", "端部结构            两端圈并紧不磨平 YⅡ").c_str());
    l.add(s.m_nEndType == 3, translate("mecora::spring", "端部结构                   两端圈并紧不磨 YⅢ").c_str(),
          translate("mecora::spring", "端部结构            两端圈并紧不磨 YⅢ").c_str());
    l.add(s.m_nEndType == 4, translate("mecora::spring", "端部结构                   两端圈不并紧   YⅣ").c_str(),
          translate("mecora::spring", "端部结构            两端圈不并紧   YⅣ").c_str());
    // Codes outside the lists come only from damaged files; the line still stands, naming
    // the code.
    l.add(s.m_nEndType < 0 || s.m_nEndType > 4,
          translate("mecora::spring", "端部结构                   未知代号 %d").c_str(),
          translate("mecora::spring", "端部结构            未知代号 %d").c_str(), int{s.m_nEndType});
    // The support lines follow the same scheme as the end construction: one line for 0, 1 or 2,
    // and the unknown-code line for any other value.
    l.add(s.m_nSupport == 0, translate("mecora::spring", "支撑方式                   两端固定").c_str(),
          translate("mecora::spring", "支撑方式            两端固定").c_str());
    l.add(s.m_nSupport == 1, translate("mecora::spring", "支撑方式                   一端固定，一端自由转动").c_str(),
          translate("mecora::spring", "支撑方式            一端固定，一端自由转动").c_str());
    l.add(s.m_nSupport == 2, translate("mecora::spring", "支撑方式                   两端自由转动").c_str(),
          translate("mecora::spring", "支撑方式            两端自由转动").c_str());
    l.add(s.m_nSupport < 0 || s.m_nSupport > 2,
          translate("mecora::spring", "支撑方式                   未知代号 %d").c_str(),
          translate("mecora::spring", "支撑方式            未知代号 %d").c_str(), int{s.m_nSupport});
}

// Adds what only an extension spring has. End codes above 2 print Ho and L as a number followed by
// the hook portion's length in words, with no tolerance. Codes 0 to 2 print the ordinary lines
// with the Ho tolerance.
void extensionSpring(Lines& l, const CSpring& s)
{
    l.add(s.m_nEndType <= 2, translate("mecora::spring", "自由高度                    Ho = %.2f (±%.2f) (mm)").c_str(),
          translate("mecora::spring", "自由高度            Ho = %.2f (±%.2f) (mm)").c_str(), s.m_Ho, s.m_HoTol);
    l.add(s.m_nEndType > 2,
          translate("mecora::spring", "自由高度                    Ho = %.2f + 钩环部分长度 (mm)").c_str(),
          translate("mecora::spring", "自由高度            Ho = %.2f + 钩环部分长度 (mm)").c_str(), s.m_Ho);
    l.add(true, " ", " ");
    l.add(true, translate("mecora::spring", "钩环中心面与弹簧轴心线位移度公差").c_str(),
          translate("mecora::spring", "钩环中心面与弹簧轴心线位移度公差").c_str());
    // The file format has no words to translate, only spacing and the number, so it is passed
    // untranslated.
    l.add(true, translate("mecora::spring", "                                    %.1f (mm)").c_str(),
          "                    %.1f (mm)", s.m_hookOffsetTol);
    // The angle tolerance is printed in whole degrees through wholeDegrees, so 45.7 prints 45°.
    l.add(true, translate("mecora::spring", "两钩环相对角度公差  %d°").c_str(),
          translate("mecora::spring", "两钩环相对角度公差  %d°").c_str(), wholeDegrees(s.m_hookAngleTol));
    l.add(s.m_nEndType <= 2, translate("mecora::spring", "钢丝长度                    L  = %.2f (mm)").c_str(),
          translate("mecora::spring", "钢丝长度            L  = %.2f (mm)").c_str(), s.m_L);
    l.add(s.m_nEndType > 2,
          translate("mecora::spring", "钢丝长度                    L  = %.2f + 钩环部分长度 (mm)").c_str(),
          translate("mecora::spring", "钢丝长度            L  = %.2f + 钩环部分长度 (mm)").c_str(), s.m_L);
    l.add(true, translate("mecora::spring", "螺旋升角                    νr = %.2f°").c_str(),
          translate("mecora::spring", "螺旋升角            νr = %.2f°").c_str(), s.m_alpha * kDegrees);
    // QT_TRANSLATE_NOOP only marks the strings for lupdate and leaves the array holding the source
    // text. Translation happens at the point of use, below. The index is the end-construction code
    // from 0 to 7.
    static const char* const kHooks[8] = {
        QT_TRANSLATE_NOOP("mecora::spring", "端部结构                   半圆钓钩       LⅠ"),
        QT_TRANSLATE_NOOP("mecora::spring", "端部结构                   圆钓钩         LⅡ"),
        QT_TRANSLATE_NOOP("mecora::spring", "端部结构                   圆钩环压中心   LⅢ"),
        QT_TRANSLATE_NOOP("mecora::spring", "端部结构                   偏心圆钩环     LⅣ"),
        QT_TRANSLATE_NOOP("mecora::spring", "端部结构                   长臂半圆钩环   LⅤ"),
        QT_TRANSLATE_NOOP("mecora::spring", "端部结构                   长臂小圆钩环   LⅥ"),
        QT_TRANSLATE_NOOP("mecora::spring", "端部结构                   可调式拉簧     LⅦ"),
        QT_TRANSLATE_NOOP("mecora::spring", "端部结构                   两端有可转钩环 LⅧ")};
    // The bounds check keeps an out-of-range code from indexing past the table; such a code gets
    // the unknown-code line instead. Both branches pass nullptr as the file format, so this line
    // is in the screen form only.
    if (s.m_nEndType >= 0 && s.m_nEndType < 8)
        l.add(true, translate(kContext, kHooks[s.m_nEndType]).c_str(), nullptr);
    else
        l.add(true, translate("mecora::spring", "端部结构                   未知代号 %d").c_str(), nullptr,
              int{s.m_nEndType});
}

// The members are initialised by position, so their order must match the order of the
// MaterialLineFormats members that materialLines reads. These are the screen's indents. The G, E
// and dash formats are not marked for lupdate, but they still pass through translate when used.
const MaterialLineFormats kScreenMaterial = {QT_TRANSLATE_NOOP("mecora::spring", "        τp = %.2f (MPa)"),
                                             QT_TRANSLATE_NOOP("mecora::spring", "        τp = %.1fσb"),
                                             QT_TRANSLATE_NOOP("mecora::spring", "          许用弯曲应力略"),
                                             QT_TRANSLATE_NOOP("mecora::spring", "        σBP = %.2f (MPa)"),
                                             QT_TRANSLATE_NOOP("mecora::spring", "         σBP = %.2fσb"),
                                             "         G = %.1f (GPa)",
                                             "         E = %.1f (GPa)",
                                             QT_TRANSLATE_NOOP("mecora::spring", "        %d～%d"),
                                             "        ------------",
                                             QT_TRANSLATE_NOOP("mecora::spring", "        %d～%d")};
// The same ten formats with the text file's narrower indents. For the fraction and temperature
// rows, the screen and file indents differ by other amounts.
const MaterialLineFormats kFileMaterial = {QT_TRANSLATE_NOOP("mecora::spring", "      τp = %.2f (MPa)"),
                                           QT_TRANSLATE_NOOP("mecora::spring", "      τp = %.1fσb"),
                                           QT_TRANSLATE_NOOP("mecora::spring", "      许用弯曲应力略"),
                                           QT_TRANSLATE_NOOP("mecora::spring", "      σBP = %.2f (MPa)"),
                                           QT_TRANSLATE_NOOP("mecora::spring", "      σBP = %.2fσb"),
                                           "      G = %.1f (GPa)",
                                           "      E = %.1f (GPa)",
                                           QT_TRANSLATE_NOOP("mecora::spring", "      %d～%d"),
                                           "      ------------",
                                           QT_TRANSLATE_NOOP("mecora::spring", "       %d～%d")};

// Adds the load data, the precision grade, the coiling method and the material block, and ends
// with the heading for the checks that springReport appends after it. Load tolerances are
// relative: F2 = 500 N with m_loadTol = 0.05 prints F2=500.00±25.00.
void parametersAndMaterial(Lines& l, const CSpring& s)
{
    // The screen gets an empty line and the file a single space; both count as a blank line in
    // their form.
    l.add(true, "", " ");
    l.add(true, translate("mecora::spring", "设计参数").c_str(), translate("mecora::spring", "设计参数").c_str());
    l.add(true, translate("mecora::spring", "最大工作载荷            F2=%.2f±%.2f (N)").c_str(),
          translate("mecora::spring", "最大工作载荷        F2=%.2f±%.2f (N)").c_str(), s.m_F2, s.m_F2 * s.m_loadTol);
    l.add(true, translate("mecora::spring", "相应变形量               λ2=%.2f (mm)").c_str(),
          translate("mecora::spring", "相应变形量          λ2=%.2f (mm)").c_str(), s.m_lambda2);
    // F1, with its deflection, and the initial tension Fo are left out of both forms when they are
    // exactly zero.
    l.add(s.m_F1 != 0, translate("mecora::spring", "最小工作载荷            F1=%.2f±%.2f (N)").c_str(),
          translate("mecora::spring", "最小工作载荷        F1=%.2f±%.2f (N)").c_str(), s.m_F1, s.m_F1 * s.m_loadTol);
    l.add(s.m_F1 != 0, translate("mecora::spring", "相应变形量               λ1=%.2f (mm)").c_str(),
          translate("mecora::spring", "相应变形量          λ1=%.2f (mm)").c_str(), s.m_lambda1);
    l.add(s.m_Fo != 0, translate("mecora::spring", "初拉力                        Fo=%.2f (N)").c_str(),
          translate("mecora::spring", "初拉力              Fo=%.2f (N)").c_str(), s.m_Fo);
    l.add(true, " ", " ");
    // A grade outside 1 to 3 writes no grade line. The screen lines use an ASCII colon where the
    // file lines use a full-width one.
    l.add(s.m_nGrade == 1, translate("mecora::spring", "加工精度:                   1级精度").c_str(),
          translate("mecora::spring", "加工精度：          1级精度").c_str());
    l.add(s.m_nGrade == 2, translate("mecora::spring", "加工精度:                   2级精度").c_str(),
          translate("mecora::spring", "加工精度：          2级精度").c_str());
    l.add(s.m_nGrade == 3, translate("mecora::spring", "加工精度:                   3级精度").c_str(),
          translate("mecora::spring", "加工精度：          3级精度").c_str());
    l.add(s.m_bHotCoiled == 0, translate("mecora::spring", "加工方法:                   冷卷").c_str(),
          translate("mecora::spring", "加工方法：          冷卷").c_str());
    l.add(s.m_bHotCoiled != 0, translate("mecora::spring", "加工方法:                   热卷").c_str(),
          translate("mecora::spring", "加工方法：          热卷").c_str());
    l.add(true, " ", " ");
    l.add(true, translate("mecora::spring", "弹簧材料").c_str(), translate("mecora::spring", "弹簧材料").c_str());
    // Both calls depend on the same record and apply the same conditions, so the two vectors
    // always have the same length. The loop relies on that when it indexes file[i] with the
    // screen's index.
    const std::vector<std::string> screen = materialLines(s, kScreenMaterial);
    const std::vector<std::string> file = materialLines(s, kFileMaterial);
    for (std::size_t i = 0; i < screen.size(); ++i)
        l.add(true, screen[i].c_str(), file[i].c_str());
    l.add(true, " ", " ");
    l.add(true, translate("mecora::spring", "弹簧校核").c_str(), translate("mecora::spring", "弹簧校核").c_str());
}

void fatigue(Lines& l, const CSpring& s)
{
    // The count is converted to long so the value passed matches the %ld in the formats that print
    // it.
    const long N = s.m_nCycles;
    const bool own = s.m_userTau0 != 0;
    // The range check counts every material row from kRowFirstStainless through kRowQSn6_5, both
    // ends included. It changes only the factor for N ≤ 10000.
    const bool stainlessOrBronze = s.m_nMaterial >= spring::kRowFirstStainless && s.m_nMaterial <= spring::kRowQSn6_5;
    l.add(true, translate("mecora::spring", "变荷载作用次数  %ld").c_str(),
          translate("mecora::spring", "变荷载作用次数  %ld").c_str(), N);
    // The warning pair and the pass line are chosen only by the stored warning flag, not by
    // comparing S with Sp here.
    l.add(s.m_bFatigueWarn != 0, translate("mecora::spring", "警告：疲劳强度安全系数太小").c_str(),
          translate("mecora::spring", "警告：疲劳强度安全系数太小").c_str());
    l.add(s.m_bFatigueWarn != 0, translate("mecora::spring", "S=%.2f, 应大于%.2f").c_str(),
          translate("mecora::spring", "S=%.2f, 应大于%.2f").c_str(), s.m_SFatigue, s.m_Sp);
    l.add(s.m_bFatigueWarn == 0, translate("mecora::spring", "疲劳强度安全系数合格, S=%.2f, 大于%.2f").c_str(),
          translate("mecora::spring", "疲劳强度安全系数合格, S=%.2f, 大于%.2f").c_str(), s.m_SFatigue, s.m_Sp);
    l.add(true, translate("mecora::spring", "计算公式: S=(τ0+0.75*τ1)/τ2").c_str(),
          translate("mecora::spring", "计算公式: S=(τ0+0.75*τ1)/τ2").c_str());
    l.add(own, translate("mecora::spring", "                 τ0=%.2f (MPa)").c_str(),
          translate("mecora::spring", "          τ0=%.2f (MPa)").c_str(), s.m_tau0);
    l.add(!own && N <= 10000 && !stainlessOrBronze, translate("mecora::spring", "                 τ0=0.45*σb").c_str(),
          translate("mecora::spring", "          τ0=0.45*σb").c_str());
    l.add(!own && N <= 10000 && stainlessOrBronze, translate("mecora::spring", "                 τ0=0.35*σb").c_str(),
          translate("mecora::spring", "          τ0=0.35*σb").c_str());
    l.add(!own && N > 10000 && N <= 100000, translate("mecora::spring", "                 τ0=0.35*σb").c_str(),
          translate("mecora::spring", "          τ0=0.35*σb").c_str());
    l.add(!own && N > 100000 && N <= 1000000, translate("mecora::spring", "                 τ0=0.33*σb").c_str(),
          translate("mecora::spring", "          τ0=0.33*σb").c_str());
    l.add(!own && N > 1000000, translate("mecora::spring", "                 τ0=0.30*σb").c_str(),
          translate("mecora::spring", "          τ0=0.30*σb").c_str());
    // σb and the τ0 derived from it are printed only when τ0 was derived. A user's own τ0 shows as
    // a single line above instead.
    l.add(!own, translate("mecora::spring", "                 σb=%.2f (MPa)").c_str(),
          translate("mecora::spring", "          σb=%.2f (MPa)").c_str(), s.m_sigmab);
    l.add(!own, translate("mecora::spring", "                 τ0=%.2f (MPa)").c_str(),
          translate("mecora::spring", "          τ0=%.2f (MPa)").c_str(), s.m_tau0);
    l.add(true, translate("mecora::spring", "                 τ1=8*K*D2*F1/(π*d*d*d)").c_str(),
          translate("mecora::spring", "          τ1=8*K*D2*F1/(π*d*d*d)").c_str());
    l.add(true, translate("mecora::spring", "                 τ1=%.2f (MPa)").c_str(),
          translate("mecora::spring", "          τ1=%.2f (MPa)").c_str(), s.m_tau1);
    l.add(true, translate("mecora::spring", "                 τ2=8*K*D2*F2/(π*d*d*d)").c_str(),
          translate("mecora::spring", "          τ2=8*K*D2*F2/(π*d*d*d)").c_str());
    l.add(true, translate("mecora::spring", "                 τ2=%.2f (MPa)").c_str(),
          translate("mecora::spring", "          τ2=%.2f (MPa)").c_str(), s.m_tau2);
    l.add(true, translate("mecora::spring", "                 K=(4*C-1)/(4*C-4)+0.615/C").c_str(),
          "          K=(4*C-1)/(4*C-4)+0.615/C");
    l.add(true, "", " ");
}

// Prints the static check, S = τs/τ2. As with fatigue, the stored warning flag alone decides
// between the warning pair and the pass line.
void staticStrength(Lines& l, const CSpring& s)
{
    l.add(s.m_bStaticWarn != 0, translate("mecora::spring", "警告：静强度安全系数太小").c_str(),
          translate("mecora::spring", "警告：静强度安全系数太小").c_str());
    l.add(s.m_bStaticWarn != 0, translate("mecora::spring", "S=%.2f, 应大于%.2f").c_str(),
          translate("mecora::spring", "S=%.2f, 应大于%.2f").c_str(), s.m_SStatic, s.m_Sp);
    l.add(s.m_bStaticWarn == 0, translate("mecora::spring", "静强度安全系数合格, S=%.2f, 大于%.2f").c_str(),
          translate("mecora::spring", "静强度安全系数合格, S=%.2f, 大于%.2f").c_str(), s.m_SStatic, s.m_Sp);
    l.add(true, translate("mecora::spring", "计算公式: S=τs/τ2").c_str(),
          translate("mecora::spring", "计算公式: S=τs/τ2").c_str());
    l.add(true, translate("mecora::spring", "                 τs—弹簧材料的屈服界限").c_str(),
          translate("mecora::spring", "          τs—弹簧材料的屈服界限").c_str());
    l.add(true, translate("mecora::spring", "                 τs=%.2f (MPa)").c_str(),
          translate("mecora::spring", "          τs=%.2f (MPa)").c_str(), s.m_tauS);
    l.add(true, translate("mecora::spring", "                 τ2=8*K*D2*F2/(π*d*d*d)").c_str(),
          translate("mecora::spring", "          τ2=8*K*D2*F2/(π*d*d*d)").c_str());
    l.add(true, translate("mecora::spring", "                 τ2=%.2f (MPa)").c_str(),
          translate("mecora::spring", "          τ2=%.2f").c_str(), s.m_tau2);
    l.add(true, translate("mecora::spring", "                 K=(4*C-1)/(4*C-4)+0.615/C").c_str(),
          "          K=(4*C-1)/(4*C-4)+0.615/C");
    l.add(true, "", " ");
}

// Writes a line only when the group equals one of the three constants. Any other value leaves only
// the blank line.
void wireGroup(Lines& l, const CSpring& s)
{
    l.add(s.m_nWireGroup == CSpring::kGroupA, translate("mecora::spring", "钢丝组别：A组(类)").c_str(),
          translate("mecora::spring", "钢丝组别：A组(类)").c_str());
    l.add(s.m_nWireGroup == CSpring::kGroupB, translate("mecora::spring", "钢丝组别：B组(类)").c_str(),
          translate("mecora::spring", "钢丝组别：B组(类)").c_str());
    l.add(s.m_nWireGroup == CSpring::kGroupC, translate("mecora::spring", "钢丝组别：C组(类)").c_str(),
          translate("mecora::spring", "钢丝组别：C组(类)").c_str());
    l.add(true, " ", " ");
}

// Prints the resonance check, which springReport asks for only for class 1. Every use other than
// kUseDamping is held to νn above ten times νr. The damping use is held to νn below half νr. For
// example, νr = 20 Hz requires νn > 200 Hz in the first case and νn < 10 Hz in the second. The
// formula and its legend follow the same choice.
void resonance(Lines& l, const CSpring& s)
{
    const bool ok = s.m_bResonanceOK != 0;
    const bool valve = s.m_nUse != CSpring::kUseDamping;
    l.add(ok, translate("mecora::spring", "共振验算合格").c_str(), translate("mecora::spring", "共振验算合格").c_str());
    l.add(ok && valve, translate("mecora::spring", "νn=%.2f (HZ), 大于νr*10, νr=%.2f (HZ)").c_str(),
          translate("mecora::spring", "νn=%.2f (HZ), 大于νr*10, νr=%.2f (HZ)").c_str(), s.m_nuN, s.m_nuR);
    l.add(ok && !valve, translate("mecora::spring", "νn=%.2f (HZ), 小于νr*0.5, νr=%.2f (HZ)").c_str(),
          translate("mecora::spring", "νn=%.2f (HZ), 小于νr*0.5, νr=%.2f (HZ)").c_str(), s.m_nuN, s.m_nuR);
    l.add(!ok, translate("mecora::spring", "警告：共振验算不合格").c_str(),
          translate("mecora::spring", "警告：共振验算不合格").c_str());
    l.add(!ok && valve, translate("mecora::spring", "νn=%.2f (HZ), 应大于νr*10, νr=%.2f (HZ)").c_str(),
          translate("mecora::spring", "νn=%.2f (HZ), 应大于νr*10, νr=%.2f (HZ)").c_str(), s.m_nuN, s.m_nuR);
    l.add(!ok && !valve, translate("mecora::spring", "νn=%.2f (HZ), 应小于νr*0.5, νr=%.2f (HZ)").c_str(),
          translate("mecora::spring", "νn=%.2f (HZ), 应小于νr*0.5, νr=%.2f (HZ)").c_str(), s.m_nuN, s.m_nuR);
    l.add(valve, translate("mecora::spring", "计算公式: νn=sqrt( G/2*ρ)*d/(2*π*n*D2*D2)").c_str(),
          translate("mecora::spring", "计算公式: νn=sqrt( G/2*ρ)*d/(2*π*n*D2*D2)").c_str());
    l.add(valve, translate("mecora::spring", "                  G—弹簧材料切变模量 ( GPa )").c_str(),
          translate("mecora::spring", "          G—弹簧材料切变模量 ( GPa )").c_str());
    l.add(valve, translate("mecora::spring", "                  ρ—弹簧材料密度 ( kg/mmm )").c_str(),
          translate("mecora::spring", "          ρ—弹簧材料密度 ( kg/mmm )").c_str());
    l.add(valve, translate("mecora::spring", "                  d—弹簧材料直径 ( m )").c_str(),
          translate("mecora::spring", "          d—弹簧材料直径 ( m )").c_str());
    l.add(valve, translate("mecora::spring", "                  D2—弹簧中径    ( m )").c_str(),
          translate("mecora::spring", "          D2—弹簧中径    ( m )").c_str());
    l.add(valve, translate("mecora::spring", "                  n—弹簧有效圈数").c_str(),
          translate("mecora::spring", "          n—弹簧有效圈数").c_str());
    l.add(!valve, translate("mecora::spring", "计算公式: νn=sqrt( k*g/W )/(2*π)").c_str(),
          translate("mecora::spring", "计算公式: νn=sqrt( k*g/W )/(2*π)").c_str());
    l.add(!valve, translate("mecora::spring", "                g—重力加速度，g=9800 ( mm/SS )").c_str(),
          translate("mecora::spring", "          g—重力加速度，g=9800 ( mm/SS )").c_str());
    l.add(!valve, translate("mecora::spring", "                k—弹簧刚度 ( N/mm )").c_str(),
          translate("mecora::spring", "          k—弹簧刚度 ( N/mm )").c_str());
    l.add(!valve, translate("mecora::spring", "                W—载荷     ( N )").c_str(),
          translate("mecora::spring", "          W—载荷     ( N )").c_str());
    // The screen shows the load only beside a failed check; the file always.
    l.add(!valve && !ok, translate("mecora::spring", "                W = %.2f ( N )").c_str(), nullptr, s.m_W);
    l.add(!valve, nullptr, "          W = %.2f", s.m_W);
    // The two νr legend lines differ only in their screen indent, chosen by the check's result;
    // the file line is the same in both.
    l.add(ok, translate("mecora::spring", "                 νr—强迫机械自振频率").c_str(),
          translate("mecora::spring", "          νr—强迫机械自振频率").c_str());
    l.add(!ok, translate("mecora::spring", "                  νr—强迫机械自振频率").c_str(),
          translate("mecora::spring", "          νr—强迫机械自振频率").c_str());
    l.add(true, "", " ");
}

// springReport calls this only for a compression spring. The warning text differs between the
// forms only in the final full stop.
void stability(Lines& l, const CSpring& s)
{
    l.add(s.m_bUnstable != 0, translate("mecora::spring", "警告：压缩弹簧稳定性验算不合格, 弹簧高迳比太大。").c_str(),
          translate("mecora::spring", "警告：压缩弹簧稳定性验算不合格, 弹簧高迳比太大").c_str());
    l.add(s.m_bUnstable != 0, translate("mecora::spring", "请设置导杆或导套.").c_str(),
          translate("mecora::spring", "请设置导杆或导套").c_str());
    l.add(s.m_bUnstable == 0, translate("mecora::spring", "压缩弹簧稳定性验算合格").c_str(),
          translate("mecora::spring", "压缩弹簧稳定性验算合格").c_str());
    l.add(true, "", " ");
}

// The hook block judges the stresses itself, against 1.25 τp for bending whatever the
// material, and does not read the stored hook result.
void hooks(Lines& l, const CSpring& s)
{
    // The bending limit is always 1.25 times m_tauPM. With τp = 400 MPa the limit is 500 MPa, so a
    // hook bending stress of 480 MPa passes.
    const double bendingLimit = 1.25 * s.m_tauPM;
    // A stress exactly equal to the limit counts as passing, and the same holds for shear below.
    const bool bendingOk = bendingLimit >= s.m_sigmaHook;
    const bool shearOk = s.m_tauHook <= s.m_tauPM;
    l.add(bendingOk, translate("mecora::spring", "钓钩弯曲应力合适").c_str(),
          translate("mecora::spring", "钓钩弯曲应力合适").c_str());
    l.add(bendingOk, translate("mecora::spring", "σB=%.2f(MPa), 小于σBP, σBP=%.2f(MPa)").c_str(),
          translate("mecora::spring", "σB=%.2f(MPa), 小于σBP, σBP=%.2f(MPa)").c_str(), s.m_sigmaHook, bendingLimit);
    l.add(!bendingOk, translate("mecora::spring", "警告：钓钩弯曲应力太大").c_str(),
          translate("mecora::spring", "警告：钓钩弯曲应力太大").c_str());
    l.add(!bendingOk, translate("mecora::spring", "σB=%.2f(MPa), 应小于σBP, σBP=%.2f(MPa)").c_str(),
          translate("mecora::spring", "σB=%.2f(MPa), 应小于σBP, σBP=%.2f(MPa)").c_str(), s.m_sigmaHook, bendingLimit);
    l.add(true, translate("mecora::spring", "计算公式: σB=16*F2*D2/(π*d*d*d)*r1/r2").c_str(),
          translate("mecora::spring", "计算公式: σB=16*F2*D2/(π*d*d*d)*r1/r2").c_str());
    l.add(true, translate("mecora::spring", "          其中令r1=3.5d, r2=3d").c_str(),
          translate("mecora::spring", "          其中令r1=3.5d, r2=3d").c_str());
    // After the bending block the screen always gets an empty line. The file gets an empty string
    // when the bending check passed and a space when it failed.
    l.add(bendingOk, "", "");
    l.add(!bendingOk, "", " ");
    // Here the warning is added before the pass line, the reverse of the bending block. Only one
    // of them is written, so the order affects nothing but the source.
    l.add(!shearOk, translate("mecora::spring", "警告：钓钩切应力太大").c_str(),
          translate("mecora::spring", "警告：钓钩切应力太大").c_str());
    l.add(!shearOk, translate("mecora::spring", "τ=%.2f(MPa), 应小于τp, τp=%.2f(MPa)").c_str(),
          translate("mecora::spring", "τ=%.2f(MPa), 应小于τp, τp=%.2f(MPa)").c_str(), s.m_tauHook, s.m_tauPM);
    l.add(shearOk, translate("mecora::spring", "钓钩切应力合适").c_str(),
          translate("mecora::spring", "钓钩切应力合适").c_str());
    l.add(shearOk, translate("mecora::spring", "τ=%.2f(MPa), 小于τp, τp=%.2f(MPa)").c_str(),
          translate("mecora::spring", "τ=%.2f(MPa), 小于τp, τp=%.2f(MPa)").c_str(), s.m_tauHook, s.m_tauPM);
    l.add(true, translate("mecora::spring", "计算公式: τ=8*F2*D2/(π*d*d*d)*r3/r4").c_str(),
          translate("mecora::spring", "计算公式: τ=8*F2*D2/(π*d*d*d)*r3/r4").c_str());
    l.add(true, translate("mecora::spring", "          其中令r3=2.5d, r4=2d").c_str(),
          translate("mecora::spring", "          其中令r3=2.5d, r4=2d").c_str());
    l.add(true, "", " ");
}

}  // namespace

// Builds the material block with one table of formats. Every file format is nullptr, and only the
// screen side is returned, so the caller chooses the spacing by passing kScreenMaterial or
// kFileMaterial. A τp or σBP above 1 is printed in MPa. A value of 1 or less is printed as a
// multiple of σb, so 0.4 prints τp = 0.4σb. Classes below 2 print that the bending stress is
// omitted.
std::vector<std::string> materialLines(const CSpring& s, const MaterialLineFormats& f)
{
    // The formats come from the tables, marked for lupdate there.
    const auto text = [](const char* format) { return translate(kContext, format); };
    Lines l;
    l.add(true, translate("mecora::spring", "牌号  %s").c_str(), nullptr,
          spring::materialName(s.m_strMaterial).c_str());
    l.add(s.m_tauP > 1, text(f.tauP).c_str(), nullptr, s.m_tauP);
    l.add(s.m_tauP <= 1, text(f.tauPFraction).c_str(), nullptr, s.m_tauP);
    l.add(s.m_nClass < 2, text(f.noBending).c_str(), nullptr);
    l.add(s.m_nClass >= 2 && s.m_sigmaBP > 1, text(f.sigmaBP).c_str(), nullptr, s.m_sigmaBP);
    l.add(s.m_nClass >= 2 && s.m_sigmaBP <= 1, text(f.sigmaBPFraction).c_str(), nullptr, s.m_sigmaBP);
    l.add(true, text(f.G).c_str(), nullptr, s.m_G);
    l.add(true, text(f.E).c_str(), nullptr, s.m_E);
    l.add(true, translate("mecora::spring", "推荐硬度范围 %s").c_str(), nullptr, s.m_strHardnessUnit.c_str());
    // A maximum hardness of zero selects the dash line instead of a range; the minimum alone does
    // not affect the choice.
    l.add(s.m_nHardnessMax != 0, text(f.hardnessRange).c_str(), nullptr, int{s.m_nHardnessMin}, int{s.m_nHardnessMax});
    l.add(s.m_nHardnessMax == 0, text(f.noHardness).c_str(), nullptr);
    l.add(true, translate("mecora::spring", "推荐使用温度 ( ℃ )").c_str(), nullptr);
    l.add(true, text(f.temperatureRange).c_str(), nullptr, int{s.m_nTempMin}, int{s.m_nTempMax});
    std::vector<std::string> lines;
    // Each line's text is moved out, which leaves the taken lines emptied. They are not used
    // again.
    for (ReportLine& line : l.takeScreen())
        lines.push_back(std::move(line.text));
    return lines;
}

// Assembles both forms in a single pass, in a fixed order: dimensions, kind-specific lines,
// parameters and material, then the checks. The wire group follows when either strength check ran.
// Resonance applies only to class 1, stability only to compression, and the hook check only to an
// extension spring that has it switched on. A kind that is neither constant gets the extension
// title but no kind-specific lines.
SpringReport springReport(const CSpring& s)
{
    Lines l;
    titleAndDimensions(l, s);
    if (s.m_nKind == CSpring::kCompression)
        compressionSpring(l, s);
    if (s.m_nKind == CSpring::kExtension)
        extensionSpring(l, s);
    parametersAndMaterial(l, s);
    if (s.m_bFatigueCheck != 0)
        fatigue(l, s);
    if (s.m_bStaticCheck != 0)
        staticStrength(l, s);
    if (s.m_bFatigueCheck != 0 || s.m_bStaticCheck != 0)
        wireGroup(l, s);
    if (s.m_nClass == 1)
        resonance(l, s);
    if (s.m_nKind == CSpring::kCompression)
        stability(l, s);
    if (s.m_bHookCheck != 0 && s.m_nKind == CSpring::kExtension)
        hooks(l, s);
    // The braces fill SpringReport by position, so screen has to come first and file second. Both
    // are taken from the same Lines after every section has been added.
    return {l.takeScreen(), l.takeFile()};
}

// Builds the whole report and keeps only the screen form. springFileReport does the same for the
// file form.
ScreenReport springScreenReport(const CSpring& spring) { return springReport(spring).screen; }

FileReport springFileReport(const CSpring& spring) { return springReport(spring).file; }

// A null spring returns false without writing anything. Otherwise the file form is written
// GBK-encoded, and the result is whatever writeGbkTextFile reports.
bool exportSpringReport(const CSpring* spring, const std::string& path)
{
    if (!spring)
        return false;
    return common::writeGbkTextFile(path, springFileReport(*spring));
}

}  // namespace mecora
