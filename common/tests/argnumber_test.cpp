/*
 * Checks readArgumentNumber, which reads one command-line argument as a plain decimal or names why
 * it cannot, and readArgumentNumbers, which reads a list against argument names. Each refusal
 * becomes a message that names the argument and quotes what was given.
 */
#include <cfloat>
#include <gtest/gtest.h>

#include "common/argnumber.h"

using namespace common;

// Only an optional sign, digits with at most one point and a digit on at least one side of it, and
// an exponent that has digits are taken. Spaces, hex, words, commas and full-width digits are
// refused.
TEST(ArgumentNumber, TakesPlainDecimalNumbersOnly)
{
    const struct {
        const char* text;
        ArgumentRefusal refusal;
        double value;
    } cases[] = {
        {"12", ArgumentRefusal::None, 12},
        {"-0.5", ArgumentRefusal::None, -0.5},
        {"+7", ArgumentRefusal::None, 7},
        {".25", ArgumentRefusal::None, 0.25},
        {"3.", ArgumentRefusal::None, 3},
        {"2.5e3", ArgumentRefusal::None, 2500},
        {"1E-2", ArgumentRefusal::None, 0.01},
        {"007", ArgumentRefusal::None, 7},
        // Beyond a double's range it reads as the window reads it.
        {"1e999", ArgumentRefusal::None, DBL_MAX},
        {"4e-324", ArgumentRefusal::None, 0},
        {"1e-400", ArgumentRefusal::None, 0},
        {"", ArgumentRefusal::Empty, 0},
        {"abc", ArgumentRefusal::NotDecimal, 0},
        {"nan", ArgumentRefusal::NotDecimal, 0},
        {"inf", ArgumentRefusal::NotDecimal, 0},
        {"-inf", ArgumentRefusal::NotDecimal, 0},
        {"0x10", ArgumentRefusal::NotDecimal, 0},
        {" 12", ArgumentRefusal::NotDecimal, 0},
        {"12 ", ArgumentRefusal::NotDecimal, 0},
        {"\t12", ArgumentRefusal::NotDecimal, 0},
        {"12mm", ArgumentRefusal::NotDecimal, 0},
        {"1,5", ArgumentRefusal::NotDecimal, 0},
        {"1e", ArgumentRefusal::NotDecimal, 0},
        {"1e+", ArgumentRefusal::NotDecimal, 0},
        {".", ArgumentRefusal::NotDecimal, 0},
        {"-", ArgumentRefusal::NotDecimal, 0},
        {"--5", ArgumentRefusal::NotDecimal, 0},
        {"１２", ArgumentRefusal::NotDecimal, 0},  // full-width digits
        {"1.2.3", ArgumentRefusal::NotDecimal, 0},
    };
    for (const auto& c : cases) {
        // The result converts to true only when nothing was refused, and its value is checked only
        // then.
        const ArgumentNumber n = readArgumentNumber(c.text);
        EXPECT_EQ(n.refusal, c.refusal) << '"' << c.text << '"';
        EXPECT_EQ(static_cast<bool>(n), c.refusal == ArgumentRefusal::None) << '"' << c.text << '"';
        if (n) {
            EXPECT_EQ(n.value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(ArgumentNumber, MessageNamesTheArgumentAndWhatWasGiven)
{
    EXPECT_EQ(argumentRefusalMessage("P", "nan", ArgumentRefusal::NotDecimal),
              "P 应为一个十进制数 (如 12、-0.5 或 2.5e3), “nan”不是");
    EXPECT_EQ(argumentRefusalMessage("d", "", ArgumentRefusal::Empty), "d 是空的: 应为一个十进制数");
}

TEST(ArgumentNumber, ReadsNamedArgumentsInOrderUpToTheFirstRefused)
{
    // Only as many arguments as there are names are read, so the third "x" is never looked at
    // here.
    const ArgumentNumbers read = readArgumentNumbers({"10", "1e3", "x"}, {"P", "n"});
    EXPECT_EQ(read.refusal, "");
    EXPECT_EQ(read.values, (std::vector<double>{10, 1000}));

    // A refusal yields the message for the first refused argument and no values at all, not even
    // those read before it.
    const ArgumentNumbers refused = readArgumentNumbers({"10", "nan", "x"}, {"P", "n", "d"});
    EXPECT_EQ(refused.refusal, argumentRefusalMessage("n", "nan", ArgumentRefusal::NotDecimal));
    EXPECT_TRUE(refused.values.empty());
}
