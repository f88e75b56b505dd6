#include "extensiondesign.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "common/strformat.h"
#include "springtexts.h"

namespace mecora::spring {

using common::translate;

const std::array<const char*, 8> kHookTypes = {
    QT_TRANSLATE_NOOP("mecora::spring", "半圆钓钩       LⅠ"), QT_TRANSLATE_NOOP("mecora::spring", "圆钓钩         LⅡ"),
    QT_TRANSLATE_NOOP("mecora::spring", "圆钩环压中心   LⅢ"), QT_TRANSLATE_NOOP("mecora::spring", "偏心圆钩环     LⅣ"),
    QT_TRANSLATE_NOOP("mecora::spring", "长臂半圆钩环   LⅤ"), QT_TRANSLATE_NOOP("mecora::spring", "长臂小圆钩环   LⅥ"),
    QT_TRANSLATE_NOOP("mecora::spring", "可调式拉簧     LⅦ"), QT_TRANSLATE_NOOP("mecora::spring", "两端有可转钩环 LⅧ"),
};

std::string freeLengthLine(const CSpring& s)
{
    return common::strprintf((s.m_nEndType <= 2
                                  ? translate("mecora::spring", "自由高度    Ho = %.2f (mm)")
                                  : translate("mecora::spring", "自由高度    Ho = %.2f (mm) + 两端钩环高度"))
                                 .c_str(),
                             s.m_Ho);
}

namespace {

constexpr double kDegrees = 57.295780490442965;
constexpr std::size_t kFirstDimensionLine = 3;
constexpr const char* kLambda2Line = QT_TRANSLATE_NOOP("mecora::spring", "相应变形量       λ2=%.2f (mm)");
constexpr const char* kLambda1Line = QT_TRANSLATE_NOOP("mecora::spring", "相应变形量       λ1=%.2f (mm)");
constexpr const char* kTensionLine = QT_TRANSLATE_NOOP("mecora::spring", "初拉力           F0=%.2f (N)");

// Where a line written from `format` stands in the list: the line that begins as the format
// does up to its number.
std::vector<std::string>::iterator lineOf(std::vector<std::string>& lines, const char* format)
{
    const std::string_view head(format, std::string_view(format).find('%'));
    for (auto it = lines.begin(); it != lines.end(); ++it)
        if (std::string_view(*it).starts_with(head))
            return it;
    return lines.end();
}

}  // namespace

std::vector<std::string> extensionParameterList(const CSpring& s)
{
    using common::strprintf;
    std::vector<std::string> l = {
        translate("mecora::spring", "拉伸弹簧"),
        "",
        translate("mecora::spring", "弹簧尺寸  (mm)"),
        strprintf(translate("mecora::spring", "簧丝直径    d  = %.2f").c_str(), s.m_d),
        strprintf(translate("mecora::spring", "旋绕比        C  = %.2f").c_str(), s.m_C),
        strprintf(translate("mecora::spring", "弹簧中径    D2 = %.2f").c_str(), s.m_D2),
        strprintf(translate("mecora::spring", "弹簧内径    D1 = %.2f").c_str(), s.m_D1),
        strprintf(translate("mecora::spring", "弹簧外径    D  = %.2f").c_str(), s.m_D),
        strprintf(translate("mecora::spring", "工作圈数    n  = %.1f").c_str(), s.m_n),
        strprintf(translate("mecora::spring", "节距            p  = %.2f").c_str(), s.m_p),
        strprintf(translate("mecora::spring", "自由高度    Ho = %.2f").c_str(), s.m_Ho),
        strprintf(translate("mecora::spring", "钢丝长度    L  = %.2f").c_str(), s.m_L),
        strprintf(translate("mecora::spring", "螺旋升角    νr = %.2f°").c_str(), s.m_alpha * kDegrees),
        "",
        translate("mecora::spring", "设计参数"),
        strprintf(translate("mecora::spring", "最大工作载荷     F2=%.2f (N)").c_str(), s.m_F2)};
    if (s.m_lambda2 != 0)
        l.push_back(strprintf(translate("mecora::spring", kLambda2Line).c_str(), s.m_lambda2));
    if (s.m_F1 != 0)
        l.push_back(strprintf(translate("mecora::spring", "最小工作载荷     F1=%.2f (N)").c_str(), s.m_F1));
    if (s.m_lambda1 != 0)
        l.push_back(strprintf(translate("mecora::spring", kLambda1Line).c_str(), s.m_lambda1));
    if (s.m_Fo != 0)
        l.push_back(strprintf(translate("mecora::spring", kTensionLine).c_str(), s.m_Fo));
    static const char* const kClasses[3] = {QT_TRANSLATE_NOOP("mecora::spring", "Ⅰ类弹簧"),
                                            QT_TRANSLATE_NOOP("mecora::spring", "Ⅱ类弹簧"),
                                            QT_TRANSLATE_NOOP("mecora::spring", "Ⅲ类弹簧")};
    l.push_back(" ");
    if (s.m_nClass >= 1 && s.m_nClass <= 3)
        l.push_back(translate("mecora::spring", kClasses[s.m_nClass - 1]));
    l.insert(l.end(), {" ", translate("mecora::spring", "弹簧材料")});
    // The coils of an extension spring are allowed four fifths of the material's stresses.
    CSpring allowed = s;
    allowed.m_tauP *= 0.8;
    allowed.m_sigmaBP *= 0.8;
    const std::vector<std::string> material = parameterMaterialLines(allowed);
    l.insert(l.end(), material.begin(), material.end());
    return l;
}

void refreshExtensionParameters(std::vector<std::string>& lines, const CSpring& s)
{
    using common::strprintf;
    const std::string dims[] = {
        strprintf(translate("mecora::spring", "簧丝直径    d  = %.2f (mm)").c_str(), s.m_d),
        strprintf(translate("mecora::spring", "旋绕比        C  = %.2f").c_str(), s.m_C),
        strprintf(translate("mecora::spring", "弹簧中径    D2 = %.2f (mm)").c_str(), s.m_D2),
        strprintf(translate("mecora::spring", "弹簧内径    D1 = %.2f (mm)").c_str(), s.m_D1),
        strprintf(translate("mecora::spring", "弹簧外径    D  = %.2f (mm)").c_str(), s.m_D),
        strprintf(translate("mecora::spring", "工作圈数    n  = %.1f").c_str(), s.m_n),
        strprintf(translate("mecora::spring", "节距            p  = %.2f (mm)").c_str(), s.m_p),
        freeLengthLine(s),
        strprintf(translate("mecora::spring", "钢丝长度    L  = %.2f (mm) + 钩环部分的长度").c_str(), s.m_L),
        strprintf(translate("mecora::spring", "螺旋升角    νr = %.2f°").c_str(), s.m_alpha * kDegrees)};
    if (lines.size() < kFirstDimensionLine + std::size(dims))
        lines = extensionParameterList(s);
    std::copy(std::begin(dims), std::end(dims), lines.begin() + kFirstDimensionLine);
    // The loads' lines are found by their text: which of them the list holds depends on the
    // design conditions, and a fixed place would overwrite the class line of some.
    const std::pair<const char*, double> rewritten[] = {
        {kLambda2Line, s.m_lambda2}, {kLambda1Line, s.m_F1 != 0 ? s.m_lambda1 : 0}, {kTensionLine, s.m_Fo}};
    for (const auto& [format, value] : rewritten) {
        const std::string shown = translate("mecora::spring", format);
        const auto at = lineOf(lines, shown.c_str());
        if (value != 0 && at != lines.end())
            *at = strprintf(shown.c_str(), value);
    }
}

bool initialTensionTooLarge(const CSpring& s, double Fo)
{
    return !std::isfinite(Fo) || (s.m_F1 > 0 && Fo > s.m_F1) || Fo > s.m_F2;
}

bool initialStressInBand(double C, double tauO)
{
    const StressBand band = initialStressBand(C);
    return band.lower <= tauO && tauO <= band.upper;
}

std::string stressReadout(double tauO) { return common::strprintf("★  τ0=%.2f ( MPa )", tauO); }

std::string tensionReadout(double Fo)
{
    return common::strprintf(translate("mecora::spring", "★  初拉力F0=%.2f ( N )").c_str(), Fo);
}

namespace {

std::vector<std::string> tensionWarning(const std::string& advice)
{
    return {translate("mecora::spring", "警告：初拉力太大, 已超过工作荷载!"), advice, ""};
}

std::vector<std::string> bandWarning()
{
    return {translate("mecora::spring", "警告：τ0超出选择范围!"), translate("mecora::spring", "请改变τ0."), ""};
}

// The read-outs and the chart's lines for the record as it is now.
void showRecord(const CSpring& s, ExtensionDesignState& st)
{
    st.indexText = common::strprintf("%.2f", s.m_C);
    st.stressText = stressReadout(s.m_tauO);
    st.tensionText = tensionReadout(s.m_Fo);
    st.chart.C = s.m_C;
    st.chart.tauO = s.m_tauO;
}

// The initial tension a new wire or index would give. With the tension fixed by the loads it
// stays what it is (τo follows instead), so that is the tension to test against the loads.
double candidateTension(const CSpring& s, const ExtensionDesignState& st, double d, double C)
{
    return st.foFromLoads ? st.dFoFromLoads : initialTensionFromStress(d, C, s.m_tauO);
}

// The initial stress that goes with a new wire or index.
double followingStress(const CSpring& s, const ExtensionDesignState& st, double d, double C)
{
    return st.foFromLoads ? initialStressFromTension(d, C, st.dFoFromLoads) : s.m_tauO;
}

// Everything that follows an accepted change of the record.
void afterChange(CSpring& s, ExtensionDesignState& st, ExtensionChange& change)
{
    showRecord(s, st);
    recheckExtension(s);
    change.refreshParameters = true;
    change.refreshWarnings = true;
    change.redrawChart = true;
}

// A new index from the slider or the chart: the load test, the band test, then the resizing.
// A failed test leaves the record as it was, τo included.
ExtensionChange changeIndex(CSpring& s, ExtensionDesignState& st, double C, bool fromChart)
{
    ExtensionChange change;
    if (!std::isfinite(C) || C <= 1)
        return change;
    const auto refuse = [&](std::vector<std::string> lines) {
        change.appended = std::move(lines);
        st.finishEnabled = false;
        if (fromChart) {
            st.chart.C = s.m_C;
            st.chart.tauO = s.m_tauO;
            change.redrawChart = true;
        }
        return change;
    };
    if (initialTensionTooLarge(s, candidateTension(s, st, s.m_d, C)))
        return refuse(tensionWarning(translate("mecora::spring", "请增大C或减小τ0.")));
    st.finishEnabled = true;
    const double tau = followingStress(s, st, s.m_d, C);
    if (s.m_Fo != 0 && !initialStressInBand(C, tau))
        return refuse(bandWarning());
    CSpring trial = s;
    trial.m_tauO = tau;
    if (!trial.ResizeForIndex(C))
        return change;
    s = trial;
    afterChange(s, st, change);
    return change;
}

}  // namespace

ExtensionLists openExtensionLists(const CSpring& s, const SpringWizardState& limits)
{
    SpringWarnings w = warningList(s, limits);
    return {extensionParameterList(s), std::move(w.lines), w.flags};
}

void showChange(ExtensionLists& lists, const ExtensionChange& change, const CSpring& s, const SpringWizardState& limits)
{
    if (change.refusal)
        return;
    if (change.refreshParameters)
        refreshExtensionParameters(lists.parameters, s);
    if (change.refreshWarnings) {
        SpringWarnings w = warningList(s, limits);
        lists.warnings = std::move(w.lines);
        lists.flags = w.flags;
    }
    lists.warnings.insert(lists.warnings.end(), change.appended.begin(), change.appended.end());
}

ExtensionDesignState openExtensionDesign(CSpring& s, const SpringWizardState& wizard, int sliderLow, int sliderHigh)
{
    ExtensionDesignState st;
    // A spring without initial tension has no initial stress, whatever an earlier design of
    // the document left in the record: otherwise the first resizing would give it a tension.
    if (s.m_Fo == 0)
        s.m_tauO = 0;
    st.foFromLoads = wizard.bFoFromLoads;
    st.dFoFromLoads = wizard.dFoFromLoads;
    st.withInitialTension = s.m_Fo != 0;
    st.hookType = s.m_nEndType >= 0 && s.m_nEndType < static_cast<int>(kHookTypes.size()) ? s.m_nEndType : 0;
    showRecord(s, st);
    st.chart.tauO = initialStressFromTension(s.m_d, s.m_C, s.m_Fo);
    if (!std::isfinite(st.chart.tauO))
        st.chart.tauO = 0;
    if (st.foFromLoads) {
        st.chart.fixedTension = true;
        st.chart.fixedFo = st.dFoFromLoads;
        st.chart.fixedD = s.m_d;
    }
    setIndexRange(st, sliderLow, sliderHigh);
    // Class 1 springs have no allowable bending stress to judge the hooks by: the box cannot
    // be used, and a request carried over from an earlier design is dropped with it.
    st.hookEnabled = s.m_nClass != 1;
    if (!st.hookEnabled) {
        s.m_bHookCheck = 0;
        s.m_bHookOK = 1;
    }
    st.hookChecked = s.m_bHookCheck == 1;
    // With the box on, the hook stresses are this spring's, not those of an earlier design.
    recheckExtension(s);
    return st;
}

void setIndexRange(ExtensionDesignState& st, int sliderLow, int sliderHigh)
{
    st.chart.C1 = sliderLow / 100.0;
    st.chart.C2 = sliderHigh / 100.0;
}

void recheckExtension(CSpring& s)
{
    runChecks(s);
    if (s.m_bHookCheck == 1)
        s.m_bHookOK = s.ComputeHookStresses() ? 1 : 0;
}

ExtensionChange moveIndexSlider(CSpring& s, ExtensionDesignState& st, int position)
{
    return changeIndex(s, st, position * 0.01, false);
}

ExtensionChange chartIndexChanged(CSpring& s, ExtensionDesignState& st, double C)
{
    return changeIndex(s, st, C, true);
}

ExtensionChange chooseWireDiameter(CSpring& s, ExtensionDesignState& st, double d)
{
    ExtensionChange change;
    if (!std::isfinite(d) || d <= 0)
        return change;
    const double Fo = candidateTension(s, st, d, s.m_C);
    if (!(Fo <= s.m_F2)) {
        change.refusal =
            StepMessage{translate("mecora::spring", "簧丝直径太大!\n该弹簧初拉力已超过F2\n    请重选."), ""};
        return change;
    }
    if (s.m_F1 != 0 && Fo > s.m_F1) {
        change.refusal =
            StepMessage{translate("mecora::spring", "簧丝直径太大!\n该弹簧初拉力已超过F1\n    请重选."), ""};
        return change;
    }
    CSpring trial = s;
    trial.m_tauO = followingStress(s, st, d, s.m_C);
    if (!trial.ResizeForWireDiameter(d))
        return change;
    s = trial;
    // The chart works out τo of a fixed tension for the wire the spring now has.
    st.chart.fixedD = s.m_d;
    // The record took the wire either way: its lists follow it, and a τo outside the band
    // holds "完  成" back until a later change brings it in.
    afterChange(s, st, change);
    st.finishEnabled = s.m_Fo == 0 || initialStressInBand(s.m_C, s.m_tauO);
    if (!st.finishEnabled)
        change.appended = bandWarning();
    return change;
}

ExtensionChange chooseHookType(CSpring& s, ExtensionDesignState& st, int position)
{
    ExtensionChange change;
    if (position < 0 || position >= static_cast<int>(kHookTypes.size()))
        return change;
    st.hookType = position;
    // Ho of the new hooks, and what belongs to Ho: the height at the limit load and the
    // tolerances.
    s.SetEndCoils(s.m_n2, static_cast<short>(position));
    change.refreshParameters = true;
    change.refreshWarnings = true;
    return change;
}

ExtensionChange toggleHookCheck(CSpring& s, ExtensionDesignState& st)
{
    ExtensionChange change;
    if (!st.hookEnabled)
        return change;
    st.hookChecked = !st.hookChecked;
    s.m_bHookCheck = st.hookChecked ? 1 : 0;
    s.m_bHookOK = st.hookChecked ? (s.ComputeHookStresses() ? 1 : 0) : 1;
    change.refreshWarnings = true;
    return change;
}

ExtensionChange chartStressChanged(CSpring& s, ExtensionDesignState& st, double tauO)
{
    ExtensionChange change;
    // The chart gives no τo to a tension fixed by the loads, nor to a spring without one.
    if (st.foFromLoads || s.m_Fo == 0 || !std::isfinite(tauO) || tauO <= 0)
        return change;
    const double Fo = initialTensionFromStress(s.m_d, s.m_C, tauO);
    if (initialTensionTooLarge(s, Fo)) {
        change.appended = tensionWarning(translate("mecora::spring", "请减小τ0."));
        st.finishEnabled = false;
        // The line goes back to the τo the spring keeps.
        st.chart.tauO = s.m_tauO;
        change.redrawChart = true;
        return change;
    }
    st.finishEnabled = true;
    CSpring trial = s;
    trial.m_tauO = tauO;
    trial.m_Fo = Fo;
    if (!trial.ResizeForWireDiameter(s.m_d))
        return change;
    s = trial;
    afterChange(s, st, change);
    return change;
}

ExtensionChange followRoundedIndex(CSpring& s, ExtensionDesignState& st)
{
    ExtensionChange change;
    // The rounding kept τo and so moved the tension; a tension the loads fix must not move.
    if (st.foFromLoads && s.m_Fo != 0) {
        CSpring trial = s;
        trial.m_tauO = initialStressFromTension(s.m_d, s.m_C, st.dFoFromLoads);
        if (trial.ResizeForIndex(s.m_C))
            s = trial;
    }
    afterChange(s, st, change);
    // The record took the new index; a tension or τo it leaves outside the tests is reported
    // as the slider would, and holds "完  成" back.
    if (s.m_Fo != 0 && initialTensionTooLarge(s, s.m_Fo))
        change.appended = tensionWarning(translate("mecora::spring", "请增大C或减小τ0."));
    else if (s.m_Fo != 0 && !initialStressInBand(s.m_C, s.m_tauO))
        change.appended = bandWarning();
    st.finishEnabled = change.appended.empty();
    return change;
}

ExtensionChange roundMeanDiameter(CSpring& s, ExtensionDesignState& st, SeriesRounding rounding)
{
    if (rounding != SeriesRounding::D2Up && rounding != SeriesRounding::D2Down)
        return {};
    CSpring trial = s;
    if (!trial.RoundMeanDiameter(rounding == SeriesRounding::D2Up ? 0 : 1))
        return {};
    s = trial;
    return followRoundedIndex(s, st);
}

}  // namespace mecora::spring
