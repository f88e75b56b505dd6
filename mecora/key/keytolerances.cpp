#include "keytolerances.h"

#include "common/strformat.h"
#include "common/translate.h"

namespace mecora {

namespace {

using common::strprintf;

// A limit deviation in millimetres, with its sign; a zero deviation is "0" as drawings write it.
std::string deviation(double mm)
{
    if (mm == 0)
        return "0";
    // Three decimals, a fourth where a deviation has one.
    std::string text = strprintf("%+.4f", mm);
    if (text.back() == '0')
        text.pop_back();
    return text;
}

// Fit deviations are stored in micrometres. The dimension's name is shown in the program's
// language.
ToleranceRow fitRow(const char* dimension, std::string size, const char* zone, const Deviation& micrometres)
{
    return {common::translate("KeyDesign", dimension), std::move(size), zone, deviation(micrometres.upper / 1000),
            deviation(micrometres.lower / 1000)};
}

ToleranceRow depthRow(const char* dimension, double size, const Deviation& mm, const char* format = "%.1f")
{
    return {common::translate("KeyDesign", dimension), strprintf(format, size), "", deviation(mm.upper),
            deviation(mm.lower)};
}

// The keyway widths' zones in shaft and hub for a fit.
std::pair<const char*, const char*> slotZones(const JIAN& k)
{
    if (isTaperKind(k.m_nKeyKind))
        return {"D10", "D10"};
    switch (k.m_nFit) {
    case kFitLoose: return {"H9", "D10"};
    case kFitNormal: return {"N9", "JS9"};
    case kFitTight: return {"P9", "P9"};
    }
    return {"", ""};
}

}  // namespace

std::vector<ToleranceRow> keyToleranceRows(const JIAN& k)
{
    if (!isKnownKind(k.m_nKeyKind))
        return {};
    if (isTangentialKind(k.m_nKeyKind)) {
        // The key's thickness is h11 (µm); the keyway depths are given in millimetres.
        return {fitRow(QT_TRANSLATE_NOOP("KeyDesign", "键厚 t"), strprintf("%.2f", k.m_dT), "h11", k.m_tolT),
                depthRow(QT_TRANSLATE_NOOP("KeyDesign", "轴槽深 t1"), k.m_dT1, k.m_tolT1, "%.2f"),
                depthRow(QT_TRANSLATE_NOOP("KeyDesign", "毂槽深 t2"), k.m_dT2, k.m_tolT2, "%.2f")};
    }
    const auto [shaftZone, hubZone] = slotZones(k);
    std::vector<ToleranceRow> rows;
    if (k.m_nKeyKind == kKindWoodruff) {
        const std::string b = strprintf("%.1f", k.m_dWoodB);
        rows = {fitRow(QT_TRANSLATE_NOOP("KeyDesign", "键宽 b"), b, "h9", k.m_tolB),
                fitRow(QT_TRANSLATE_NOOP("KeyDesign", "键高 h"), strprintf("%.1f", k.m_dWoodH), "h11", k.m_tolH),
                fitRow(QT_TRANSLATE_NOOP("KeyDesign", "直径 d1"), strprintf("%d", k.m_nWoodD1), "h12", k.m_tolWoodD1),
                fitRow(QT_TRANSLATE_NOOP("KeyDesign", "轴槽宽 b"), b, shaftZone, k.m_tolShaftSlotB),
                fitRow(QT_TRANSLATE_NOOP("KeyDesign", "毂槽宽 b"), b, hubZone, k.m_tolHubSlotB)};
    } else {
        rows = {fitRow(QT_TRANSLATE_NOOP("KeyDesign", "键宽 b"), strprintf("%d", k.m_nB), "h9", k.m_tolB),
                fitRow(QT_TRANSLATE_NOOP("KeyDesign", "键高 h"), strprintf("%d", k.m_nH), "h11", k.m_tolH),
                // The shortest keys have no length tolerance in the tables.
                fitRow(QT_TRANSLATE_NOOP("KeyDesign", "键长 L"), strprintf("%d", k.m_nL),
                       k.m_tolL == Deviation{} ? "" : "h14", k.m_tolL),
                fitRow(QT_TRANSLATE_NOOP("KeyDesign", "轴槽宽 b"), strprintf("%d", k.m_nShaftSlotB), shaftZone,
                       k.m_tolShaftSlotB),
                fitRow(QT_TRANSLATE_NOOP("KeyDesign", "毂槽宽 b"), strprintf("%d", k.m_nHubSlotB), hubZone,
                       k.m_tolHubSlotB)};
    }
    rows.push_back(depthRow(QT_TRANSLATE_NOOP("KeyDesign", "轴槽深 t"), k.m_dT, k.m_tolT));
    rows.push_back(depthRow(QT_TRANSLATE_NOOP("KeyDesign", "毂槽深 t1"), k.m_dT1, k.m_tolT1));
    if (k.m_nKeyKind != kKindWoodruff)
        rows.push_back(
            fitRow(QT_TRANSLATE_NOOP("KeyDesign", "槽长 L"), strprintf("%d", k.m_nSlotL), "H14", k.m_tolSlotL));
    return rows;
}

std::string toleranceTableText(const std::vector<ToleranceRow>& rows)
{
    std::string text =
        common::translate("KeyDesign", "尺寸\t基本尺寸 (mm)\t公差带\t上极限偏差 (mm)\t下极限偏差 (mm)\n");
    for (const ToleranceRow& r : rows)
        text += r.dimension + '\t' + r.size + '\t' + r.zone + '\t' + r.upper + '\t' + r.lower + '\n';
    return text;
}

}  // namespace mecora
