#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "mecora/key/keys.h"

using namespace mecora;

namespace {

// The worked flat key: d 40, b 12, h 8, L 50, form A, under 10 kW at 1000 r/min.
CFlatKey flatKey(std::int32_t kind = kKindFlat, std::int32_t form = kFormA, std::int16_t b = 12, std::int16_t h = 8,
                 std::int16_t L = 50)
{
    CFlatKey key(kind);
    key.m_nShaftD = 40;
    key.m_nB = b;
    key.m_nH = h;
    key.m_nL = L;
    key.m_nKeyForm = form;
    return key;
}

}  // namespace

TEST(AllowedBearingStress, TableAndCodesOutsideIt)
{
    const struct {
        std::int16_t joint, material, load, stress;
        bool castIronMessage;
    } cases[] = {
        {kJointStatic, kMaterialSteel, kLoadSteady, 125, false},
        {kJointStatic, kMaterialSteel, kLoadLightShock, 100, false},
        {kJointStatic, kMaterialSteel, kLoadShock, 60, false},
        {kJointStatic, kMaterialCastIron, kLoadSteady, 70, false},
        {kJointStatic, kMaterialCastIron, kLoadLightShock, 50, false},
        {kJointStatic, kMaterialCastIron, kLoadShock, 30, false},
        {kJointSliding, kMaterialSteel, kLoadSteady, 50, false},
        {kJointSliding, kMaterialSteel, kLoadLightShock, 40, false},
        {kJointSliding, kMaterialSteel, kLoadShock, 30, false},
        {kJointSliding, kMaterialCastIron, kLoadSteady, 0, true},
        {kJointSliding, kMaterialCastIron, kLoadShock, 0, true},
        {kJointStatic, kMaterialSteel, 203, 0, true},
        {kJointStatic, kMaterialCastIron, 0, 0, true},  // known connection and material, unknown load
        {402, kMaterialSteel, kLoadSteady, 1, false},
        {kJointStatic, 102, kLoadSteady, 1, false},
        {0, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        KeyMessages messages;
        EXPECT_EQ(JIAN::AllowedBearingStress(c.joint, c.material, c.load, &messages), c.stress)
            << c.joint << " " << c.material << " " << c.load;
        EXPECT_EQ(messages, c.castIronMessage ? KeyMessages{KeyMessage::CastIronUnsuitable} : KeyMessages{});
    }
}

TEST(FlatKeyStrength, WorkedKeyByEndForm)
{
    const struct {
        std::int32_t form;
        std::int16_t b, h;
        double l, k;
    } cases[] = {
        {kFormA, 12, 8, 38, 4},   {kFormB, 12, 8, 50, 4},
        {kFormC, 12, 8, 44, 4},   {kFormC, 13, 8, 43.5, 4},  // an odd width loses half a millimetre
        {kFormA, 12, 7, 38, 3.5},                            // an odd height bears on 3.5, not 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " b=" << c.b << " h=" << c.h);
        CFlatKey key = flatKey(kKindFlat, c.form, c.b, c.h);
        ASSERT_EQ(key.CheckStrength(10, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0), 1);
        const double sigma = 2 * 95500 / (40 * c.k * c.l);
        const double tau = 2 * 95500 / (40 * c.b * c.l);
        EXPECT_DOUBLE_EQ(key.m_dSigma, sigma);
        EXPECT_DOUBLE_EQ(key.m_dTau, tau);
        EXPECT_DOUBLE_EQ(key.m_dSafetySigma, 125 / sigma);
        EXPECT_DOUBLE_EQ(key.m_dSafetyTau, 120 / tau);
        EXPECT_EQ(key.m_nSigmaP, 125);
        EXPECT_EQ(key.m_nTauP, 120);
        EXPECT_EQ(key.m_dPower, 10);
        EXPECT_EQ(key.m_dSpeed, 1000);
        EXPECT_EQ(key.m_nJoint, kJointStatic);
        EXPECT_EQ(key.m_nLoad, kLoadSteady);
        EXPECT_EQ(key.m_nMaterial, 0) << "the check does not record the material";
    }
    CFlatKey key = flatKey();
    key.CheckStrength(10, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0);
    EXPECT_NEAR(key.m_dSigma, 31.41, 0.005);
    EXPECT_NEAR(key.m_dTau, 10.47, 0.005);
    EXPECT_NEAR(key.m_dSafetySigma, 3.98, 0.005);
    EXPECT_NEAR(key.m_dSafetyTau, 11.46, 0.005);
}

TEST(FlatKeyStrength, VerdictPassesOnEqualityOfEitherStress)
{
    // T = 9550000 · 1 / 9550 = 1000 N·mm; d 10, b 4, h 4, L 9, form A: l 5, k 2, so that
    // σ = 2000 / 100 = 20 and τ = 2000 / 200 = 10 exactly.
    const struct {
        std::int16_t sigmaP, tauP;
        int verdict;
    } cases[] = {{20, 10, 1}, {19, 10, 0}, {20, 9, 0}, {21, 11, 1}};
    for (const auto& c : cases) {
        CFlatKey key(kKindFlat);
        key.m_nShaftD = 10;
        key.m_nB = 4;
        key.m_nH = 4;
        key.m_nL = 9;
        EXPECT_EQ(key.CheckStrength(1, 9550, kJointStatic, kMaterialSteel, kLoadSteady, c.sigmaP, c.tauP, 0), c.verdict)
            << c.sigmaP << " " << c.tauP;
        EXPECT_EQ(key.m_dSigma, 20);
        EXPECT_EQ(key.m_dTau, 10);
        EXPECT_EQ(key.m_nSigmaP, c.sigmaP);
        EXPECT_EQ(key.m_nTauP, c.tauP);
    }
}

TEST(FlatKeyStrength, NoWorkingLengthFailsAndKeepsTheStresses)
{
    const struct {
        std::int32_t form;
        std::int16_t L;
    } cases[] = {{kFormA, 12}, {kFormA, 5}, {kFormC, 6}};
    for (const auto& c : cases) {
        CFlatKey key = flatKey(kKindFlat, c.form, 12, 8, c.L);
        key.m_dSigma = 7;
        key.m_dTau = 8;
        key.m_dSafetySigma = 9;
        KeyMessages messages;
        EXPECT_EQ(key.CheckStrength(10, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0, &messages), 0);
        EXPECT_EQ(messages, KeyMessages{KeyMessage::LengthWidthMismatch}) << c.form << " " << c.L;
        EXPECT_EQ(key.m_dSigma, 7);
        EXPECT_EQ(key.m_dTau, 8);
        EXPECT_EQ(key.m_dSafetySigma, 9);
    }
}

TEST(KeyStrength, AllowedStressesFromTheConditionsOrTheUser)
{
    // Light shock, no own values: 100 and 90.
    CFlatKey key = flatKey();
    key.CheckStrength(10, 1000, kJointStatic, kMaterialSteel, kLoadLightShock, 0, 0, 0);
    EXPECT_EQ(key.m_nSigmaP, 100);
    EXPECT_EQ(key.m_nTauP, 90);
    // Own values win over the tables.
    key.CheckStrength(10, 1000, kJointStatic, kMaterialSteel, kLoadShock, 33, 44, 0);
    EXPECT_EQ(key.m_nSigmaP, 33);
    EXPECT_EQ(key.m_nTauP, 44);
    // An unknown load keeps [τ] and has no [σ]jy: the key fails with the cast-iron message.
    KeyMessages messages;
    EXPECT_EQ(key.CheckStrength(10, 1000, kJointStatic, kMaterialSteel, 207, 0, 0, 0, &messages), 0);
    EXPECT_EQ(key.m_nTauP, 44);
    EXPECT_EQ(key.m_nSigmaP, 0);
    EXPECT_EQ(messages, KeyMessages{KeyMessage::CastIronUnsuitable});
    // A sliding joint in cast iron has no allowed stress either.
    messages.clear();
    EXPECT_EQ(key.CheckStrength(10, 1000, kJointSliding, kMaterialCastIron, kLoadSteady, 0, 0, 0, &messages), 0);
    EXPECT_EQ(messages, KeyMessages{KeyMessage::CastIronUnsuitable});
    EXPECT_EQ(key.m_dSafetySigma, 0);
}

TEST(KeyStrength, TaperKeysBearWithFriction)
{
    const struct {
        std::int32_t kind;
        double f, l, mu;
    } cases[] = {
        {kKindTaper, 0, 38, 0.12},  // form A, the default friction
        {kKindTaper, 0.15, 38, 0.15},
        {kKindGibHead, 0, 50, 0.12},  // a gib-head key bears over its whole length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " f=" << c.f);
        CTaperKey key(c.kind);
        key.m_nShaftD = 40;
        key.m_nB = 12;
        key.m_nH = 8;
        key.m_nL = 50;
        key.m_dTau = 5;
        key.m_nTauP = 6;
        const double sigma = 12 * 95500 / (12 * c.l * (12 + 6 * c.mu * 40));
        EXPECT_EQ(key.CheckStrength(10, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, c.f), 1);
        EXPECT_DOUBLE_EQ(key.m_dSigma, sigma);
        EXPECT_DOUBLE_EQ(key.m_dSafetySigma, 125 / sigma);
        EXPECT_EQ(key.m_dFriction, c.f);
        EXPECT_EQ(key.m_dTau, 5) << "no shear for taper keys";
        EXPECT_EQ(key.m_nTauP, 6);
    }
    CTaperKey key(kKindTaper);
    key.m_nShaftD = 40;
    key.m_nB = 12;
    key.m_nL = 50;
    key.CheckStrength(10, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0);
    EXPECT_NEAR(key.m_dSigma, 61.60, 0.005);
    // The ordinary taper key has end forms, and their limits.
    key.m_nL = 12;
    KeyMessages messages;
    EXPECT_EQ(key.CheckStrength(10, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0, &messages), 0);
    EXPECT_EQ(messages, KeyMessages{KeyMessage::LengthWidthMismatch});
}

TEST(KeyStrength, WoodruffKeyTakesItsContactHeightFromTheTableWhenTypedIn)
{
    CWoodruffKey key;
    key.m_nShaftD = 20;
    key.m_dWoodB = 5;
    key.m_dWoodL = 18.6;
    ASSERT_EQ(key.CheckStrength(1, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0), 1);
    EXPECT_EQ(key.m_dWoodK, 2.32);
    const double T = 9550;
    EXPECT_DOUBLE_EQ(key.m_dSigma, 2 * T / (20 * 2.32 * 18.6));
    EXPECT_DOUBLE_EQ(key.m_dTau, 2 * T / (20 * 5 * 18.6));
    EXPECT_EQ(key.m_nTauP, 120);
    // A sized key keeps its own k, and d 40 is not given row 14 here.
    CWoodruffKey sized;
    sized.m_nShaftD = 40;
    sized.m_dWoodK = 1;
    sized.m_dWoodB = 10;
    sized.m_dWoodL = 31.4;
    sized.CheckStrength(1, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0);
    EXPECT_EQ(sized.m_dWoodK, 1);
    CWoodruffKey typed;
    typed.m_nShaftD = 40;
    typed.m_dWoodB = 10;
    typed.m_dWoodL = 31.4;
    typed.CheckStrength(1, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0);
    EXPECT_EQ(typed.m_dWoodK, 3.67);
}

TEST(KeyStrength, TangentialKey)
{
    CTangentialKey key(kKindTangential);
    key.m_nShaftD = 100;
    key.m_dT = 9;
    key.m_dC = 0.6;
    key.m_nL = 112;
    EXPECT_EQ(key.CheckStrength(100, 100, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0.15), 0);
    EXPECT_DOUBLE_EQ(key.m_dSigma, 9550000 / (0.525 * 100 * 112 * 8.4));
    EXPECT_NEAR(key.m_dSigma, 193.35, 0.005);
    EXPECT_EQ(key.m_dFriction, 0.15);
    EXPECT_EQ(key.m_nTauP, 0);
    // Ten times less power passes.
    EXPECT_EQ(key.CheckStrength(10, 100, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0), 1);
    EXPECT_DOUBLE_EQ(key.m_dSigma, 955000 / (0.51 * 100 * 112 * 8.4));
    EXPECT_EQ(key.m_dFriction, 0);
}

TEST(KeyStrength, ChecksThatCannotBeMadeFailAndStoreNothing)
{
    // Power and speed must be positive: a negative one gave negative stresses that passed.
    // An infinite speed, or a power so small that the stresses all but vanish, left an
    // infinite speed or safety factor in the record and its report, and a power, speed or
    // factor of 1e13 or more a run of hundreds of digits. The conditions of a power that is
    // a number the report can show are kept; the stresses and factors of the last check stay.
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double P, n;
        bool untouched;
    } conditions[] = {{0, 1000, true},
                      {10, 0, true},
                      {-10, 1000, true},
                      {10, -1000, true},
                      {std::nan(""), 1000, true},
                      {1e308, 1e-308, true},
                      {10, infinity, true},
                      {1e300, 1e300, true},
                      {10, 1e13, true},
                      {5e-324, 1000, false},
                      {1e-300, 1000, false}};
    for (const auto& c : conditions) {
        for (std::int32_t kind = kKindFlat; kind <= kKindHeavyTangential; ++kind) {
            SCOPED_TRACE(testing::Message() << kind << " P=" << c.P << " n=" << c.n);
            auto key = createKey(kind);
            key->DesignKey(kind == kKindWoodruff ? 20 : 100, 120, 0);
            const JIAN before = *key;
            EXPECT_EQ(key->CheckStrength(c.P, c.n, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0), 0);
            if (c.untouched) {
                EXPECT_EQ(*key, before);
            }
            EXPECT_EQ(key->m_dSigma, before.m_dSigma);
            EXPECT_EQ(key->m_dTau, before.m_dTau);
            EXPECT_EQ(key->m_dSafetySigma, before.m_dSafetySigma);
            EXPECT_EQ(key->m_dSafetyTau, before.m_dSafetyTau);
        }
    }
    // Dimensions that describe no key: a negative height, a chamfer as thick as the key,
    // a form-B key without length, an unknown end form.
    CFlatKey negativeHeight = flatKey(kKindFlat, kFormA, 12, -8);
    CFlatKey noLength = flatKey(kKindFlat, kFormB, 12, 8, 0);
    CFlatKey noForm = flatKey(kKindFlat, 0);
    CTangentialKey flatChamfer(kKindTangential);
    flatChamfer.m_nShaftD = 100;
    flatChamfer.m_dT = 9;
    flatChamfer.m_dC = 9;
    flatChamfer.m_nL = 112;
    for (JIAN* key : std::initializer_list<JIAN*>{&negativeHeight, &noLength, &noForm, &flatChamfer}) {
        key->m_dSigma = 3;
        EXPECT_EQ(key->CheckStrength(10, 1000, kJointStatic, kMaterialSteel, kLoadSteady, 0, 0, 0), 0);
        EXPECT_EQ(key->m_dSigma, 3);
    }
}
