/*
 * Pairs each value box of the result form with the label it shows for a shaft or a hub and its
 * unit, and builds two outputs from that list. kLabels fixes the order and keys each row by the
 * box's control name; LabelledValues reads the texts from ResultBoxes through BoxText and keeps
 * only the boxes that show something. ResultText and MakePrintout both start with the same title
 * and designation and end with the same data table: the first writes everything as clipboard
 * lines, the second returns it as fields for the printed page.
 */
#include "report.h"

#include "designation.h"
#include "texts.h"

namespace splinex {
namespace {

// One row of the form: `box` must equal a ResultBox name for the row to find any text, because
// BoxText returns empty text for an unknown name and the row is then dropped. An empty `unit`, as
// in the LabK row, means no unit is written after the value.
struct Label {
    const char* box;
    const char* shaft;
    const char* hub;  // nullptr: as the shaft's
    const char* unit;
};

// The form's labels; where a row has two boxes the small label before each is added.
const Label kLabels[] = {
    {"LabD", QT_TRANSLATE_NOOP("splinex", "分度圆直径(D)"), nullptr, "mm"},
    {"LabDb", QT_TRANSLATE_NOOP("splinex", "基圆直径(Db)"), nullptr, "mm"},
    {"LabDeeP", QT_TRANSLATE_NOOP("splinex", "外花键大径基本尺寸(Dee) 平齿根"),
     QT_TRANSLATE_NOOP("splinex", "内花键小径基本尺寸(Dii) 平齿根"), "mm"},
    {"LabDeeR", QT_TRANSLATE_NOOP("splinex", "外花键大径基本尺寸(Dee) 圆齿根"),
     QT_TRANSLATE_NOOP("splinex", "内花键小径基本尺寸(Dii) 圆齿根"), "mm"},
    {"LabDeeTup", QT_TRANSLATE_NOOP("splinex", "外花键大径公差 上偏差"),
     QT_TRANSLATE_NOOP("splinex", "内花键小径公差 上偏差"), "µm"},
    {"LabDeeTlow", QT_TRANSLATE_NOOP("splinex", "外花键大径公差 下偏差"),
     QT_TRANSLATE_NOOP("splinex", "内花键小径公差 下偏差"), "µm"},
    {"LabDieP", QT_TRANSLATE_NOOP("splinex", "外花键小径基本尺寸(Die) 平齿根"),
     QT_TRANSLATE_NOOP("splinex", "内花键大径基本尺寸(Dei) 平齿根"), "mm"},
    {"LabDieR", QT_TRANSLATE_NOOP("splinex", "外花键小径基本尺寸(Die) 圆齿根"),
     QT_TRANSLATE_NOOP("splinex", "内花键大径基本尺寸(Dei) 圆齿根"), "mm"},
    {"LabDieUP", QT_TRANSLATE_NOOP("splinex", "外花键小径/大径上偏差"),
     QT_TRANSLATE_NOOP("splinex", "内花键大径下偏差"), "µm"},
    {"LabRi", QT_TRANSLATE_NOOP("splinex", "齿根圆弧最小曲率半径"), nullptr, "mm"},
    {"LabDfmax", QT_TRANSLATE_NOOP("splinex", "外花键渐开线起始圆最大直径(Dfmax)"),
     QT_TRANSLATE_NOOP("splinex", "内花键渐开线终止圆最小直径(Dfmin)"), "mm"},
    {"LabS", QT_TRANSLATE_NOOP("splinex", "基本齿厚(S)"), QT_TRANSLATE_NOOP("splinex", "基本齿槽宽(E)"), "mm"},
    {"LabSvmax", QT_TRANSLATE_NOOP("splinex", "作用齿厚最大值(Svmax)"),
     QT_TRANSLATE_NOOP("splinex", "作用齿槽最小值(Evmin)"), "mm"},
    {"LabSmin", QT_TRANSLATE_NOOP("splinex", "实际齿厚最小值(Smin)"),
     QT_TRANSLATE_NOOP("splinex", "实际齿槽最大值(Emax)"), "mm"},
    {"LabSmax", QT_TRANSLATE_NOOP("splinex", "实际齿厚最大值(Smax)"),
     QT_TRANSLATE_NOOP("splinex", "实际齿槽最小值(Emin)"), "mm"},
    {"LabSvmin", QT_TRANSLATE_NOOP("splinex", "作用齿厚最小值(Svmin)"),
     QT_TRANSLATE_NOOP("splinex", "作用齿槽最大值(Evmax)"), "mm"},
    {"Labff", QT_TRANSLATE_NOOP("splinex", "齿形公差(ff)"), nullptr, "µm"},
    {"LabFB", QT_TRANSLATE_NOOP("splinex", "齿向公差(Fβ)"), nullptr, "µm"},
    {"LabFp", QT_TRANSLATE_NOOP("splinex", "齿距累计公差(Fp)"), nullptr, "µm"},
    {"Labr", QT_TRANSLATE_NOOP("splinex", "综合公差(λ)"), nullptr, "µm"},
    {"LabTr", QT_TRANSLATE_NOOP("splinex", "总公差(T+λ)"), nullptr, "µm"},
    {"LabCf", QT_TRANSLATE_NOOP("splinex", "齿形裕度(Cf)"), nullptr, "mm"},
    {"LabDDbF", QT_TRANSLATE_NOOP("splinex", "量棒直径范围(Dr)"), nullptr, "mm"},
    {"LabDDb", QT_TRANSLATE_NOOP("splinex", "分度圆处量棒直径"), nullptr, "mm"},
    {"LabinputDDB", QT_TRANSLATE_NOOP("splinex", "输入量棒直径"), nullptr, "mm"},
    {"LabDDBmin", QT_TRANSLATE_NOOP("splinex", "跨棒距(M) 最小"), QT_TRANSLATE_NOOP("splinex", "棒间距(M) 最小"), "mm"},
    {"LabDDBmax", QT_TRANSLATE_NOOP("splinex", "跨棒距(M) 最大"), QT_TRANSLATE_NOOP("splinex", "棒间距(M) 最大"), "mm"},
    {"LabK", QT_TRANSLATE_NOOP("splinex", "跨越齿数(K)"), nullptr, ""},
    {"LabWmin", QT_TRANSLATE_NOOP("splinex", "公法线平均长度(W) Wmin"), nullptr, "mm"},
    {"LabWmax", QT_TRANSLATE_NOOP("splinex", "公法线平均长度(W) Wmax"), nullptr, "mm"},
};

}  // namespace

// The title is chosen only by isShaft and translated on each call, so it follows the current
// language.
std::string ResultTitle(const SplineParameters& p)
{
    return p.isShaft() ? common::translate("splinex", "圆柱直齿渐开线花键—外花键")
                       : common::translate("splinex", "圆柱直齿渐开线花键—内花键");
}

// The order comes from kLabels, not from ResultBoxes. Rows whose box text is empty are skipped, so
// the list shrinks: for a hub, LabK, LabWmin and LabWmax are blank, and LabinputDDB is blank when
// no pin has been entered.
std::vector<LabelledValue> LabelledValues(const SplineCalculation& c)
{
    const bool shaft = c.params.isShaft();
    // Uses the default kResultDecimals, so the values match the form and not a results file saved
    // with other decimals.
    const std::vector<ResultBox> boxes = ResultBoxes(c);
    std::vector<LabelledValue> values;
    for (const Label& label : kLabels) {
        const std::string text = BoxText(boxes, label.box);
        // For a hub the row's hub label is used only when one is given; a null hub label falls
        // back to the shaft label.
        if (!text.empty())
            values.push_back({translated(!shaft && label.hub ? label.hub : label.shaft), text, label.unit});
    }
    return values;
}

std::string ResultText(const SplineCalculation& c)
{
    // The designation label's translated text already ends in a tab, which puts the designation in
    // the same column as the values below.
    std::string text =
        ResultTitle(c.params) + "\n" + common::translate("splinex", "花键标记\t") + FormatDesignation(c.params) + "\n";
    // The unit is joined with a space only when it is non-empty. For example, a value "12.5" in mm
    // becomes "label\t12.5 mm", while the LabK line ends right after its value.
    for (const LabelledValue& value : LabelledValues(c))
        text += value.label + "\t" + value.text + (value.unit.empty() ? "" : " " + value.unit) + "\n";
    // The blank line keeps the data table apart from the labelled values.
    return text + "\n" + DataTableText(DataTable(c));
}

// Holds the same content as ResultText but unformatted; every call computes the boxes and the data
// table again from `c`.
Printout MakePrintout(const SplineCalculation& c)
{
    return {ResultTitle(c.params), FormatDesignation(c.params), LabelledValues(c), DataTable(c)};
}

}  // namespace splinex
