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

namespace mecora {
namespace {

// Degrees per radian as the reports have always printed the helix angle (180/3.1415926).
constexpr double kDegrees = 57.295780490442965;

// A whole number of degrees, cut towards zero. A value beyond the range of a whole number
// (only a damaged file holds one) takes the nearest end of the range instead of an
// undefined conversion.
int wholeDegrees(double degrees)
{
    return static_cast<int>(std::clamp(std::trunc(degrees), double{INT_MIN}, double{INT_MAX}));
}

using Lines = ReportLines;

void titleAndDimensions(Lines& l, const CSpring& s)
{
    const bool compression = s.m_nKind == CSpring::kCompression;
    l.title(compression, "压缩弹簧", "压缩弹簧");
    l.title(!compression, "拉伸弹簧", "拉伸弹簧");
    l.add(true, " ", " ");
    l.add(s.m_nClass == 1, "Ⅰ类弹簧", "Ⅰ类弹簧");
    l.add(s.m_nClass == 2, "Ⅱ类弹簧", "Ⅱ类弹簧");
    l.add(s.m_nClass == 3, "Ⅲ类弹簧", "Ⅲ类弹簧");
    l.add(true, " ", " ");
    l.add(true, "弹簧尺寸  ", "弹簧尺寸");
    l.add(true, "簧丝直径                    d  = %.2f (mm)", "簧丝直径            d  = %.2f (mm)", s.m_d);
    l.add(true, "旋绕比                        C  = %.2f", "旋绕比              C  = %.2f", s.m_C);
    l.add(true, "弹簧中径                    D2 = %.2f (mm)", "弹簧中径            D2 = %.2f (mm)", s.m_D2);
    l.add(true, "弹簧内径                    D1 = %.2f (±%.2f) (mm)", "弹簧内径            D1 = %.2f (±%.2f) (mm)",
          s.m_D1, s.m_D1Tol);
    l.add(true, "弹簧外径                    D  = %.2f (±%.2f) (mm)", "弹簧外径            D  = %.2f (±%.2f) (mm)",
          s.m_D, s.m_DTol);
    l.add(true, "工作圈数                    n  = %.1f (±%.2f)", "工作圈数            n  = %.1f (±%.2f)", s.m_n,
          s.m_nTol);
    l.add(compression, "支撑圈数                    n2 = %.1f", "支撑圈数            n2 = %.1f", s.m_n2);
    l.add(compression, "总圈数                        n1 = %.1f (±%.2f)", "总圈数              n1 = %.1f (±%.2f)",
          s.m_n + s.m_n2, s.m_nTol);
    l.add(true, "节距                            p  = %.2f (mm)", "节距                p  = %.2f (mm)", s.m_p);
}

void compressionSpring(Lines& l, const CSpring& s)
{
    l.add(true, "自由高度                    Ho = %.2f (±%.2f) (mm)", "自由高度            Ho = %.2f (±%.2f) (mm)",
          s.m_Ho, s.m_HoTol);
    l.add(true, "并紧高度                    Hb = %.2f (mm)", "并紧高度            Hb = %.2f (mm)", s.m_Hb);
    // The end gap is laid down for closed and ground or closed ends only; for the other
    // end constructions the line says that no gap is prescribed.
    const bool gapDefined = s.m_nEndType >= 0 && s.m_nEndType < 3;
    l.add(gapDefined, "端圈允许间隙            %.2f (mm)", "端圈允许间隙        %.2f (mm)",
          s.m_bHotCoiled == 0 ? s.m_endGap : 0.1 * s.m_d);
    l.add(!gapDefined, "端圈允许间隙            不作规定", "端圈允许间隙        不作规定");
    l.add(true, "钢丝长度                    L  = %.2f (mm)", "钢丝长度            L  = %.2f (mm)", s.m_L);
    l.add(true, "螺旋升角                   νr = %.2f°", "螺旋升角            νr = %.2f°", s.m_alpha * kDegrees);
    l.add(s.m_nEndType == 0, "端部结构                   两端圈并紧磨平 YⅠ", "端部结构            两端圈并紧磨平 YⅠ");
    l.add(s.m_nEndType == 1, "端部结构                   两端圈并紧磨平 YⅡ", "端部结构            两端圈并紧磨平 YⅡ");
    l.add(s.m_nEndType == 2, "端部结构                   两端圈并紧不磨平 YⅡ",
          "端部结构            两端圈并紧不磨平 YⅡ");
    l.add(s.m_nEndType == 3, "端部结构                   两端圈并紧不磨 YⅢ", "端部结构            两端圈并紧不磨 YⅢ");
    l.add(s.m_nEndType == 4, "端部结构                   两端圈不并紧   YⅣ", "端部结构            两端圈不并紧   YⅣ");
    // Codes outside the lists come only from damaged files; the line still stands, naming
    // the code.
    l.add(s.m_nEndType < 0 || s.m_nEndType > 4, "端部结构                   未知代号 %d",
          "端部结构            未知代号 %d", int{s.m_nEndType});
    l.add(s.m_nSupport == 0, "支撑方式                   两端固定", "支撑方式            两端固定");
    l.add(s.m_nSupport == 1, "支撑方式                   一端固定，一端自由转动",
          "支撑方式            一端固定，一端自由转动");
    l.add(s.m_nSupport == 2, "支撑方式                   两端自由转动", "支撑方式            两端自由转动");
    l.add(s.m_nSupport < 0 || s.m_nSupport > 2, "支撑方式                   未知代号 %d",
          "支撑方式            未知代号 %d", int{s.m_nSupport});
}

void extensionSpring(Lines& l, const CSpring& s)
{
    l.add(s.m_nEndType <= 2, "自由高度                    Ho = %.2f (±%.2f) (mm)",
          "自由高度            Ho = %.2f (±%.2f) (mm)", s.m_Ho, s.m_HoTol);
    l.add(s.m_nEndType > 2, "自由高度                    Ho = %.2f + 钩环部分长度 (mm)",
          "自由高度            Ho = %.2f + 钩环部分长度 (mm)", s.m_Ho);
    l.add(true, " ", " ");
    l.add(true, "钩环中心面与弹簧轴心线位移度公差", "钩环中心面与弹簧轴心线位移度公差");
    l.add(true, "                                    %.1f (mm)", "                    %.1f (mm)", s.m_hookOffsetTol);
    l.add(true, "两钩环相对角度公差  %d°", "两钩环相对角度公差  %d°", wholeDegrees(s.m_hookAngleTol));
    l.add(s.m_nEndType <= 2, "钢丝长度                    L  = %.2f (mm)", "钢丝长度            L  = %.2f (mm)", s.m_L);
    l.add(s.m_nEndType > 2, "钢丝长度                    L  = %.2f + 钩环部分长度 (mm)",
          "钢丝长度            L  = %.2f + 钩环部分长度 (mm)", s.m_L);
    l.add(true, "螺旋升角                    νr = %.2f°", "螺旋升角            νr = %.2f°", s.m_alpha * kDegrees);
    static const char* const kHooks[8] = {
        "端部结构                   半圆钓钩       LⅠ", "端部结构                   圆钓钩         LⅡ",
        "端部结构                   圆钩环压中心   LⅢ", "端部结构                   偏心圆钩环     LⅣ",
        "端部结构                   长臂半圆钩环   LⅤ", "端部结构                   长臂小圆钩环   LⅥ",
        "端部结构                   可调式拉簧     LⅦ", "端部结构                   两端有可转钩环 LⅧ"};
    if (s.m_nEndType >= 0 && s.m_nEndType < 8)
        l.add(true, kHooks[s.m_nEndType], nullptr);
    else
        l.add(true, "端部结构                   未知代号 %d", nullptr, int{s.m_nEndType});
}

const MaterialLineFormats kScreenMaterial = {
    "        τp = %.2f (MPa)", "        τp = %.1fσb",     "          许用弯曲应力略", "        σBP = %.2f (MPa)",
    "         σBP = %.2fσb",   "         G = %.1f (GPa)", "         E = %.1f (GPa)",  "        %d～%d",
    "        ------------",    "        %d～%d"};
const MaterialLineFormats kFileMaterial = {"      τp = %.2f (MPa)",  "      τp = %.1fσb",  "      许用弯曲应力略",
                                           "      σBP = %.2f (MPa)", "      σBP = %.2fσb", "      G = %.1f (GPa)",
                                           "      E = %.1f (GPa)",   "      %d～%d",       "      ------------",
                                           "       %d～%d"};

void parametersAndMaterial(Lines& l, const CSpring& s)
{
    l.add(true, "", " ");
    l.add(true, "设计参数", "设计参数");
    l.add(true, "最大工作载荷            F2=%.2f±%.2f (N)", "最大工作载荷        F2=%.2f±%.2f (N)", s.m_F2,
          s.m_F2 * s.m_loadTol);
    l.add(true, "相应变形量               λ2=%.2f (mm)", "相应变形量          λ2=%.2f (mm)", s.m_lambda2);
    l.add(s.m_F1 != 0, "最小工作载荷            F1=%.2f±%.2f (N)", "最小工作载荷        F1=%.2f±%.2f (N)", s.m_F1,
          s.m_F1 * s.m_loadTol);
    l.add(s.m_F1 != 0, "相应变形量               λ1=%.2f (mm)", "相应变形量          λ1=%.2f (mm)", s.m_lambda1);
    l.add(s.m_Fo != 0, "初拉力                        Fo=%.2f (N)", "初拉力              Fo=%.2f (N)", s.m_Fo);
    l.add(true, " ", " ");
    l.add(s.m_nGrade == 1, "加工精度:                   1级精度", "加工精度：          1级精度");
    l.add(s.m_nGrade == 2, "加工精度:                   2级精度", "加工精度：          2级精度");
    l.add(s.m_nGrade == 3, "加工精度:                   3级精度", "加工精度：          3级精度");
    l.add(s.m_bHotCoiled == 0, "加工方法:                   冷卷", "加工方法：          冷卷");
    l.add(s.m_bHotCoiled != 0, "加工方法:                   热卷", "加工方法：          热卷");
    l.add(true, " ", " ");
    l.add(true, "弹簧材料", "弹簧材料");
    const std::vector<std::string> screen = materialLines(s, kScreenMaterial);
    const std::vector<std::string> file = materialLines(s, kFileMaterial);
    for (std::size_t i = 0; i < screen.size(); ++i)
        l.add(true, screen[i].c_str(), file[i].c_str());
    l.add(true, " ", " ");
    l.add(true, "弹簧校核", "弹簧校核");
}

void fatigue(Lines& l, const CSpring& s)
{
    const long N = s.m_nCycles;
    const bool own = s.m_userTau0 != 0;
    const bool stainlessOrBronze = s.m_nMaterial >= spring::kRowFirstStainless && s.m_nMaterial <= spring::kRowQSn6_5;
    l.add(true, "变荷载作用次数  %ld", "变荷载作用次数  %ld", N);
    l.add(s.m_bFatigueWarn != 0, "警告：疲劳强度安全系数太小", "警告：疲劳强度安全系数太小");
    l.add(s.m_bFatigueWarn != 0, "S=%.2f, 应大于%.2f", "S=%.2f, 应大于%.2f", s.m_SFatigue, s.m_Sp);
    l.add(s.m_bFatigueWarn == 0, "疲劳强度安全系数合格, S=%.2f, 大于%.2f", "疲劳强度安全系数合格, S=%.2f, 大于%.2f",
          s.m_SFatigue, s.m_Sp);
    l.add(true, "计算公式: S=(τ0+0.75*τ1)/τ2", "计算公式: S=(τ0+0.75*τ1)/τ2");
    l.add(own, "                 τ0=%.2f (MPa)", "          τ0=%.2f (MPa)", s.m_tau0);
    l.add(!own && N <= 10000 && !stainlessOrBronze, "                 τ0=0.45*σb", "          τ0=0.45*σb");
    l.add(!own && N <= 10000 && stainlessOrBronze, "                 τ0=0.35*σb", "          τ0=0.35*σb");
    l.add(!own && N > 10000 && N <= 100000, "                 τ0=0.35*σb", "          τ0=0.35*σb");
    l.add(!own && N > 100000 && N <= 1000000, "                 τ0=0.33*σb", "          τ0=0.33*σb");
    l.add(!own && N > 1000000, "                 τ0=0.30*σb", "          τ0=0.30*σb");
    l.add(!own, "                 σb=%.2f (MPa)", "          σb=%.2f (MPa)", s.m_sigmab);
    l.add(!own, "                 τ0=%.2f (MPa)", "          τ0=%.2f (MPa)", s.m_tau0);
    l.add(true, "                 τ1=8*K*D2*F1/(π*d*d*d)", "          τ1=8*K*D2*F1/(π*d*d*d)");
    l.add(true, "                 τ1=%.2f (MPa)", "          τ1=%.2f (MPa)", s.m_tau1);
    l.add(true, "                 τ2=8*K*D2*F2/(π*d*d*d)", "          τ2=8*K*D2*F2/(π*d*d*d)");
    l.add(true, "                 τ2=%.2f (MPa)", "          τ2=%.2f (MPa)", s.m_tau2);
    l.add(true, "                 K=(4*C-1)/(4*C-4)+0.615/C", "          K=(4*C-1)/(4*C-4)+0.615/C");
    l.add(true, "", " ");
}

void staticStrength(Lines& l, const CSpring& s)
{
    l.add(s.m_bStaticWarn != 0, "警告：静强度安全系数太小", "警告：静强度安全系数太小");
    l.add(s.m_bStaticWarn != 0, "S=%.2f, 应大于%.2f", "S=%.2f, 应大于%.2f", s.m_SStatic, s.m_Sp);
    l.add(s.m_bStaticWarn == 0, "静强度安全系数合格, S=%.2f, 大于%.2f", "静强度安全系数合格, S=%.2f, 大于%.2f",
          s.m_SStatic, s.m_Sp);
    l.add(true, "计算公式: S=τs/τ2", "计算公式: S=τs/τ2");
    l.add(true, "                 τs—弹簧材料的屈服界限", "          τs—弹簧材料的屈服界限");
    l.add(true, "                 τs=%.2f (MPa)", "          τs=%.2f (MPa)", s.m_tauS);
    l.add(true, "                 τ2=8*K*D2*F2/(π*d*d*d)", "          τ2=8*K*D2*F2/(π*d*d*d)");
    l.add(true, "                 τ2=%.2f (MPa)", "          τ2=%.2f", s.m_tau2);
    l.add(true, "                 K=(4*C-1)/(4*C-4)+0.615/C", "          K=(4*C-1)/(4*C-4)+0.615/C");
    l.add(true, "", " ");
}

void wireGroup(Lines& l, const CSpring& s)
{
    l.add(s.m_nWireGroup == CSpring::kGroupA, "钢丝组别：A组(类)", "钢丝组别：A组(类)");
    l.add(s.m_nWireGroup == CSpring::kGroupB, "钢丝组别：B组(类)", "钢丝组别：B组(类)");
    l.add(s.m_nWireGroup == CSpring::kGroupC, "钢丝组别：C组(类)", "钢丝组别：C组(类)");
    l.add(true, " ", " ");
}

void resonance(Lines& l, const CSpring& s)
{
    const bool ok = s.m_bResonanceOK != 0;
    const bool valve = s.m_nUse != CSpring::kUseDamping;
    l.add(ok, "共振验算合格", "共振验算合格");
    l.add(ok && valve, "νn=%.2f (HZ), 大于νr*10, νr=%.2f (HZ)", "νn=%.2f (HZ), 大于νr*10, νr=%.2f (HZ)", s.m_nuN,
          s.m_nuR);
    l.add(ok && !valve, "νn=%.2f (HZ), 小于νr*0.5, νr=%.2f (HZ)", "νn=%.2f (HZ), 小于νr*0.5, νr=%.2f (HZ)", s.m_nuN,
          s.m_nuR);
    l.add(!ok, "警告：共振验算不合格", "警告：共振验算不合格");
    l.add(!ok && valve, "νn=%.2f (HZ), 应大于νr*10, νr=%.2f (HZ)", "νn=%.2f (HZ), 应大于νr*10, νr=%.2f (HZ)", s.m_nuN,
          s.m_nuR);
    l.add(!ok && !valve, "νn=%.2f (HZ), 应小于νr*0.5, νr=%.2f (HZ)", "νn=%.2f (HZ), 应小于νr*0.5, νr=%.2f (HZ)",
          s.m_nuN, s.m_nuR);
    l.add(valve, "计算公式: νn=sqrt( G/2*ρ)*d/(2*π*n*D2*D2)", "计算公式: νn=sqrt( G/2*ρ)*d/(2*π*n*D2*D2)");
    l.add(valve, "                  G—弹簧材料切变模量 ( GPa )", "          G—弹簧材料切变模量 ( GPa )");
    l.add(valve, "                  ρ—弹簧材料密度 ( kg/mmm )", "          ρ—弹簧材料密度 ( kg/mmm )");
    l.add(valve, "                  d—弹簧材料直径 ( m )", "          d—弹簧材料直径 ( m )");
    l.add(valve, "                  D2—弹簧中径    ( m )", "          D2—弹簧中径    ( m )");
    l.add(valve, "                  n—弹簧有效圈数", "          n—弹簧有效圈数");
    l.add(!valve, "计算公式: νn=sqrt( k*g/W )/(2*π)", "计算公式: νn=sqrt( k*g/W )/(2*π)");
    l.add(!valve, "                g—重力加速度，g=9800 ( mm/SS )", "          g—重力加速度，g=9800 ( mm/SS )");
    l.add(!valve, "                k—弹簧刚度 ( N/mm )", "          k—弹簧刚度 ( N/mm )");
    l.add(!valve, "                W—载荷     ( N )", "          W—载荷     ( N )");
    // The screen shows the load only beside a failed check; the file always.
    l.add(!valve && !ok, "                W = %.2f ( N )", nullptr, s.m_W);
    l.add(!valve, nullptr, "          W = %.2f", s.m_W);
    l.add(ok, "                 νr—强迫机械自振频率", "          νr—强迫机械自振频率");
    l.add(!ok, "                  νr—强迫机械自振频率", "          νr—强迫机械自振频率");
    l.add(true, "", " ");
}

void stability(Lines& l, const CSpring& s)
{
    l.add(s.m_bUnstable != 0, "警告：压缩弹簧稳定性验算不合格, 弹簧高迳比太大。",
          "警告：压缩弹簧稳定性验算不合格, 弹簧高迳比太大");
    l.add(s.m_bUnstable != 0, "请设置导杆或导套.", "请设置导杆或导套");
    l.add(s.m_bUnstable == 0, "压缩弹簧稳定性验算合格", "压缩弹簧稳定性验算合格");
    l.add(true, "", " ");
}

// The hook block judges the stresses itself, against 1.25 τp for bending whatever the
// material, and does not read the stored hook result.
void hooks(Lines& l, const CSpring& s)
{
    const double bendingLimit = 1.25 * s.m_tauPM;
    const bool bendingOk = bendingLimit >= s.m_sigmaHook;
    const bool shearOk = s.m_tauHook <= s.m_tauPM;
    l.add(bendingOk, "钓钩弯曲应力合适", "钓钩弯曲应力合适");
    l.add(bendingOk, "σB=%.2f(MPa), 小于σBP, σBP=%.2f(MPa)", "σB=%.2f(MPa), 小于σBP, σBP=%.2f(MPa)", s.m_sigmaHook,
          bendingLimit);
    l.add(!bendingOk, "警告：钓钩弯曲应力太大", "警告：钓钩弯曲应力太大");
    l.add(!bendingOk, "σB=%.2f(MPa), 应小于σBP, σBP=%.2f(MPa)", "σB=%.2f(MPa), 应小于σBP, σBP=%.2f(MPa)", s.m_sigmaHook,
          bendingLimit);
    l.add(true, "计算公式: σB=16*F2*D2/(π*d*d*d)*r1/r2", "计算公式: σB=16*F2*D2/(π*d*d*d)*r1/r2");
    l.add(true, "          其中令r1=3.5d, r2=3d", "          其中令r1=3.5d, r2=3d");
    l.add(bendingOk, "", "");
    l.add(!bendingOk, "", " ");
    l.add(!shearOk, "警告：钓钩切应力太大", "警告：钓钩切应力太大");
    l.add(!shearOk, "τ=%.2f(MPa), 应小于τp, τp=%.2f(MPa)", "τ=%.2f(MPa), 应小于τp, τp=%.2f(MPa)", s.m_tauHook,
          s.m_tauPM);
    l.add(shearOk, "钓钩切应力合适", "钓钩切应力合适");
    l.add(shearOk, "τ=%.2f(MPa), 小于τp, τp=%.2f(MPa)", "τ=%.2f(MPa), 小于τp, τp=%.2f(MPa)", s.m_tauHook, s.m_tauPM);
    l.add(true, "计算公式: τ=8*F2*D2/(π*d*d*d)*r3/r4", "计算公式: τ=8*F2*D2/(π*d*d*d)*r3/r4");
    l.add(true, "          其中令r3=2.5d, r4=2d", "          其中令r3=2.5d, r4=2d");
    l.add(true, "", " ");
}

}  // namespace

std::vector<std::string> materialLines(const CSpring& s, const MaterialLineFormats& f)
{
    Lines l;
    l.add(true, "牌号  %s", nullptr, s.m_strMaterial.c_str());
    l.add(s.m_tauP > 1, f.tauP, nullptr, s.m_tauP);
    l.add(s.m_tauP <= 1, f.tauPFraction, nullptr, s.m_tauP);
    l.add(s.m_nClass < 2, f.noBending, nullptr);
    l.add(s.m_nClass >= 2 && s.m_sigmaBP > 1, f.sigmaBP, nullptr, s.m_sigmaBP);
    l.add(s.m_nClass >= 2 && s.m_sigmaBP <= 1, f.sigmaBPFraction, nullptr, s.m_sigmaBP);
    l.add(true, f.G, nullptr, s.m_G);
    l.add(true, f.E, nullptr, s.m_E);
    l.add(true, "推荐硬度范围 %s", nullptr, s.m_strHardnessUnit.c_str());
    l.add(s.m_nHardnessMax != 0, f.hardnessRange, nullptr, int{s.m_nHardnessMin}, int{s.m_nHardnessMax});
    l.add(s.m_nHardnessMax == 0, f.noHardness, nullptr);
    l.add(true, "推荐使用温度 ( ℃ )", nullptr);
    l.add(true, f.temperatureRange, nullptr, int{s.m_nTempMin}, int{s.m_nTempMax});
    std::vector<std::string> lines;
    for (ReportLine& line : l.takeScreen())
        lines.push_back(std::move(line.text));
    return lines;
}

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
    return {l.takeScreen(), l.takeFile()};
}

ScreenReport springScreenReport(const CSpring& spring) { return springReport(spring).screen; }

FileReport springFileReport(const CSpring& spring) { return springReport(spring).file; }

bool exportSpringReport(const CSpring* spring, const std::string& path)
{
    if (!spring)
        return false;
    return common::writeGbkTextFile(path, springFileReport(*spring));
}

}  // namespace mecora
