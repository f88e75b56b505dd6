/*
 * Checks how typed entries are read: readShortEntry for 16-bit whole numbers and readRealEntry for
 * decimals. Each gives either a value or a refusal that quotes the field's name.
 */
#include "common/entrynumber.h"

#include <gtest/gtest.h>

using namespace common;

TEST(ShortEntry, WholeNumbersOfSixteenBitsOrANamedRefusal)
{
    const struct {
        const char* text;
        std::optional<std::int16_t> value;
    } cases[] = {
        {"30", 30},
        {" 30 ", 30},
        {"0", 0},
        {"-32768", -32768},
        {"32767", 32767},
        {"32768", {}},
        {"-32769", {}},
        {"", {}},
        {"30.5", {}},
        {"3e1", {}},
        {"abc", {}},
        {"３０", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases) {
        const ShortEntry e = readShortEntry(c.text, "轴直径 d");
        EXPECT_EQ(e.value, c.value) << c.text;
        EXPECT_EQ(e.refusal.empty(), c.value.has_value()) << c.text;
        if (!c.value) {
            EXPECT_EQ(e.refusal, "“轴直径 d”应为 -32768 到 32767 之间的整数!");
        }
    }
}

// The same plain decimal rules apply here, with surrounding spaces trimmed.
TEST(RealEntry, PlainDecimalNumbersOrANamedRefusal)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12},  {" 2.5 ", 2.5}, {"-0.5", -0.5}, {"1e3", 1000}, {".5", 0.5},  {"", {}},     {"12mm", {}},
        {"abc", {}}, {"inf", {}},    {"nan", {}},    {"1,5", {}},   {"１２", {}}, {"0x10", {}},
    };
    for (const auto& c : cases) {
        const RealEntry e = readRealEntry(c.text, "b");
        EXPECT_EQ(e.value, c.value) << c.text;
        EXPECT_EQ(e.refusal, c.value ? "" : "“b”应为一个数 (如 12 或 2.5)!") << c.text;
    }
}
