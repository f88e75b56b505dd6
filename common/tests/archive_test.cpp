/*
 * Checks common::Archive, a byte buffer that writes values and strings in order and reads them
 * back from a copy of its bytes. Numbers go out little-endian, and strings go out as GBK after a
 * length prefix that widens with the length. Reads throw ArchiveError instead of passing the end
 * of the bytes or returning a real number that is not finite.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "common/archive.h"

using common::Archive;
using common::ArchiveError;
using Bytes = std::vector<std::uint8_t>;

TEST(Archive, StoresTagsAndNumbersLittleEndian)
{
    // The tag is a length byte followed by its characters, with no terminator. -2 as a 16-bit
    // two's complement is 0xFFFE, stored low byte first. 1.0 is the IEEE double
    // 0x3FF0000000000000, so its two high bytes come last.
    Archive ar;
    ar.writeString("KMKey");
    ar.writeString("1.0");
    ar.write<std::int16_t>(-2);
    ar.write<std::int32_t>(0x01020304);
    ar.write<double>(1.0);
    EXPECT_EQ(ar.bytes(), (Bytes{0x05, 'K',  'M',  'K',  'e', 'y', 0x03, '1', '.', '0', 0xFE, 0xFF,
                                 0x04, 0x03, 0x02, 0x01, 0,   0,   0,    0,   0,   0,   0xF0, 0x3F}));
}

TEST(Archive, ChoosesTheLengthPrefixByLength)
{
    // A length below 255 takes one byte. 0xFF and then a 16-bit length cover 255 to 65534. 0xFF,
    // 0xFFFF and then a 32-bit length cover the rest, so 70000 = 0x00011170 is written 70 11 01
    // 00.
    const struct {
        std::size_t length;
        Bytes prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65534, {0xFF, 0xFE, 0xFF}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        Archive out;
        const std::string text(c.length, 'a');
        out.writeString(text);
        ASSERT_EQ(out.bytes().size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(out.bytes().begin(), out.bytes().begin() + static_cast<long>(c.prefix.size())), c.prefix)
            << c.length;
        Archive in(out.bytes());
        EXPECT_EQ(in.readString(), text) << c.length;
        EXPECT_EQ(in.remaining(), 0u);
    }
}

TEST(Archive, KeepsStringsInGbk)
{
    Archive out;
    out.writeString("碳素弹簧钢丝");
    EXPECT_EQ(out.bytes().front(), 12);  // six characters of two bytes each
    Archive in(out.bytes());
    EXPECT_EQ(in.readString(), "碳素弹簧钢丝");
}

TEST(Archive, OneFieldListServesBothDirections)
{
    struct Record {
        std::int16_t n = 0;
        std::int32_t flag = 0;
        double d = 0;
        float f = 0;
        std::string s;
        // The same operator& chain writes when the archive is being filled and reads when it was
        // built from bytes. One member list therefore keeps both directions in the same order.
        void Serialize(Archive& ar) { ar& n& flag& d& f& s; }
    };
    Record stored{-7, 1, 0.1 + 0.2, 2.5f, "圆整"};
    Archive out;
    stored.Serialize(out);
    // The two-character string costs one prefix byte and four GBK bytes.
    EXPECT_EQ(out.bytes().size(), 2u + 4 + 8 + 4 + 1 + 4);

    Record loaded;
    Archive in(out.bytes());
    loaded.Serialize(in);
    EXPECT_EQ(loaded.n, -7);
    EXPECT_EQ(loaded.flag, 1);
    EXPECT_EQ(loaded.d, 0.1 + 0.2);
    EXPECT_EQ(loaded.f, 2.5f);
    EXPECT_EQ(loaded.s, "圆整");
}

TEST(Archive, RefusesToReadBeyondTheEnd)
{
    const Bytes cases[] = {
        {},                                               // nothing at all
        {0x05, 'K', 'M', 'K'},                            // a tag cut short
        {0xFF, 0x10},                                     // a 16-bit length cut short
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF},                   // a 32-bit length cut short
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'x'},  // 2 GB promised, one byte there
        {0xFF, 0x00, 0x01, 'a', 'b'},                     // 256 bytes promised, two there
    };
    for (const Bytes& bytes : cases) {
        Archive in(bytes);
        EXPECT_THROW(in.readString(), ArchiveError) << bytes.size();
    }
    Archive numbers(Bytes{1, 2, 3});
    EXPECT_THROW(numbers.read<std::int32_t>(), ArchiveError);
}

TEST(Archive, RefusesRealNumbersThatAreNotFinite)
{
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        Archive out;
        out.write<double>(bad);
        out.write<float>(static_cast<float>(bad));
        Archive in(out.bytes());
        double d = 0;
        EXPECT_THROW(in & d, ArchiveError) << bad;
        EXPECT_THROW(in.read<float>(), ArchiveError) << bad;
    }
    // Zero of either sign and the smallest subnormal are finite, so they come back without a
    // refusal; -0.0 compares equal to 0.0.
    Archive out;
    out.write<double>(-0.0);
    out.write<double>(std::numeric_limits<double>::denorm_min());
    Archive in(out.bytes());
    EXPECT_EQ(in.read<double>(), 0.0);
    EXPECT_EQ(in.read<double>(), std::numeric_limits<double>::denorm_min());
}
