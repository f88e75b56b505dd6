/*
 * Tests strprintf, which formats printf-style into a std::string. It covers integers, long values,
 * UTF-8 text, fixed decimals that round the stored double, and "%%". The loop around 256
 * characters checks texts just below, at and above one buffer length.
 */
#include <gtest/gtest.h>

#include "common/strformat.h"

using common::strprintf;

TEST(StrPrintf, FormatsLikePrintf)
{
    EXPECT_EQ(strprintf("%d", -42), "-42");
    EXPECT_EQ(strprintf("%ld", 3000000000L), "3000000000");
    EXPECT_EQ(strprintf("键宽 b=%s mm", "12"), "键宽 b=12 mm");
    // The double 0.25 is an exact tie, and printf sends it to the even digit, giving "0.2".
    EXPECT_EQ(strprintf("%.1f", 0.25), "0.2");
    EXPECT_EQ(strprintf("%.2f", 2.675), "2.67");  // the double lies below 2.675
    EXPECT_EQ(strprintf("%.3f", -0.0005), "-0.001");
    EXPECT_EQ(strprintf("%.3f", 1e20), "100000000000000000000.000");
    EXPECT_EQ(strprintf("%d%%", 50), "50%");
    EXPECT_EQ(strprintf("%s", ""), "");
    // Texts around the length of the first attempt's buffer come out whole.
    for (size_t n : {254u, 255u, 256u, 257u, 5000u}) {
        const std::string text(n, 'x');
        EXPECT_EQ(strprintf("%s", text.c_str()), text) << n;
        EXPECT_EQ(strprintf("%s%d", text.c_str(), 7), text + "7") << n;
    }
}
