#include "parameters.h"

#include <cmath>
#include <limits>
#include <utility>

#include "common/numtext.h"
#include "common/translate.h"
#include "geometry.h"

namespace splinex {
namespace {

// The standard modules the tables cover, for each group of pressure angles.
constexpr double kModules45[] = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5};
constexpr double kModules30[] = {0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5, 6, 8, 10};

template <size_t N> bool isOneOf(double m, const double (&modules)[N])
{
    for (double standard : modules)
        if (m == standard)
            return true;
    return false;
}

Refusal refuse(std::string message, EntryBox box, bool selectText = true)
{
    return Refusal{std::move(message), box, selectText};
}

}  // namespace

int angleIndex(double a)
{
    if (a == kAngle45)
        return 2;
    return a == kAngle37_5 ? 1 : 0;
}

double angleOfIndex(int index)
{
    switch (index) {
    case 1: return kAngle37_5;
    case 2: return kAngle45;
    default: return kAngle30;
    }
}

std::string angleText(int index)
{
    switch (index) {
    case 1: return "37.5";
    case 2: return "45";
    default: return "30";
    }
}

std::string className(std::int16_t T)
{
    switch (T) {
    case ClassD: return "d";
    case ClassE: return "e";
    case ClassF: return "f";
    case ClassH: return "h";
    case ClassJS: return "js";
    case ClassK: return "k";
    default: return "H";
    }
}

std::string pinRangeMessage() { return common::translate("splinex", "量棒直径在0.56至26之间!"); }

PinReading readPin(const std::string& text)
{
    const double value = common::readNumber(text);
    if (value == 0)
        return {};
    if (!(value >= 0.56 && value <= 26))
        return {PinReading::OutOfRange, value};
    return {PinReading::Pin, value};
}

EntryCheck checkEntry(const ParameterEntry& entry)
{
    SplineParameters p;
    p.styles = entry.styles;

    const double z = common::readNumber(entry.textZ);
    if (!(z >= 10 && z <= 100))
        return {{}, refuse(common::translate("splinex", "齿数在10至100之间!"), EntryBox::TextZ)};
    // A pasted "20.5" would otherwise give a spline with half a tooth.
    if (z != std::floor(z))
        return {{}, refuse(common::translate("splinex", "齿数必须为整数!"), EntryBox::TextZ)};
    p.Z = z;

    const double m = common::readNumber(entry.textM);
    if (!(m >= 0.25 && m <= 10))
        return {{}, refuse(common::translate("splinex", "模数在0.25至10之间!"), EntryBox::TextM)};
    if (entry.angle == 2) {
        if (!isOneOf(m, kModules45))
            return {{}, refuse(common::translate("splinex", "压力角为45度的模数在0.25到2.5之间!"), EntryBox::TextM)};
    } else if (!isOneOf(m, kModules30)) {
        return {{}, refuse(common::translate("splinex", "您输入的不是标准模数,不能用本程序计算!"), EntryBox::TextM)};
    }
    p.m = m;

    p.a = angleOfIndex(entry.angle);
    p.G = 4 + entry.grade;
    p.T = entry.styles == kShaft ? static_cast<std::int16_t>(entry.toleranceClass) : std::int16_t{ClassHubH};

    const PinReading pin = readPin(entry.textDDb);
    if (pin.kind == PinReading::OutOfRange)
        return {{}, refuse(pinRangeMessage(), EntryBox::TextDDb)};
    p.DDb = pin.kind == PinReading::Pin ? pin.value : 0;

    if (entry.textL.empty())
        return {{}, refuse(common::translate("splinex", "请输入配合长度!"), EntryBox::TextL, false)};
    const double length = common::readNumber(entry.textL);
    // The length is kept in single precision: one that it keeps as 0 (1e-50) is a zero too.
    if (static_cast<float>(length) == 0)
        return {{}, refuse(common::translate("splinex", "配合长度不能为零!"), EntryBox::TextL)};
    // The lead tolerance takes the square root of the length, and the length is kept in
    // single precision: a negative length or one beyond single precision would turn every
    // tolerance after it into nonsense.
    if (length < 0)
        return {{}, refuse(common::translate("splinex", "配合长度不能为负数!"), EntryBox::TextL)};
    if (length > std::numeric_limits<float>::max())
        return {{}, refuse(common::translate("splinex", "配合长度数值太大!"), EntryBox::TextL)};
    p.l = static_cast<float>(length);
    // The lead tolerance grows with the square root of the length. Far enough out (about a
    // metre on the smallest splines) it makes the effective variation larger than the total
    // tolerance, and the smallest tooth thickness would exceed the largest: every limit and
    // measurement after it would contradict itself.
    const SplineResult tolerances = ComputeSpline(p);
    if (tolerances.lambda > tolerances.TL)
        return {{}, refuse(common::translate("splinex", "配合长度数值太大!"), EntryBox::TextL)};

    return {p, {}};
}

}  // namespace splinex
