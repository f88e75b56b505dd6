/*
 * Pins the archive layout of the JIAN key record and how a plain record behaves. A body in which
 * each number holds its own position is read, and each field is compared with that position, so a
 * field read from the wrong place or with the wrong width shows its number. The same record
 * written back must give identical bytes. A new record writes only zero bytes, and a body one byte
 * short throws. A plain JIAN's sizing and strength check return 0 and change nothing.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "common/archive.h"
#include "mecora/key/jian.h"

using mecora::JIAN;

namespace {

// The widths of the record body in file order: i = 32-bit, s = 16-bit, d = double.
const std::string kLayout = "ii"
                            "sssssssss"
                            "ddddddddddddddddddddddddd"
                            "sssss"
                            "dddddd"
                            "s"
                            "dddddddd"
                            "ss"
                            "dd"
                            "ss"
                            "ddddd"
                            "iiii";

// A body whose k-th number holds k + 1, so that every field shows where it was read from.
std::vector<std::uint8_t> numberedBody()
{
    // Each value k + 1 is at most the layout's length, small enough for int16 and exact as a
    // double, so the reads compare exactly.
    common::Archive ar;
    for (std::size_t k = 0; k < kLayout.size(); ++k) {
        if (kLayout[k] == 'i')
            ar.write<std::int32_t>(static_cast<std::int32_t>(k + 1));
        else if (kLayout[k] == 's')
            ar.write<std::int16_t>(static_cast<std::int16_t>(k + 1));
        else
            ar.write<double>(static_cast<double>(k + 1));
    }
    return ar.bytes();
}

// The test that calls this fails, through EXPECT, when Serialize leaves bytes unread, that is,
// when the record reads less than the body holds.
JIAN load(const std::vector<std::uint8_t>& bytes)
{
    common::Archive ar(bytes);
    JIAN key;
    key.Serialize(ar);
    EXPECT_EQ(ar.remaining(), 0u);
    return key;
}

}  // namespace

TEST(JianArchive, BodyIsSixtyFieldsInFileOrderAndWidth)
{
    const std::vector<std::uint8_t> body = numberedBody();
    // The layout string and the record's declared archive size must agree before any field is
    // compared.
    ASSERT_EQ(body.size(), mecora::kJianArchiveSize);
    const JIAN k = load(body);
    // The fields follow the file order, grouped by width: m_dGuideL2 comes among the guide doubles
    // before the screw shorts, m_nWoodD1 comes after m_dWoodK, and each tolerance reads lower
    // before upper.
    const double fields[] = {double(k.m_nKeyKind),
                             double(k.m_nKeyForm),
                             double(k.m_nB),
                             double(k.m_nH),
                             double(k.m_nL),
                             double(k.m_nLMin),
                             double(k.m_nLMax),
                             double(k.m_nShaftSlotB),
                             double(k.m_nHubSlotB),
                             double(k.m_nSlotL),
                             double(k.m_nHookH1),
                             k.m_dC,
                             k.m_dT,
                             k.m_dT1,
                             k.m_dR,
                             k.m_tolB.lower,
                             k.m_tolB.upper,
                             k.m_tolH.lower,
                             k.m_tolH.upper,
                             k.m_tolL.lower,
                             k.m_tolL.upper,
                             k.m_tolShaftSlotB.lower,
                             k.m_tolShaftSlotB.upper,
                             k.m_tolHubSlotB.lower,
                             k.m_tolHubSlotB.upper,
                             k.m_tolT.lower,
                             k.m_tolT.upper,
                             k.m_tolT1.lower,
                             k.m_tolT1.upper,
                             k.m_tolSlotL.lower,
                             k.m_tolSlotL.upper,
                             k.m_dGuideH1,
                             k.m_dGuideD1,
                             k.m_dGuideD,
                             k.m_dGuideC1,
                             k.m_dGuideL2,
                             double(k.m_nScrewD),
                             double(k.m_nGuideL0),
                             double(k.m_nGuideL1),
                             double(k.m_nGuideL3),
                             double(k.m_nScrewLen),
                             k.m_dWoodB,
                             k.m_dWoodH,
                             k.m_dWoodL,
                             k.m_tolWoodD1.lower,
                             k.m_tolWoodD1.upper,
                             k.m_dWoodK,
                             double(k.m_nWoodD1),
                             k.m_dT2,
                             k.m_tolT2.lower,
                             k.m_tolT2.upper,
                             k.m_dTanB,
                             k.m_dTanB1,
                             k.m_dTanB2,
                             k.m_dReserved[0],
                             k.m_dReserved[1],
                             double(k.m_nShaftD),
                             double(k.m_nHubL),
                             k.m_dPower,
                             k.m_dSpeed,
                             double(k.m_nSigmaP),
                             double(k.m_nTauP),
                             k.m_dSigma,
                             k.m_dTau,
                             k.m_dFriction,
                             k.m_dSafetySigma,
                             k.m_dSafetyTau,
                             double(k.m_nMaterial),
                             double(k.m_nJoint),
                             double(k.m_nFit),
                             double(k.m_nLoad)};
    // A field left out of or added to this list would shift every later comparison, so the count
    // is asserted first.
    ASSERT_EQ(std::size(fields), kLayout.size());
    // The streamed index names the position that holds the wrong number.
    for (std::size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(fields[i], double(i + 1)) << "number " << i << " of the body";

    // Written back, the record gives the very same bytes.
    common::Archive out;
    // Writing from a copy makes the round trip depend on JIAN's copy keeping every field as well.
    JIAN copy = k;
    copy.Serialize(out);
    EXPECT_EQ(out.bytes(), body);
}

TEST(JianArchive, ANewRecordIsAllZero)
{
    JIAN key;
    common::Archive out;
    key.Serialize(out);
    // All-zero bytes mean every field of a new record starts at 0, with each double at +0.0.
    EXPECT_EQ(out.bytes(), std::vector<std::uint8_t>(mecora::kJianArchiveSize, 0));
}

TEST(JianArchive, ATruncatedBodyFailsToLoad)
{
    std::vector<std::uint8_t> body = numberedBody();
    // One byte short leaves the last 32-bit field, m_nLoad, incomplete, and Serialize must throw
    // rather than read past the end.
    body.pop_back();
    common::Archive ar(body);
    JIAN key;
    EXPECT_THROW(key.Serialize(ar), common::ArchiveError);
}

TEST(Jian, APlainRecordNeitherSizesNorChecksItself)
{
    // Every field of this record is nonzero, so a method that reset or overwrote any field would
    // break the equality below.
    JIAN key = load(numberedBody());
    const JIAN before = key;
    mecora::KeyMessages messages;
    // A result of 0 is the failure that sizeKey turns into a refusal with an empty text when no
    // message came.
    EXPECT_EQ(key.DesignKey(30, 30, 0, &messages), 0);
    EXPECT_EQ(key.CheckStrength(10, 1000, mecora::kJointStatic, mecora::kMaterialSteel, mecora::kLoadSteady, 0, 0, 0,
                                &messages),
              0);
    EXPECT_EQ(key, before);
    EXPECT_TRUE(messages.empty());
}
