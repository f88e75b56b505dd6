/*
 * Checks that keyToleranceRows lists each dimension of a sized key with its basic size, tolerance
 * zone and limit deviations, and that toleranceTableText lays such rows out as a table. One helper
 * sizes a key of a given kind through DesignKey, and another flattens the rows to strings so a
 * whole list can be compared at once.
 */
#include "mecora/key/keytolerances.h"

#include <gtest/gtest.h>

#include "mecora/key/keys.h"

using namespace mecora;

namespace {

std::unique_ptr<JIAN> sizedKey(std::int32_t kind, std::int16_t d, std::int16_t hubLength, std::int32_t fit)
{
    // Woodruff keys keep their use in m_nKeyForm and the other kinds keep an end form. EXPECT is
    // used rather than ASSERT because the helper returns a value, so a failed sizing is recorded
    // and the key is still handed back.
    auto key = createKey(kind);
    key->m_nKeyForm = kind == kKindWoodruff ? kUseTorque : kFormA;
    EXPECT_EQ(key->DesignKey(d, hubLength, fit), 1);
    return key;
}

// The rows as "dimension size zone upper lower", one string each.
std::vector<std::string> rowTexts(const JIAN& key)
{
    std::vector<std::string> texts;
    for (const ToleranceRow& r : keyToleranceRows(key))
        texts.push_back(r.dimension + " " + r.size + " " + r.zone + " " + r.upper + " " + r.lower);
    return texts;
}

}  // namespace

// All three fits size the same 12x8 key from d 40 and hub 60. Only the shaft and hub keyway width
// rows change: N9/JS9, H9/D10, or P9 for both.
TEST(KeyTolerances, ZonesAndLimitDeviationsOfEachFamilyFromTheSizedRecord)
{
    const struct {
        const char* what;
        std::int32_t kind;
        std::int16_t d, hubLength;
        std::int32_t fit;
        std::vector<std::string> rows;
    } cases[] = {
        {"flat key 12x8, normal fit",
         kKindFlat,
         40,
         60,
         kFitNormal,
         {"键宽 b 12 h9 0 -0.043", "键高 h 8 h11 0 -0.090", "键长 L 56 h14 0 -0.740", "轴槽宽 b 12 N9 0 -0.043",
          "毂槽宽 b 12 JS9 +0.021 -0.021", "轴槽深 t 5.0  +0.200 0", "毂槽深 t1 3.3  +0.200 0",
          "槽长 L 56 H14 +0.740 0"}},
        {"flat key, loose fit",
         kKindFlat,
         40,
         60,
         kFitLoose,
         {"键宽 b 12 h9 0 -0.043", "键高 h 8 h11 0 -0.090", "键长 L 56 h14 0 -0.740", "轴槽宽 b 12 H9 +0.043 0",
          "毂槽宽 b 12 D10 +0.120 +0.050", "轴槽深 t 5.0  +0.200 0", "毂槽深 t1 3.3  +0.200 0",
          "槽长 L 56 H14 +0.740 0"}},
        {"flat key, tight fit: P9 in shaft and hub",
         kKindFlat,
         40,
         60,
         kFitTight,
         {"键宽 b 12 h9 0 -0.043", "键高 h 8 h11 0 -0.090", "键长 L 56 h14 0 -0.740", "轴槽宽 b 12 P9 -0.018 -0.061",
          "毂槽宽 b 12 P9 -0.018 -0.061", "轴槽深 t 5.0  +0.200 0", "毂槽深 t1 3.3  +0.200 0",
          "槽长 L 56 H14 +0.740 0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowTexts(*sizedKey(c.kind, c.d, c.hubLength, c.fit)), c.rows) << c.what;
}

TEST(KeyTolerances, TaperWoodruffAndTangentialKeysListWhatTheirTablesGive)
{
    // A taper key's keyways are D10 whatever the fit.
    const auto taper = keyToleranceRows(*sizedKey(kKindTaper, 40, 60, kFitTight));
    // Rows 3 and 4 are the shaft and hub keyway widths, in the same places as for a flat key.
    ASSERT_EQ(taper.size(), 8u);
    EXPECT_EQ(taper[3].zone, "D10");
    EXPECT_EQ(taper[4].zone, "D10");

    // A Woodruff key has its diameter d1 and no length tolerance.
    std::vector<std::string> woodruff;
    for (const ToleranceRow& r : keyToleranceRows(*sizedKey(kKindWoodruff, 20, 0, kFitNormal)))
        woodruff.push_back(r.dimension + " " + r.zone);
    EXPECT_EQ(woodruff, (std::vector<std::string>{"键宽 b h9", "键高 h h11", "直径 d1 h12", "轴槽宽 b N9",
                                                  "毂槽宽 b JS9", "轴槽深 t ", "毂槽深 t1 "}));

    std::vector<std::string> tangential;
    for (const ToleranceRow& r : keyToleranceRows(*sizedKey(kKindTangential, 100, 120, kFitNormal)))
        tangential.push_back(r.dimension + " " + r.zone);
    EXPECT_EQ(tangential, (std::vector<std::string>{"键厚 t h11", "轴槽深 t1 ", "毂槽深 t2 "}));

    // A default record of a kind no table knows yields no rows at all.
    JIAN unknown;
    unknown.m_nKeyKind = 4999;
    EXPECT_TRUE(keyToleranceRows(unknown).empty());
}

TEST(KeyTolerances, TableTextIsTabSeparatedUnderItsHeading)
{
    const std::vector<ToleranceRow> rows = {{"键宽 b", "12", "h9", "0", "-0.043"},
                                            {"轴槽深 t", "5.0", "", "+0.200", "0"}};
    EXPECT_EQ(toleranceTableText(rows), "尺寸\t基本尺寸 (mm)\t公差带\t上极限偏差 (mm)\t下极限偏差 (mm)\n"
                                        "键宽 b\t12\th9\t0\t-0.043\n"
                                        "轴槽深 t\t5.0\t\t+0.200\t0\n");
}
