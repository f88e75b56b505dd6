#include "keydrawing.h"

#include <algorithm>
#include <cmath>

#include "common/strformat.h"
#include "common/translate.h"
#include "jian.h"
#include "keypreview.h"

namespace mecora {
namespace {

using drawing::Align;
using drawing::Dimension;
using drawing::Drawing;
using drawing::Layer;
using drawing::Point;
using drawing::View;

constexpr double kPi = 3.14159265358979323846;

std::string size(double v) { return drawing::sizeText(v, 2); }
// Deviations: the fit's in micrometres, the tables' depths in millimetres.
std::string um(double micrometres) { return drawing::deviationText(micrometres / 1000); }
std::string mm(double millimetres) { return drawing::deviationText(millimetres); }

Dimension dim(Dimension::Kind kind, Point a, Point b, Point line, double value, std::string upper = {},
              std::string lower = {})
{
    Dimension d = Dimension::make(kind, a, b, line, value, size(value));
    d.upper = std::move(upper);
    d.lower = std::move(lower);
    return d;
}

// Points of a circle of radius r about the origin from angle a0 to a1 (degrees, ccw).
std::vector<Point> arcPoints(const View& v, double r, double a0, double a1, int steps)
{
    std::vector<Point> ps;
    for (int i = 0; i <= steps; ++i) {
        const double a = (a0 + (a1 - a0) * i / steps) * kPi / 180;
        ps.push_back(v(r * std::cos(a), r * std::sin(a)));
    }
    return ps;
}

// The section of a flat, taper or Woodruff key: one keyway at the top of the shaft, the key
// b wide and h high from the keyway's bottom, the hub's keyway t1 above the shaft.
void straightSection(Drawing& dw, const View& v, const JIAN& k, double b, double h, double hubB)
{
    const double r = k.m_nShaftD / 2.0, R = std::max(r * 1.8, r + 2 * k.m_dT1 + 8);
    const double bottom = r - k.m_dT, hubTop = r + k.m_dT1;
    const double half = b / 2, hubHalf = hubB / 2;
    const double cut = std::asin(std::min(1.0, half / r)) * 180 / kPi;
    // The shaft: its circle from one side of the keyway round to the other, and the keyway.
    std::vector<Point> shaft = arcPoints(v, r, 90 + cut, 450 - cut, 72);
    shaft.push_back(v(half, std::sqrt(std::max(0.0, r * r - half * half))));
    shaft.push_back(v(half, bottom));
    shaft.push_back(v(-half, bottom));
    shaft.push_back(v(-half, std::sqrt(std::max(0.0, r * r - half * half))));
    dw.polylines.push_back({Layer::Outline, shaft, true});
    dw.hatches.push_back({shaft, 45, 3});
    // The hub: a ring about the shaft with its keyway.
    const double hubCut = std::asin(std::min(1.0, hubHalf / r)) * 180 / kPi;
    std::vector<Point> hub = arcPoints(v, r, 90 - hubCut, -270 + hubCut, 72);
    std::reverse(hub.begin(), hub.end());
    // From the keyway's right edge up, across and down its left edge.
    const double edge = std::sqrt(std::max(0.0, r * r - hubHalf * hubHalf));
    std::vector<Point> inner = hub;
    inner.push_back(v(hubHalf, edge));
    inner.push_back(v(hubHalf, hubTop));
    inner.push_back(v(-hubHalf, hubTop));
    inner.push_back(v(-hubHalf, edge));
    dw.polylines.push_back({Layer::Outline, inner, true});
    dw.circles.push_back({Layer::Outline, v(0, 0), R * v.scale});
    std::vector<Point> ring = arcPoints(v, R, 0, 360, 96);
    std::vector<Point> hole = inner;
    std::reverse(hole.begin(), hole.end());
    hole.push_back(hole.front());
    ring.insert(ring.end(), hole.begin(), hole.end());
    ring.push_back(ring.front());
    dw.hatches.push_back({ring, 135, 3});
    // The key, hatched across the others.
    const std::vector<Point> key{v(-half, bottom), v(half, bottom), v(half, bottom + h), v(-half, bottom + h)};
    dw.polylines.push_back({Layer::Outline, key, true});
    dw.hatches.push_back({key, 45, 1.2});
    // Centre lines.
    dw.line(Layer::Centre, v(-R - 4 / v.scale, 0), v(R + 4 / v.scale, 0));
    dw.line(Layer::Centre, v(0, -R - 4 / v.scale), v(0, R + 4 / v.scale));

    // Sizes: the keyway widths, the key's height, the depths t and t1, the shaft.
    const double up = (R + 6) * v.scale;
    Dimension slot = dim(Dimension::Kind::Horizontal, v(-hubHalf, hubTop), v(hubHalf, hubTop), {0, v(0, 0).y + up},
                         hubB, um(k.m_tolHubSlotB.upper), um(k.m_tolHubSlotB.lower));
    dw.dimensions.push_back(slot);
    const double shaftB = k.m_nKeyKind == kKindWoodruff ? k.m_dWoodB : k.m_nShaftSlotB;
    dw.dimensions.push_back(dim(Dimension::Kind::Horizontal, v(-half, bottom), v(half, bottom), {0, v(0, bottom).y - 6},
                                shaftB, um(k.m_tolShaftSlotB.upper), um(k.m_tolShaftSlotB.lower)));
    dw.dimensions.push_back(dim(Dimension::Kind::Vertical, v(half, bottom), v(half, bottom + h), {v(R, 0).x + 8, 0}, h,
                                "0", um(k.m_tolH.lower)));
    dw.dimensions.push_back(dim(Dimension::Kind::Vertical, v(-half, bottom), v(-half, r), {v(-R, 0).x - 8, 0}, k.m_dT,
                                "+" + size(k.m_tolT.upper), "0"));
    dw.dimensions.push_back(dim(Dimension::Kind::Vertical, v(-hubHalf, r), v(-hubHalf, hubTop), {v(-R, 0).x - 18, 0},
                                k.m_dT1, "+" + size(k.m_tolT1.upper), "0"));
    // The shaft's diameter from upper left to lower right: its text below, clear of the keyways.
    Dimension d = dim(Dimension::Kind::Diameter, v(-r * 0.866, r * 0.5), v(r * 0.866, -r * 0.5), {}, r * 2);
    d.prefix = "φ";
    dw.dimensions.push_back(d);
}

// A tangential key pair in its two keyways 120° apart at the top of the shaft: each pair t
// thick across the radius and b wide, the shaft's keyway t1 deep and the hub's t2.
void tangentialSection(Drawing& dw, const View& v, const JIAN& k)
{
    const double r = k.m_nShaftD / 2.0, R = r * 1.5;
    dw.circles.push_back({Layer::Outline, v(0, 0), r * v.scale});
    dw.circles.push_back({Layer::Outline, v(0, 0), R * v.scale});
    dw.hatches.push_back({arcPoints(v, r, 0, 360, 96), 45, 3});
    dw.line(Layer::Centre, v(-R - 4 / v.scale, 0), v(R + 4 / v.scale, 0));
    dw.line(Layer::Centre, v(0, -R - 4 / v.scale), v(0, R + 4 / v.scale));
    const double t = k.m_dT, b = k.m_dTanB;
    for (const double angle : {30.0, 150.0}) {
        const double a = angle * kPi / 180;
        const Point radial{std::cos(a), std::sin(a)}, tangent{-std::sin(a), std::cos(a)};
        const auto at = [&](double across, double out) {
            return v(radial.x * out + tangent.x * across, radial.y * out + tangent.y * across);
        };
        const double inner = r - k.m_dT1;
        const std::vector<Point> key{at(-b / 2, inner), at(b / 2, inner), at(b / 2, inner + t), at(-b / 2, inner + t)};
        dw.polylines.push_back({Layer::Outline, key, true});
        dw.hatches.push_back({key, angle + 45, 1.2});
        dw.line(Layer::Centre, v(0, 0), at(0, R + 4 / v.scale));
        if (angle == 30) {
            dw.dimensions.push_back(dim(Dimension::Kind::Aligned, at(b / 2, inner), at(b / 2, inner + t),
                                        at(b / 2 + 8 / v.scale, inner), t, "0", um(k.m_tolT.lower)));
            dw.dimensions.push_back(dim(Dimension::Kind::Aligned, at(-b / 2, inner + t), at(b / 2, inner + t),
                                        at(0, inner + t + 10 / v.scale), b));
        } else {
            dw.dimensions.push_back(dim(Dimension::Kind::Aligned, at(-b / 2, inner), at(-b / 2, r),
                                        at(-b / 2 - 8 / v.scale, inner), k.m_dT1, mm(k.m_tolT1.upper),
                                        mm(k.m_tolT1.lower)));
        }
    }
    dw.text(v(0, R * 0.55), 3.5, "120°", Align::Centre);
    // The shaft's diameter from upper left to lower right: its text below, clear of the keyways.
    Dimension d = dim(Dimension::Kind::Diameter, v(-r * 0.866, r * 0.5), v(r * 0.866, -r * 0.5), {}, r * 2);
    d.prefix = "φ";
    dw.dimensions.push_back(d);
    dw.text(v(0, -R - 12 / v.scale), 3.5,
            common::strprintf("t2 = %s (%s/%s)", size(k.m_dT2).c_str(), mm(k.m_tolT2.upper).c_str(),
                              mm(k.m_tolT2.lower).c_str()),
            Align::Centre);
}

// The key by itself: the top view of a flat key (its rounded or square ends by the end
// form), the side of a taper key with its slope and head, the Woodruff key's segment.
void keyView(Drawing& dw, const View& v, const JIAN& k)
{
    if (k.m_nKeyKind == kKindWoodruff) {
        const double R = k.m_nWoodD1 / 2.0, h = k.m_dWoodH;
        // The segment of the disc d1 cut h from its lowest point.
        const double chordY = -R + h;
        const double half = std::sqrt(std::max(0.0, R * R - chordY * chordY));
        const double a0 = std::atan2(chordY, half) * 180 / kPi;
        std::vector<Point> seg = arcPoints(v, R, 180 - a0, 360 + a0, 60);
        dw.polylines.push_back({Layer::Outline, seg, true});
        dw.line(Layer::Centre, v(0, -R - 3 / v.scale), v(0, chordY + 3 / v.scale));
        dw.dimensions.push_back(
            dim(Dimension::Kind::Horizontal, v(-half, chordY), v(half, chordY), {0, v(0, chordY).y + 8}, k.m_dWoodL));
        dw.dimensions.back().text = "≈" + size(k.m_dWoodL);
        dw.dimensions.push_back(dim(Dimension::Kind::Vertical, v(half, -R), v(half, chordY), {v(R, 0).x + 8, 0}, h, "0",
                                    um(k.m_tolH.lower)));
        Dimension d1 = dim(Dimension::Kind::Horizontal, v(-R, chordY - h), v(R, chordY - h), {0, v(0, -R).y - 8},
                           k.m_nWoodD1, "0", um(k.m_tolWoodD1.lower));
        d1.prefix = "φ";
        dw.dimensions.push_back(d1);
        return;
    }
    const double L = k.m_nL;
    if (isTaperKind(k.m_nKeyKind)) {
        // The side: h at the thick end, falling 1:100 along L; a gib head h1 high at the
        // thick end.
        const double h = k.m_nH, fall = L / 100;
        std::vector<Point> side{v(0, 0), v(L, 0), v(L, h - fall), v(0, h)};
        if (k.m_nKeyKind == kKindGibHead && k.m_nHookH1 > 0) {
            const double head = k.m_nHookH1;
            side = {v(-head * 0.8, 0), v(L, 0), v(L, h - fall), v(0, h), v(0, head), v(-head * 0.8, head)};
        }
        dw.polylines.push_back({Layer::Outline, side, true});
        dw.text(v(L / 2, h + 2 / v.scale), 3.5, "1:100", Align::Centre);
        dw.dimensions.push_back(
            dim(Dimension::Kind::Horizontal, v(0, 0), v(L, 0), {0, v(0, 0).y - 8}, L, "0", um(k.m_tolL.lower)));
        return;
    }
    if (isTangentialKind(k.m_nKeyKind)) {
        dw.rectangle(Layer::Outline, v(0, 0), v(L, k.m_dT));
        dw.text(v(L / 2, k.m_dT + 2 / v.scale), 3.5, common::translate("KeyDrawing", "1:100 (每对两件)"),
                Align::Centre);
        dw.dimensions.push_back(dim(Dimension::Kind::Horizontal, v(0, 0), v(L, 0), {0, v(0, 0).y - 8}, L));
        return;
    }
    // Flat keys from above: form A round at both ends, B square, C round at one end.
    const double b = k.m_nB, r = b / 2;
    const bool roundLeft = k.m_nKeyForm == kFormA || k.m_nKeyForm == kFormC;
    const bool roundRight = k.m_nKeyForm == kFormA;
    std::vector<Point> outline;
    if (roundLeft) {
        const std::vector<Point> end = arcPoints(View{v(r, r), v.scale}, r, 90, 270, 24);
        outline.insert(outline.end(), end.begin(), end.end());
    } else {
        outline.push_back(v(0, b));
        outline.push_back(v(0, 0));
    }
    if (roundRight) {
        const std::vector<Point> end = arcPoints(View{v(L - r, r), v.scale}, r, -90, 90, 24);
        outline.insert(outline.end(), end.begin(), end.end());
    } else {
        outline.push_back(v(L, 0));
        outline.push_back(v(L, b));
    }
    dw.polylines.push_back({Layer::Outline, outline, true});
    dw.line(Layer::Centre, v(-3 / v.scale, r), v(L + 3 / v.scale, r));
    dw.dimensions.push_back(
        dim(Dimension::Kind::Horizontal, v(0, 0), v(L, 0), {0, v(0, 0).y - 8}, L, "0", um(k.m_tolL.lower)));
    dw.dimensions.push_back(
        dim(Dimension::Kind::Vertical, v(L, 0), v(L, b), {v(L, 0).x + 8, 0}, b, "0", um(k.m_tolB.lower)));
}

// The part's name in the title block, by kind: the kind's name and 联接. Each is a text of
// its own, so that a language can shorten the longer ones to fit the block's cell.
constexpr const char* kJointNames[] = {
    QT_TRANSLATE_NOOP("KeyDrawing", "普通平键联接"),   QT_TRANSLATE_NOOP("KeyDrawing", "薄型平键联接"),
    QT_TRANSLATE_NOOP("KeyDrawing", "导向平键联接"),   QT_TRANSLATE_NOOP("KeyDrawing", "普通锲键联接"),
    QT_TRANSLATE_NOOP("KeyDrawing", "钩头锲键联接"),   QT_TRANSLATE_NOOP("KeyDrawing", "半圆键联接"),
    QT_TRANSLATE_NOOP("KeyDrawing", "普通切向键联接"), QT_TRANSLATE_NOOP("KeyDrawing", "强力切向键联接"),
};

}  // namespace

drawing::Drawing keyDrawing(const JIAN& k, const std::string& documentName)
{
    Drawing dw;
    dw.title = documentName;
    const bool known = isKnownKind(k.m_nKeyKind);
    const double d = k.m_nShaftD;
    const double across = isTangentialKind(k.m_nKeyKind) ? d * 1.5 : std::max(d * 1.8, d + 2 * k.m_dT1 + 16);
    const drawing::Scale scale = drawing::fitScale(across, across, 100, 110);
    const std::string part = common::translate("KeyDrawing", known ? kJointNames[k.m_nKeyKind - kKindFlat] : "键联接");
    drawing::addFrame(dw, {part, documentName, common::translate("KeyDrawing", "45 钢"), scale.text, "Mecora"});
    if (!known || !(d > 0))
        return dw;
    const View section{{95, 125}, scale.factor};
    if (isTangentialKind(k.m_nKeyKind))
        tangentialSection(dw, section, k);
    else if (k.m_nKeyKind == kKindWoodruff)
        straightSection(dw, section, k, k.m_dWoodB, k.m_dWoodH, k.m_dWoodB);
    else
        straightSection(dw, section, k, k.m_nB, k.m_nH, k.m_nHubSlotB);
    dw.text({95, 195}, 5, common::translate("KeyDrawing", "A—A"), Align::Centre);
    // The key by itself, at the right above the title block, at the scale that fits there.
    const double length = k.m_nKeyKind == kKindWoodruff ? k.m_nWoodD1 : k.m_nL;
    const double height = k.m_nKeyKind == kKindWoodruff ? k.m_nWoodD1 : std::max<double>(k.m_nB, k.m_nH) * 1.5;
    const drawing::Scale keyScale = drawing::fitScale(length, height, 90, 60);
    const double x0 = 230 - length * keyScale.factor / 2;
    const View key{{x0, k.m_nKeyKind == kKindWoodruff ? 140.0 : 120.0}, keyScale.factor};
    keyView(dw, key, k);
    dw.text({230, 195}, 5,
            keyScale.text == scale.text ? common::translate("KeyDrawing", "键")
                                        : common::format(common::translate("KeyDrawing", "键 (%1)"), {keyScale.text}),
            Align::Centre);
    dw.text({180, 62}, 3.5, keyKindHeading(k.m_nKeyKind));
    // A Woodruff key is designed without a hub length.
    dw.text({180, 55}, 3.5,
            k.m_nKeyKind == kKindWoodruff
                ? common::strprintf(common::translate("KeyDrawing", "轴径 d = %d mm").c_str(), k.m_nShaftD)
                : common::strprintf(common::translate("KeyDrawing", "轴径 d = %d mm，轮毂长 L = %d mm").c_str(),
                                    k.m_nShaftD, k.m_nHubL));
    return dw;
}

}  // namespace mecora
