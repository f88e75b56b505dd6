/*
 * Holds the catalogue of 41 spring materials, the four tree families and the 21 feature texts, and
 * the lookups between a name, a row and a record. A row is the catalogue index a record keeps in
 * m_nMaterial. applyMaterial copies a row's properties into a record, and applyClassAllowables
 * reads that row back to add the allowable stresses of the record's class, so it must run after
 * both the row and the class are set. Names and texts stay untranslated in the tables;
 * materialName and materialText translate them when shown.
 */
#include "materials.h"

#include "spring.h"
#include "springtexts.h"

namespace mecora::spring {

// clang-format off
const std::array<SpringMaterial, kMaterialCount> kSpringMaterials = {{
    {QT_TRANSLATE_NOOP("mecora::spring", "碳素弹簧钢丝Ⅰ组"),       {0.3, 0.4, 0.5}, {0.5, 0.625}, 78.5, 196, "HRC", 0, 0, -40, 120, 1},
    {QT_TRANSLATE_NOOP("mecora::spring", "碳素弹簧钢丝Ⅱ组"),       {0.3, 0.4, 0.5}, {0.5, 0.625}, 78.5, 196, "HRC", 0, 0, -40, 120, 1},
    {QT_TRANSLATE_NOOP("mecora::spring", "碳素弹簧钢丝Ⅱa组"),      {0.3, 0.4, 0.5}, {0.5, 0.625}, 78.5, 196, "HRC", 0, 0, -40, 120, 1},
    {QT_TRANSLATE_NOOP("mecora::spring", "碳素弹簧钢丝Ⅲ组"),       {0.3, 0.4, 0.5}, {0.5, 0.625}, 78.5, 196, "HRC", 0, 0, -40, 120, 1},
    {QT_TRANSLATE_NOOP("mecora::spring", "特殊用途弹簧钢丝甲组"),  {0.3, 0.4, 0.5}, {0.5, 0.625}, 78.5, 196, "HRC", 0, 0, -40, 120, 1},
    {QT_TRANSLATE_NOOP("mecora::spring", "特殊用途弹簧钢丝乙组"),  {0.3, 0.4, 0.5}, {0.5, 0.625}, 78.5, 196, "HRC", 0, 0, -40, 120, 1},
    {QT_TRANSLATE_NOOP("mecora::spring", "特殊用途弹簧钢丝丙组"),  {0.3, 0.4, 0.5}, {0.5, 0.625}, 78.5, 196, "HRC", 0, 0, -40, 120, 1},
    {QT_TRANSLATE_NOOP("mecora::spring", "重要用途弹簧钢丝65Mn"),  {0.3, 0.4, 0.5}, {0.5, 0.625}, 78.5, 196, "HRC", 0, 0, -40, 120, 1},
    {"60Si2Mn",     {471, 628, 785}, {785, 981},   78.5, 196,   "HRC", 45, 50, -40, 200, 2},
    {"60Si2MnA",    {471, 628, 785}, {785, 981},   78.5, 196,   "HRC", 45, 50, -40, 200, 2},
    {"60Si2CrA",    {471, 628, 785}, {785, 981},   78.5, 196,   "HRC", 47, 52, -40, 250, 3},
    {"70Si3MnA",    {530, 706, 883}, {883, 1109},  78.5, 196,   "HRC", 47, 52, -40, 200, 4},
    {"65Si2MnWA",   {559, 745, 932}, {932, 1167},  78.5, 196,   "HRC", 47, 52, -40, 200, 5},
    {"60Si2CrVA",   {559, 745, 932}, {932, 1167},  78.5, 196,   "HRC", 47, 52, -40, 200, 5},
    {"50CrVA",      {441, 588, 735}, {735, 912},   78.5, 196,   "HRC", 45, 50, -40, 210, 6},
    {"30W4Cr2VA",   {441, 588, 735}, {735, 922},   78.5, 196,   "HRC", 43, 47, -40, 350, 7},
    {"1Cr18Ni9",    {324, 432, 533}, {533, 677},   71.6, 193,   "HRC", 0, 0, -250, 300, 8},
    {"1Cr18Ni9Ti",  {324, 432, 533}, {533, 677},   71.6, 193,   "HRC", 0, 0, -250, 300, 8},
    {"2Cr18Ni9",    {324, 432, 533}, {533, 677},   71.6, 193,   "HRC", 0, 0, -250, 300, 8},
    {"4Cr13",       {441, 588, 735}, {735, 922},   75.5, 215,   "HRC", 43, 53, -40, 300, 9},
    {"Cr17Ni7Al",   {471, 628, 785}, {785, 981},   73.5, 183,   "HRC", 0, 0, 300, 300, 10},
    {"Cr15Ni7MoAl", {471, 628, 785}, {785, 981},   73.5, 183,   "HRC", 0, 0, 300, 300, 10},
    {"Ni36CrTiAl",  {441, 588, 735}, {735, 922},   75.5, 196,   "HRC", 0, 0, -40, 250, 11},
    {"Ni42CrTi",    {412, 549, 686}, {686, 863},   65.7, 186,   "HRC", 0, 0, -60, 100, 12},
    {"Co40CrNiMo",  {500, 667, 834}, {834, 1000},  76.5, 196,   "HRC", 0, 0, -40, 400, 13},
    {"QSi3-1",      {265, 353, 441}, {441, 549},   40.2, 93.2,  "HB", 90, 100, -40, 120, 14},
    {"QSn4-3",      {265, 353, 441}, {441, 549},   39.2, 93.2,  "HB", 90, 100, -40, 120, 14},
    {"QSn6.5-0.1",  {265, 353, 441}, {441, 549},   39.2, 93.2,  "HB", 90, 100, -40, 120, 14},
    {"QBe2",        {353, 441, 549}, {549, 735},   42.2, 129.5, "HRC", 37, 40, -40, 120, 15},
    {"65Mn",        {412, 549, 686}, {686, 863},   78.5, 196,   "HRC", 45, 50, -40, 120, 16},
    {"55Si2Mn",     {441, 588, 735}, {735, 912},   78.5, 196,   "HRC", 45, 50, -40, 120, 16},
    {"60Si2Mn ",    {471, 628, 785}, {785, 981},   78.5, 196,   "HRC", 45, 50, -40, 200, 16},
    {"60Si2MnA ",   {471, 628, 785}, {785, 981},   78.5, 196,   "HRC", 45, 50, -40, 200, 16},
    {"60Si2CrA ",   {530, 706, 883}, {883, 1108},  78.5, 196,   "HRC", 47, 52, -40, 250, 17},
    {"70Si2MnA",    {530, 706, 883}, {883, 1108},  78.5, 196,   "HRC", 47, 52, -40, 250, 17},
    {"65Si2MnWA ",  {559, 745, 932}, {932, 981},   78.5, 196,   "HRC", 47, 52, -40, 200, 18},
    {"60Si2CrVA ",  {559, 745, 932}, {932, 981},   78.5, 196,   "HRC", 47, 52, -40, 250, 19},
    {"50CrMn",      {471, 628, 785}, {785, 981},   78.5, 196,   "HRC", 47, 52, -40, 250, 19},
    {"55SiMnVB",    {441, 588, 735}, {735, 912},   78.5, 196,   "HRC", 45, 50, -40, 210, 20},
    {"50CrVA ",     {441, 588, 735}, {735, 912},   78.5, 196,   "HRC", 45, 50, -40, 210, 6},
    {"30W4Cr2VA ",  {441, 588, 735}, {735, 912},   78.5, 196,   "HRC", 43, 47, -40, 500, 21},
}};

// The four ranges are inclusive and contiguous and together cover rows 0..40 once each (0..15,
// 16..24, 25..28, 29..40), so materialTree lists every row in exactly one family.
const std::array<MaterialFamily, 4> kMaterialFamilies = {{
    {QT_TRANSLATE_NOOP("mecora::spring", "钢丝"), kRowCarbonWireI, kRow30W4Cr2VA},
    {QT_TRANSLATE_NOOP("mecora::spring", "不锈钢丝"), kRowFirstStainless, kRowLastStainless},
    {QT_TRANSLATE_NOOP("mecora::spring", "青铜丝"), kRowQSi3_1, kRowQBe2},
    {QT_TRANSLATE_NOOP("mecora::spring", "轧材"), kRowFirstRolled, kMaterialCount - 1},
}};

// Entry n - 1 belongs to text number n, the last field of a catalogue row; every row's number lies
// in 1..21, and rows share entries, for example rows 8 and 9 both use text 2. Empty strings mark
// unused lines, and materialText keeps them empty.
const std::array<MaterialNote, 21> kMaterialNotes = {{
    {QT_TRANSLATE_NOOP("mecora::spring", "强度高"), QT_TRANSLATE_NOOP("mecora::spring", "性能好"), QT_TRANSLATE_NOOP("mecora::spring", "适合于做小弹簧"), "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "弹性好"), QT_TRANSLATE_NOOP("mecora::spring", "回火稳定性好"), QT_TRANSLATE_NOOP("mecora::spring", "易脱碳"), QT_TRANSLATE_NOOP("mecora::spring", "用于受高载荷的弹簧"), ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "有较好的弹性,"), QT_TRANSLATE_NOOP("mecora::spring", "淬透性和回火稳定性"), "", "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "强度高"), QT_TRANSLATE_NOOP("mecora::spring", "易脱碳"), QT_TRANSLATE_NOOP("mecora::spring", "有较好的弹性"), QT_TRANSLATE_NOOP("mecora::spring", "和回火稳定性"), ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "强度高"), QT_TRANSLATE_NOOP("mecora::spring", "耐高温"), QT_TRANSLATE_NOOP("mecora::spring", "弹性好"), "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "有高的疲劳性能"), QT_TRANSLATE_NOOP("mecora::spring", "淬透性和回火稳定性好"), "", "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "高温时强度高"), QT_TRANSLATE_NOOP("mecora::spring", "淬透性好"), "", "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "耐腐蚀"), QT_TRANSLATE_NOOP("mecora::spring", "耐高温"), QT_TRANSLATE_NOOP("mecora::spring", "适合于做小弹簧"), "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "耐腐蚀"), QT_TRANSLATE_NOOP("mecora::spring", "耐高温"), QT_TRANSLATE_NOOP("mecora::spring", "适合于做较大弹簧"), "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "耐腐蚀"), QT_TRANSLATE_NOOP("mecora::spring", "加工性能好"), "", "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "耐腐蚀"), QT_TRANSLATE_NOOP("mecora::spring", "弱磁性"), QT_TRANSLATE_NOOP("mecora::spring", "高弹性"), "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "耐腐蚀"), QT_TRANSLATE_NOOP("mecora::spring", "加工性能好"), QT_TRANSLATE_NOOP("mecora::spring", "恒弹性"), "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "耐腐蚀"), QT_TRANSLATE_NOOP("mecora::spring", "高强度"), QT_TRANSLATE_NOOP("mecora::spring", "无磁"), QT_TRANSLATE_NOOP("mecora::spring", "低后效"), QT_TRANSLATE_NOOP("mecora::spring", "高弹性")},
    {QT_TRANSLATE_NOOP("mecora::spring", "耐腐蚀"), QT_TRANSLATE_NOOP("mecora::spring", "防磁好"), "", "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "耐腐蚀"), QT_TRANSLATE_NOOP("mecora::spring", "无磁性"), QT_TRANSLATE_NOOP("mecora::spring", "导电性和弹性好"), "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "弹性和回火稳定性"), QT_TRANSLATE_NOOP("mecora::spring", "均较高, 易脱碳, "), QT_TRANSLATE_NOOP("mecora::spring", "用于车辆上的板簧"), QT_TRANSLATE_NOOP("mecora::spring", "和螺旋弹簧"), ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "有较好的弹性,"), QT_TRANSLATE_NOOP("mecora::spring", "淬透性和"), QT_TRANSLATE_NOOP("mecora::spring", "回火稳定性"), "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "弹性高"), QT_TRANSLATE_NOOP("mecora::spring", "易脱碳"), QT_TRANSLATE_NOOP("mecora::spring", "有较好的弹性"), QT_TRANSLATE_NOOP("mecora::spring", "和回火稳定性"), ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "强度高"), QT_TRANSLATE_NOOP("mecora::spring", "耐高温"), QT_TRANSLATE_NOOP("mecora::spring", "弹性好"), "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "有高的疲劳性能"), QT_TRANSLATE_NOOP("mecora::spring", "弹性, 淬透性"), QT_TRANSLATE_NOOP("mecora::spring", "和回火稳定性好"), "", ""},
    {QT_TRANSLATE_NOOP("mecora::spring", "有高的疲劳性能,"), QT_TRANSLATE_NOOP("mecora::spring", "淬透性和回火稳定性好"), QT_TRANSLATE_NOOP("mecora::spring", "高温时强度高"), QT_TRANSLATE_NOOP("mecora::spring", "淬透性好"), ""},
}};
// clang-format on

int materialRow(const std::string& name)
{
    // A linear scan with exact comparison, so a trailing blank counts: "60Si2Mn" finds row 8 and
    // "60Si2Mn " finds row 31. The first matching row wins; a family label or any other text falls
    // through to -1.
    for (int row = 0; row < kMaterialCount; ++row)
        if (name == kSpringMaterials[row].name)
            return row;
    return -1;
}

// An empty text (a feature text's unused line) stays empty: Qt's lookup of "" could find
// the translation file's header instead.
std::string materialName(const std::string& name)
{
    // The name is looked up as a source text of the context "mecora::spring", the context the
    // tables register it under.
    return name.empty() ? std::string() : common::translate("mecora::spring", name.c_str());
}

// `text` must not be null: its first byte is read to spot the empty lines of a feature text.
std::string materialText(const char* text) { return *text ? common::translate("mecora::spring", text) : std::string(); }

void applyMaterial(CSpring& spring, int row)
{
    // .at throws std::out_of_range for a row outside 0..40, before any field of the record
    // changes.
    const SpringMaterial& m = kSpringMaterials.at(static_cast<std::size_t>(row));
    // The raw catalogue name, trailing blanks included, so materialRow can find the row again from
    // the record.
    spring.m_strMaterial = m.name;
    spring.m_G = m.G;
    spring.m_E = m.E;
    spring.m_strHardnessUnit = m.hardnessUnit;
    spring.m_nHardnessMin = m.hardnessMin;
    spring.m_nHardnessMax = m.hardnessMax;
    spring.m_nTempMin = m.tempMin;
    spring.m_nTempMax = m.tempMax;
    spring.m_nPropertyText = m.text;
    // The row fits std::int16_t since it is below 41. The allowable stresses are not copied here;
    // applyClassAllowables fills them from this row.
    spring.m_nMaterial = static_cast<std::int16_t>(row);
}

void applyClassAllowables(CSpring& spring)
{
    // Does nothing for a row outside the catalogue or a class outside 1..3, such as the 0 of an
    // empty or new record.
    if (spring.m_nMaterial < 0 || spring.m_nMaterial >= kMaterialCount || spring.m_nClass < 1 || spring.m_nClass > 3)
        return;
    const SpringMaterial& m = kSpringMaterials[static_cast<std::size_t>(spring.m_nMaterial)];
    // τp of class c is tauP[c - 1]: class 2 of 60Si2Mn (row 8) gets 628 MPa; for the carbon wires
    // the value is a fraction of σb, 0.4 for class 2.
    spring.m_tauP = m.tauP[spring.m_nClass - 1];
    // σBP of class c is sigmaBP[c - 2]: class 2 of row 8 gets 785 and class 3 gets 981; class 1
    // has no entry, so σBP keeps its value.
    if (spring.m_nClass >= 2)
        spring.m_sigmaBP = m.sigmaBP[spring.m_nClass - 2];
}

}  // namespace mecora::spring
