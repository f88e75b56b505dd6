#include <gtest/gtest.h>

#include "mecora/key/keymaindims.h"
#include "mecora/key/keys.h"
#include "mecora/key/keywizard.h"
#include "mecora/key/tests/wizardkey.h"

using namespace mecora;

TEST(KeyMainDimensions, TrackBarRangeAndEndTextsByKindAndForm)
{
    const struct {
        std::int32_t kind;
        std::int16_t d, hub;
        std::int32_t form;
        const char* minText;
        int rangeMin;
    } cases[] = {
        {kKindFlat, 40, 60, kFormA, "12", 13},      // b 12
        {kKindFlat, 15, 30, kFormA, "6", 6},        // b 5: the rounded ends leave less than 6
        {kKindFlat, 40, 60, kFormB, "6", 6},        // square ends
        {kKindFlat, 48, 60, kFormC, "7", 8},        // b 14: one rounded end, half the width
        {kKindFlat, 40, 60, kFormC, "6", 7},        // b 12 halves to 6
        {kKindFlat, 15, 30, kFormC, "6", 6},        // b 5
        {kKindThinFlat, 40, 60, kFormA, "12", 13},  //
        {kKindTaper, 40, 60, kFormC, "6", 7},       //
        {kKindGibHead, 40, 60, kFormA, "14", 14},   // no forms: from 14 whatever the form field says
        {kKindTangential, 60, 50, kFormA, "6", 6},  // up to twice the hub
    };
    for (const auto& c : cases) {
        auto key = wizardKey(c.kind, c.d, c.hub, 40, 955, c.form);
        KeyMainState state(*key);
        const KeyMainView v = openMainDimensions(state);
        EXPECT_EQ(v.minText, c.minText) << c.kind << " d " << c.d << " form " << c.form;
        EXPECT_EQ(v.rangeMin, c.rangeMin) << c.kind << " d " << c.d << " form " << c.form;
        EXPECT_EQ(v.rangeMax, key->m_nLMax);
        EXPECT_EQ(v.maxText, std::to_string(key->m_nLMax));
        EXPECT_EQ(v.position, key->m_nL);
        EXPECT_TRUE(v.lengthEnabled && v.trackBarEnabled);
    }
    EXPECT_EQ(wizardKey(kKindTangential, 60, 50)->m_nLMax, 100);
}

// The gib-head key for the thinnest shafts has no standard length at all: the bar would
// run from 14 down to 0. It stands still at the key's length and says why.
TEST(KeyMainDimensions, GibHeadKeyWithoutStandardLengthsKeepsItsLength)
{
    auto key = wizardKey(kKindGibHead, 8, 30, 0.1, 1000);
    ASSERT_EQ(key->m_nLMax, 0);
    KeyMainState state(*key);
    const KeyMainView v = openMainDimensions(state);
    EXPECT_TRUE(v.lengthEnabled);
    EXPECT_FALSE(v.trackBarEnabled);
    EXPECT_EQ(v.rangeMin, key->m_nL);
    EXPECT_EQ(v.rangeMax, key->m_nL);
    EXPECT_EQ(v.minText, v.lengthText);
    EXPECT_EQ(v.maxText, v.lengthText);
    EXPECT_EQ(v.lengthNote, "注：该键没有可选的标准键长, 键长不能调整.");
    EXPECT_FALSE(hubMarkerX(*key, 200));

    const std::int16_t length = key->m_nL;
    moveTrackBar(state, 50);
    EXPECT_EQ(key->m_nL, length);
}

TEST(KeyMainDimensions, WhatEachKindUses)
{
    const struct {
        std::int32_t kind;
        std::int16_t d, hub;
        bool length, hub_;
        std::array<bool, 3> forms;
        int form;
        bool shear;
        const char* heightCaption;
        const char* friction;
    } cases[] = {
        {kKindFlat, 40, 60, true, true, {true, true, true}, 0, true, "键高 h :", ""},
        {kKindGuide, 40, 60, true, true, {true, true, false}, 0, true, "键高 h :", ""},
        {kKindTaper, 40, 60, true, true, {true, true, true}, 0, false, "键高 h :", "注：摩擦系数 f = 0.12."},
        {kKindGibHead, 40, 60, true, true, {false, false, false}, -1, false, "键高 h :", "注：摩擦系数 f =0.12."},
        {kKindWoodruff, 20, 0, false, false, {false, false, false}, -1, true, "键高 h :", ""},
        {kKindTangential, 60, 50, true, true, {false, false, false}, -1, false, "键厚 t :", "注：摩擦系数 f =0.12."},
        {kKindHeavyTangential,
         100,
         80,
         true,
         true,
         {false, false, false},
         -1,
         false,
         "键厚 t :",
         "注：摩擦系数 f =0.12."},
    };
    for (const auto& c : cases) {
        auto key = wizardKey(c.kind, c.d, c.hub);
        KeyMainState state(*key);
        const KeyMainView v = openMainDimensions(state);
        EXPECT_EQ(v.lengthEnabled, c.length) << c.kind;
        EXPECT_EQ(v.trackBarEnabled, c.length) << c.kind;
        EXPECT_EQ(v.hubEnabled, c.hub_) << c.kind;
        EXPECT_EQ(v.formEnabled, c.forms) << c.kind;
        EXPECT_EQ(v.form, c.form) << c.kind;
        EXPECT_EQ(v.shearEnabled, c.shear) << c.kind;
        EXPECT_EQ(v.heightCaption, c.heightCaption) << c.kind;
        EXPECT_EQ(v.frictionNote, c.friction) << c.kind;
        EXPECT_EQ(v.allowedSigma, "[σ]jY = 125") << c.kind;
        EXPECT_EQ(v.allowedTau, "[τ] = 120") << c.kind;
        if (!c.shear) {
            EXPECT_TRUE(v.tau.text.empty() && v.safetyTau.text.empty()) << c.kind;
        }
    }
}

TEST(KeyMainDimensions, ValueTextsByKind)
{
    auto flat = wizardKey(kKindFlat, 40, 60);
    KeyMainState flatState(*flat);
    KeyMainView v = openMainDimensions(flatState);
    EXPECT_EQ(v.lengthText, "56");
    EXPECT_EQ(v.widthText, "12");
    EXPECT_EQ(v.heightText, "8");
    EXPECT_EQ(v.shaftText, "40");
    EXPECT_EQ(v.hubText, "60");
    EXPECT_EQ(v.lengthNote, "");

    auto woodruff = wizardKey(kKindWoodruff, 20, 0, 0.5, 1000);
    woodruff->m_dWoodL = 24.5;
    woodruff->m_dWoodB = 6;
    woodruff->m_dWoodH = 7.5;
    KeyMainState woodruffState(*woodruff);
    v = openMainDimensions(woodruffState);
    EXPECT_EQ(v.lengthText, "24.5");
    EXPECT_EQ(v.widthText, "6.0");
    EXPECT_EQ(v.heightText, "7.5");
    EXPECT_EQ(v.minText, "");
    EXPECT_EQ(v.maxText, "");
    EXPECT_EQ(v.lengthNote, "");

    auto tangential = wizardKey(kKindTangential, 60, 50);
    tangential->m_dTanB = 19.3;
    tangential->m_dT = 7.9;  // a thickness is shown cut to whole millimetres
    KeyMainState tangentialState(*tangential);
    v = openMainDimensions(tangentialState);
    EXPECT_EQ(v.lengthText, "56");
    EXPECT_EQ(v.widthText, "19.3");
    EXPECT_EQ(v.heightText, "7");
    EXPECT_EQ(v.lengthNote, "注：键长L建议比轮毂长10%～15%.");
    // The note stays whatever the length.
    EXPECT_EQ(moveTrackBar(tangentialState, 40).lengthNote, "注：键长L建议比轮毂长10%～15%.");
}

TEST(KeyMainDimensions, NoteWhenTheKeyIsLongerThanTheHub)
{
    auto key = wizardKey(kKindFlat, 40, 50);
    KeyMainState state(*key);
    EXPECT_EQ(openMainDimensions(state).lengthNote, "");
    KeyMainView v = moveTrackBar(state, 56);
    EXPECT_EQ(v.lengthText, "56");
    EXPECT_EQ(v.lengthNote, "注意：键长度已超过轮毂长度!");
    EXPECT_EQ(moveTrackBar(state, 50).lengthNote, "");
    auto gibHead = wizardKey(kKindGibHead, 40, 50);
    KeyMainState gibHeadState(*gibHead);
    openMainDimensions(gibHeadState);
    EXPECT_EQ(moveTrackBar(gibHeadState, 51).lengthNote, "注意：键长度已超过轮毂长度!");
}

// While the key fails, the longest failing length tried is the shortest the bar may take;
// the first length that passes lifts that floor.
TEST(KeyMainDimensions, FloorFollowsFailingLengths)
{
    auto key = wizardKey(kKindFlat, 40, 40);  // key 36, σ 208.33
    KeyMainState state(*key);
    KeyMainView v = openMainDimensions(state);
    EXPECT_EQ(key->m_nL, 36);
    EXPECT_EQ(state.floor, 36);
    EXPECT_FALSE(v.nextEnabled);
    EXPECT_EQ(v.verdict, "警告：强度不符合要求!");

    const struct {
        int position;
        int length, floor;
        bool passes;
    } steps[] = {
        {40, 40, 40, false}, {30, 40, 40, false},  // below the floor: back to it
        {45, 45, 45, false}, {44, 45, 45, false},  //
        {52, 52, -1, true},                        // σ 125.0: passes and lifts the floor
        {30, 30, 30, false},                       // free to go down again
        {60, 60, -1, true},  {45, 45, 45, false},
    };
    for (const auto& s : steps) {
        v = moveTrackBar(state, s.position);
        EXPECT_EQ(key->m_nL, s.length) << s.position;
        EXPECT_EQ(key->m_nSlotL, s.length) << s.position;
        EXPECT_EQ(v.position, s.length) << s.position;
        EXPECT_EQ(v.lengthText, std::to_string(s.length)) << s.position;
        EXPECT_EQ(state.floor, s.floor) << s.position;
        EXPECT_EQ(v.nextEnabled, s.passes) << s.position;
        EXPECT_EQ(v.verdict, s.passes ? "" : "警告：强度不符合要求!") << s.position;
    }
}

// A failing key shows the values that fail in red: at 45 mm σ 151.52 > 125 and a1 0.83 < 1,
// while τ 50.51 and a2 2.38 hold.
TEST(KeyMainDimensions, FailingValuesAreRed)
{
    auto key = wizardKey(kKindFlat, 40, 60);
    KeyMainState state(*key);
    openMainDimensions(state);
    KeyMainView v = moveTrackBar(state, 45);
    EXPECT_EQ(v.sigma, (KeyMainValue{"151.52", true}));
    EXPECT_EQ(v.safetySigma, (KeyMainValue{"0.83", true}));
    EXPECT_EQ(v.tau, (KeyMainValue{"50.51", false}));
    EXPECT_EQ(v.safetyTau, (KeyMainValue{"2.38", false}));
    v = moveTrackBar(state, 60);
    EXPECT_EQ(v.sigma, (KeyMainValue{"104.17", false}));
    EXPECT_EQ(v.safetySigma, (KeyMainValue{"1.20", false}));

    // With a lower own [τ] the shear fails as well.
    key->m_nTauP = 40;
    v = moveTrackBar(state, 45);
    EXPECT_TRUE(v.sigma.red && v.safetySigma.red && v.tau.red && v.safetyTau.red);
    EXPECT_EQ(v.allowedTau, "[τ] = 40");
}

TEST(KeyMainDimensions, EndFormChangeRechecksButSetsNoFloor)
{
    auto key = wizardKey(kKindFlat, 40, 60, 40, 955, kFormB);
    KeyMainState state(*key);
    openMainDimensions(state);
    KeyMainView v = moveTrackBar(state, 50);  // B: the whole 50 mm bear, σ 100
    ASSERT_TRUE(v.nextEnabled);

    v = chooseEndForm(state, kFormA);  // 38 mm bear, σ 131.58
    EXPECT_FALSE(v.nextEnabled);
    EXPECT_EQ(key->m_nKeyForm, kFormA);
    EXPECT_EQ(key->m_nL, 50);
    EXPECT_EQ(state.floor, -1);
    EXPECT_EQ(v.minText, "12");
    EXPECT_EQ(v.rangeMin, 13);
    EXPECT_EQ(v.form, 0);

    moveTrackBar(state, 45);
    ASSERT_EQ(state.floor, 45);
    v = chooseEndForm(state, kFormC);  // 39 mm bear: still fails, the floor stays
    EXPECT_FALSE(v.nextEnabled);
    EXPECT_EQ(state.floor, 45);
    v = chooseEndForm(state, kFormB);  // passes: the floor goes
    EXPECT_TRUE(v.nextEnabled);
    EXPECT_EQ(state.floor, -1);

    // A form the kind does not have changes nothing.
    auto guide = wizardKey(kKindGuide, 40, 100);
    KeyMainState guideState(*guide);
    openMainDimensions(guideState);
    chooseEndForm(guideState, kFormC);
    EXPECT_EQ(guide->m_nKeyForm, kFormA);
}

// A form whose rounded ends take the whole key leaves no working length: the check stops,
// and the values of the earlier length are not shown as if they were this one's.
TEST(KeyMainDimensions, LengthWidthMismatchShowsNoStaleValues)
{
    auto key = wizardKey(kKindFlat, 40, 60, 0.1, 1000, kFormB);
    KeyMainState state(*key);
    openMainDimensions(state);
    KeyMainView v = moveTrackBar(state, 10);
    ASSERT_TRUE(v.nextEnabled);
    ASSERT_FALSE(v.sigma.text.empty());
    const double sigma = key->m_dSigma;

    v = chooseEndForm(state, kFormA);
    EXPECT_EQ(v.messages, KeyMessages{KeyMessage::LengthWidthMismatch});
    EXPECT_FALSE(v.nextEnabled);
    EXPECT_EQ(v.verdict, "警告：强度不符合要求!");
    EXPECT_EQ(v.sigma, KeyMainValue{});
    EXPECT_EQ(v.tau, KeyMainValue{});
    EXPECT_EQ(v.safetySigma, KeyMainValue{});
    EXPECT_EQ(v.safetyTau, KeyMainValue{});
    EXPECT_EQ(key->m_dSigma, sigma);  // the record keeps what the check left
    EXPECT_EQ(v.rangeMin, 13);
    EXPECT_EQ(v.position, 13);
    EXPECT_EQ(key->m_nL, 10);
}

// A load so small that the safety factors cannot be shown: the key is not too weak, so no
// floor, no red values; the verdict line says what the batch mode says.
TEST(KeyMainDimensions, KeyTooStrongToShowItsFactors)
{
    auto key = wizardKey(kKindFlat, 40, 60, 1e-300, 1);
    KeyMainState state(*key);
    KeyMainView v = openMainDimensions(state);
    EXPECT_EQ(v.messages, KeyMessages{KeyMessage::SafetyTooLarge});
    EXPECT_EQ(v.verdict, "安全系数太大, 无法显示! 请检查功率和转速.");
    EXPECT_FALSE(v.nextEnabled);
    EXPECT_EQ(state.floor, -1);
    EXPECT_EQ(v.sigma, KeyMainValue{});
    EXPECT_EQ(v.safetySigma, KeyMainValue{});
    moveTrackBar(state, 30);
    EXPECT_EQ(state.floor, -1);
}

TEST(KeyMainDimensions, GuideKeySnapsToItsSeries)
{
    const struct {
        std::int16_t d, hub;
        int position, length;
    } cases[] = {
        {60, 100, 59, 56}, {60, 100, 56, 56}, {60, 100, 20, 25}, {200, 450, 450, 450}, {200, 450, 449, 400},
    };
    for (const auto& c : cases) {
        auto key = wizardKey(kKindGuide, c.d, c.hub, 0.1, 1000, kFormB);
        KeyMainState state(*key);
        openMainDimensions(state);
        const KeyMainView v = moveTrackBar(state, c.position);
        EXPECT_EQ(key->m_nL, c.length) << c.position;
        EXPECT_EQ(v.position, c.length) << c.position;
        EXPECT_EQ(v.lengthText, std::to_string(c.length)) << c.position;
    }
}

TEST(KeyMainDimensions, HubMarkerPlace)
{
    auto flat = wizardKey(kKindFlat, 40, 50);  // A: bar 13 … 140
    ASSERT_EQ(flat->m_nLMax, 140);
    EXPECT_EQ(hubMarkerX(*flat, 200), 3 + (50 - 13) * 190 / 127);
    EXPECT_EQ(hubMarkerX(*flat, 200), 58);
    flat->m_nKeyForm = kFormB;  // the bar now starts at 6
    EXPECT_EQ(hubMarkerX(*flat, 200), 3 + 44 * 190 / 134);

    flat->m_nHubL = 140;  // not shorter than the longest key
    EXPECT_FALSE(hubMarkerX(*flat, 200));
    flat->m_nHubL = 5;  // left of the bar
    EXPECT_FALSE(hubMarkerX(*flat, 200));
    EXPECT_FALSE(hubMarkerX(*wizardKey(kKindWoodruff, 20, 0, 0.1, 1000), 200));
    auto tangential = wizardKey(kKindTangential, 60, 50);  // bar 6 … 100
    EXPECT_EQ(hubMarkerX(*tangential, 400), 3 + 44 * 390 / 94);

    // The label stays above the bar; the number beside the line where there is room.
    EXPECT_EQ(hubLabelX(100, 40, 200), 80);
    EXPECT_EQ(hubLabelX(5, 40, 200), 0);
    EXPECT_EQ(hubLabelX(195, 40, 200), 160);
    EXPECT_EQ(hubLabelX(10, 40, 30), 0);
    EXPECT_EQ(hubNumberX(100, 20, 200), 103);
    EXPECT_EQ(hubNumberX(190, 20, 200), 167);
    EXPECT_FALSE(hubNumberX(10, 20, 30));
}
