/*
 * Tests the key wizard's step logic without any dialog. It covers the design input and condition
 * refusals, with the message and the entry each one focuses, and the allowed stresses taken from
 * the conditions. It also covers the length range and end forms a dialog may offer, setting the
 * key length, and how a run starts from the committed key. A refusal comes back as a StepResult
 * that tests true and carries text and focus; an empty result means accepted.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "mecora/key/keybatch.h"
#include "mecora/key/keys.h"
#include "mecora/key/keywizard.h"

using namespace mecora;

namespace {

// A result and an expected message both map to one string, with "(accepted)" standing for an empty
// result or a null message, so a single EXPECT_EQ covers refusals and acceptances alike.
std::string text(const StepResult& refusal) { return refusal ? refusal->text : "(accepted)"; }
std::string text(const char* message) { return message ? message : "(accepted)"; }

}  // namespace

// Zero is checked before too small, and too small before too large, so d 501 with L 5 is refused
// as too small. A tangential L of 16383 passes because twice it is 32766, which still fits
// std::int16_t.
TEST(KeyWizard, DesignInputRefusalsInOrder)
{
    const struct {
        std::int32_t kind;
        std::int16_t d, L;
        const char* message;
    } cases[] = {
        {kKindFlat, 0, 30, "缺少设计参数!"},
        {kKindFlat, 30, 0, "缺少设计参数!"},
        {kKindFlat, 5, 30, "设计参数太小! \n轴直径6≤d≤500\n轮毂长6≤L≤500"},
        {kKindFlat, 30, 5, "设计参数太小! \n轴直径6≤d≤500\n轮毂长6≤L≤500"},
        {kKindFlat, 501, 5, "设计参数太小! \n轴直径6≤d≤500\n轮毂长6≤L≤500"},  // too small is tested first
        {kKindFlat, 30, 501, "设计参数太大! \n轴直径6≤d≤500\n轮毂长6≤L≤500"},
        {kKindFlat, 6, 6, nullptr},
        {kKindFlat, 500, 500, nullptr},
        {kKindThinFlat, 20, 450, "设计参数太大! \n轴直径12≤d≤150\n轮毂长10≤L≤400"},
        {kKindGuide, 21, 25, "设计参数太小! \n轴直径22≤d≤200\n轮毂长25≤L≤450"},
        {kKindGuide, 200, 450, nullptr},
        {kKindTaper, 40, 3, nullptr},  // hub lengths of taper keys are the sizing's to refuse
        {kKindGibHead, 501, 3000, "设计参数太大! \n轴直径6≤d≤500"},
        {kKindWoodruff, 20, 0, nullptr},  // a Woodruff key has no hub length
        {kKindWoodruff, 0, 0, "缺少设计参数!"},
        {kKindWoodruff, 41, 0, "设计参数太大! \n轴直径3≤d≤40"},
        {kKindTangential, 59, 100, "设计参数太小! \n轴直径60≤d≤630"},
        {kKindTangential, 60, -5, "设计参数太小! \n轴直径60≤d≤630"},  // the key length would be negative
        {kKindTangential, 60, 16383, nullptr},
        {kKindHeavyTangential, 100, 16384, "设计参数太大! \n轴直径100≤d≤1000"},  // twice the hub would overflow
        {kKindHeavyTangential, 1001, 100, "设计参数太大! \n轴直径100≤d≤1000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(checkDesignInput(c.kind, c.d, c.L)), text(c.message)) << c.kind << " " << c.d << " " << c.L;
}

// A dialog gives the focus to the entry its refusal is about.
TEST(KeyWizard, RefusalsPointAtTheirEntry)
{
    namespace input = key_input_entry;
    // The heavy tangential L overflow points the focus at L, even though its message names only
    // the d range.
    EXPECT_EQ(checkDesignInput(kKindFlat, 0, 30)->focus, input::kShaftD);
    EXPECT_EQ(checkDesignInput(kKindFlat, 30, 0)->focus, input::kHubL);
    EXPECT_EQ(checkDesignInput(kKindFlat, 501, 30)->focus, input::kShaftD);
    EXPECT_EQ(checkDesignInput(kKindFlat, 30, 5)->focus, input::kHubL);
    EXPECT_EQ(checkDesignInput(kKindHeavyTangential, 100, 16384)->focus, input::kHubL);
    // sizeKey refuses d 60 with L 18, both inside the flat key's input ranges, as a mismatch and
    // focuses L; L 100 passes.
    CFlatKey flat(kKindFlat);
    const StepResult tooShort = sizeKey(flat, 60, 18, 0);
    ASSERT_TRUE(tooShort);
    EXPECT_EQ(tooShort->text, "轴径和轮毂厚度不匹配!");
    EXPECT_EQ(tooShort->focus, input::kHubL);
    EXPECT_FALSE(sizeKey(flat, 60, 100, 0));

    namespace conditions = key_conditions_entry;
    KeyConditions c;
    c.power = 10;
    c.speed = 0;
    EXPECT_EQ(checkKeyConditions(c)->focus, conditions::kSpeed);
    c.power = 1e13;
    c.speed = 1000;
    EXPECT_EQ(checkKeyConditions(c)->focus, conditions::kPower);
    // With the own [τ] switched on but left at its default, the own value is refused first, even
    // though P 1e13 is still too large.
    c.ownTauOn = true;
    EXPECT_EQ(checkKeyConditions(c)->focus, conditions::kOwnTau);
}

// A missing own value comes first, even with P and n zero. Next come zero, negative or NaN P or n,
// then either at 1e13 (9.9e12 passes), and last cast iron in a sliding joint.
TEST(KeyWizard, ConditionRefusalsInOrder)
{
    const auto conditions = [](double P, double n, std::int32_t joint, std::int32_t material, bool ownSigmaOn) {
        KeyConditions c;
        c.power = P;
        c.speed = n;
        c.joint = joint;
        c.material = material;
        c.ownSigmaOn = ownSigmaOn;
        return c;
    };
    const struct {
        KeyConditions conditions;
        const char* message;
    } cases[] = {
        {conditions(0, 0, kJointSliding, kMaterialCastIron, true), "缺少所需的[σ]jY或[τ]!"},
        {conditions(0, 1000, kJointSliding, kMaterialCastIron, false), "没有所需参数!"},
        {conditions(10, 0, kJointStatic, kMaterialSteel, false), "没有所需参数!"},
        {conditions(-10, 1000, kJointStatic, kMaterialSteel, false), "没有所需参数!"},
        {conditions(10, -1000, kJointStatic, kMaterialSteel, false), "没有所需参数!"},
        {conditions(std::nan(""), 1000, kJointStatic, kMaterialSteel, false), "没有所需参数!"},
        {conditions(1e300, 1e300, kJointStatic, kMaterialSteel, false), "功率或转速数值太大!"},
        {conditions(1e13, 1000, kJointStatic, kMaterialSteel, false), "功率或转速数值太大!"},
        {conditions(10, 1e13, kJointStatic, kMaterialSteel, false), "功率或转速数值太大!"},
        {conditions(9.9e12, 9.9e12, kJointStatic, kMaterialSteel, false), nullptr},
        {conditions(10, 1000, kJointSliding, kMaterialCastIron, false), "动联接时材料不宜用铸铁!"},
        {conditions(10, 1000, kJointSliding, kMaterialSteel, false), nullptr},
        {conditions(10, 1000, kJointStatic, kMaterialCastIron, false), nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(checkKeyConditions(c.conditions)), text(c.message))
            << c.conditions.power << " " << c.conditions.speed;
    KeyConditions ownTau = conditions(10, 1000, kJointStatic, kMaterialSteel, false);
    ownTau.ownTauOn = true;
    EXPECT_EQ(text(checkKeyConditions(ownTau)), "缺少所需的[σ]jY或[τ]!");
}

// Steel in a static joint under light shock takes 100 and 90. ownSigma is ignored while its switch
// is off; once both switches are on, the own values replace the table's.
TEST(KeyWizard, ConditionsSetTheAllowedStresses)
{
    CFlatKey key(kKindFlat);
    KeyConditions c;
    c.power = 10;
    c.speed = 1000;
    c.load = kLoadLightShock;
    c.ownSigma = 77;  // switched off: not used
    applyKeyConditions(key, c);
    EXPECT_EQ(key.m_nSigmaP, 100);
    EXPECT_EQ(key.m_nTauP, 90);
    EXPECT_EQ(key.m_nLoad, kLoadLightShock);
    EXPECT_EQ(key.m_nMaterial, kMaterialSteel);
    EXPECT_EQ(key.m_nJoint, kJointStatic);
    EXPECT_EQ(key.m_dPower, 10);
    EXPECT_EQ(key.m_dSpeed, 1000);
    c.ownSigmaOn = c.ownTauOn = true;
    c.ownTau = 55;
    c.material = kMaterialCastIron;
    c.load = kLoadShock;
    applyKeyConditions(key, c);
    EXPECT_EQ(key.m_nSigmaP, 77);
    EXPECT_EQ(key.m_nTauP, 55);
    EXPECT_EQ(key.m_nMaterial, kMaterialCastIron);
}

// min 0 in a case stands for no range. A flat key of form A gives 13 for b 12 and 6 for b 5, while
// form C gives 8, 7 and 6 for b 14, 13 and 10.
TEST(KeyWizard, KeyLengthRangeByKindAndForm)
{
    const struct {
        std::int32_t kind, form;
        std::int16_t b, lMax;
        int min;  // 0: no range
    } cases[] = {
        {kKindFlat, kFormA, 12, 140, 13},     {kKindFlat, kFormA, 5, 56, 6},    {kKindFlat, kFormB, 12, 140, 6},
        {kKindFlat, kFormC, 14, 160, 8},      {kKindFlat, kFormC, 13, 160, 7},  {kKindFlat, kFormC, 10, 110, 6},
        {kKindTaper, kFormA, 12, 140, 13},    {kKindGuide, kFormB, 18, 200, 6}, {kKindGibHead, 0, 12, 140, 14},
        {kKindGibHead, 0, 2, 0, 0},           {kKindTangential, 0, 0, 200, 6},  {kKindHeavyTangential, 0, 0, 4, 0},
        {kKindWoodruff, kUseTorque, 0, 0, 0}, {kKindFlat, 0, 12, 140, 0},
    };
    for (const auto& c : cases) {
        JIAN key;
        key.m_nKeyKind = c.kind;
        key.m_nKeyForm = c.form;
        key.m_nB = c.b;
        key.m_nLMax = c.lMax;
        const auto range = keyLengthRange(key);
        ASSERT_EQ(range.has_value(), c.min != 0) << c.kind << " form " << c.form << " b " << c.b;
        if (range) {
            EXPECT_EQ(range->min, c.min) << c.kind << " form " << c.form << " b " << c.b;
            EXPECT_EQ(range->max, c.lMax);
        }
    }
}

TEST(KeyWizard, EndFormsThatCanBeChosen)
{
    const struct {
        std::int32_t kind, form;
        bool selectable;
    } cases[] = {
        {kKindFlat, kFormC, true},      {kKindThinFlat, kFormB, true},    {kKindGuide, kFormB, true},
        {kKindGuide, kFormC, false},    {kKindTaper, kFormC, true},       {kKindGibHead, kFormA, false},
        {kKindWoodruff, kFormA, false}, {kKindTangential, kFormA, false}, {kKindFlat, 303, false},
    };
    for (const auto& c : cases) {
        JIAN key;
        key.m_nKeyKind = c.kind;
        EXPECT_EQ(endFormSelectable(key, c.form), c.selectable) << c.kind << " " << c.form;
    }
}

TEST(KeyWizard, SettingTheKeyLength)
{
    // The guide key snaps to its series and takes that length's L1, L2, L3.
    const struct {
        int position;
        std::int16_t length, l1;
        double l2;
        std::int16_t l3;
    } guide[] = {{59, 56, 30, 28, 13}, {450, 450, 220, 200, 90}, {20, 25, 13, 12.5, 6}, {360, 320, 180, 160, 70}};
    // Guide positions snap to the series: 59 goes down to 56, 360 down to 320, 20 up to 25, and
    // 450 stays as it is.
    for (const auto& c : guide) {
        CFlatKey key(kKindGuide);
        EXPECT_EQ(setKeyLength(key, c.position), c.length) << c.position;
        EXPECT_EQ(key.m_nL, c.length);
        EXPECT_EQ(key.m_nSlotL, c.length);
        EXPECT_EQ(key.m_nGuideL1, c.l1) << c.position;
        EXPECT_EQ(key.m_dGuideL2, c.l2) << c.position;
        EXPECT_EQ(key.m_nGuideL3, c.l3) << c.position;
    }
    // Other kinds take any length, with its deviations, but tangential keys have none.
    CFlatKey flat(kKindFlat);
    // A flat key keeps the exact position 359, whereas the tangential key below takes its length
    // and slot length but leaves m_tolL as it was.
    EXPECT_EQ(setKeyLength(flat, 359), 359);
    EXPECT_EQ(flat.m_tolL, (Deviation{-1400, 0}));
    EXPECT_EQ(flat.m_tolSlotL, (Deviation{0, 1400}));
    CTangentialKey tangential(kKindTangential);
    tangential.m_tolL = {1, 2};
    EXPECT_EQ(setKeyLength(tangential, 150), 150);
    EXPECT_EQ(tangential.m_nSlotL, 150);
    EXPECT_EQ(tangential.m_tolL, (Deviation{1, 2}));
}

// The Woodruff key was sized with a hub length of 1 but is offered 0 for it and 1 for its locating
// use. An out-of-range fit of 7 is offered as loose, and an unknown kind gives the defaults.
TEST(KeyWizardInput, ANewRunOffersTheCommittedKeysEntries)
{
    EXPECT_EQ(designInputOf(nullptr), KeyDesignInput{});

    std::unique_ptr<JIAN> woodruff = createKey(kKindWoodruff);
    woodruff->m_nKeyForm = kUseLocating;
    ASSERT_EQ(woodruff->DesignKey(20, 1, kFitTight), 1);
    EXPECT_EQ(designInputOf(woodruff.get()), (KeyDesignInput{kKindWoodruff, 20, 0, kFitTight, 1}));

    // A record from a damaged file offers what the dialog can show.
    JIAN odd;
    odd.m_nKeyKind = kKindFlat;
    odd.m_nFit = 7;
    odd.m_nKeyForm = kFormB;
    EXPECT_EQ(designInputOf(&odd).fit, kFitLoose);
    EXPECT_EQ(designInputOf(&odd).use, 0);
    odd.m_nKeyKind = 42;
    EXPECT_EQ(designInputOf(&odd), KeyDesignInput{});
}

TEST(KeyWizardInput, StartsASizedKeyOrLeavesTheOldOne)
{
    // On success, startKeyDesign fills the pointer with a new sized key and returns an empty
    // result. A refusal, from the sizing (taper, hub 3) or from the input check (d 5), leaves the
    // old key in place.
    std::unique_ptr<JIAN> key;
    ASSERT_FALSE(startKeyDesign({kKindWoodruff, 20, 0, kFitNormal, 1}, key));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->m_nKeyKind, kKindWoodruff);
    EXPECT_EQ(key->m_nKeyForm, kUseLocating);
    EXPECT_EQ(key->m_nShaftD, 20);

    JIAN* before = key.get();
    const StepResult tooShort = startKeyDesign({kKindTaper, 40, 3, kFitLoose, 0}, key);
    ASSERT_TRUE(tooShort);
    EXPECT_EQ(tooShort->text, "轴径和轮毂厚度不匹配!");
    EXPECT_EQ(tooShort->focus, key_input_entry::kHubL);
    EXPECT_EQ(key.get(), before);
    ASSERT_TRUE(startKeyDesign({kKindFlat, 5, 50, kFitLoose, 0}, key));
    EXPECT_EQ(key.get(), before);
}
