/*
 * Turns one spline's parameters into what the result form and the results file show. Calculate
 * computes the geometry first and then the measurement, which reads it; ChangePin redoes only the
 * pin measurement. ResultBoxes formats each value into a named box with the local helpers,
 * choosing shaft or hub fields. ResultsFileLines and the report both read those box texts through
 * BoxText, so the file, the form and the report show the same numbers. SaveResults writes the
 * lines through writeGbkTextFile.
 */
#include "results.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "common/translate.h"

namespace splinex {
namespace {

// Formats the value as it stands, with no rounding; used for values taken over from the tables.
std::string general(double x) { return common::generalForm(x); }
std::string rounded(double x, int decimals) { return common::generalForm(common::roundHalfEven(x, decimals)); }
// The same rounding, but written by FormatDeviation without a sign, so a fraction gets its leading
// 0.
std::string size(double x, int decimals) { return FormatDeviation(common::roundHalfEven(x, decimals), false); }
// An absent deviation gives an empty text, which leaves the box blank and drops its row from
// LabelledValues.
std::string deviation(const std::optional<double>& x) { return x ? FormatDeviation(*x, true) : std::string(); }

// Without a flat-root value, only Rmin is shown. With one, the flat value and the round value are
// joined, each followed by its marker, flat first.
std::string rootRadius(const SplineResult& r)
{
    if (!r.RminFlat)
        return FormatDeviation(r.Rmin, false);
    return FormatDeviation(*r.RminFlat, false) + common::translate("splinex", "(平)") + FormatDeviation(r.Rmin, false) +
           common::translate("splinex", "(圆)");
}

}  // namespace

// `c.params` is a copy, so the caller's parameters stay untouched. Measure reads `c.result`, which
// is why the result is filled in before the measurement.
SplineCalculation Calculate(const SplineParameters& params)
{
    SplineCalculation c{params, ComputeSpline(params), {}};
    c.measurement = Measure(c.params, c.result);
    return c;
}

// Storing the pin in DDb makes the LabinputDDB box show it, since that box is blank only for 0.
// Only M is recomputed; the pin range, dp0 and Wmin/Wmax keep their earlier values.
void ChangePin(SplineCalculation& c, double pin)
{
    c.params.DDb = pin;
    c.measurement.pin = pin;
    c.measurement.M = MeasurePin(c.params, c.result, pin);
}

// The branches treat columnForm's text as possibly starting with a space and as having no 0 before
// the point for fractions, and add that 0 back.
std::string FormatDeviation(double x, bool isSigned)
{
    std::string t = common::columnForm(x);
    if (t[0] == ' ')
        t.erase(0, 1);
    // For -48 the text is returned as it is. For -0.05 the sign is replaced by "-0", giving
    // "-0.05".
    if (x < 0)
        return std::fabs(x) >= 1 ? t : "-0" + t.substr(1);
    // A signed zero gets a space where a sign would stand, " 0".
    if (x == 0)
        return isSigned ? " 0" : "0";
    // For 24, signed gives "+24" and unsigned gives "24".
    if (x >= 1)
        return isSigned ? "+" + t : t;
    // For fractions a 0 is put in front: 0.024 signed gives "+0.024", and 0.4 unsigned gives
    // "0.4".
    return (isSigned ? "+0" : "0") + t;
}

// `d` applies to the rounded sizes only; values formatted with `general` are shown unrounded.
std::vector<ResultBox> ResultBoxes(const SplineCalculation& c, int decimals)
{
    const int d = decimals;
    const SplineParameters& p = c.params;
    const SplineResult& r = c.result;
    const Measurement& m = c.measurement;
    const bool shaft = p.isShaft();
    // Empty when the root has no flat variant, which leaves the LabDieP box blank.
    const std::optional<double> minorFlat = shaft ? r.DieFlat : r.DeiFlat;
    // The entries run in form order. LabDeeP has text only for a shaft whose angle index is 0,
    // LabDDb is rounded to at most 6 places, and the last three boxes are empty for a hub.
    return {
        {"LabD", general(r.D)},
        {"LabDb", rounded(r.Db, d)},
        {"LabDeeP", shaft && angleIndex(p.a) == 0 ? general(r.Dee) : ""},
        {"LabDeeR", rounded(shaft ? r.Dee : r.Dii, d)},
        {"LabDeeTup", deviation(r.DiaUp)},
        {"LabDeeTlow", deviation(r.DiaLow)},
        {"LabDieP", minorFlat ? general(*minorFlat) : ""},
        {"LabDieR", rounded(shaft ? r.Die : r.Dei, d)},
        {"LabDieUP", general(r.Dev)},
        {"LabRi", rootRadius(r)},
        {"LabDfmax", rounded(r.DF, d)},
        {"LabS", size(r.S, d)},
        {"LabSvmax", size(shaft ? r.Svmax : r.Evmin, d)},
        {"LabSmin", size(shaft ? r.Smin : r.Emax, d)},
        {"LabSmax", size(shaft ? r.Smax : r.Emin, d)},
        {"LabSvmin", size(shaft ? r.Svmin : r.Evmax, d)},
        {"Labff", general(r.ff)},
        {"LabFB", general(r.Fbeta)},
        {"LabFp", general(r.Fp)},
        {"Labr", general(r.lambda)},
        {"LabTr", general(r.TL)},
        {"LabCf", FormatDeviation(r.CF, false)},

        {"LabDDbF", common::format(common::translate("splinex", "%1——%2"),
                                   {common::columnForm(m.pinLow), common::columnForm(m.pinHigh)})},
        {"LabDDb", rounded(m.dp0, std::min(6, d))},
        {"LabinputDDB", p.DDb != 0 ? general(p.DDb) : ""},
        {"LabDDBmin", size(m.M.M1, d)},
        {"LabDDBmax", size(m.M.M2, d)},

        {"LabK", shaft ? general(r.K) : ""},
        {"LabWmin", shaft ? rounded(m.Wmin, d) : ""},
        {"LabWmax", shaft ? rounded(m.Wmax, d) : ""},
    };
}

// A linear search that returns the first box with that name.
std::string BoxText(const std::vector<ResultBox>& boxes, const std::string& name)
{
    for (const ResultBox& box : boxes)
        if (name == box.name)
            return box.text;
    return {};
}

// Every value line reads the same box texts as the form. A shaft file has 12 more lines than a hub
// file, inserted after the base diameter.
std::vector<std::string> ResultsFileLines(const SplineCalculation& c, int decimals)
{
    const SplineParameters& p = c.params;
    const std::vector<ResultBox> boxes = ResultBoxes(c, decimals);
    // The lambda holds `boxes` by reference, so the boxes are built once at `decimals` and it must
    // not outlive this call.
    const auto box = [&boxes](const char* name) { return BoxText(boxes, name); };
    std::vector<std::string> lines = {
        p.isShaft() ? common::translate("splinex", "花键类型：  外花键")
                    : common::translate("splinex", "花键类型：  内花键"),
        common::translate("splinex", "齿    数：  ") + common::columnForm(p.Z),
        common::translate("splinex", "模    数：  ") + common::columnForm(p.m),
        common::format(common::translate("splinex", "压 力 角：  %1度"), {common::columnForm(p.a * 180 / kPi)}),
        common::translate("splinex", "公    差：  ") + className(p.T),
        common::format(common::translate("splinex", "公差等级：  %1级"), {common::columnForm(p.G)}),
        common::translate("splinex", "配合长度：  ") + common::columnForm(p.l, 7),
        common::translate("splinex", "分度圆直径（D）：") + box("LabD"),
        common::translate("splinex", "基圆直径（Db）：  ") + box("LabDb"),
    };
    // In this block Smax is listed before Smin, which is the reverse of the form's order.
    if (p.isShaft()) {
        // The diameter lines carry their labels only; the values are on the form.
        lines.insert(lines.end(), {
                                      common::translate("splinex", "大径直径（Dee）： "),
                                      common::translate("splinex", "大径公差：  "),
                                      "",
                                      "",
                                      common::translate("splinex", "小径直径（Die）：  "),
                                      common::translate("splinex", "小径公差：  "),
                                      common::translate("splinex", "渐开线起始圆直径（Dfmax）：") + box("LabDfmax"),
                                      common::translate("splinex", "基本齿厚（S）：") + box("LabS"),
                                      common::translate("splinex", "作用齿厚最大值（Svmax）：") + box("LabSvmax"),
                                      common::translate("splinex", "实际齿厚最大值（Smax）：") + box("LabSmax"),
                                      common::translate("splinex", "实际齿厚最小值（Smin）：") + box("LabSmin"),
                                      common::translate("splinex", "作用齿厚最小值（Svmin）：") + box("LabSvmin"),
                                  });
    }
    // Every file ends with three empty lines after the root radius line.
    lines.insert(lines.end(), {
                                  common::translate("splinex", "齿形公差（ff）：") + box("Labff"),
                                  common::translate("splinex", "齿向公差（Fβ）：") + box("LabFB"),
                                  common::translate("splinex", "齿距累计公差（Fp）：") + box("LabFp"),
                                  common::translate("splinex", "综合公差（λ）：") + box("Labr"),
                                  common::translate("splinex", "总公差（T+λ）：") + box("LabTr"),
                                  common::translate("splinex", "齿形裕度（Cf）：") + box("LabCf"),
                                  common::translate("splinex", "齿根圆弧最小曲率半径（Rmin）：") + box("LabRi"),
                                  "",
                                  "",
                                  "",
                              });
    return lines;
}

// ".txt" is appended even when the name already ends in it: "out.txt" becomes "out.txt.txt".
std::string ResultsFilePath(const std::string& chosenName) { return chosenName + ".txt"; }

// The result is whatever writeGbkTextFile reports; the lines are built completely before any
// writing starts.
bool SaveResults(const std::string& chosenName, const SplineCalculation& calculation, int decimals)
{
    return common::writeGbkTextFile(ResultsFilePath(chosenName), ResultsFileLines(calculation, decimals));
}

}  // namespace splinex
