#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "common/archive.h"
#include "mecora/spring/spring.h"

using mecora::CSpring;

namespace {

// The file layout of the record, one letter per field in file order: s string, i 32-bit,
// h 16-bit, d double.
const std::string kLayout = std::string("siiiddddshhhhhhhh") + std::string(37, 'd') + "iiii" + std::string(7, 'd') +
                            "iidd" + "h" + std::string(8, 'i') + std::string(10, 'd');

// A record body whose every number is its field's number (1-based) and whose strings are
// the given ones.
std::vector<std::uint8_t> numberedBody(const std::string& material, const std::string& unit)
{
    common::Archive ar;
    int field = 0;
    for (char kind : kLayout) {
        ++field;
        switch (kind) {
        case 's': ar.writeString(field == 1 ? material : unit); break;
        case 'i': ar.write<std::int32_t>(field); break;
        case 'h': ar.write<std::int16_t>(static_cast<std::int16_t>(field)); break;
        case 'd': ar.write<double>(field + 0.5); break;
        }
    }
    return ar.bytes();
}

std::vector<std::uint8_t> store(CSpring& s)
{
    common::Archive ar;
    s.Serialize(ar);
    return ar.bytes();
}

CSpring load(std::vector<std::uint8_t> bytes)
{
    common::Archive ar(std::move(bytes));
    CSpring s;
    s.Serialize(ar);
    EXPECT_EQ(ar.remaining(), 0u);
    return s;
}

}  // namespace

TEST(SpringArchive, ReadsEachFieldFromItsPlaceInTheFile)
{
    ASSERT_EQ(kLayout.size(), 88u);
    const auto bytes = numberedBody("60Si2Mn ", "HRC");
    // Two strings of 8 and 3 bytes, each with its one length byte.
    EXPECT_EQ(bytes.size(), 566u + 9u + 4u);

    CSpring s = load(bytes);
    EXPECT_EQ(s.m_strMaterial, "60Si2Mn ");
    EXPECT_EQ(s.m_nKind, 2);
    EXPECT_EQ(s.m_nHand, 4);
    EXPECT_EQ(s.m_E, 8.5);
    EXPECT_EQ(s.m_strHardnessUnit, "HRC");
    EXPECT_EQ(s.m_nHardnessMin, 10);
    EXPECT_EQ(s.m_nSupport, 17);
    EXPECT_EQ(s.m_d, 18.5);
    EXPECT_EQ(s.m_reserved1, 44.5);
    EXPECT_EQ(s.m_tauHook, 54.5);
    EXPECT_EQ(s.m_nGrade, 55);
    EXPECT_EQ(s.m_nWireGroup, 58);
    EXPECT_EQ(s.m_sigmab, 59.5);
    EXPECT_EQ(s.m_tau2, 65.5);
    EXPECT_EQ(s.m_nCycles, 66);
    EXPECT_EQ(s.m_bTauPOption, 67);
    EXPECT_EQ(s.m_userTau0, 69.5);
    EXPECT_EQ(s.m_nMaterial, 70);
    EXPECT_EQ(s.m_bFatigueCheck, 71);
    EXPECT_EQ(s.m_bUnstable, 78);
    EXPECT_EQ(s.m_loadTol, 79.5);
    EXPECT_EQ(s.m_HoTolRatio, 83.5);
    EXPECT_EQ(s.m_reserved2, 88.5);

    // Storing gives back the same bytes, so every field goes out where it came in.
    EXPECT_EQ(store(s), bytes);
    // And a stored record reads back equal, field by field.
    EXPECT_EQ(load(store(s)), s);
}

TEST(SpringArchive, EmptyRecordIs566BytesAndTwoEmptyStrings)
{
    CSpring empty;
    const auto bytes = store(empty);
    ASSERT_EQ(bytes.size(), 568u);
    EXPECT_EQ(bytes[0], 0);   // material name length
    EXPECT_EQ(bytes[45], 0);  // hardness unit length, after three ints and four doubles
    EXPECT_EQ(load(bytes), empty);
}

TEST(SpringArchive, LongMaterialNameUsesTheEscapedLength)
{
    CSpring s(std::string(300, 'M'), CSpring::kExtension, CSpring::kLeftHand);
    const auto bytes = store(s);
    ASSERT_EQ(bytes.size(), 566u + 3u + 300u + 1u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1] | bytes[2] << 8, 300);
    EXPECT_EQ(load(bytes).m_strMaterial, s.m_strMaterial);
}

TEST(SpringArchive, RefusesDamagedFiles)
{
    auto bytes = numberedBody("QBe2", "HRC");
    // Cut short anywhere in the numbers.
    for (std::size_t keep : {std::size_t{0}, std::size_t{3}, std::size_t{100}, bytes.size() - 1}) {
        common::Archive ar(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + keep));
        CSpring s;
        EXPECT_THROW(s.Serialize(ar), common::ArchiveError) << keep;
    }
    // A number that is not finite would reach the report and the sizing: refused. The wire
    // diameter (field 18) follows the two strings, the eleven numbers and eight shorts.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        auto damaged = bytes;
        const std::size_t at = 5 + 3 * 4 + 4 * 8 + 4 + 8 * 2;
        double there = 0;
        std::memcpy(&there, bytes.data() + at, sizeof there);
        ASSERT_EQ(there, 18.5);
        std::memcpy(damaged.data() + at, &bad, sizeof bad);
        common::Archive ar(damaged);
        CSpring s;
        EXPECT_THROW(s.Serialize(ar), common::ArchiveError);
    }
}

TEST(SpringRecord, NewAndEmptyDesignsDifferOnlyInTheirDefaults)
{
    CSpring empty;
    EXPECT_EQ(empty.m_Sp, 0);
    EXPECT_EQ(empty.m_bResonanceOK, 0);
    EXPECT_EQ(empty.m_bHookOK, 0);

    CSpring fresh("QBe2", CSpring::kCompression, CSpring::kRightHand);
    EXPECT_EQ(fresh.m_strMaterial, "QBe2");
    EXPECT_EQ(fresh.m_nKind, 1000);
    EXPECT_EQ(fresh.m_nHand, 2000);
    EXPECT_EQ(fresh.m_Sp, 1.3);
    EXPECT_EQ(fresh.m_bResonanceOK, 1);
    EXPECT_EQ(fresh.m_bHookOK, 1);
    CSpring expected = empty;
    expected.m_strMaterial = "QBe2";
    expected.m_nKind = 1000;
    expected.m_nHand = 2000;
    expected.m_Sp = 1.3;
    expected.m_bResonanceOK = 1;
    expected.m_bHookOK = 1;
    EXPECT_EQ(fresh, expected);
}

TEST(SpringRecord, NextDesignKeepsTheConditionsAndClearsTheSizing)
{
    // A committed record with every field set: field k holds k (+0.5 for doubles).
    const CSpring committed = load(numberedBody("65Mn", "HRC"));
    const CSpring next(CSpring::NextDesign{}, committed);

    // Kept: the loads and deflections, the stiffness and initial stress asked for, D2, the
    // options and last check results; the τs factor is its own field, not the τ0 factor.
    EXPECT_EQ(next.m_F2, committed.m_F2);
    EXPECT_EQ(next.m_lambda2, committed.m_lambda2);
    EXPECT_EQ(next.m_F1, committed.m_F1);
    EXPECT_EQ(next.m_lambda1, committed.m_lambda1);
    EXPECT_EQ(next.m_kReq, committed.m_kReq);
    EXPECT_EQ(next.m_D2, committed.m_D2);
    EXPECT_EQ(next.m_tauO, committed.m_tauO);
    EXPECT_EQ(next.m_tauSFactor, 61.5);
    EXPECT_EQ(next.m_tau0Factor, 60.5);
    EXPECT_EQ(next.m_nClass, committed.m_nClass);
    EXPECT_EQ(next.m_bResonanceOK, committed.m_bResonanceOK);
    EXPECT_EQ(next.m_HoTol, committed.m_HoTol);
    EXPECT_EQ(next.m_reserved2, committed.m_reserved2);

    // Cleared: what the next sizing computes again, and the warnings that belong to it.
    for (double v : {next.m_d,     next.m_dCalc, next.m_C,       next.m_D,   next.m_D1, next.m_n,         next.m_n2,
                     next.m_delta, next.m_p,     next.m_Ho,      next.m_Hb,  next.m_Hj, next.m_alpha,     next.m_L,
                     next.m_F2k,   next.m_Fj,    next.m_lambdaJ, next.m_k,   next.m_Fo, next.m_reserved1, next.m_tauPM,
                     next.m_tauJ,  next.m_tau0,  next.m_tau1,    next.m_tau2})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(next.m_bFatigueWarn, 0);
    EXPECT_EQ(next.m_bStaticWarn, 0);
    EXPECT_EQ(next.m_bUnstable, 0);
    EXPECT_EQ(next.m_bHookOK, 1);
}
