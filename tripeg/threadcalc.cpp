/*
 * Works out the sizes of a metric thread from a diameter, a pitch and two tolerance classes.
 * calculate first looks up the pitch in the wire table, then lets check refuse the input, in which
 * case only the error is returned. Otherwise it works out the basic sizes, the class tolerances in
 * µm, the three-wire values and the plug gauge sizes. The gauge sizes come from the row that TD2
 * picks. The tables are constant and scanned in order, and errorMessage turns an error into its
 * translated text.
 */
#include "threadcalc.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

#include "common/numtext.h"
#include "common/translate.h"

namespace tripeg {
namespace {

// Diameter step value dm by the upper end of each range of nominal diameters.
struct StepRow {
    float upTo;
    float dm;
};
// The rows are scanned in order and the first whose upTo is at least d gives dm, so 11.2 takes
// 8.32 and 11.5 takes 16.475.
constexpr std::array<StepRow, 5> kDiameterSteps = {{
    {11.2F, 8.32F},
    {22.4F, 16.475F},
    {45.0F, 32.72F},
    {90.0F, 66.23F},
    {180.0F, 106.1F},
}};
constexpr float kLargestStep = 338.86F;  // above 180

// Best-size and second-choice wire diameters of the three-wire method by pitch.
constexpr std::array<WireRow, 17> kWires = {{
    {0.5F, 0.291, 0},
    {0.6F, 0.343, 0.402},
    {0.7F, 0.402, 0.433},
    {0.75F, 0.433, 0.461},
    {0.8F, 0.461, 0.511},
    {1.0F, 0.572, 0.724},
    {1.25F, 0.724, 0.794},
    {1.5F, 0.866, 1.008},
    {1.75F, 1.008, 1.047},
    {2.0F, 1.157, 1.302},
    {2.5F, 1.441, 1.553},
    {3.0F, 1.732, 1.833},
    {3.5F, 2.02, 2.071},
    {4.0F, 2.311, 2.595},
    {4.5F, 2.595, 2.886},
    {5.0F, 2.886, 3.106},
    {5.5F, 3.177, 3.287},
}};

// Plug gauge position Z and tolerance T (mm) by the range of TD2 (mm), both ends excluded.
struct GaugeRange {
    // Both bounds are exclusive, so a TD2 equal to either one matches no row.
    double over;
    double below;
    GaugeRow gauge;
};
constexpr std::array<GaugeRange, 7> kGauges = {{
    {0.024, 0.05, {0, 0.006}},
    {0.05, 0.08, {0.002, 0.007}},
    {0.08, 0.125, {0.006, 0.009}},
    {0.125, 0.2, {0.012, 0.011}},
    {0.2, 0.315, {0.016, 0.014}},
    {0.315, 0.5, {0.024, 0.018}},
    {0.5, 0.67, {0.032, 0.022}},
}};

// The powers of the tolerance formulas are worked through the exponential and the
// logarithm rather than pow(): a last digit may differ between the two, and these are the
// values the program has always shown.
double powTwoThirds(double x)
{
    // The cube root squared is x^(2/3). The logarithm needs x above 0, which check ensures for P.
    const double root = std::exp(std::log(x) / 3);
    return root * root;
}
double powPoint4(double x)
{
    const double root = std::exp(std::log(x) / 5);
    return root * root;
}
double powPoint7(double x) { return std::pow(std::exp(std::log(x) / 10), 7); }
double powPoint1(double x) { return std::exp(std::log(x) / 10); }

ThreadError check(const ThreadInput& in, const std::optional<WireRow>& wires)
{
    // Each test is negated so that NaN, which compares false, is refused too. The first failing
    // test decides, so d is reported before P.
    if (!(in.d > 0))
        return ThreadError::NoDiameter;
    if (!(in.d < kLargestDiameter))
        return ThreadError::DiameterTooLarge;
    if (!(in.P > 0))
        return ThreadError::NoPitch;
    // This comes before the minor diameter test, so a pitch missing from the table is named even
    // when d is also too small.
    if (!wires)
        return ThreadError::UnknownPitch;
    if (!(double(in.d) - 1.0825 * double(in.P) > 0))
        return ThreadError::DiameterTooSmall;
    return ThreadError::None;
}

float single(double x) { return static_cast<float>(x); }

}  // namespace

// Converting a double beyond the float range is undefined behaviour, so both ends are mapped to
// infinities explicitly. Tiny values underflow to 0 in the cast.
float toSingle(double value)
{
    if (value > FLT_MAX)
        return std::numeric_limits<float>::infinity();
    if (value < -FLT_MAX)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

float diameterStep(float d)
{
    for (const StepRow& row : kDiameterSteps)
        if (d <= row.upTo)
            return row.dm;
    return kLargestStep;
}

// The comparison is exact, so 1.5000001F or a NaN pitch finds no row.
std::optional<WireRow> wireRow(float P)
{
    for (const WireRow& row : kWires)
        if (row.P == P)
            return row;
    return std::nullopt;
}

GaugeRow gaugeRow(double TD2)
{
    for (const GaugeRange& range : kGauges)
        if (TD2 > range.over && TD2 < range.below)
            return range.gauge;
    return {0, 0};
}

ThreadResult calculate(const ThreadInput& in)
{
    ThreadResult r;
    // The lookup comes first because check needs its result to report UnknownPitch.
    const std::optional<WireRow> wires = wireRow(in.P);
    r.error = check(in, wires);
    // On an error the rest of r keeps its zero defaults.
    if (r.error != ThreadError::None)
        return r;

    const double d = in.d;
    const double P = in.P;

    // Basic sizes.
    const double d2 = d - 0.64952 * P;
    const double D1 = d - 1.0825 * P;
    r.dm = diameterStep(in.d);
    const double dm = r.dm;

    // External thread, in µm.
    switch (in.external) {
    // For P = 1.5, es is -46.5 µm for 6f and -31.5 µm for 6g.
    case ExternalClass::Class6f: r.es = -(30 + 11 * P); break;
    case ExternalClass::Class6g: r.es = -(15 + 11 * P); break;
    case ExternalClass::Class6h: r.es = 0; break;
    }
    r.Td = 180 * powTwoThirds(P) - 3.15 / std::sqrt(P);
    r.Td2 = 90 * powPoint4(P) * powPoint1(dm);

    // Internal thread, in µm.
    const double TD2class6 = 118 * powPoint4(P) * powPoint1(dm);
    const double TD1class6 = 230 * powPoint7(P);
    switch (in.internal) {
    case InternalClass::Class5H:
        r.TD2 = 0.8 * TD2class6;
        r.TD1 = 184 * powPoint7(P);
        break;
    case InternalClass::Class6H:
        r.TD2 = TD2class6;
        r.TD1 = TD1class6;
        break;
    case InternalClass::Class7H:
        r.TD2 = 1.25 * TD2class6;
        r.TD1 = 1.25 * TD1class6;
        break;
    }

    r.d = in.d;
    r.d2 = single(d2);
    r.D1 = single(D1);
    // Values in µm are divided by 1000 to give the mm that the boxes show, then rounded to single
    // precision once.
    r.esMm = single(r.es / 1000);
    r.majorLower = single((r.es - r.Td) / 1000);
    r.pitchLower = single((r.es - r.Td2) / 1000);
    r.TD2Mm = single(r.TD2 / 1000);
    r.TD1Mm = single(r.TD1 / 1000);

    // Three-wire measurement of the external thread.
    r.dw = single(wires->dw);
    r.M = single(d - 1.515 * P + 3 * wires->dw);
    // Without a second wire, dw2 and M2 stay 0.
    r.hasSecondWire = wires->dw2 > 0;
    if (r.hasSecondWire) {
        r.dw2 = single(wires->dw2);
        r.M2 = single(d - 1.515 * P + 3 * wires->dw2);
    }

    // Plug gauges of the internal thread.
    const GaugeRow gauge = gaugeRow(r.TD2 / 1000);
    r.Z = gauge.Z;
    r.T = gauge.T;
    // For M10 x 1.5 with 6H: 9.02572 + 0.012 + 0.0055 = 9.04322, and the NO-GO size is 9.02572 +
    // 0.1715 + 0.011 = 9.20822.
    const double d2GO = d2 + r.Z + r.T / 2;
    const double d2NOGO = d2 + r.TD2 / 1000 + r.T;
    r.gaugeLower = single(-r.T);
    r.d2GO = single(d2GO);
    // Adding 0.6495 P turns the gauge pitch diameter into a major diameter before applying the
    // same wire formula as M. For GO this gives 10.34297.
    r.MGO = single(d2GO + 0.6495 * P - 1.515 * P + 3 * wires->dw);
    r.d2NOGO = single(d2NOGO);
    r.MNOGO = single(d2NOGO + 0.6495 * P - 1.515 * P + 3 * wires->dw);
    return r;
}

std::string errorMessage(ThreadError error)
{
    switch (error) {
    case ThreadError::None: return {};
    case ThreadError::NoDiameter: return common::translate("tripeg", "公称直径必须大于0!");
    case ThreadError::DiameterTooLarge:
        return common::format(common::translate("tripeg", "公称直径必须小于%1 mm!"),
                              {common::generalForm(kLargestDiameter)});
    case ThreadError::NoPitch: return common::translate("tripeg", "螺距必须大于0!");
    case ThreadError::UnknownPitch: {
        std::string text = common::translate("tripeg", "三针表中没有这个螺距, 请输入标准螺距:\n");
        for (const WireRow& row : kWires)
            text += (&row == kWires.data() ? "" : ", ") + common::generalForm(row.P, 7);
        return text;
    }
    case ThreadError::DiameterTooSmall:
        return common::translate("tripeg", "公称直径太小: 小径 D1 = d - 1.0825P 不大于0!");
    }
    return {};
}

}  // namespace tripeg
