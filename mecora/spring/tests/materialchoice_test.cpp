// The material step and the enable rules of the condition steps, without their windows.

#include <gtest/gtest.h>

#include "mecora/spring/conditioncontrols.h"
#include "mecora/spring/materialchoice.h"

using mecora::CSpring;
using namespace mecora::spring;

namespace {

// Copies kMaterialNotes into a MaterialNoteTexts the test owns, taking five strings for each
// entry, so that materialLines can be fed these texts or an edited copy of them.
MaterialNoteTexts notes()
{
    MaterialNoteTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = 0; j < 5; ++j)
            texts[i][j] = kMaterialNotes[i][j];
    return texts;
}

}  // namespace

// The families must come in row order: each family's firstRow is the count of materials listed
// before it, and each label's row is the running index, so 16 + 9 + 4 + 12 = 41 labels cover rows
// 0..40 and the count ends at kMaterialCount.
TEST(MaterialTree, HoldsTheFourFamiliesAndEveryMaterialOnce)
{
    const std::vector<MaterialTreeFamily> tree = materialTree();
    ASSERT_EQ(tree.size(), 4u);
    const char* const names[] = {"钢丝", "不锈钢丝", "青铜丝", "轧材"};
    const std::size_t counts[] = {16, 9, 4, 12};
    int row = 0;
    for (std::size_t f = 0; f < 4; ++f) {
        EXPECT_EQ(tree[f].name, names[f]);
        EXPECT_EQ(tree[f].firstRow, row);
        ASSERT_EQ(tree[f].materials.size(), counts[f]) << names[f];
        for (const std::string& label : tree[f].materials)
            EXPECT_EQ(materialRow(label), row++) << label;
    }
    EXPECT_EQ(row, kMaterialCount);
    // The rolled grades keep their trailing blank: the label is how an item finds its row.
    EXPECT_EQ(tree[3].materials[2], "60Si2Mn ");
    EXPECT_EQ(tree[0].materials[8], "60Si2Mn");
}

TEST(MaterialTree, APickedLabelIsAcceptedOnlyWhenItIsAMaterial)
{
    struct Case {
        const char* picked;
        const char* chosenBefore;
        int row;
        const char* chosenAfter;
    };
    // Each case starts from fresh strings. The returned row is -1 unless the label is a material,
    // and afterwards picked and chosen always match. Two trailing blanks make no material label,
    // so the last case keeps "QBe2".
    const Case cases[] = {
        {"60Si2Mn ", "", 31, "60Si2Mn "},
        {"60Si2Mn", "60Si2Mn ", 8, "60Si2Mn"},
        {"QSn4-3", "65Mn", 26, "QSn4-3"},
        // A family changes nothing: the candidate goes back to the name last accepted.
        {"钢丝", "65Mn", -1, "65Mn"},
        {"轧材", "", -1, ""},
        {"60Si2Mn  ", "QBe2", -1, "QBe2"},
    };
    for (const Case& c : cases) {
        std::string picked = c.picked, chosen = c.chosenBefore;
        EXPECT_EQ(acceptPickedMaterial(picked, chosen), c.row) << c.picked;
        EXPECT_EQ(chosen, c.chosenAfter) << c.picked;
        EXPECT_EQ(picked, c.chosenAfter) << c.picked;
        // The step is ready only for a non-negative row, so a family label or a refused label
        // keeps it shut.
        EXPECT_EQ(materialStepReady(c.row), c.row >= 0);
    }
}

TEST(MaterialTree, LinesShownForAMaterial)
{
    struct Case {
        int row;
        bool hardnessKnown;
        const char* unit;
        const char* hardness;
        const char* temperature;
        std::array<const char*, 5> features;
    };
    // A material without hardness data gets empty unit and hardness strings. A temperature range
    // prints as "low～high", and a single value is padded with two blanks, as row 20 shows.
    const Case cases[] = {
        {0, false, "", "", "-40～120", {"强度高", "性能好", "适合于做小弹簧", "", ""}},
        {8, true, "( HRC )", "45～50", "-40～200", {"弹性好", "回火稳定性好", "易脱碳", "用于受高载荷的弹簧", ""}},
        // One temperature only: after two blanks.
        {20, false, "", "", "  300", {"耐腐蚀", "加工性能好", "", "", ""}},
        {24, false, "", "", "-40～400", {"耐腐蚀", "高强度", "无磁", "低后效", "高弹性"}},
        {26, true, "( HB )", "90～100", "-40～120", {"耐腐蚀", "防磁好", "", "", ""}},
        {40,
         true,
         "( HRC )",
         "43～47",
         "-40～500",
         {"有高的疲劳性能,", "淬透性和回火稳定性好", "高温时强度高", "淬透性好", ""}},
    };
    const MaterialNoteTexts texts = notes();
    for (const Case& c : cases) {
        const MaterialLines lines = materialLines(c.row, texts);
        EXPECT_EQ(lines.name, kSpringMaterials[static_cast<std::size_t>(c.row)].name);
        EXPECT_EQ(lines.hardnessKnown, c.hardnessKnown) << c.row;
        EXPECT_EQ(lines.hardnessUnit, c.unit) << c.row;
        EXPECT_EQ(lines.hardness, c.hardness) << c.row;
        EXPECT_EQ(lines.temperature, c.temperature) << c.row;
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(lines.features[i], c.features[i]) << c.row << ' ' << i;
    }
    // The lines come from the texts they are given.
    MaterialNoteTexts changed = texts;
    // Row 26's feature lines come from entry 13 of the texts, not entry 26, so editing
    // changed[13][1] must change what materialLines gives for row 26.
    changed[13][1] = "防磁";
    EXPECT_EQ(materialLines(26, changed).features[1], "防磁");
}

TEST(MaterialRecord, NewDesignFromTheChoicesAndDefaults)
{
    // With default options the record is a right-hand compression spring of grade 3. Otherwise it
    // equals a fresh CSpring given the row's material data by applyMaterial, and for row 31 m_Sp
    // is 1.3.
    const MaterialOptions defaults;
    CSpring s = materialRecord(nullptr, 31, defaults);
    CSpring expected("60Si2Mn ", CSpring::kCompression, CSpring::kRightHand);
    applyMaterial(expected, 31);
    expected.m_nGrade = 3;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.m_Sp, 1.3);

    // Each option sets one field: kindRadio 1 gives extension, handRadio 1 left hand, coilingRadio
    // 1 hot coiling, useIndex 1 valve use, and the grade is gradeIndex plus one. Row 26 brings the
    // "HB" unit and G = 39.2.
    MaterialOptions o;
    o.kindRadio = 1;
    o.handRadio = 1;
    o.coilingRadio = 1;
    o.gradeIndex = 0;
    o.useIndex = 1;
    s = materialRecord(nullptr, 26, o);
    EXPECT_EQ(s.m_strMaterial, "QSn4-3");
    EXPECT_EQ(s.m_nMaterial, 26);
    EXPECT_EQ(s.m_nKind, CSpring::kExtension);
    EXPECT_EQ(s.m_nHand, CSpring::kLeftHand);
    EXPECT_EQ(s.m_bHotCoiled, 1);
    EXPECT_EQ(s.m_nGrade, 1);
    EXPECT_EQ(s.m_nUse, CSpring::kUseValve);
    EXPECT_EQ(s.m_strHardnessUnit, "HB");
    EXPECT_EQ(s.m_G, 39.2);
}

TEST(MaterialRecord, NextDesignKeepsTheConditionsOfTheCommittedOne)
{
    // With a committed design, the material fields and the hand and coiling choices come from the
    // new row and options. The class, loads, deflection, Sp and work temperature carry over, and
    // m_d returns to 0 so the next design is sized anew.
    CSpring committed = materialRecord(nullptr, 8, MaterialOptions{});
    committed.m_nClass = 2;
    committed.m_F2 = 500;
    committed.m_F1 = 200;
    committed.m_lambda2 = 40;
    committed.m_d = 4;
    committed.m_Sp = 1.6;
    committed.m_nWorkTemp = 2;

    MaterialOptions o;
    o.handRadio = 1;
    o.coilingRadio = 1;
    const CSpring s = materialRecord(&committed, 26, o);
    EXPECT_EQ(s.m_strMaterial, "QSn4-3");
    EXPECT_EQ(s.m_nMaterial, 26);
    EXPECT_EQ(s.m_nHand, CSpring::kLeftHand);
    EXPECT_EQ(s.m_bHotCoiled, 1);
    EXPECT_EQ(s.m_G, 39.2);
    EXPECT_EQ(s.m_nHardnessMax, 100);
    // Kept from the committed design.
    EXPECT_EQ(s.m_nClass, 2);
    EXPECT_EQ(s.m_F2, 500);
    EXPECT_EQ(s.m_F1, 200);
    EXPECT_EQ(s.m_lambda2, 40);
    EXPECT_EQ(s.m_Sp, 1.6);
    EXPECT_EQ(s.m_nWorkTemp, 2);
    // Sized again.
    EXPECT_EQ(s.m_d, 0);
}

TEST(ConditionControls, TauPSourceFollowsTheOption)
{
    // tauPSource follows the first argument alone, while userTauP needs both arguments true.
    EXPECT_FALSE(conditionControls(false, true).tauPSource);
    EXPECT_FALSE(conditionControls(false, true).userTauP);
    EXPECT_TRUE(conditionControls(true, false).tauPSource);
    EXPECT_FALSE(conditionControls(true, false).userTauP);
    EXPECT_TRUE(conditionControls(true, true).userTauP);
}

TEST(ConstraintControls, EnabledByWhatIsTicked)
{
    const DesignConstraints opening;
    // From a default DesignConstraints only the three diameter controls open. The later case shows
    // that each follows its own Given flag.
    ConstraintControls c = constraintControls(opening, 3, CSpring::kUseDamping);
    EXPECT_TRUE(c.D2 && c.DMax && c.D1Min);
    EXPECT_FALSE(c.HoMin || c.HoMax || c.cycles || c.tau0 || c.checkData || c.Sp || c.resonance || c.W);

    struct Case {
        bool fatigue, staticCheck, ownTau0, ownSp;
        bool cycles, tau0, checkData, Sp;
    };
    // In these cases cycles follows fatigue alone; checkData opens with either check; tau0 needs
    // fatigue and ownTau0; Sp needs either check and ownSp.
    const Case cases[] = {
        {true, false, false, false, true, false, true, false},
        {true, false, true, true, true, true, true, true},
        // The static check alone opens the safety factor and the wire group, not N or τ0.
        {false, true, true, true, false, false, true, true},
        {false, true, false, false, false, false, true, false},
        // Both off: a ticked own τ0 or Sp stays shut.
        {false, false, true, true, false, false, false, false},
        {true, true, false, true, true, false, true, true},
    };
    for (const Case& k : cases) {
        DesignConstraints e;
        e.fatigue = k.fatigue;
        e.staticCheck = k.staticCheck;
        e.ownTau0 = k.ownTau0;
        e.ownSp = k.ownSp;
        c = constraintControls(e, 2, CSpring::kUseDamping);
        EXPECT_EQ(c.cycles, k.cycles);
        EXPECT_EQ(c.tau0, k.tau0);
        EXPECT_EQ(c.checkData, k.checkData);
        EXPECT_EQ(c.Sp, k.Sp);
    }

    DesignConstraints e;
    e.D2Given = false;
    e.DMaxGiven = false;
    e.HoMinGiven = true;
    // D1Min stays open because only D2Given and DMaxGiven were cleared, and HoMin opens because
    // HoMinGiven was set.
    c = constraintControls(e, 1, CSpring::kUseValve);
    EXPECT_FALSE(c.D2 || c.DMax);
    EXPECT_TRUE(c.D1Min && c.HoMin);
    EXPECT_FALSE(c.HoMax);
    // Resonance data for class 1; W only for a vibration-damping spring.
    EXPECT_TRUE(c.resonance);
    EXPECT_FALSE(c.W);
    EXPECT_TRUE(constraintControls(e, 1, CSpring::kUseDamping).W);
    EXPECT_FALSE(constraintControls(e, 2, CSpring::kUseDamping).resonance);
}
