#include <gtest/gtest.h>

#include "common/gbk.h"

using common::gbkToUtf8;
using common::utf8ToGbk;

struct GbkCase {
    const char* utf8;
    const char* gbk;
};

TEST(Gbk, ConvertsBothWays)
{
    const GbkCase cases[] = {
        {"", ""},
        {"abc 1.5\r\n", "abc 1.5\r\n"},
        {"键校核", "\xBC\xFC\xD0\xA3\xBA\xCB"},
        {"λ1不能等于λ2!", "\xA6\xCB"
                          "1\xB2\xBB\xC4\xDC\xB5\xC8\xD3\xDA\xA6\xCB"
                          "2!"},
        {"€", "\x80"},  // code page 936 has the euro sign where plain GBK has none
        {"——", "\xA1\xAA\xA1\xAA"},
    };
    for (const GbkCase& c : cases) {
        EXPECT_EQ(utf8ToGbk(c.utf8), c.gbk) << c.utf8;
        EXPECT_EQ(gbkToUtf8(c.gbk), c.utf8) << c.utf8;
    }
}

TEST(Gbk, ReplacesWhatCannotBeConverted)
{
    // UTF-8 -> GBK: one '?' per character without a GBK code and per malformed byte.
    EXPECT_EQ(utf8ToGbk("a\xF0\x9F\x98\x80"
                        "b"),
              "a?b");  // an emoji
    EXPECT_EQ(utf8ToGbk("a\xFF\xFE"
                        "b"),
              "a??b");                       // bytes that never start UTF-8
    EXPECT_EQ(utf8ToGbk("\xE9\x94"), "??");  // a character cut off at the end
    EXPECT_EQ(utf8ToGbk("\xC0\xAF"
                        "键"),
              "??\xBC\xFC");  // an overlong '/'
    // GBK -> UTF-8: U+FFFD per byte that does not start a character.
    EXPECT_EQ(gbkToUtf8("a\xFF"
                        "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(gbkToUtf8("\xBC\xFC\xBC"), "键\xEF\xBF\xBD");  // a lead byte cut off at the end
}
