#include <gtest/gtest.h>

#include "tripeg/resultboxes.h"

using namespace tripeg;

TEST(ResultBoxText, PutTextTakesThePatternWhenItIsANumber)
{
    const struct {
        const char* text;
        std::string_view pattern;
        const char* shown;
    } cases[] = {
        {"9.02572", kTwoDecimals, "9.03"},
        {"-0.0315", kTwoDecimals, "-.03"},
        {"-0.0465", kTwoDecimals, "-.05"},  // half away from zero
        {"0.1715", kTwoDecimals, ".17"},
        {"0", kTwoDecimals, ".00"},
        {"10", kTwoDecimals, "10.00"},
        {"0.866", kThreeDecimals, ".866"},
        {"1.008", kAsPut, "1.008"},
        {"12mm", kTwoDecimals, "12.00"},  // read as the program reads every typed number
        {"", kTwoDecimals, ""},
        {"abc", kTwoDecimals, "abc"},
        {"-", kTwoDecimals, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownText(c.text, c.pattern), c.shown) << '"' << c.text << '"';
}

// What one keystroke leaves in a box that shows "#.00"; the cursor is the "|".
TEST(ResultBoxText, TypingKeepsTheCursorByTheDecimalPoint)
{
    const struct {
        TypedText typed;
        TypedText shown;
    } cases[] = {
        {{"1", 1}, {"1.00", 1}},        // 1|.00
        {{"12.00", 2}, {"12.00", 2}},   // nothing to change
        {{"12..00", 3}, {"12.00", 3}},  // a point typed before the point: 12.|00
        {{"12.500", 4}, {"12.50", 4}},  // 12.5|0
        {{"12.537", 5}, {"12.54", 5}},  // a third decimal rounds away at the end
        {{"1000", 2}, {"1000.00", 2}},  // the point deleted: the digits join
        {{"12.50a", 6}, {"12.50", 5}},  // text after the number goes, the cursor to the end
        {{" -1", 3}, {"-1.00", 2}},
        {{"0.5", 3}, {".50", 2}},
        {{"-0.03", 5}, {"-.03", 4}},
        // Zero stays as typed, so that 0.5 and -0.05 can still be typed.
        {{"0", 1}, {"0", 1}},
        {{"-0.0", 4}, {"-0.0", 4}},
        {{"0.", 2}, {"0.", 2}},
        // Not a number (yet): as typed.
        {{"", 0}, {"", 0}},
        {{"-", 1}, {"-", 1}},
        {{"-.", 2}, {"-.", 2}},
        {{"abc", 1}, {"abc", 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedText(c.typed, kTwoDecimals), c.shown) << '"' << c.typed.text << "\" at " << c.typed.cursor;

    EXPECT_EQ(typedText({"1", 1}, kThreeDecimals), (TypedText{"1.000", 1}));
    EXPECT_EQ(typedText({"1.5", 3}, kAsPut), (TypedText{"1.5", 3}));
}
