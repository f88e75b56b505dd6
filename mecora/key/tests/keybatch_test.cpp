/*
 * Tests the headless `--design-key` path. parseDesignKeyArguments turns a command line into a
 * request or an error text, and designKeyHeadless runs the wizard's steps on the request, giving a
 * key or the wizard's messages. The positional arguments are kind, d, L, fit and, for a Woodruff
 * key, its use; options set the conditions, end form, length and save path. The cases cover parsed
 * values and defaults, malformed lines, keys sized and checked as the wizard would, and each
 * refusal's exact message.
 */
#include <gtest/gtest.h>

#include "mecora/key/keybatch.h"

using namespace mecora;

namespace {

using Args = std::vector<std::string>;

// Parses and designs in one step. A parse failure fails the test with its error text and returns
// an empty result, so the caller's checks fail instead of reading a missing key.
KeyDesignResult design(const Args& args)
{
    std::string error;
    const auto request = parseDesignKeyArguments(args, error);
    EXPECT_TRUE(request) << error;
    return request ? designKeyHeadless(*request) : KeyDesignResult{};
}

}  // namespace

TEST(DesignKeyArguments, ReadsTheWizardsEntries)
{
    std::string error;
    // Speed "1e3" shows that exponent notation is accepted, load "2" maps to kLoadShock, and L 0
    // is accepted for a Woodruff key.
    const auto request =
        parseDesignKeyArguments({"5005", "20", "0", "2", "1", "--power", "2.5", "--speed", "1e3", "--material",
                                 "castiron", "--joint", "sliding", "--load", "2", "--save", "/tmp/k"},
                                error);
    ASSERT_TRUE(request) << error;
    EXPECT_EQ(request->kind, kKindWoodruff);
    EXPECT_EQ(request->d, 20);
    EXPECT_EQ(request->L, 0);
    EXPECT_EQ(request->fit, 2);
    EXPECT_EQ(request->use, 1);
    EXPECT_EQ(request->conditions.power, 2.5);
    EXPECT_EQ(request->conditions.speed, 1000);
    EXPECT_EQ(request->conditions.material, kMaterialCastIron);
    EXPECT_EQ(request->conditions.joint, kJointSliding);
    EXPECT_EQ(request->conditions.load, kLoadShock);
    // Options that are not given leave the optional length and form unset, not 0.
    EXPECT_FALSE(request->length);
    EXPECT_FALSE(request->form);
    EXPECT_EQ(request->savePath, "/tmp/k");

    // Options may come in any order after the positional entries; conditions not given fall back
    // to steel, static joint, steady load and power 0.
    const auto defaults =
        parseDesignKeyArguments({"5000", "30", "30", "0", "--save", "k", "--form", "C", "--length", "40"}, error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->conditions.material, kMaterialSteel);
    EXPECT_EQ(defaults->conditions.joint, kJointStatic);
    EXPECT_EQ(defaults->conditions.load, kLoadSteady);
    EXPECT_EQ(defaults->conditions.power, 0);
    EXPECT_EQ(defaults->form, kFormC);
    EXPECT_EQ(defaults->length, 40);
}

TEST(DesignKeyArguments, RefusesAMalformedCommandLine)
{
    // Each line breaks one rule; the parser must both refuse it and give a reason. The numbers
    // must be plain decimals: a unit suffix, "inf", hexadecimal, a leading space and the empty
    // text are all refused.
    const Args cases[] = {
        {"5000", "30", "30", "--save", "k"},            // no fit
        {"4999", "30", "30", "0", "--save", "k"},       // no such kind
        {"5000", "30.5", "30", "0", "--save", "k"},     // whole millimetres
        {"5000", "30", "40000", "0", "--save", "k"},    // beyond 16 bits
        {"5000", "30", "30", "3", "--save", "k"},       // no such fit
        {"5000", "30", "30", "0", "1", "--save", "k"},  // a use for a flat key
        {"5005", "20", "0", "0", "2", "--save", "k"},   // no such use
        {"5000", "30", "30", "0"},                      // nowhere to save
        {"5000", "30", "30", "0", "--save"},            // option without value
        {"5000", "30", "30", "0", "--power", "10kW", "--save", "k"},
        {"5000", "30", "30", "0", "--power", "inf", "--save", "k"},
        {"5000", "30", "30", "0", "--power", "0x10", "--save", "k"},
        {"5000", "30", "30", "0", "--speed", " 1000", "--save", "k"},
        {"5000", "30", "30", "0", "--speed", "", "--save", "k"},
        {"5000", "30", "30", "0", "--material", "wood", "--save", "k"},
        {"5000", "30", "30", "0", "--form", "D", "--save", "k"},
        {"5000", "30", "30", "0", "--colour", "red", "--save", "k"},
    };
    for (const Args& args : cases) {
        std::string error;
        EXPECT_FALSE(parseDesignKeyArguments(args, error)) << testing::PrintToString(args);
        EXPECT_FALSE(error.empty()) << testing::PrintToString(args);
    }
}

TEST(DesignKeyHeadless, DesignsAndChecksLikeTheWizard)
{
    // Flat key, d 30 and L 30, with 10 kW at 1000 r/min: the torque is 9.55e6 × 10 / 1000 = 95500
    // N·mm, and σ = 2T/(d·k·l) with k 3.5 and a working length of 20 from the key's 28.
    const KeyDesignResult flat = design({"5000", "30", "30", "0", "--power", "10", "--speed", "1000", "--save", "k"});
    ASSERT_TRUE(flat.key);
    EXPECT_TRUE(flat.messages.empty());
    EXPECT_EQ(flat.key->m_nKeyKind, kKindFlat);
    EXPECT_EQ(flat.key->m_nL, 28);
    // With no own stresses given, σ and τ are the table values for steel, static joint and steady
    // load.
    EXPECT_EQ(flat.key->m_nSigmaP, 125);
    EXPECT_EQ(flat.key->m_nTauP, 120);
    EXPECT_EQ(flat.key->m_nMaterial, kMaterialSteel);
    EXPECT_DOUBLE_EQ(flat.key->m_dSigma, 2 * 95500 / (30 * 3.5 * 20));

    // The chosen form and length, with the length's deviations.
    const KeyDesignResult longer = design(
        {"5000", "30", "30", "0", "--power", "10", "--speed", "1000", "--form", "B", "--length", "60", "--save", "k"});
    ASSERT_TRUE(longer.key);
    EXPECT_EQ(longer.key->m_nKeyForm, kFormB);
    EXPECT_EQ(longer.key->m_nL, 60);
    EXPECT_EQ(longer.key->m_nSlotL, 60);
    EXPECT_EQ(longer.key->m_tolL, (Deviation{-740, 0}));
    EXPECT_DOUBLE_EQ(longer.key->m_dSigma, 2 * 95500 / (30 * 3.5 * 60));

    const KeyDesignResult woodruff =
        design({"5005", "20", "0", "0", "1", "--power", "0.5", "--speed", "1000", "--load", "1", "--save", "k"});
    ASSERT_TRUE(woodruff.key);
    EXPECT_EQ(woodruff.key->m_nKeyForm, kUseLocating);
    EXPECT_EQ(woodruff.key->m_dWoodB, 4);  // the locating row for d 20, not the torque row (5)
    EXPECT_EQ(woodruff.key->m_nTauP, 90);
}

TEST(DesignKeyHeadless, StopsWithTheWizardsMessage)
{
    // Each case names the exact list of messages expected, as written in Chinese.
    const struct {
        Args args;
        std::vector<std::string> messages;
    } cases[] = {
        {{"5000", "5", "30", "0", "--power", "10", "--speed", "1000", "--save", "k"},
         {"设计参数太小! \n轴直径6≤d≤500\n轮毂长6≤L≤500"}},
        {{"5000", "100", "20", "0", "--power", "10", "--speed", "1000", "--save", "k"}, {"轴径和轮毂厚度不匹配!"}},
        {{"5000", "30", "30", "0", "--speed", "1000", "--save", "k"}, {"没有所需参数!"}},
        {{"5000", "30", "30", "0", "--power", "-10", "--speed", "1000", "--save", "k"}, {"没有所需参数!"}},
        {{"5000", "30", "30", "0", "--power", "10", "--speed", "1000", "--joint", "sliding", "--material", "castiron",
          "--save", "k"},
         {"动联接时材料不宜用铸铁!"}},
        {{"5000", "30", "30", "0", "--power", "100", "--speed", "1000", "--save", "k"}, {"警告：强度不符合要求!"}},
        {{"5000", "30", "30", "0", "--power", "1e300", "--speed", "1e300", "--save", "k"}, {"功率或转速数值太大!"}},
        // So strong that the safety factor has no room in the report: not a key too weak.
        {{"5000", "30", "30", "0", "--power", "1e-12", "--speed", "1000", "--save", "k"},
         {"安全系数太大, 无法显示! 请检查功率和转速."}},
        {{"5003", "30", "30", "0", "--power", "1e-13", "--speed", "1000", "--save", "k"},
         {"安全系数太大, 无法显示! 请检查功率和转速."}},
        {{"5002", "30", "30", "0", "--power", "1", "--speed", "1000", "--form", "C", "--save", "k"},
         {"该键不能选择这种键型!"}},
        {{"5005", "20", "0", "0", "--power", "1", "--speed", "1000", "--length", "20", "--save", "k"},
         {"该键的键长不能调整!"}},
        {{"5000", "30", "30", "0", "--power", "1", "--speed", "1000", "--length", "8", "--save", "k"},
         {"键长应在 9 到 90 之间!"}},
        {{"5000", "30", "30", "0", "--power", "1", "--speed", "1000", "--length", "91", "--save", "k"},
         {"键长应在 9 到 90 之间!"}},
    };
    // The cases follow the wizard's order: range refusal; d 100 with hub 20, which passes the
    // ranges but is refused by sizing; missing or impossible conditions; failed strength; values
    // the report cannot show; then the main-dimension choices.
    for (const auto& c : cases) {
        const KeyDesignResult result = design(c.args);
        EXPECT_FALSE(result.key) << testing::PrintToString(c.args);
        // The message list must match in full, so one extra warning fails the case.
        EXPECT_EQ(result.messages, c.messages) << testing::PrintToString(c.args);
    }
}
