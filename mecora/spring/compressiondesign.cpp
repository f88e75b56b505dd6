/*
 * Keeps the compression spring design step's state in line with its CSpring record: the parameter
 * list text, the index slider and its range, the wire list position and the warnings. Each user
 * action (slider, wire, inactive coils, end type, support, series rounding, chart click, material)
 * changes the record first and then refreshes the state. Actions that resize the record end in
 * afterResize, which restores the chosen inactive coils, follows the wire list, rewrites the
 * dimension lines and reruns the checks through recheck. The parameter list has a fixed layout:
 * the thirteen dimension lines start at index 3, and the material lines follow the material
 * heading to the end. refreshDimensionLines and rewriteMaterialLines edit the list in place and
 * rebuild all of it when that layout is not found. Warnings are gathered as a bitmask first and
 * only then turned into text.
 */
#include "compressiondesign.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <span>
#include <string_view>

#include "common/strformat.h"
#include "materials.h"
#include "springreport.h"
#include "springtables.h"
#include "springtexts.h"

namespace mecora::spring {
namespace {

using common::translate;

// Degrees per radian as the step has always shown the helix angle.
constexpr double kDegrees = 57.295780490442965;
// Used for the pitch angle and the wire length when the free height is rounded.
constexpr double kPi = 3.1415926;

// Where the thirteen dimension lines stand in the parameter list.
constexpr std::size_t kFirstDimensionLine = 3;
// Kept untranslated: parameterList pushes its translation, while rewriteMaterialLines searches for
// this text as it stands and rebuilds the whole list when it does not find it.
constexpr const char* kMaterialHeading = QT_TRANSLATE_NOOP("mecora::spring", "弹簧材料");

// A band of wire diameters [from, to] and its slider range.
struct Band {
    // Both ends are inclusive. A diameter that falls between two bands matches none of them; 0.45,
    // for example, lies between 0.4 and 0.5 and so gets the 4 to 6 range.
    double from;
    double to;
    SliderRange range;
};

// low and high are slider positions, which are the index times 100 (see sliderPosition). 700 to
// 1400 therefore spans C from 7 to 14, and the labels show those index values.
constexpr SliderRange k7to14{700, 1400, "7", "14"};
constexpr SliderRange k5to12{500, 1200, "5", "12"};
constexpr SliderRange k5to10{500, 1000, "5", "10"};
constexpr SliderRange k4to9{400, 900, "4", "9"};
constexpr SliderRange k4to8{400, 800, "4", "8"};
constexpr SliderRange k4to6{400, 600, "4", "6"};

// The bands of the wire list: closed ranges with gaps between them, the other diameters
// taking the last range.
constexpr Band kWireListBands[] = {
    {0.2, 0.4, k7to14}, {0.5, 1, k5to12}, {1.1, 2.2, k5to10}, {2.5, 6, k4to9}, {7, 16, k4to8}};

// The formats materialLines fills for the parameter list. Entries without translatable text are
// given as they stand.
const MaterialLineFormats kListMaterial = {QT_TRANSLATE_NOOP("mecora::spring", "       τp = %.2f (MPa)"),
                                           QT_TRANSLATE_NOOP("mecora::spring", "       τp = %.1fσb"),
                                           QT_TRANSLATE_NOOP("mecora::spring", "           许用弯曲应力略"),
                                           QT_TRANSLATE_NOOP("mecora::spring", "       σBP = %.2f (MPa)"),
                                           QT_TRANSLATE_NOOP("mecora::spring", "       σBP = %.2fσb"),
                                           "        G = %.1f (GPa)",
                                           "        E = %.1f (GPa)",
                                           QT_TRANSLATE_NOOP("mecora::spring", "       %d～%d"),
                                           "       ------------",
                                           QT_TRANSLATE_NOOP("mecora::spring", "       %d～%d")};

// The thirteen lines, in the order refreshDimensionLines copies them to kFirstDimensionLine. The
// total coils line is n + n2 rather than a stored field, and the helix angle is converted from
// radians for display.
std::vector<std::string> dimensionLines(const CSpring& s)
{
    using common::strprintf;
    return {strprintf(translate("mecora::spring", "簧丝直径    d  = %.2f").c_str(), s.m_d),
            strprintf(translate("mecora::spring", "旋绕比        C  = %.2f").c_str(), s.m_C),
            strprintf(translate("mecora::spring", "弹簧中径    D2 = %.2f").c_str(), s.m_D2),
            strprintf(translate("mecora::spring", "弹簧内径    D1 = %.2f").c_str(), s.m_D1),
            strprintf(translate("mecora::spring", "弹簧外径    D  = %.2f").c_str(), s.m_D),
            strprintf(translate("mecora::spring", "工作圈数    n  = %.1f").c_str(), s.m_n),
            strprintf(translate("mecora::spring", "支撑圈数    n2 = %.1f").c_str(), s.m_n2),
            strprintf(translate("mecora::spring", "总圈数        n1 = %.1f").c_str(), s.m_n + s.m_n2),
            strprintf(translate("mecora::spring", "节距            p  = %.2f").c_str(), s.m_p),
            strprintf(translate("mecora::spring", "自由高度    Ho = %.2f").c_str(), s.m_Ho),
            strprintf(translate("mecora::spring", "并紧高度    Hb = %.2f").c_str(), s.m_Hb),
            strprintf(translate("mecora::spring", "钢丝长度    L  = %.2f").c_str(), s.m_L),
            strprintf(translate("mecora::spring", "螺旋升角    νr = %.2f°").c_str(), s.m_alpha * kDegrees)};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines)
{
    to.insert(to.end(), lines.begin(), lines.end());
}

// The resizings give the record two inactive coils; the coils the user chose stay, so that
// the record, the parameter list and the drop-down list say the same.
void keepChosenCoils(CSpring& s, const CompressionDesignState& st)
{
    // The record's own end type is passed along, so only the coil count changes. Nothing is redone
    // when the count already matches.
    const double n2 = inactiveCoils(st.n2Position);
    if (s.m_n2 != n2)
        s.SetEndCoils(n2, s.m_nEndType);
}

// Shows the index of the record on the slider.
void showIndex(const CSpring& s, CompressionDesignState& st)
{
    // The slider position truncates, so C = 5.678 puts the slider at 567 while the text shows
    // "5.68".
    st.sliderPos = sliderPosition(s.m_C);
    st.indexText = spring::indexText(s.m_C);
}

// What every change that resized the record ends with.
void afterResize(CSpring& s, CompressionDesignState& st)
{
    keepChosenCoils(s, st);
    // The diameters are compared exactly. A diameter that is not in the list gives position −1.
    if (wireListValue(st.wirePosition) != s.m_d)
        st.wirePosition = wireListPosition(s.m_d);
    refreshDimensionLines(st.parameters, s);
    recheck(s, st);
}

// The value of `series` at or above x (up), or the last one at or below x (down); x itself
// when there is none on that side.
double roundInSeries(std::span<const double> series, double x, bool up)
{
    // firstNotSmaller gives the index of the first value ≥ x, or a negative number when there is
    // none; in that case x is kept.
    if (up) {
        const int i = firstNotSmaller(series, x);
        return i < 0 ? x : series[static_cast<std::size_t>(i)];
    }
    // Looking for the first value above the next double after x makes an exact match count as not
    // above. With the series {1, 2, 3}: x = 2 finds index 2 and returns 2; x = 2.5 also returns 2;
    // x = 0.5 finds index 0 and keeps 0.5; x = 4 finds nothing and returns 3.
    const int above = firstNotSmaller(series, std::nextafter(x, HUGE_VAL));
    if (above == 0)
        return x;
    return above < 0 ? series.back() : series[static_cast<std::size_t>(above - 1)];
}

// Rounds the free height to its series and makes the pitch, helix angle and wire length
// follow it, the pitch as for closed and ground ends whatever the ends are.
void roundFreeHeight(CSpring& s, bool up)
{
    s.m_Ho = roundInSeries(kFreeHeightSeries, s.m_Ho, up);
    // Pitch taken over the free height less 1.5·d: Ho = 50, d = 2 and n = 10 give p = 4.7.
    s.m_p = (s.m_Ho - 1.5 * s.m_d) / s.m_n;
    // Helix angle from the pitch over the mean coil circumference.
    s.m_alpha = std::atan(s.m_p / (kPi * s.m_D2));
    // The wire length counts active and inactive coils along the helix, stretched by 1/cos of the
    // helix angle.
    s.m_L = (s.m_n2 + s.m_n) * kPi * s.m_D2 / std::cos(s.m_alpha);
    // The height at the limit load and the tolerances belong to the free height too.
    s.m_Hj = s.m_Ho - s.m_lambdaJ;
    // Computed last, after Ho and Hj hold their new values.
    s.ComputeTolerances();
}

}  // namespace

// The labels are compared by their text, so equal ranges built from different pointers still
// compare equal.
bool SliderRange::operator==(const SliderRange& o) const
{
    return low == o.low && high == o.high && std::string(lowLabel) == o.lowLabel &&
           std::string(highLabel) == o.highLabel;
}

// The boundaries are exclusive here and inclusive in chartSliderRange. A 1 mm wire therefore opens
// with 5 to 10, but after a chart click it gets 5 to 12, and from the wire list it also gets 5 to
// 12.
SliderRange openingSliderRange(double d)
{
    if (d < 0.4)
        return k7to14;
    if (d < 1)
        return k5to12;
    if (d < 2.2)
        return k5to10;
    if (d < 6)
        return k4to9;
    if (d < 16)
        return k4to8;
    return k4to6;
}

SliderRange wireListSliderRange(double d)
{
    for (const Band& b : kWireListBands)
        if (d >= b.from && d <= b.to)
            return b.range;
    return k4to6;
}

SliderRange chartSliderRange(double d)
{
    if (d <= 0.4)
        return k7to14;
    if (d <= 1)
        return k5to12;
    if (d <= 2.2)
        return k5to10;
    if (d <= 6)
        return k4to9;
    if (d <= 16)
        return k4to8;
    return k4to6;
}

// Truncates toward zero, so C = 4.999 gives 499.
int sliderPosition(double C) { return static_cast<int>(C * 100); }

std::string indexText(double C) { return common::strprintf("%.2f", C); }

// A position is an index into this array, which is not sorted: from "0.7" onward the entries fill
// gaps between earlier ones, so position order is not diameter order.
const std::array<const char*, kWireListCount> kWireListItems = {
    "0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5", "0.6", "0.8", "1",   "1.2", "1.6", "2",
    "2.5", "3",    "3.5", "4",    "4.5", "5",    "6",   "8",    "10",  "12",  "16",  "20",  "25",  "30",  "35",
    "40",  "45",   "50",  "60",   "70",  "80",   "0.7", "0.9",  "1.4", "1.5", "1.8", "2.2", "2.8", "3.2", "3.8",
    "4.2", "5.5",  "7",   "9",    "14",  "18",   "22",  "27",   "28",  "32",  "36",  "38",  "42",  "55",  "65"};

double wireListValue(int position)
{
    // Any position outside the list gives 0, which chooseWire treats as no choice.
    if (position < 0 || position >= kWireListCount)
        return 0;
    // Read with from_chars: a desktop locale with a decimal comma must not turn "0.45" into 0.
    const std::string_view item = kWireListItems[static_cast<std::size_t>(position)];
    double d = 0;
    // On a parse failure from_chars leaves d unchanged, so the result is 0.
    std::from_chars(item.data(), item.data() + item.size(), d);
    return d;
}

int openingWirePosition(double d)
{
    // Exact floating comparison against kWireSeries. A diameter that is not in the series falls
    // back to position 35.
    for (int i = 0; i < static_cast<int>(std::size(kWireSeries)); ++i)
        if (kWireSeries[i] == d)
            return i;
    return 35;
}

int wireListPosition(double d)
{
    // Each item is parsed and compared exactly, and the first match wins.
    for (int i = 0; i < kWireListCount; ++i)
        if (wireListValue(i) == d)
            return i;
    return -1;
}

StepResult wireListRefusal(int row, double d)
{
    // There is no refusal for rows that are not carbon wire, or when d is within the row's limit.
    // The message branches rely on the order kRowCarbonWireI < kRowSpecialWireA <
    // kRowImportantWire.
    if (!isCarbonWire(row) || d <= wireLimit(row))
        return std::nullopt;
    std::string text;
    if (row == kRowCarbonWireI)
        text = translate("mecora::spring", "簧丝直径太大!\n簧丝直径0.32≤d≤6\n    请重选.");
    else if (row < kRowSpecialWireA)
        text = translate("mecora::spring", "簧丝直径太大!\n簧丝直径0.32≤d≤8\n    请重选.");
    else if (row == kRowSpecialWireA)
        text = translate("mecora::spring", "簧丝直径太大!\n簧丝直径0.2≤d≤1\n    请重选.");
    else if (row < kRowImportantWire)
        text = translate("mecora::spring", "簧丝直径太大!\n簧丝直径0.2≤d≤1.5\n    请重选.");
    else
        text = translate("mecora::spring", "簧丝直径太大!簧丝直径0.32≤d≤6\n    请重选.");
    return StepMessage{text, translate("mecora::spring", "警告")};
}

// Same condition as wireListRefusal, but with one message that shows the row's limit through %g.
StepResult wireLimitRefusal(int row, double d)
{
    if (!isCarbonWire(row) || d <= wireLimit(row))
        return std::nullopt;
    return StepMessage{
        common::strprintf(translate("mecora::spring", "该材料的簧丝直径不得超过%gmm!").c_str(), wireLimit(row)),
        translate("mecora::spring", "警告!")};
}

// Layout: kind, blank, size heading, thirteen dimension lines from index 3, blank, design heading,
// F2 and λ2, then F1 and λ1 only when F1 is not 0, a spacer, a class line only for class 1 to 3, a
// spacer, the material heading and the material lines.
std::vector<std::string> parameterList(const CSpring& s)
{
    using common::strprintf;
    std::vector<std::string> l = {s.m_nKind == CSpring::kExtension ? translate("mecora::spring", "拉伸弹簧")
                                                                   : translate("mecora::spring", "压缩弹簧"),
                                  "", translate("mecora::spring", "弹簧尺寸  (mm)")};
    append(l, dimensionLines(s));
    append(l, {"", translate("mecora::spring", "设计参数"),
               strprintf(translate("mecora::spring", "最大工作载荷     F2=%.2f (N)").c_str(), s.m_F2),
               strprintf(translate("mecora::spring", "相应变形量       λ2=%.2f (mm)").c_str(), s.m_lambda2)});
    if (s.m_F1 != 0)
        append(l, {strprintf(translate("mecora::spring", "最小工作载荷     F1=%.2f (N)").c_str(), s.m_F1),
                   strprintf(translate("mecora::spring", "相应变形量       λ1=%.2f (mm)").c_str(), s.m_lambda1)});
    static const char* const kClasses[3] = {QT_TRANSLATE_NOOP("mecora::spring", "Ⅰ类弹簧"),
                                            QT_TRANSLATE_NOOP("mecora::spring", "Ⅱ类弹簧"),
                                            QT_TRANSLATE_NOOP("mecora::spring", "Ⅲ类弹簧")};
    l.push_back(" ");
    if (s.m_nClass >= 1 && s.m_nClass <= 3)
        l.push_back(translate("mecora::spring", kClasses[s.m_nClass - 1]));
    append(l, {" ", translate("mecora::spring", kMaterialHeading)});
    append(l, materialLines(s, kListMaterial));
    return l;
}

void refreshDimensionLines(std::vector<std::string>& lines, const CSpring& s)
{
    const std::vector<std::string> dims = dimensionLines(s);
    // A list too short to hold the dimension lines at index 3 is rebuilt in full. Otherwise the
    // lines are overwritten in place, and the list's other lines are kept.
    if (lines.size() < kFirstDimensionLine + dims.size()) {
        lines = parameterList(s);
        return;
    }
    std::copy(dims.begin(), dims.end(), lines.begin() + kFirstDimensionLine);
}

std::vector<std::string> parameterMaterialLines(const CSpring& s) { return materialLines(s, kListMaterial); }

void rewriteMaterialLines(std::vector<std::string>& lines, const CSpring& s)
{
    const auto heading = std::find(lines.begin(), lines.end(), kMaterialHeading);
    if (heading == lines.end()) {
        lines = parameterList(s);
        return;
    }
    // Everything after the heading is taken to be material lines, so the tail is dropped and
    // written again.
    lines.erase(heading + 1, lines.end());
    append(lines, materialLines(s, kListMaterial));
}

// One bit per SpringWarning. A maximum of 0 means no limit for D and Ho. The minimum limits are
// compared directly, so a 0 minimum fires only for a negative dimension.
unsigned warningMask(const CSpring& s, const SpringWizardState& limits)
{
    const auto bit = [](SpringWarning w, bool when) { return when ? 1u << static_cast<unsigned>(w) : 0u; };
    unsigned m = bit(SpringWarning::D, s.m_D > limits.dMaxD && limits.dMaxD != 0) |
                 bit(SpringWarning::D1, s.m_D1 < limits.dMinD1) | bit(SpringWarning::HoMin, s.m_Ho < limits.dMinHo) |
                 bit(SpringWarning::HoMax, s.m_Ho > limits.dMaxHo && limits.dMaxHo != 0) |
                 bit(SpringWarning::Fatigue, s.m_bFatigueCheck && s.m_bFatigueWarn) |
                 bit(SpringWarning::Static, s.m_bStaticCheck && s.m_bStaticWarn);
    // Resonance is checked for class 1 only; a result kept from an earlier design of
    // another class says nothing about this one.
    m |= bit(SpringWarning::Resonance, s.m_nClass == 1 && !s.m_bResonanceOK);
    if (s.m_nKind == CSpring::kExtension) {
        // An extension spring does not buckle; its hooks are judged instead, when asked for.
        const bool hooks = s.m_bHookCheck != 0;
        m |= bit(SpringWarning::HookBending, hooks && s.m_sigmaHook > 1.25 * s.m_tauPM) |
             bit(SpringWarning::HookShear, hooks && s.m_tauHook > s.m_tauPM);
    } else {
        m |= bit(SpringWarning::Buckling, s.m_bUnstable != 0);
    }
    // Set when the diameter the strength needs is above the present one.
    return m | bit(SpringWarning::WireStrength, s.m_dCalc > s.m_d);
}

// The four geometric flags come from the mask. Each warning that is set adds its lines and then a
// blank line, in a fixed order.
SpringWarnings warningList(const CSpring& s, const SpringWizardState& limits)
{
    using common::strprintf;
    SpringWarnings w;
    const unsigned mask = warningMask(s, limits);
    const auto has = [mask](SpringWarning which) { return (mask & (1u << static_cast<unsigned>(which))) != 0; };
    SpringWarnFlags& f = w.flags;
    f.D = has(SpringWarning::D);
    f.D1 = has(SpringWarning::D1);
    f.HoMin = has(SpringWarning::HoMin);
    f.HoMax = has(SpringWarning::HoMax);
    std::vector<std::string>& l = w.lines;
    const auto warn = [&l, &has](SpringWarning when, std::vector<std::string> lines) {
        if (!has(when))
            return;
        append(l, lines);
        l.push_back("");
    };
    using enum SpringWarning;
    warn(D, {translate("mecora::spring", "警告1：外径太大"),
             strprintf(translate("mecora::spring", "外径D=%.2fmm").c_str(), s.m_D),
             strprintf(translate("mecora::spring", "应小于%.2fmm").c_str(), limits.dMaxD),
             translate("mecora::spring", "请减小d或C.")});
    warn(D1, {translate("mecora::spring", "警告2：内径太小"),
              strprintf(translate("mecora::spring", "内径D1=%.2fmm").c_str(), s.m_D1),
              strprintf(translate("mecora::spring", "应大于%.2fmm").c_str(), limits.dMinD1),
              translate("mecora::spring", "请增大d或C.")});
    warn(HoMin, {translate("mecora::spring", "警告3：自由高度太小"), strprintf("Ho=%.2fmm", s.m_Ho),
                 strprintf(translate("mecora::spring", "应大于%.2fmm").c_str(), limits.dMinHo),
                 translate("mecora::spring", "请增大d或减小C.")});
    warn(HoMax, {translate("mecora::spring", "警告4：自由高度太大"), strprintf("Ho=%.2fmm", s.m_Ho),
                 strprintf(translate("mecora::spring", "应小于%.2fmm").c_str(), limits.dMaxHo),
                 translate("mecora::spring", "请减小d或增大C.")});
    warn(Fatigue,
         {translate("mecora::spring", "警告5：疲劳强度安全系数太小"), strprintf("S=%.2f", s.m_SFatigue),
          strprintf(translate("mecora::spring", "应大于%.2f").c_str(), s.m_Sp),
          translate("mecora::spring", "请增大簧丝直径d或减小C,"), translate("mecora::spring", "或减小工作载荷.")});
    warn(Static,
         {translate("mecora::spring", "警告6：静强度安全系数太小"),
          strprintf(translate("mecora::spring", "S=%.2f, 应大于%.2f").c_str(), s.m_SStatic, s.m_Sp),
          translate("mecora::spring", "请增大簧丝直径d或减小C,"), translate("mecora::spring", "或减小工作载荷.")});
    // The text depends on the use: a damping spring must stay below half of νr, and any other
    // spring must be above ten times νr.
    warn(Resonance, {translate("mecora::spring", "警告7：共振验算不合格"),
                     s.m_nUse == CSpring::kUseDamping
                         ? strprintf(translate("mecora::spring", "νn=%.2f, 应小于%.2f*0.5").c_str(), s.m_nuN, s.m_nuR)
                         : strprintf(translate("mecora::spring", "νn=%.2f, 应大于%.2f*10").c_str(), s.m_nuN, s.m_nuR)});
    warn(HookBending, {translate("mecora::spring", "警告8：钓钩弯曲应力太大"),
                       strprintf(translate("mecora::spring", "σB=%.2f(MPa), 应小于%.2f(MPa)").c_str(), s.m_sigmaHook,
                                 1.25 * s.m_tauPM),
                       translate("mecora::spring", "请增大簧丝直径d或减小工作载荷.")});
    warn(HookShear,
         {translate("mecora::spring", "警告9：钓钩切应力太大"),
          strprintf(translate("mecora::spring", "τ=%.2f(MPa), 应小于%.2f(MPa)").c_str(), s.m_tauHook, s.m_tauPM),
          translate("mecora::spring", "请增大簧丝直径d或减小工作载荷.")});
    warn(Buckling, {translate("mecora::spring", "警告8：弹簧高迳比太大,"),
                    translate("mecora::spring", "             稳定性验算不合格"),
                    translate("mecora::spring", "请重新选取参数，"), translate("mecora::spring", "或设置导杆或导套")});
    // Appended directly rather than through warn, so it ends with " " instead of a blank line.
    if (has(WireStrength))
        append(l, {translate("mecora::spring", "警告：簧丝直径可能不够!"),
                   strprintf(translate("mecora::spring", "现在簧丝直径d=%.2fmm").c_str(), s.m_d),
                   strprintf(translate("mecora::spring", "满足强度要求的d=%.2fmm").c_str(), s.m_dCalc), " "});
    return w;
}

const std::array<const char*, 5> kEndTypes = {
    QT_TRANSLATE_NOOP("mecora::spring", "两端圈并紧磨平 YⅠ"), QT_TRANSLATE_NOOP("mecora::spring", "两端圈并紧磨平 YⅡ"),
    QT_TRANSLATE_NOOP("mecora::spring", "两端圈并紧不磨 YⅡ"), QT_TRANSLATE_NOOP("mecora::spring", "两端圈并紧不磨 YⅢ"),
    QT_TRANSLATE_NOOP("mecora::spring", "两端圈不并紧   YⅣ")};

// Positions 0, 1 and 2 give 1.5, 2 and 2.5 coils; any other position gives 2.
double inactiveCoils(int position)
{
    static const double kCoils[3] = {1.5, 2, 2.5};
    return position >= 0 && position < 3 ? kCoils[position] : 2;
}

CompressionDesignState openCompressionDesign(CSpring& s, const SpringWizardState& limits)
{
    CompressionDesignState st;
    st.limits = limits;
    // The drop-downs show the record's own ends, support and inactive coils (a later design
    // keeps its ends and support from the committed one; sizing gives two inactive coils).
    st.endType = s.m_nEndType >= 0 && s.m_nEndType <= 4 ? s.m_nEndType : 0;
    st.support = s.m_nSupport >= 0 && s.m_nSupport <= 2 ? s.m_nSupport : 0;
    // Defaults to 2 coils. The loop keeps the last position whose count equals the record's.
    st.n2Position = 1;
    for (int i = 0; i < 3; ++i)
        if (s.m_n2 == inactiveCoils(i))
            st.n2Position = i;
    st.range = openingSliderRange(s.m_d);
    showIndex(s, st);
    st.parameters = parameterList(s);
    st.wirePosition = openingWirePosition(s.m_d);
    // Runs last, so the warnings describe the record as it was opened.
    recheck(s, st);
    return st;
}

void recheck(CSpring& s, CompressionDesignState& st)
{
    // runChecks runs before the warnings are read, since the mask reads the check results it
    // leaves on the record.
    runChecks(s);
    SpringWarnings w = warningList(s, st.limits);
    st.warnings = std::move(w.lines);
    st.flags = w.flags;
}

CompressionChange moveSlider(CSpring& s, CompressionDesignState& st, int position)
{
    // The slider position back to an index: 550 gives C = 5.5.
    const double C = position * 0.01;
    st.sliderPos = position;
    st.indexText = indexText(C);
    s.ResizeForIndex(C);
    afterResize(s, st);
    return {};
}

CompressionChange chooseWire(CSpring& s, CompressionDesignState& st, int position)
{
    const double d = wireListValue(position);
    // A position outside the list gives 0 and is ignored.
    if (d <= 0)
        return {};
    // A refused wire leaves the record and the state untouched.
    if (StepResult refusal = wireListRefusal(s.m_nMaterial, d))
        return {refusal};
    if (!s.ResizeForWireDiameter(d))
        return {};
    st.range = wireListSliderRange(d);
    // The index is shown again because resizing to a new wire changes C.
    showIndex(s, st);
    afterResize(s, st);
    // Set after afterResize, so the chosen position stands instead of the one afterResize looks
    // up.
    st.wirePosition = position;
    return {};
}

CompressionChange chooseInactiveCoils(CSpring& s, CompressionDesignState& st, int position)
{
    st.n2Position = position;
    // The end type comes from the state and the coils from the chosen position.
    s.SetEndCoils(inactiveCoils(position), static_cast<short>(st.endType));
    refreshDimensionLines(st.parameters, s);
    recheck(s, st);
    return {};
}

CompressionChange chooseEndType(CSpring& s, CompressionDesignState& st, int endType)
{
    st.endType = endType;
    s.SetEndCoils(s.m_n2, static_cast<short>(endType));
    refreshDimensionLines(st.parameters, s);
    recheck(s, st);
    return {};
}

CompressionChange chooseSupport(CSpring& s, CompressionDesignState& st, int support)
{
    st.support = support;
    // A new support only affects stability. Just CheckStability runs, not the full checks, and the
    // dimension lines stay as they are.
    s.m_nSupport = static_cast<std::int16_t>(support);
    s.m_bUnstable = s.CheckStability() ? 0 : 1;
    SpringWarnings w = warningList(s, st.limits);
    st.warnings = std::move(w.lines);
    st.flags = w.flags;
    return {};
}

CompressionChange roundToSeries(CSpring& s, CompressionDesignState& st, SeriesRounding rounding)
{
    using enum SeriesRounding;
    switch (rounding) {
    case D2Up:
    case D2Down:
        // The argument is 0 to round up and 1 to round down. The index is shown again because the
        // mean diameter sets C.
        s.RoundMeanDiameter(rounding == D2Up ? 0 : 1);
        showIndex(s, st);
        break;
    case WireUp:
    // The wire is rounded within kWireSeries. A failed resize is not reported, and afterResize
    // still runs.
    case WireDown: s.ResizeForWireDiameter(roundInSeries(kWireSeries, s.m_d, rounding == WireUp)); break;
    case HoUp:
    case HoDown:
        // Rounding Ho does not resize the record, so afterResize, its coil restore and its wire
        // list lookup are skipped.
        roundFreeHeight(s, rounding == HoUp);
        refreshDimensionLines(st.parameters, s);
        recheck(s, st);
        return {};
    default: return {};
    }
    afterResize(s, st);
    return {};
}

CompressionChange chartClick(CSpring& s, CompressionDesignState& st, double C, double d)
{
    // A point off the chart's meaningful part (no wire, an index the formulas cannot take)
    // is no design; the click does nothing.
    if (!std::isfinite(C) || !std::isfinite(d) || C <= 1 || d <= 0)
        return {};
    // The clicked wire and the present one must both suit the material.
    StepResult refusal = wireLimitRefusal(s.m_nMaterial, d);
    // Both the clicked diameter and the present one are checked; the first refusal is returned
    // with the second field set.
    if (!refusal)
        refusal = wireLimitRefusal(s.m_nMaterial, s.m_d);
    if (refusal)
        return {refusal, true};
    s.ResizeForIndex(C);
    s.ResizeForWireDiameter(d);
    // The slider range follows the diameter the record holds after both resizes.
    st.range = chartSliderRange(s.m_d);
    showIndex(s, st);
    afterResize(s, st);
    return {};
}

CompressionChange chooseMaterial(CSpring& s, CompressionDesignState& st, int row)
{
    // Rows outside the catalogue, and the material already in use, are ignored.
    if (row < 0 || row >= kMaterialCount || row == s.m_nMaterial)
        return {};
    if (StepResult refusal = wireLimitRefusal(row, s.m_d))
        return {refusal, true};
    // The change is made on a copy, so a failed resize leaves s as it was.
    CSpring trial = withMaterial(s, row);
    if (!trial.ResizeForWireDiameter(trial.m_d))
        return {};
    s = trial;
    keepChosenCoils(s, st);
    rewriteMaterialLines(st.parameters, s);
    // A new material changes the coils and heights too.
    refreshDimensionLines(st.parameters, s);
    recheck(s, st);
    // The third field is set only when the material was actually changed.
    return {std::nullopt, false, true};
}

CSpring withMaterial(const CSpring& s, int row)
{
    CSpring trial = s;
    // The material goes in first, then the class allowables, then the raised τp.
    applyMaterial(trial, row);
    applyClassAllowables(trial);
    trial.ApplyRaisedTauP();
    return trial;
}

}  // namespace mecora::spring
