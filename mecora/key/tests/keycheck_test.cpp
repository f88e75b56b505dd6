/*
 * Tests checkTypedKey, which reads the dialog's typed entries for one key kind and returns a
 * KeyCheckRun. That run holds either a refusal (message text plus the entry to focus) or a built
 * key record, a pass/fail result, and any messages. The tests also cover keyCheckEnables, which
 * says which entries and end forms each kind opens. Two helpers build the worked flat and
 * tangential entries, and each test changes a few fields from them. The record's stresses, allowed
 * stresses and safety factors are checked with worked numbers, and the refusals are checked in the
 * order the code reaches them.
 */
#include <gtest/gtest.h>

#include "mecora/key/keycheck.h"
#include "mecora/key/keys.h"

using namespace mecora;

namespace {

// Gives the refusal's message, or "(accepted)" when the StepResult holds none. A failed EXPECT
// then prints which refusal happened, and accepted runs compare against a string no refusal
// message matches.
std::string text(const StepResult& refusal) { return refusal ? refusal->text : "(accepted)"; }

// The worked flat key: P = 10 kW, n = 1000 r/min, d = 40, b = 12, h = 8, L = 50, A型, steel,
// static connection, steady load.
KeyCheckEntries flatKey()
{
    // Entries are strings as typed in the dialog. The form, load, material and joint indexes are
    // left at their defaults, which the results below read as A型, steel, static connection and
    // steady load.
    KeyCheckEntries e;
    e.kind = kKindFlat;
    e.b = "12";
    e.h = "8";
    e.L = "50";
    e.power = "10";
    e.speed = "1000";
    e.shaftD = "40";
    return e;
}

KeyCheckEntries tangentialKey()
{
    // t, c and f are entries only the tangential kinds open. This key's bearing stress of 193.35
    // exceeds the default 125, so it fails (see the tangential case below).
    KeyCheckEntries e;
    e.kind = kKindTangential;
    e.power = "100";
    e.speed = "100";
    e.shaftD = "100";
    e.t = "9";
    e.c = "0.6";
    e.L = "112";
    e.f = "0.15";
    return e;
}

}  // namespace

TEST(KeyCheck, EnablesByKind)
{
    // Each row gives the nine flags in the order named in the comment below: the t, f, c, b and h
    // entries; the A, B and C form buttons; and whether A is forced selected. Guide keys close C
    // and force A. Gib-head keys close every form.
    const struct {
        std::int32_t kind;
        KeyCheckEnables enables;
    } cases[] = {
        // t, f, c, b, h; A, B, C; A becomes selected
        {kKindFlat, {false, false, false, true, true, true, true, true, false}},
        {kKindThinFlat, {false, false, false, true, true, true, true, true, false}},
        {kKindGuide, {false, false, false, true, true, true, true, false, true}},
        {kKindTaper, {false, true, false, true, false, true, true, true, false}},
        {kKindGibHead, {false, true, false, true, false, false, false, false, false}},
        {kKindWoodruff, {false, false, false, true, false, false, false, false, false}},
        {kKindTangential, {true, true, true, false, false, false, false, false, false}},
        {kKindHeavyTangential, {true, true, true, false, false, false, false, false, false}},
    };
    // Streaming c.kind names the failing kind, because the table rows carry no names.
    for (const auto& c : cases)
        EXPECT_EQ(keyCheckEnables(c.kind), c.enables) << c.kind;
}

TEST(KeyCheck, WorkedFlatKeyByEndForm)
{
    // form is the index added to kFormA. l is the working length the stresses use, with L = 50 and
    // b = 12. A gives 50 − 12 = 38, B gives the whole 50, and C gives 50 − 12/2 = 44.
    const struct {
        int form;
        double l;
    } cases[] = {{0, 38}, {1, 50}, {2, 44}};
    for (const auto& c : cases) {
        KeyCheckEntries e = flatKey();
        e.form = c.form;
        const KeyCheckRun run = checkTypedKey(e);
        ASSERT_FALSE(run.refusal) << text(run.refusal);
        ASSERT_TRUE(run.key);
        const JIAN& key = *run.key;
        EXPECT_NE(dynamic_cast<const CFlatKey*>(&key), nullptr);
        EXPECT_EQ(key.m_nKeyForm, kFormA + c.form);
        EXPECT_EQ(run.result, 1);
        EXPECT_TRUE(run.showsResult());
        EXPECT_TRUE(run.messages.empty());
        // The expected σ is 2·95500 over d·(h/2)·l, that is 40·4·l. The expected τ uses d·b =
        // 40·12. Only l varies with the form. For A, 191000/6080 ≈ 31.41 and 191000/18240 ≈ 10.47.
        EXPECT_DOUBLE_EQ(key.m_dSigma, 2 * 95500 / (40 * 4 * c.l)) << c.form;
        EXPECT_DOUBLE_EQ(key.m_dTau, 2 * 95500 / (40 * 12 * c.l)) << c.form;
        // These defaults hold for steel, a static joint and steady load whatever the form.
        EXPECT_EQ(key.m_nSigmaP, 125);
        EXPECT_EQ(key.m_nTauP, 120);
    }
    // The default A form gives the rounded figures. Each safety factor is the allowed stress over
    // the computed one: 125/31.41 ≈ 3.98 and 120/10.47 ≈ 11.46. Power, speed and d are copied into
    // the record as read.
    const KeyCheckRun a = checkTypedKey(flatKey());
    EXPECT_NEAR(a.key->m_dSigma, 31.41, 0.005);
    EXPECT_NEAR(a.key->m_dTau, 10.47, 0.005);
    EXPECT_NEAR(a.key->m_dSafetySigma, 3.98, 0.005);
    EXPECT_NEAR(a.key->m_dSafetyTau, 11.46, 0.005);
    EXPECT_EQ(a.key->m_dPower, 10);
    EXPECT_EQ(a.key->m_dSpeed, 1000);
    EXPECT_EQ(a.key->m_nShaftD, 40);
}

// The record holds what its class's formula reads, the dimensions of flat and taper keys
// truncated to whole millimetres.
TEST(KeyCheck, FillsTheRecordOfTheKindsClass)
{
    // Thin flat keys take the flat path. 12.9, 8.7 and 50.99 are truncated, not rounded, to 12, 8
    // and 50. Form index 2 gives kFormC.
    KeyCheckEntries flat = flatKey();
    flat.kind = kKindThinFlat;
    flat.b = "12.9";
    flat.h = "8.7";
    flat.L = "50.99";
    flat.form = 2;
    const KeyCheckRun thin = checkTypedKey(flat);
    ASSERT_TRUE(thin.key);
    EXPECT_EQ(thin.key->m_nKeyKind, kKindThinFlat);
    EXPECT_EQ(thin.key->m_nB, 12);
    EXPECT_EQ(thin.key->m_nH, 8);
    EXPECT_EQ(thin.key->m_nL, 50);
    EXPECT_EQ(thin.key->m_nKeyForm, kFormC);

    KeyCheckEntries taper = flatKey();
    taper.kind = kKindTaper;
    taper.f = "0.12";
    // h is closed for taper keys, so this text is never parsed and m_nH stays 0 instead of causing
    // a refusal.
    taper.h = "junk the closed entry keeps";
    const KeyCheckRun t = checkTypedKey(taper);
    ASSERT_TRUE(t.key) << text(t.refusal);
    EXPECT_NE(dynamic_cast<const CTaperKey*>(t.key.get()), nullptr);
    EXPECT_EQ(t.key->m_nH, 0);
    EXPECT_EQ(t.key->m_dFriction, 0.12);
    EXPECT_NEAR(t.key->m_dSigma, 61.60, 0.005);
    EXPECT_EQ(t.result, 1);

    KeyCheckEntries woodruff = flatKey();
    woodruff.kind = kKindWoodruff;
    woodruff.shaftD = "20";
    woodruff.b = "6";
    // The Woodruff record keeps L as a double (18.6) rather than a truncated integer, and takes
    // its k from a table by d.
    woodruff.L = "18.6";
    const KeyCheckRun w = checkTypedKey(woodruff);
    ASSERT_TRUE(w.key) << text(w.refusal);
    EXPECT_NE(dynamic_cast<const CWoodruffKey*>(w.key.get()), nullptr);
    EXPECT_EQ(w.key->m_dWoodB, 6);
    EXPECT_EQ(w.key->m_dWoodL, 18.6);
    EXPECT_EQ(w.key->m_dWoodK, 2.32);  // row 10 of the Woodruff table for d = 20
    // 191000 / (20 · 2.32 · 18.6) = 191000 / 863.04 ≈ 221.3.
    EXPECT_DOUBLE_EQ(w.key->m_dSigma, 2 * 95500 / (20 * 2.32 * 18.6));

    KeyCheckEntries tangential = tangentialKey();
    // The tangential record truncates L into m_nL (112.8 → 112) but keeps t, c and f as doubles.
    tangential.L = "112.8";
    const KeyCheckRun g = checkTypedKey(tangential);
    ASSERT_TRUE(g.key) << text(g.refusal);
    EXPECT_NE(dynamic_cast<const CTangentialKey*>(g.key.get()), nullptr);
    EXPECT_EQ(g.key->m_dT, 9);
    EXPECT_EQ(g.key->m_dC, 0.6);
    EXPECT_EQ(g.key->m_nL, 112);
    EXPECT_EQ(g.key->m_dFriction, 0.15);
    EXPECT_NEAR(g.key->m_dSigma, 193.35, 0.005);
    EXPECT_EQ(g.result, 0);  // against [σ]jy = 125
    EXPECT_TRUE(g.showsResult());
}

TEST(KeyCheck, OwnAllowedStressesOnlyWhileSwitchedOn)
{
    KeyCheckEntries e = flatKey();
    // Both switches are still off, so neither string is read. The junk τ causes no refusal, and
    // the defaults 125 and 120 stay.
    e.ownSigma = "30";  // typed, then switched off again: not used
    e.ownTau = "junk";
    KeyCheckRun run = checkTypedKey(e);
    ASSERT_TRUE(run.key) << text(run.refusal);
    EXPECT_EQ(run.key->m_nSigmaP, 125);
    EXPECT_EQ(run.key->m_nTauP, 120);

    e.ownSigmaOn = e.ownTauOn = true;
    // Surrounding spaces are accepted when the entry is read as an integer.
    e.ownTau = " 10 ";
    run = checkTypedKey(e);
    ASSERT_TRUE(run.key) << text(run.refusal);
    EXPECT_EQ(run.key->m_nSigmaP, 30);
    EXPECT_EQ(run.key->m_nTauP, 10);
    // The verdict compares σ with the allowed value now in use: 31.41 exceeds the typed 30.
    EXPECT_EQ(run.result, 0);  // σ ≈ 31.41 > 30
}

TEST(KeyCheck, ConditionsFromTheCombosPositions)
{
    KeyCheckEntries e = flatKey();
    // Combo positions map directly: load position 2 is kLoadShock, material position 1 is cast
    // iron. Cast iron under a static joint and shock gives 30 and 60 in place of steel's 125 and
    // 120.
    e.load = 2;      // 冲击
    e.material = 1;  // 铸铁
    const KeyCheckRun run = checkTypedKey(e);
    ASSERT_TRUE(run.key) << text(run.refusal);
    EXPECT_EQ(run.key->m_nLoad, kLoadShock);
    EXPECT_EQ(run.key->m_nJoint, kJointStatic);
    EXPECT_EQ(run.key->m_nSigmaP, 30);
    EXPECT_EQ(run.key->m_nTauP, 60);
    EXPECT_EQ(run.result, 0);  // σ ≈ 31.41 > 30
}

TEST(KeyCheck, RefusalsInOrder)
{
    // Takes the entries by value, applies one change and returns the copy, so every case starts
    // from a fresh flatKey or tangentialKey.
    const auto with = [](KeyCheckEntries e, auto change) {
        change(e);
        return e;
    };
    namespace entry = key_check_entry;
    // Cases follow the order the code checks in. First every open entry is parsed: b and L, then
    // P, then d, then the switched-on own stresses. Next come non-positive P, n and d, then a
    // power or speed too large, then a zero own stress, then sliding cast iron, and only then each
    // kind's own entries. focus is the entry id a refusal hands back.
    const struct {
        const char* name;
        KeyCheckEntries entries;
        std::string message;
        int focus;
    } cases[] = {
        {"b not a number", with(flatKey(), [](auto& e) { e.b = "12mm"; }), "“b”应为一个数 (如 12 或 2.5)!", entry::kB},
        {"empty L", with(flatKey(), [](auto& e) { e.L = " "; }), "“L”应为一个数 (如 12 或 2.5)!", entry::kL},
        {"L beyond 16 bits", with(flatKey(), [](auto& e) { e.L = "40000"; }), "“L”应为 -32768 到 32767 之间的数!",
         entry::kL},
        {"P not a number", with(flatKey(), [](auto& e) { e.power = "nan"; }), "“功率 P”应为一个数 (如 12 或 2.5)!",
         entry::kPower},
        {"d a fraction", with(flatKey(), [](auto& e) { e.shaftD = "40.5"; }),
         "“轴直径 d”应为 -32768 到 32767 之间的整数!", entry::kShaftD},
        {"own σ beyond 16 bits", with(flatKey(), [](auto& e) { e.ownSigmaOn = true, e.ownSigma = "40000"; }),
         "“自定义的 [σjy]”应为 -32768 到 32767 之间的整数!", entry::kOwnSigma},
        {"own τ not a number", with(flatKey(), [](auto& e) { e.ownTauOn = true, e.ownTau = "x"; }),
         "“自定义的 [τ]”应为 -32768 到 32767 之间的整数!", entry::kOwnTau},
        // What was typed is read before anything is checked.
        {"P 0 but b unreadable", with(flatKey(), [](auto& e) { e.power = "0", e.b = "?"; }),
         "“b”应为一个数 (如 12 或 2.5)!", entry::kB},
        {"P 0", with(flatKey(), [](auto& e) { e.power = "0"; }), "缺少所需参数!", entry::kPower},
        {"n 0", with(flatKey(), [](auto& e) { e.speed = "0"; }), "缺少所需参数!", entry::kSpeed},
        {"d 0", with(flatKey(), [](auto& e) { e.shaftD = "0"; }), "缺少所需参数!", entry::kShaftD},
        // A negative power or speed would give negative stresses that pass.
        {"P negative", with(flatKey(), [](auto& e) { e.power = "-10"; }), "缺少所需参数!", entry::kPower},
        {"n negative", with(flatKey(), [](auto& e) { e.speed = "-1000"; }), "缺少所需参数!", entry::kSpeed},
        {"d negative", with(flatKey(), [](auto& e) { e.shaftD = "-40"; }), "缺少所需参数!", entry::kShaftD},
        {"P too large", with(flatKey(), [](auto& e) { e.power = "1e13"; }), "功率或转速数值太大!", entry::kPower},
        {"own σ 0", with(flatKey(), [](auto& e) { e.ownSigmaOn = true; }), "缺少所需的[σ]jY或[τ]!", entry::kOwnSigma},
        {"own τ 0", with(flatKey(), [](auto& e) { e.ownTauOn = true; }), "缺少所需的[σ]jY或[τ]!", entry::kOwnTau},
        {"own σ 0 before cast iron", with(flatKey(), [](auto& e) { e.ownSigmaOn = true, e.joint = 1, e.material = 1; }),
         "缺少所需的[σ]jY或[τ]!", entry::kOwnSigma},
        {"sliding cast iron", with(flatKey(), [](auto& e) { e.joint = 1, e.material = 1; }), "动联接时材料不宜用铸铁!",
         entry::kJoint},
        {"sliding cast iron before the key's own entries",
         with(flatKey(), [](auto& e) { e.joint = 1, e.material = 1, e.b = "0"; }), "动联接时材料不宜用铸铁!",
         entry::kJoint},
        {"flat b 0", with(flatKey(), [](auto& e) { e.b = "0"; }), "缺少所需参数!", entry::kB},
        {"flat h 0.5 truncates to 0", with(flatKey(), [](auto& e) { e.h = "0.5"; }), "缺少所需参数!", entry::kH},
        {"flat L negative", with(flatKey(), [](auto& e) { e.L = "-50"; }), "缺少所需参数!", entry::kL},
        {"taper f 0", with(flatKey(), [](auto& e) { e.kind = kKindTaper; }), "缺少所需参数!", entry::kF},
        {"gib-head f negative", with(flatKey(), [](auto& e) { e.kind = kKindGibHead, e.f = "-0.1"; }), "缺少所需参数!",
         entry::kF},
        {"Woodruff L 0", with(flatKey(), [](auto& e) { e.kind = kKindWoodruff, e.L = "0"; }), "缺少所需参数!",
         entry::kL},
        {"tangential c 0", with(tangentialKey(), [](auto& e) { e.c = "0"; }), "缺少所需参数!", entry::kC},
        {"tangential c negative", with(tangentialKey(), [](auto& e) { e.c = "-0.6"; }), "缺少所需参数!", entry::kC},
        {"tangential t 0", with(tangentialKey(), [](auto& e) { e.t = "0"; }), "缺少所需参数!", entry::kT},
        {"tangential f 0", with(tangentialKey(), [](auto& e) { e.kind = kKindHeavyTangential, e.f = "0"; }),
         "缺少所需参数!", entry::kF},
    };
    for (const auto& c : cases) {
        const KeyCheckRun run = checkTypedKey(c.entries);
        EXPECT_EQ(text(run.refusal), c.message) << c.name;
        // An accepted run is compared as focus 0, which no expected entry id equals here.
        EXPECT_EQ(run.refusal ? run.refusal->focus : 0, c.focus) << c.name;
        // Every refusal leaves the run without a key record.
        EXPECT_FALSE(run.key) << c.name;
    }
}

// Entries a kind does not use are closed in the dialog: what they hold is not read.
TEST(KeyCheck, ClosedEntriesAreNotRead)
{
    // Tangential kinds close b and h, so junk there is never parsed.
    KeyCheckEntries e = tangentialKey();
    e.b = e.h = "abc";
    EXPECT_TRUE(checkTypedKey(e).key);
    e = flatKey();
    e.t = e.c = e.f = "abc";
    EXPECT_TRUE(checkTypedKey(e).key);
}

TEST(KeyCheck, LengthAndWidthMismatchFailsWithItsMessage)
{
    KeyCheckEntries e = flatKey();
    // L equals b, so the A form's working length is 12 − 12 = 0. The key is still built, but with
    // result 0 and exactly one message.
    e.L = "12";
    const KeyCheckRun run = checkTypedKey(e);
    ASSERT_TRUE(run.key);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.messages, KeyMessages{KeyMessage::LengthWidthMismatch});
    EXPECT_TRUE(run.showsResult());  // the result dialog says the key fails
}

// A key so much stronger than it needs to be that its safety factor cannot be shown is told
// so, and no failing verdict follows.
TEST(KeyCheck, KeyTooStrongToShowItsSafetyIsToldSo)
{
    KeyCheckEntries e = flatKey();
    // So little power makes the stresses near zero and the safety factor too large to show. The
    // run carries that message, and showsResult turns false, so no result dialog opens.
    e.power = "1e-16";
    const KeyCheckRun run = checkTypedKey(e);
    ASSERT_TRUE(run.key);
    EXPECT_EQ(run.messages, KeyMessages{KeyMessage::SafetyTooLarge});
    EXPECT_STREQ(keyMessageText(run.messages.front()), "安全系数太大, 无法显示! 请检查功率和转速.");
    EXPECT_FALSE(run.showsResult());
}
