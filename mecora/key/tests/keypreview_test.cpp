/*
 * Checks the lines keyPreviewLines builds for a key record, the kind names and titles, which
 * wizard inputs each kind enables, and the strength-check texts from keyCheckTexts. A hand-filled
 * flat key pins the whole preview, including how micrometre tolerances print as millimetres. Keys
 * built by createKey and DesignKey show which lines each kind adds or drops. Those lines are
 * counted by prefix rather than compared whole, so the computed numbers in them do not matter.
 */
#include <gtest/gtest.h>

#include "mecora/key/keypreview.h"
#include "mecora/key/keys.h"

using namespace mecora;

namespace {

// Fills a form B flat key field by field without DesignKey, so every number in the expected
// preview comes from here. Tolerances of b, h, L, the slot widths and the slot length are in µm
// and show divided by 1000 (-36 becomes -0.036). The t and t1 tolerances are already in mm and
// print as 0.200.
JIAN flatKeyByHand()
{
    JIAN k;
    k.m_nKeyKind = kKindFlat;
    k.m_nKeyForm = kFormB;
    k.m_nShaftD = 30;
    k.m_nHubL = 50;
    k.m_nFit = 1;
    k.m_nB = 8;
    k.m_nH = 7;
    k.m_nL = 45;
    k.m_tolB = {-36, 0};   // µm
    k.m_tolH = {-90, 0};   // µm
    k.m_tolL = {-620, 0};  // µm
    k.m_dC = 0.25;
    k.m_nShaftSlotB = 8;
    k.m_nHubSlotB = 8;
    k.m_tolShaftSlotB = {-36, 0};  // µm
    k.m_tolHubSlotB = {-18, 18};   // µm
    k.m_dT = 4;
    k.m_tolT = {0, 0.2};  // mm
    k.m_dT1 = 3.3;
    k.m_tolT1 = {0, 0.2};  // mm
    k.m_dR = 0.16;
    k.m_nSlotL = 45;
    k.m_tolSlotL = {0, 620};  // µm
    return k;
}

}  // namespace

TEST(KeyPreview, FlatKeyLinesInOrderWithMicrometresInMillimetres)
{
    // Key sizes print an upper deviation of 0 as plain 0, while the shaft-slot width prints it as
    // 0.000. A t of 4 prints as 4.0. The blank-looking entries are single spaces, except the
    // second line, which is empty.
    const std::vector<std::string> expected = {
        "普通平键  ( GB1095_79 )",
        "",
        "设计参数",
        "轴径            d = 30",
        "轮毂长        L = 50",
        "联接方式 : 一般联接",
        " ",
        "键类型 :     B型",
        " ",
        "键尺寸       b = 8 ( -0.036 , 0 )",
        "                   h = 7 ( -0.090 , 0 )",
        "                   L = 45 ( -0.620 , 0 )",
        "                   c或r = 0.25",
        " ",
        "键槽尺寸",
        "轴上槽宽   b = 8 ( -0.036 , 0.000 )",
        "毂上槽宽   b = 8 ( -0.018 , 0.018 )",
        "                   t = 4.0 ( 0 , 0.200 )",
        "                   t1= 3.3 ( 0 , 0.200 )",
        "倒圆半径   r = 0.16",
        "槽长           L = 45 ( 0 , 0.620 )",
    };
    EXPECT_EQ(keyPreviewLines(flatKeyByHand()), expected);
}

TEST(KeyPreview, ShortKeyHasNoLengthDeviationAndUnknownFormNoLine)
{
    JIAN k = flatKeyByHand();
    // A length of 6 together with form code 0: the length line loses its tolerance and the form
    // line disappears.
    k.m_nL = 6;
    k.m_nKeyForm = 0;
    const std::vector<std::string> lines = keyPreviewLines(k);
    // With the form line and the single-space line after it gone, the width line moves from index
    // 9 to 7 and the length line from 11 to 9.
    EXPECT_EQ(lines.at(7), "键尺寸       b = 8 ( -0.036 , 0 )");  // no form line, no blank after it
    EXPECT_EQ(lines.at(9), "                   L = 6");
}

TEST(KeyPreview, KindsBranchAsTheirDimensionsDo)
{
    // Creates a key of the given kind and expects DesignKey to return 1 for shaft d and hub length
    // L. The EXPECT inside the lambda records a failure but still returns the preview lines.
    const auto designed = [](std::int32_t kind, std::int16_t d, std::int16_t L) {
        std::unique_ptr<JIAN> key = createKey(kind);
        EXPECT_EQ(key->DesignKey(d, L, 0), 1) << kind;
        return keyPreviewLines(*key);
    };
    // rfind starting at position 0 can only match at index 0, so comparing its result with 0 is a
    // prefix test.
    const auto count = [](const std::vector<std::string>& lines, const std::string& start) {
        int n = 0;
        for (const std::string& line : lines)
            n += line.rfind(start, 0) == 0;
        return n;
    };

    // The guide key lists its nine own dimensions and its fixing screw.
    const std::vector<std::string> guide = designed(kKindGuide, 60, 100);
    EXPECT_EQ(guide.front(), "导向平键  ( GB1097_79 )");
    // Each of the nine guide-key prefixes must occur exactly once, so a dimension line that is
    // missing or repeated fails.
    for (const char* start : {"                   h1= ", "                   d0  M", "                   d1= ",
                              "                   D = ", "                   c1= ", "                   L0= ",
                              "                   L1= ", "                   L2= ", "                   L3= "})
        EXPECT_EQ(count(guide, start), 1) << start;
    EXPECT_EQ(count(guide, "锣钉           M6ｘ12"), 1);

    // A Woodruff key has no hub length, shows its use and no keyway length.
    std::unique_ptr<JIAN> woodruff = createKey(kKindWoodruff);
    // The Woodruff key's use is stored in m_nKeyForm and must be set before DesignKey. Its preview
    // names that use once, prints an approximate length with ≈, and drops the hub-length and
    // slot-length lines.
    woodruff->m_nKeyForm = kUseLocating;
    ASSERT_EQ(woodruff->DesignKey(20, 1, 0), 1);
    const std::vector<std::string> w = keyPreviewLines(*woodruff);
    EXPECT_EQ(count(w, "轮毂长"), 0);
    EXPECT_EQ(count(w, "定位用"), 1);
    EXPECT_EQ(count(w, "                   L ≈ "), 1);
    EXPECT_EQ(count(w, "槽长"), 0);
    EXPECT_EQ(count(w, "                   c或r = "), 1);

    // Tangential keys: thickness first, their own keyway widths and depths, no c或r line.
    const std::vector<std::string> t = designed(kKindTangential, 100, 120);
    EXPECT_EQ(count(t, "键尺寸       t = "), 1);
    EXPECT_EQ(count(t, "轴上槽宽   b1= "), 1);
    EXPECT_EQ(count(t, "毂上槽深   t2= "), 1);
    EXPECT_EQ(count(t, "                   c或r"), 0);

    // The gib-head key adds its head height.
    EXPECT_EQ(count(designed(kKindGibHead, 40, 80), "                   h1= "), 1);
}

TEST(KeyPreview, KindTextsAndInputEnables)
{
    EXPECT_STREQ(keyKindListText(kKindFlat), "普通平键");
    EXPECT_STREQ(keyKindListText(kKindHeavyTangential), "强力切向键");
    EXPECT_STREQ(keyKindTitle(kKindWoodruff), "半圆键    ( GB1099_79 )");
    // Codes outside the kind list give null from both lookups, and a default-constructed record
    // yields no preview lines at all.
    EXPECT_EQ(keyKindListText(4999), nullptr);
    EXPECT_EQ(keyKindTitle(5008), nullptr);
    EXPECT_TRUE(keyPreviewLines(JIAN()).empty());

    const struct {
        std::int32_t kind;
        KeyInputEnables enables;
    } cases[] = {
        {kKindFlat, {false, true, true}},     {kKindGuide, {false, true, true}},
        {kKindTaper, {false, true, false}},   {kKindGibHead, {false, true, false}},
        {kKindWoodruff, {true, false, true}}, {kKindHeavyTangential, {false, true, true}},
    };
    // KeyInputEnables is compared as a whole. The three flags of each case are in the struct's
    // field order; for example, Woodruff sets the first and third, and taper sets only the second.
    for (const auto& c : cases)
        EXPECT_EQ(keyInputEnables(c.kind), c.enables) << c.kind;
}

TEST(KeyCheckTexts, ShearLinesOnlyForKindsCheckedForShear)
{
    // One record is reused for every kind and only m_nKeyKind changes, so any difference between
    // the texts comes from the kind alone.
    JIAN key;
    key.m_nSigmaP = 100;
    key.m_nTauP = 90;
    key.m_dSigma = 31.4144736842105;
    key.m_dTau = 12.345;
    for (const std::int32_t kind : {kKindFlat, kKindThinFlat, kKindGuide, kKindWoodruff}) {
        key.m_nKeyKind = kind;
        const KeyCheckTexts t = keyCheckTexts(key, 1);
        EXPECT_EQ(t.allowedSigma, "[σ]jY = 100");
        EXPECT_EQ(t.allowedTau, "[τ] = 90") << kind;
        EXPECT_EQ(t.sigma, "σ = 31.41");
        // Both stresses print with two decimals, so 31.414… gives 31.41 and 12.345 gives 12.35.
        EXPECT_EQ(t.tau, "τ = 12.35") << kind;
        EXPECT_EQ(t.verdict, "强度符合要求!");
        EXPECT_TRUE(t.passed);
    }
    for (const std::int32_t kind : {kKindTaper, kKindGibHead, kKindTangential, kKindHeavyTangential}) {
        key.m_nKeyKind = kind;
        // The stresses are the same as in the first loop, yet the second argument 0 gives the
        // warning and passed false, while 1 gave the passing verdict.
        const KeyCheckTexts t = keyCheckTexts(key, 0);
        // Kinds not checked for shear get empty [τ] and τ texts.
        EXPECT_EQ(t.allowedTau, "") << kind;
        EXPECT_EQ(t.tau, "") << kind;
        EXPECT_EQ(t.verdict, "警告: 强度不符合要求!");
        EXPECT_FALSE(t.passed);
    }
}
