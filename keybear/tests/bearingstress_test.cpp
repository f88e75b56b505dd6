/*
 * Tests the calculation and the batch mode side by side. checkBearingStress is driven directly for
 * working length, torque and every error. runBatch is driven with string streams for its three
 * exit statuses and exact texts, usage included.
 */
#include <gtest/gtest.h>
#include <sstream>

#include "keybear/batch.h"
#include "keybear/bearingstress.h"

using namespace keybear;

TEST(BearingStress, FollowsTheWorkingLengthOfEachForm)
{
    // Each form of one key, with d = 40, h = 8, b = 12 and L = 50: A gives 50 - 12 = 38, B gives
    // 50 and C gives 50 - 6 = 44. Each stress is 382000 / (320 · l).
    const struct {
        double form;
        double workingLength;
        const char* text;
    } cases[] = {
        {1, 38, "31.4144736842105"},  // A: L - b
        {2, 50, "23.875"},            // B: L
        {3, 44, "27.1306818181818"},  // C: L - b/2
    };
    for (const auto& c : cases) {
        const KeyCheckResult r = checkBearingStress({10, 1000, 40, c.form, 12, 8, 50});
        ASSERT_EQ(r.error, KeyCheckError::None) << c.form;
        EXPECT_EQ(r.workingLength, c.workingLength);
        // T does not depend on the form: 9550000 · 10 / 1000 is exactly 95500, so an exact
        // comparison holds.
        EXPECT_EQ(r.torque, 95500);
        // The comparison is made as text, so it also fixes how many digits stressText shows.
        EXPECT_EQ(stressText(r.stress), c.text) << c.form;
    }
    // An odd width halves exactly for form C: l = 50 - 6.5.
    EXPECT_EQ(checkBearingStress({10, 1000, 40, 3, 13, 8, 50}).workingLength, 43.5);
    // No power, no stress: a valid answer, not an error.
    EXPECT_EQ(stressText(checkBearingStress({0, 1000, 40, 1, 12, 8, 50}).stress), "0");
}

TEST(BearingStress, RefusesNumbersThatGiveNoMeaningfulStress)
{
    // Most cases change one number of the valid key and expect the error of the one test that
    // number breaks. In the case with d = 1e-300, that tiny but positive diameter passes, and
    // 1e-300 + 12 rounds to 12, so l = 12 - 12 = 0.
    const struct {
        KeyCheckInput input;
        KeyCheckError error;
    } cases[] = {
        {{10, 1000, 40, 0, 12, 8, 50}, KeyCheckError::UnknownForm},
        {{10, 1000, 40, 4, 12, 8, 50}, KeyCheckError::UnknownForm},
        {{10, 1000, 40, 1.5, 12, 8, 50}, KeyCheckError::UnknownForm},
        {{-10, 1000, 40, 1, 12, 8, 50}, KeyCheckError::NegativePower},
        {{10, 0, 40, 1, 12, 8, 50}, KeyCheckError::NoSpeed},
        {{10, -1000, 40, 1, 12, 8, 50}, KeyCheckError::NoSpeed},
        {{10, 1000, 0, 1, 12, 8, 50}, KeyCheckError::NoShaftDiameter},
        {{10, 1000, 40, 1, 12, 0, 50}, KeyCheckError::NoKeyHeight},
        // A negative width would make the working length longer than the key.
        {{10, 1000, 40, 1, -12, 8, 50}, KeyCheckError::NegativeWidth},
        {{10, 1000, 40, 3, -12, 8, 50}, KeyCheckError::NegativeWidth},
        {{10, 1000, 40, 2, -12, 8, 50}, KeyCheckError::NegativeWidth},
        {{10, 1000, 40, 1, 12, 8, 12}, KeyCheckError::NoWorkingLength},  // A: L = b
        {{10, 1000, 40, 1, 60, 8, 50}, KeyCheckError::NoWorkingLength},  // A: L < b, negative l
        {{10, 1000, 40, 3, 12, 8, 6}, KeyCheckError::NoWorkingLength},   // C: L = b/2
        {{10, 1000, 40, 2, 12, 8, 0}, KeyCheckError::NoWorkingLength},   // B: no length at all
        {{1e300, 1e-300, 40, 1, 12, 8, 50}, KeyCheckError::OutOfRange},
        {{10, 1000, 1e-300, 1, 12, 8, 1e-300 + 12}, KeyCheckError::NoWorkingLength},
        {{1e308, 1, 1e-300, 2, 12, 1e-10, 50}, KeyCheckError::OutOfRange},
    };
    for (const auto& c : cases) {
        const KeyCheckResult r = checkBearingStress(c.input);
        EXPECT_EQ(r.error, c.error) << "P=" << c.input.power << " n=" << c.input.speed << " form=" << c.input.form
                                    << " L=" << c.input.length;
        // Every error these inputs produce must have a message, so neither the window nor the
        // batch mode can show an empty refusal.
        EXPECT_FALSE(errorMessage(r.error).empty());
    }
}

TEST(Batch, PrintsTheStressOrTheMessage)
{
    // Whole argument lists go in; +10, 1e3 and 40.0 show that a sign, an exponent and a decimal
    // point still count as plain decimal numbers.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"10", "1000", "40", "1", "12", "8", "50"}, 0, "31.4144736842105\n", ""},
        {{"+10", "1e3", "40.0", "2", "12", "8", "50"}, 0, "23.875\n", ""},
        // Underflow is the zero it is, with the zero's message.
        {{"10", "4e-324", "40", "1", "12", "8", "50"}, 2, "", "转速必须大于0!\n"},
        {{"10", "0", "40", "1", "12", "8", "50"}, 2, "", "转速必须大于0!\n"},
        {{"10", "1000", "40", "4", "12", "8", "50"}, 2, "", "键的型式请输入1(A型)、2(B型)或3(C型)!\n"},
        {{"10", "1000", "40", "1", "-12", "8", "50"}, 2, "", "键宽不能为负数!\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runBatch(c.arguments, out, err), c.status);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
    // Two arguments instead of seven give status 1 and the usage alone, with no refusal line
    // before it.
    std::ostringstream out, err;
    EXPECT_EQ(runBatch({"10", "1000"}, out, err), 1);
    EXPECT_EQ(err.str(), usage());
}

// What the window would read as 0 (or as the number in front) is no number for a script.
TEST(Batch, RefusesArgumentsThatAreNotPlainNumbersNamingThem)
{
    // Each case spoils one argument. The refusal names it by the name it has in the usage and
    // quotes what was typed; an empty argument gets a line of its own form.
    const struct {
        std::vector<std::string> arguments;
        const char* firstLine;
    } cases[] = {
        {{"nan", "1000", "40", "1", "12", "8", "50"}, "P 应为一个十进制数 (如 12、-0.5 或 2.5e3), “nan”不是"},
        {{"10", "inf", "40", "1", "12", "8", "50"}, "n 应为一个十进制数 (如 12、-0.5 或 2.5e3), “inf”不是"},
        {{"10", "1000", "40mm", "1", "12", "8", "50"}, "d 应为一个十进制数 (如 12、-0.5 或 2.5e3), “40mm”不是"},
        {{"10", "1000", "40", "0x1", "12", "8", "50"}, "型式 应为一个十进制数 (如 12、-0.5 或 2.5e3), “0x1”不是"},
        {{"10", "1000", "40", "1", "", "8", "50"}, "b 是空的: 应为一个十进制数"},
        {{"10", "1000", "40", "1", "12", " 8", "50"}, "h 应为一个十进制数 (如 12、-0.5 或 2.5e3), “ 8”不是"},
        {{"10", "1000", "40", "1", "12", "8", "５０"}, "L 应为一个十进制数 (如 12、-0.5 或 2.5e3), “５０”不是"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runBatch(c.arguments, out, err), 1) << c.firstLine;
        EXPECT_EQ(out.str(), "");
        // The output is the refusal line, then the whole usage, and nothing on stdout.
        EXPECT_EQ(err.str(), std::string(c.firstLine) + "\n" + usage());
    }
}
