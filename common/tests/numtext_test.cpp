/*
 * Tests the number reading and writing helpers, each with a table of cases run in a loop that
 * names the failing input. readNumber takes the longest numeric prefix and stays finite out of
 * range, and numberPrefix returns the very text it consumes. generalForm writes the shortest text
 * with fifteen significant digits, or with a given count. columnForm and patternForm give aligned
 * and fixed-decimal forms, and roundHalfEven sends exact ties to the even neighbour.
 */
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

#include "common/numtext.h"
#include "common/rounding.h"

using namespace common;

// Leading blanks are skipped and reading stops at the first character that cannot continue a
// number. "1e" and "1e+" read as 1 because an exponent without digits is not taken, "0x10" stops
// after the 0, "1,5" stops at the comma, and a full-width digit reads as 0.
TEST(ReadNumber, TakesTheLongestNumericPrefix)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},    {"abc", 0},     {"12mm", 12}, {" 3.5", 3.5}, {"-.5x", -0.5},    {"+7", 7},  {".", 0},
        {"-", 0},   {"1.2.3", 1.2}, {"1e", 1},    {"1e3", 1000}, {"2.5E-2", 0.025}, {"1e+", 1}, {"0x10", 0},
        {"40", 40}, {"1,5", 1},     {"\t-0", 0},  {"1e-999", 0}, {"007", 7},        {"５", 0},
    };
    // The text is quoted in the message so that empty and blank inputs stay visible.
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// Beyond a double's range a number reads as the largest double of its sign when it is too
// large, and as 0 when it is too small, however its digits and exponent are written.
TEST(ReadNumber, StaysFiniteBeyondTheRangeOfADouble)
{
    // Four hundred zeros go past a double's range in the digits alone, so digits and exponent must
    // be combined before clamping. "1"+zeros+"e-50" is 1e350 and clamps to DBL_MAX,
    // "1"+zeros+"e-500" is 1e-100, and "0."+zeros+"1e500" is 1e-401 times 1e500, or 1e99.
    const std::string zeros(400, '0');
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {std::string(400, '9'), DBL_MAX},
        {"1e99999999999", DBL_MAX},
        {"1" + zeros + "e-50", DBL_MAX},
        {"0." + zeros + "1", 0},
        {"-0." + zeros + "1", 0},
        {"0." + zeros + "1e5", 0},
        {"1e-99999999999", 0},
        {"1" + zeros + "e-500", 1e-100},
        // Below the smallest normal double: only a few bits of the digits would be left.
        {"4e-324", 0},
        {"-4e-324", 0},
        {"1e-310", 0},
        {"2.2250738585072014e-308", DBL_MIN},
        {"0." + zeros + "1e500", 1e99},
    };
    // Only the first twenty characters and the length are printed, since these texts run past 400
    // characters.
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.text), c.value)
            << '"' << c.text.substr(0, 20) << "...\" (" << c.text.size() << " chars)";
}

TEST(GeneralForm, ShowsTheShortestTextWithFifteenDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {40, "40"},
        {0.5, "0.5"},
        {-113, "-113"},
        {382000.0 / 12160.0, "31.4144736842105"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {-0.0, "0"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.4, "999999999999999"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e20, "1E+20"},
        {-2.5e-7, "-2.5E-07"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {1e100, "1E+100"},
        {3.14159265358979, "3.14159265358979"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(generalForm(c.value), c.text) << c.text;
}

// The second argument sets the digit count. In float arithmetic 10 - 0.64952 × 1.5 gives 9.02572,
// and seven digits hide the float's own error.
TEST(GeneralForm, ShowsSinglePrecisionValuesWithSevenDigits)
{
    EXPECT_EQ(generalForm(static_cast<float>(9.025), 7), "9.025");
    EXPECT_EQ(generalForm(static_cast<float>(10.0f - 0.64952f * 1.5f), 7), "9.02572");
    EXPECT_EQ(generalForm(static_cast<float>(1.0 / 3.0), 7), "0.3333333");
    EXPECT_EQ(generalForm(12345678.0f, 7), "1.234568E+07");
}

// A non-negative value gets a leading space where a minus sign would stand, and a zero before the
// point is dropped, so 0.5 becomes " .5". Zero itself stays " 0", and -0.0 is written like 0.
TEST(ColumnForm, LeadsWithASpaceAndDropsTheZero)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {20, " 20"},   {0.5, " .5"},     {-0.5, "-.5"}, {-1.5, "-1.5"}, {0, " 0"},
        {3.5, " 3.5"}, {1e-5, " 1E-05"}, {-0.0, " 0"},  {0.03, " .03"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(columnForm(c.value), c.text) << c.text;
}

TEST(PatternForm, RoundsToTheDecimalsOfThePattern)
{
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0.1715, "#.00", ".17"},
        {-0.0315, "#.00", "-.03"},
        {10.333, "#.00", "10.33"},
        {0, "#.00", ".00"},
        {-0.001, "#.00", ".00"},
        {2.675, "#.00", "2.68"},  // the double lies just below 2.675; it reads as 2.675
        {0.125, "#.00", ".13"},   // half away from zero, not to even
        {-0.125, "#.00", "-.13"},
        {9.995, "#.00", "10.00"},
        {0.004, "#.00", ".00"},
        {0.005, "#.00", ".01"},
        {1e20, "#.00", "100000000000000000000.00"},
        {0.866, "#.000", ".866"},
        {9.02572, "#.000", "9.026"},
        {-1.0005, "#.000", "-1.001"},
        {40, "#.000", "40.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(patternForm(c.value, c.pattern), c.text) << c.value << ' ' << c.pattern;
}

// 4503599627370497.0 is 2^52 + 1, where doubles are one apart and have no fraction, so it must
// come back unchanged.
TEST(RoundHalfEven, SendsTiesToTheEvenNeighbour)
{
    const struct {
        double value;
        double rounded;
    } whole[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999999, 2},
        {2.5000001, 3},
        {-0.4, -0.0},
        {7, 7},
        {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : whole)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;

    // With decimals, 0.125 × 100 is exactly the tie 12.5 and goes to 12, giving 0.12. 0.375 × 100
    // gives 37.5, which goes to 38.
    const struct {
        double value;
        int decimals;
        double rounded;
    } places[] = {
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {2.675, 2, 2.68},  // 2.675 * 100 rounds to the double 267.5, a tie that goes to 268
        {3.14159265358979, 8, 3.14159265},
        {-0.125, 2, -0.12},
        {1234.5, 0, 1234},
        // Too large to have digits at that place: the value itself, not inf or a neighbour.
        {1e300, 10, 1e300},
        {-1e300, 2, -1e300},
        {1e20, 3, 1e20},
    };
    for (const auto& c : places)
        EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
}

// "-." gives an empty prefix because no digit was seen. "12..00" keeps the first point, giving
// "12.", and "1e" drops the bare "e", matching what readNumber returns for the same inputs.
TEST(NumberPrefix, IsThePartThatReadNumberReads)
{
    const struct {
        const char* text;
        const char* prefix;
    } cases[] = {
        {"", ""},    {"abc", ""},       {"-", ""},    {"-.", ""},       {"12mm", "12"}, {" -1.5e3x", " -1.5e3"},
        {"1e", "1"}, {"12..00", "12."}, {".5", ".5"}, {"1.2.3", "1.2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberPrefix(c.text), c.prefix) << '"' << c.text << '"';
}
