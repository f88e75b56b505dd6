#include "springdrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/strformat.h"
#include "materials.h"
#include "spring.h"
#include "springtexts.h"

namespace mecora {
namespace {

using common::strprintf;
using common::translate;
using drawing::Align;
using drawing::Dimension;
using drawing::Drawing;
using drawing::Layer;
using drawing::Point;
using drawing::View;

constexpr double kPi = 3.14159265358979323846;

// A size printed with two decimals, as the report prints it.
std::string two(double value) { return drawing::sizeText(value, 2); }

// The places of the wire along the axis, every half coil: the first at the left end, then
// alternately at the top and the bottom of the coil. Closed end coils advance one wire
// diameter per coil, the active coils the rest of the free length.
std::vector<double> halfCoilStations(double length, double d, double activeCoils, double endCoilsEachSide)
{
    const int endSteps = static_cast<int>(std::lround(2 * endCoilsEachSide));
    const int activeSteps = std::max(1, static_cast<int>(std::lround(2 * activeCoils)));
    const double endAdvance = d / 2;
    const double activeAdvance = std::max(0.0, (length - d - 2 * endSteps * endAdvance) / activeSteps);
    std::vector<double> x{d / 2};
    for (int i = 0; i < endSteps; ++i)
        x.push_back(x.back() + endAdvance);
    for (int i = 0; i < activeSteps; ++i)
        x.push_back(x.back() + activeAdvance);
    for (int i = 0; i < endSteps; ++i)
        x.push_back(x.back() + endAdvance);
    return x;
}

// The front view of the coils, with the axis along x from 0 to `body`: the wire sections at
// each station, hatched, and the visible side of each coil between them. With more than
// four coils only the two coils at each end are drawn, the rest by the chain lines through
// the wire sections.
void coils(Drawing& dw, const View& v, const CSpring& s, double body, double endCoilsEachSide)
{
    const double d = s.m_d, r2 = s.m_D2 / 2;
    const std::vector<double> x = halfCoilStations(body, d, s.m_n, endCoilsEachSide);
    const std::size_t count = x.size();
    const std::size_t shown = 4 + static_cast<std::size_t>(std::lround(2 * endCoilsEachSide));
    const bool omit = count > 2 * shown + 2;
    const auto drawn = [&](std::size_t i) { return !omit || i < shown || i + shown >= count; };
    const auto yOf = [r2](std::size_t i) { return i % 2 == 0 ? r2 : -r2; };
    for (std::size_t i = 0; i < count; ++i) {
        if (!drawn(i))
            continue;
        const Point c = v(x[i], yOf(i));
        dw.circles.push_back({Layer::Outline, c, d / 2 * v.scale});
        std::vector<Point> square;
        const double h = d / 2 * v.scale * 0.7071;
        square = {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
        dw.hatches.push_back({square, 45, std::max(0.8, std::min(2.5, d * v.scale / 3))});
        // The coil's visible side from this section to the next, both edges of the wire.
        if (i + 1 < count && drawn(i + 1) && i % 2 == 0) {
            const Point a = v(x[i], yOf(i)), b = v(x[i + 1], yOf(i + 1));
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            const Point n{-(b.y - a.y) / len * d / 2 * v.scale, (b.x - a.x) / len * d / 2 * v.scale};
            dw.line(Layer::Outline, {a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y});
            dw.line(Layer::Outline, {a.x - n.x, a.y - n.y}, {b.x - n.x, b.y - n.y});
        }
    }
    if (omit) {
        // The chain lines through the sections that are not drawn, top and bottom.
        for (const double y : {r2, -r2}) {
            const std::size_t first =
                y > 0 ? (shown % 2 == 0 ? shown - 2 : shown - 1) : (shown % 2 == 0 ? shown - 1 : shown - 2);
            std::size_t last = count - shown;
            if ((last % 2 == 0) != (y > 0))
                ++last;
            dw.line(Layer::Centre, v(x[first], y), v(x[last], y));
        }
    }
}

void hook(Drawing& dw, const View& v, const CSpring& s, double end, double direction, double length)
{
    // A loop in the plane of the axis: round hooks a full loop open towards the body, half
    // hooks a half loop; its far end `length` beyond the body.
    if (length <= 0)
        return;
    const double r = std::max(s.m_D2 / 2, s.m_d);
    const double half = s.m_nEndType == 0;
    const double centreX = end + direction * (length - r - s.m_d / 2);
    const Point c = v(centreX, 0);
    const double start = direction > 0 ? (half ? -90 : -150) : (half ? 90 : 30);
    const double sweep = half ? 180 : 300;
    for (const double radius : {r - s.m_d / 2, r + s.m_d / 2})
        dw.arcs.push_back({Layer::Outline, c, radius * v.scale, start, start + sweep});
}

struct Region {
    double left, bottom, right, top;
};

void frontView(Drawing& dw, const CSpring& s, const Region& box, drawing::Scale scale, double& bottomOut)
{
    const bool compression = s.m_nKind == CSpring::kCompression;
    const double Ho = s.m_Ho, D = s.m_D, d = s.m_d;
    // An extension spring's free length holds its hooks for the first three end forms.
    const double body = compression ? Ho : (s.m_n + 1) * d;
    const double hookLength = compression ? 0 : std::max(0.0, (Ho - body) / 2);
    const double total = compression ? Ho : body + 2 * hookLength;
    const View v{
        {(box.left + box.right) / 2 - total * scale.factor / 2 + hookLength * scale.factor, (box.bottom + box.top) / 2},
        scale.factor};
    const double endCoils = compression ? std::max(0.5, s.m_n2 / 2) : 0;
    coils(dw, v, s, body, endCoils);
    // Ground ends: the flat faces at both ends.
    if (compression && (s.m_nEndType == 0 || s.m_nEndType == 1)) {
        dw.line(Layer::Outline, v(0, -D / 2), v(0, D / 2));
        dw.line(Layer::Outline, v(Ho, -D / 2), v(Ho, D / 2));
    }
    if (!compression && hookLength > 0) {
        hook(dw, v, s, 0, -1, hookLength);
        hook(dw, v, s, body, 1, hookLength);
    }
    // The axis.
    dw.line(Layer::Centre, v(-hookLength - 3 / v.scale, 0), v(body + hookLength + 3 / v.scale, 0));

    // The sizes: Ho below, D at the right, d at the left.
    const Point left = v(-hookLength, -D / 2), right = v(body + hookLength, -D / 2);
    Dimension ho = Dimension::make(Dimension::Kind::Horizontal, left, right, {0, left.y - 10}, Ho, two(Ho));
    if (s.m_HoTol != 0 && (compression || s.m_nEndType <= 2))
        ho.text += "±" + two(s.m_HoTol);
    dw.dimensions.push_back(ho);
    bottomOut = left.y - 10;
    const Point top = v(body, D / 2), bottom = v(body, -D / 2);
    const double dimX = v(body + hookLength, 0).x + 8;
    Dimension outside = Dimension::make(Dimension::Kind::Vertical, bottom, top, {dimX, 0}, D, two(D), "φ");
    if (s.m_DTol != 0)
        outside.text += "±" + two(s.m_DTol);
    dw.dimensions.push_back(outside);
    const double x0 = d / 2;
    dw.dimensions.push_back(Dimension::make(Dimension::Kind::Vertical, v(x0, s.m_D2 / 2 - d / 2),
                                            v(x0, s.m_D2 / 2 + d / 2), {v(-hookLength, 0).x - 6, 0}, d, two(d), "φ"));
}

// An axis with its arrow and its name at the end.
void axis(Drawing& dw, Point from, Point to, const std::string& name, bool vertical)
{
    dw.line(Layer::Thin, from, to);
    const Point u = vertical ? Point{0, 1} : Point{1, 0};
    dw.polylines.push_back({Layer::Thin,
                            {to,
                             {to.x - u.x * 3 - u.y * 0.6, to.y - u.y * 3 + u.x * 0.6},
                             {to.x - u.x * 3 + u.y * 0.6, to.y - u.y * 3 - u.x * 0.6}},
                            true});
    if (vertical)
        dw.text({to.x + 2, to.y - 3}, 3, name);
    else
        dw.text({to.x, to.y + 2}, 3, name, Align::Right);
}

// The characteristic diagram: load against deflection, the design's loads marked with
// their deflections, and beside it the table of loads and the lengths at them.
void characteristic(Drawing& dw, const CSpring& s, const Region& box)
{
    const bool compression = s.m_nKind == CSpring::kCompression;
    struct Mark {
        const char* load;
        const char* length;
        double F, lambda;
    };
    std::vector<Mark> marks;
    if (s.m_F1 != 0)
        marks.push_back({"F1", "H1", s.m_F1, s.m_lambda1});
    marks.push_back({"F2", "H2", s.m_F2, s.m_lambda2});
    marks.push_back({"Fj", "Hj", s.m_Fj, s.m_lambdaJ});
    double maxF = s.m_Fo, maxLambda = 0;
    for (const Mark& m : marks) {
        maxF = std::max(maxF, m.F);
        maxLambda = std::max(maxLambda, m.lambda);
    }
    if (!(maxF > 0) || !(maxLambda > 0))
        return;
    // The plot on the left two thirds, the table on the right.
    const double plotRight = box.left + (box.right - box.left) * 0.55;
    const Point o{box.left + 8, box.bottom + 8};
    const double w = plotRight - o.x - 6, h = box.top - o.y - 8;
    const auto at = [&](double lambda, double F) {
        return Point{o.x + lambda / maxLambda * w * 0.9, o.y + F / maxF * h * 0.9};
    };
    axis(dw, o, {o.x + w + 4, o.y}, "λ/mm", false);
    axis(dw, o, {o.x, o.y + h + 4}, "F/N", true);
    dw.text({o.x - 1.5, o.y - 4}, 3, "0", Align::Right);
    // The line of the spring: from its initial tension (0 for a compression spring).
    const double Fo = compression ? 0 : s.m_Fo;
    // The spring's line F = Fo + k·λ (Fo = 0 for a compression spring), up to the largest
    // deflection; the design's loads are marked where the record puts them.
    const double k = s.m_k > 0 ? s.m_k : (maxF - Fo) / maxLambda;
    const double lambdaEnd = std::min(maxLambda, (maxF - Fo) / k);
    dw.line(Layer::Outline, at(0, Fo), at(lambdaEnd, Fo + k * lambdaEnd));
    if (Fo > 0)
        dw.text({o.x - 1.5, at(0, Fo).y - 1.2}, 2.5, "Fo", Align::Right);
    for (const Mark& m : marks) {
        const Point p = at(m.lambda, m.F);
        dw.line(Layer::Thin, {p.x, o.y}, p);
        dw.line(Layer::Thin, {o.x, p.y}, p);
        dw.circles.push_back({Layer::Thin, p, 0.6});
        dw.text({o.x - 1.5, p.y - 1.2}, 2.5, m.load, Align::Right);
        dw.text({p.x, o.y - 4}, 2.5, std::string("λ") + (m.load + 1), Align::Centre);
    }
    // The table: each load with its deflection and the spring's length under it.
    double y = box.top - 6;
    const double x = plotRight + 4;
    if (Fo > 0) {
        dw.text({x, y}, 3, strprintf("Fo = %s N", two(s.m_Fo).c_str()));
        y -= 6;
    }
    for (const Mark& m : marks) {
        const double length = compression ? s.m_Ho - m.lambda : s.m_Ho + m.lambda;
        dw.text({x, y}, 3, strprintf("%s = %s N", m.load, two(m.F).c_str()));
        dw.text({x + 30, y}, 3, strprintf("%s = %s mm", m.length, two(length).c_str()));
        y -= 6;
    }
    dw.text({x, y}, 3, strprintf("k = %s N/mm", two(s.m_k).c_str()));
}

// The fatigue diagram of the check S = (τ0 + 0.75·τ1)/τ2: the limit line of the material,
// the allowed line with the required safety factor, the band between the allowed line and
// the line τmax = τmin, and the working stresses from τ1 to τ2.
void fatigueDiagram(Drawing& dw, const CSpring& s, const Region& box)
{
    const double tau0 = s.m_tau0, tau1 = s.m_tau1, tau2 = s.m_tau2, tauS = s.m_tauS;
    const double top = std::max({tauS, tau2, tau0}) * 1.1;
    if (!(top > 0) || !(tau0 > 0))
        return;
    const Point o{box.left + 10, box.bottom + 8};
    const double size = std::min(box.right - o.x - 8, box.top - o.y - 8);
    const auto at = [&](double tmin, double tmax) { return Point{o.x + tmin / top * size, o.y + tmax / top * size}; };
    axis(dw, o, {o.x + size + 4, o.y}, "τmin", false);
    axis(dw, o, {o.x, o.y + size + 4}, "τmax", true);
    dw.text({box.left, box.top - 2}, 3.5, translate("mecora::spring", "疲劳强度图 (MPa)"));
    // Limit line up to the yield limit, where it turns horizontal; the line τmax = τmin.
    const double cap = tauS > tau0 ? tauS : top;
    const double turn = std::min(top, (cap - tau0) / 0.75);
    dw.line(Layer::Outline, at(0, tau0), at(turn, tau0 + 0.75 * turn));
    if (turn < top && tauS > tau0)
        dw.line(Layer::Outline, at(turn, cap), at(std::min(top, cap), cap));
    dw.line(Layer::Thin, at(0, 0), at(top * 0.95, top * 0.95));
    const double Sp = s.m_Sp > 0 ? s.m_Sp : 1;
    dw.line(Layer::Centre, at(0, tau0 / Sp), at(top * 0.95, (tau0 + 0.75 * top * 0.95) / Sp));
    // The band the working stresses may take: between τmax = τmin and the allowed line.
    const double meet = tau0 / Sp / (1 - 0.75 / Sp);  // where the allowed line meets τmax = τmin
    if (meet > 0 && meet < top * 2) {
        const double end = std::min(meet, top * 0.95);
        dw.hatches.push_back(
            {{at(0, 0), at(end, end), at(end, std::min((tau0 + 0.75 * end) / Sp, top)), at(0, tau0 / Sp)}, 45, 3});
    }
    dw.text({at(0, tau0).x + 1, at(0, tau0).y + 1}, 2.5, strprintf("τ0=%s", two(tau0).c_str()));
    // The working stresses: from (τ1, τ1) to (τ1, τ2), the point (τ1, τ2) marked.
    const Point w = at(tau1, tau2);
    dw.line(Layer::Outline, at(tau1, tau1), w);
    dw.circles.push_back({Layer::Outline, w, 0.8});
    dw.text({w.x + 2, w.y - 1}, 2.5, strprintf("S=%s", two(s.m_SFatigue).c_str()));
    dw.text({box.left + 14, box.bottom - 1}, 2.5,
            strprintf("τ1=%s  τ2=%s  [S]=%s", two(tau1).c_str(), two(tau2).c_str(), two(Sp).c_str()));
}

const char* const kCompressionEnds[] = {
    QT_TRANSLATE_NOOP("mecora::spring", "两端圈并紧磨平 YⅠ"), QT_TRANSLATE_NOOP("mecora::spring", "两端圈并紧磨平 YⅡ"),
    QT_TRANSLATE_NOOP("mecora::spring", "两端圈并紧不磨平 YⅡ"),
    QT_TRANSLATE_NOOP("mecora::spring", "两端圈并紧不磨 YⅢ"), QT_TRANSLATE_NOOP("mecora::spring", "两端圈不并紧 YⅣ")};
const char* const kExtensionEnds[] = {
    QT_TRANSLATE_NOOP("mecora::spring", "半圆钩环 LⅠ"),     QT_TRANSLATE_NOOP("mecora::spring", "圆钩环 LⅡ"),
    QT_TRANSLATE_NOOP("mecora::spring", "圆钩环压中心 LⅢ"), QT_TRANSLATE_NOOP("mecora::spring", "偏心圆钩环 LⅣ"),
    QT_TRANSLATE_NOOP("mecora::spring", "长臂半圆钩环 LⅤ"), QT_TRANSLATE_NOOP("mecora::spring", "长臂小圆钩环 LⅥ"),
    QT_TRANSLATE_NOOP("mecora::spring", "可调式拉簧 LⅦ"),   QT_TRANSLATE_NOOP("mecora::spring", "两端有可转钩环 LⅧ")};

// The standard of the material's delivery, for the families whose standard is certain.
const char* materialStandard(int row)
{
    if (row >= spring::kRowCarbonWireI && row <= spring::kRowCarbonWireIII)
        return "GB/T 4357";
    if (row >= spring::kRowFirstRolled && row < spring::kMaterialCount)
        return "GB/T 1222";
    return nullptr;
}

std::string trimmed(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

}  // namespace

std::vector<std::string> springRequirements(const CSpring& s)
{
    const bool compression = s.m_nKind == CSpring::kCompression;
    std::vector<std::string> lines;
    lines.push_back(s.m_nHand == CSpring::kLeftHand ? translate("mecora::spring", "旋向：左旋")
                                                    : translate("mecora::spring", "旋向：右旋"));
    if (compression)
        lines.push_back(strprintf(translate("mecora::spring", "有效圈数 n = %.1f，总圈数 n1 = %.1f").c_str(), s.m_n,
                                  s.m_n + s.m_n2));
    else
        lines.push_back(strprintf(translate("mecora::spring", "有效圈数 n = %.1f").c_str(), s.m_n));
    lines.push_back(
        strprintf(translate("mecora::spring", "展开长度 L = %s mm%s").c_str(), two(s.m_L).c_str(),
                  !compression && s.m_nEndType > 2 ? translate("mecora::spring", " (不含钩环)").c_str() : ""));
    const int end = s.m_nEndType;
    if (compression && end >= 0 && end < 5)
        lines.push_back(translate("mecora::spring", "端部结构：") + translate("mecora::spring", kCompressionEnds[end]));
    else if (!compression && end >= 0 && end < 8)
        lines.push_back(translate("mecora::spring", "端部结构：") + translate("mecora::spring", kExtensionEnds[end]));
    std::string heat = s.m_bHotCoiled != 0 ? translate("mecora::spring", "热处理：热卷成形后淬火并回火")
                                           : translate("mecora::spring", "热处理：冷卷成形后去应力退火");
    if (s.m_nHardnessMax != 0)
        heat += strprintf(translate("mecora::spring", "，硬度 %d～%d %s").c_str(), s.m_nHardnessMin, s.m_nHardnessMax,
                          s.m_strHardnessUnit.c_str());
    lines.push_back(heat);
    std::string material = translate("mecora::spring", "材料：") + trimmed(spring::materialName(s.m_strMaterial));
    if (const char* standard = materialStandard(s.m_nMaterial))
        material += std::string(" ") + standard;
    lines.push_back(material);
    lines.push_back(strprintf(translate("mecora::spring", "精度等级：%d 级 (%s)").c_str(), s.m_nGrade,
                              compression ? "GB/T 1239.2" : "GB/T 1239.1"));
    if (s.m_bFatigueCheck != 0)
        lines.push_back(strprintf(translate("mecora::spring", "疲劳强度安全系数 S = %s (变荷载作用次数 %d)").c_str(),
                                  two(s.m_SFatigue).c_str(), s.m_nCycles));
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = strprintf("%zu. ", i + 1) + lines[i];
    return lines;
}

namespace {

// Only sizes a spring can have are drawn; a damaged file's record gets the sheet alone.
bool drawable(const CSpring& s)
{
    const auto within = [](double v, double most) { return v > 0 && v <= most; };
    return s.IsFinite() && within(s.m_d, 1000) && within(s.m_D2, 10000) && within(s.m_Ho, 100000) &&
           within(s.m_n, 10000) && s.m_n2 >= 0 && s.m_n2 <= 100;
}

}  // namespace

drawing::Drawing springDrawing(const CSpring& s, const std::string& documentName)
{
    Drawing dw;
    dw.title = documentName;
    const bool compression = s.m_nKind == CSpring::kCompression;
    const bool fatigue = compression && s.m_bFatigueCheck != 0;
    const double length = s.m_Ho > 0 ? s.m_Ho : 1;
    const double across = s.m_D > 0 ? s.m_D : 1;
    // The view in the lower left, the diagrams above it and at the right, the requirements
    // at the upper right, the title block below them.
    const Region viewBox{40, 58, 160, 118};
    const drawing::Scale scale =
        drawing::fitScale(length, across, viewBox.right - viewBox.left, viewBox.top - viewBox.bottom);
    drawing::addFrame(dw,
                      {compression ? translate("mecora::spring", "压缩弹簧") : translate("mecora::spring", "拉伸弹簧"),
                       documentName, trimmed(spring::materialName(s.m_strMaterial)), scale.text, "Mecora"});
    if (!drawable(s))
        return dw;
    double below = 0;
    frontView(dw, s, viewBox, scale, below);
    characteristic(dw, s, {30, 130, 170, 195});
    const std::vector<std::string> requirements = springRequirements(s);
    double y = 192;
    dw.text({180, y}, 5, translate("mecora::spring", "技术要求"));
    y -= 8;
    for (const std::string& line : requirements) {
        dw.text({184, y}, 3, line);
        y -= 5.5;
    }
    if (fatigue)
        fatigueDiagram(dw, s, {180, 52, 285, y - 2});
    return dw;
}

std::optional<drawing::Drawing> springDiagramPage(const CSpring& s)
{
    if (s.m_nKind != CSpring::kCompression || s.m_bFatigueCheck == 0 || !drawable(s))
        return std::nullopt;
    Drawing dw;
    dw.sheetWidth = 210;
    dw.sheetHeight = 297;
    // The same diagrams as on the working drawing, each in a box of the size it has there.
    characteristic(dw, s, {25, 200, 195, 270});
    fatigueDiagram(dw, s, {25, 45, 150, 172});
    return dw;
}

}  // namespace mecora
