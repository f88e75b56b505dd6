/*
 * Exercises the spring design steps through their plain functions: the material catalogue with
 * applyMaterial, the conditions step applyConditions, the constraints step applyConstraints with
 * sizeToConstraints, and the argument-driven designSpringFromArguments. Two helpers build CSpring
 * records in the state each step expects, so each test starts from a chosen material row and,
 * where needed, class allowables and loads already set. Most tests are tables of cases, and each
 * refusal is checked for its text, its caption or gravity, and sometimes for the entry it focuses.
 * A SpringWizardState carries the size limits and the initial tension derived from loads, and the
 * tests check when it must change and when it must stay as it was.
 */
#include <gtest/gtest.h>

#include "mecora/spring/materials.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springdesign.h"

using mecora::CSpring;
using namespace mecora::spring;

namespace {

// Builds a record for catalogue row `row` with the given kind, right hand, the hot-coiled flag and
// grade 3; the row is cast to size_t to index kSpringMaterials, so it must lie in
// 0..kMaterialCount-1.
CSpring chosen(int row, int kind, int hot = 0)
{
    CSpring s(kSpringMaterials[static_cast<std::size_t>(row)].name, kind, CSpring::kRightHand);
    applyMaterial(s, row);
    s.m_bHotCoiled = hot;
    s.m_nGrade = 3;
    return s;
}

// A record of a material row as the conditions step leaves it: the class and its allowable
// stresses, F2 and λ2 = 30.
CSpring conditioned(int row, int springClass, double F2, int hot = 0)
{
    CSpring s = chosen(row, CSpring::kCompression, hot);
    s.m_nClass = springClass;
    // applyClassAllowables reads only the record, so m_nClass has to be stored before the call for
    // the allowables to match the class.
    applyClassAllowables(s);
    s.m_F2 = F2;
    s.m_lambda2 = 30;
    return s;
}

}  // namespace

TEST(SpringCatalogue, NamesFamiliesAndTexts)
{
    // Checks the catalogue's shape: 41 rows, each label finds its own row, the families cover the
    // rows without gaps, and each row's text index and label length stay in range.
    EXPECT_EQ(kSpringMaterials.size(), 41u);
    // Rolled stock repeats wire grades with a trailing blank; a label finds its own row.
    EXPECT_EQ(materialRow("60Si2Mn"), 8);
    // Rows 8 and 31 differ only by the trailing blank, so the lookup compares labels exactly and
    // does not trim them.
    EXPECT_EQ(materialRow("60Si2Mn "), 31);
    EXPECT_EQ(materialRow("30W4Cr2VA "), 40);
    // A label that is not in the catalogue yields -1.
    EXPECT_EQ(materialRow("钢丝"), -1);
    // Each row's own label must map back to that row, which also fails if two rows share an
    // identical label.
    for (int row = 0; row < kMaterialCount; ++row)
        EXPECT_EQ(materialRow(kSpringMaterials[static_cast<std::size_t>(row)].name), row);
    // next holds the row the following family must start at. Starting from 0, each family must
    // begin at the previous lastRow + 1, and next must end at 41, so the families cover rows 0..40
    // with no overlap and no hole.
    int next = 0;
    for (const MaterialFamily& f : kMaterialFamilies) {
        EXPECT_EQ(f.firstRow, next);
        next = f.lastRow + 1;
    }
    EXPECT_EQ(next, 41);
    for (const SpringMaterial& m : kSpringMaterials) {
        EXPECT_GE(m.text, 1);
        EXPECT_LE(m.text, 21);
        // std::string::size counts bytes, so the 32-byte bound holds for the UTF-8 form of the
        // label.
        EXPECT_LT(std::string(m.name).size(), 32u);
    }
    // Spot-checks two entries of the notes table at fixed indexes.
    EXPECT_STREQ(kMaterialNotes[12][4], "高弹性");
    EXPECT_STREQ(kMaterialNotes[15][1], "均较高, 易脱碳, ");

    // Starts from a default-constructed record, so row 20 alone decides the expected material,
    // temperature, hardness and G values.
    CSpring s;
    applyMaterial(s, 20);
    EXPECT_EQ(s.m_strMaterial, "Cr17Ni7Al");
    EXPECT_EQ(s.m_nTempMin, 300);
    EXPECT_EQ(s.m_nHardnessMax, 0);
    EXPECT_EQ(s.m_G, 73.5);
    // A second applyMaterial on the same record must replace what the first one set: row 26
    // switches the unit to HB, sets both hardness bounds and stores its row in m_nMaterial.
    applyMaterial(s, 26);
    EXPECT_EQ(s.m_strHardnessUnit, "HB");
    EXPECT_EQ(s.m_nHardnessMin, 90);
    EXPECT_EQ(s.m_nHardnessMax, 100);
    EXPECT_EQ(s.m_nMaterial, 26);
    // Class 3 allowables for row 26 are expected to be τp 441 and σbp 549.
    s.m_nClass = 3;
    applyClassAllowables(s);
    EXPECT_EQ(s.m_tauP, 441);
    EXPECT_EQ(s.m_sigmaBP, 549);
}

TEST(SpringConditions, ValidationOrderAndRefusals)
{
    // Each case gives a kind, the cls value passed to applyConditions, the entries, and the
    // refusal text expected, or nullptr when the entries must be accepted.
    struct Case {
        const char* what;
        int kind, cls;
        DesignConditions e;
        const char* message;  // nullptr: accepted
    };
    const int P = CSpring::kCompression, X = CSpring::kExtension;
    // The entries are positional: F2, λ2, F1, λ1 and stroke sit in the second to sixth places,
    // with -1 for an entry the layout hides, and the tenth place is the user τp read with the two
    // flags before it. The "negative λ2" case also has λ1 5 above λ2 -3, yet the λ2 prompt is
    // expected, so λ2 is checked before the two are compared. A λ2 of 9.9e12 passes while an F2 of
    // 1e13 is refused, so the limit for too large a value lies between the two.
    const Case cases[] = {
        {"F2 and λ2, others hidden", P, 0, {0, 100, 20, -1, -1, -1}, nullptr},
        {"no F2", P, 0, {0, 0, 20, -1, -1, -1}, "请输入F2!"},
        {"negative F2", P, 0, {0, -5, 20, -1, -1, -1}, "请输入F2!"},
        {"no λ2", P, 0, {0, 100, 0, -1, -1, -1}, "请输入λ2!"},
        {"negative λ2", P, 2, {0, 100, -3, 50, 5, -1}, "请输入λ2!"},
        {"user τp missing", P, 0, {0, 100, 20, -1, -1, -1, 0, true, true, 0}, "请输入τp!"},
        {"no F1", P, 2, {0, 100, 20, 0, 5, -1}, "请输入F1!"},
        {"no λ1", P, 2, {0, 100, 20, 50, 0, -1}, "请输入λ1!"},
        {"F1 above F2", P, 2, {0, 100, 20, 150, 5, -1}, "F1不能大于F2!"},
        {"λ1 above λ2", P, 2, {0, 100, 20, 50, 25, -1}, "λ1不能大于λ2!"},
        {"no stroke", P, 1, {0, 100, -1, 50, -1, 0}, "请输入λ2-λ1!"},
        {"negative stroke", X, 3, {0, 100, -1, 50, -1, -2}, "请输入λ2-λ1!"},
        {"F1 equal to F2", P, 1, {0, 100, -1, 100, -1, 10}, "F1不能等于F2!"},
        {"F1 equal to F2, two points", P, 2, {0, 100, 20, 100, 5, -1}, "F1不能等于F2!"},
        {"λ1 equal to λ2", P, 2, {0, 100, 20, 50, 20, -1}, "λ1不能等于λ2!"},
        {"stroke class", X, 4, {0, 100, -1, 50, -1, 10}, nullptr},
        // From 1e13 on the report would print these as runs of hundreds of digits.
        {"huge λ2", P, 0, {0, 100, 1e300, -1, -1, -1}, "输入的数值太大, 无法计算!"},
        {"huge F2", P, 0, {0, 1e13, 20, -1, -1, -1}, "输入的数值太大, 无法计算!"},
        {"huge loads, two points", P, 2, {0, 1e20, 20, 1e19, 5, -1}, "输入的数值太大, 无法计算!"},
        {"huge stroke", X, 4, {0, 100, -1, 50, -1, 1e300}, "输入的数值太大, 无法计算!"},
        {"huge user τp", P, 0, {0, 100, 20, -1, -1, -1, 0, true, true, 1e300}, "输入的数值太大, 无法计算!"},
        {"large but shown λ2", P, 0, {0, 100, 9.9e12, -1, -1, -1}, nullptr},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh row-8 record and a fresh state, so no case depends on what
        // an earlier one stored.
        CSpring s = chosen(8, c.kind);
        SpringWizardState state;
        std::string note;
        // The result is empty when the step accepts; note may receive text that belongs to no
        // single entry.
        const auto refused = applyConditions(s, state, c.cls, c.e, note);
        if (c.message) {
            ASSERT_TRUE(refused) << c.what;
            EXPECT_EQ(refused->text, c.message) << c.what;
            // Limits that contradict each other are errors; the rest warn.
            EXPECT_EQ(refused->gravity == mecora::Gravity::Error, refused->caption == "错误!") << c.what;
        } else {
            // gtest streams the message only when the expectation fails, so refused->text is read
            // only when a refusal actually came back.
            EXPECT_FALSE(refused) << c.what << ": " << refused->text;
        }
        // Refused or accepted, the record must never hold an infinite or NaN field.
        EXPECT_TRUE(s.IsFinite()) << c.what;
    }
}

// A dialog gives the focus to the entry its refusal is about; refusals about no entry of
// the step leave it where it is.
TEST(SpringConditions, RefusalsPointAtTheirEntry)
{
    namespace entry = conditions_entry;
    // The focus is a conditions_entry value, and 0 means the focus stays where it was.
    const int P = CSpring::kCompression, X = CSpring::kExtension;
    const struct {
        int kind, cls;
        DesignConditions e;
        int focus;
    } cases[] = {
        {P, 0, {0, 0, 20, -1, -1, -1}, entry::kF2},
        {P, 0, {0, 100, 0, -1, -1, -1}, entry::kLambda2},
        {P, 0, {0, 100, 20, -1, -1, -1, 0, true, true, 0}, entry::kUserTauP},
        {P, 2, {0, 100, 20, 150, 5, -1}, entry::kF1},
        {P, 2, {0, 100, 20, 50, 20, -1}, entry::kLambda1},
        {X, 3, {0, 100, -1, 50, -1, -2}, entry::kStroke},
        {P, 2, {0, 100, 1e20, 50, 5, -1}, entry::kLambda2},
        {X, 2, {0, 100, 20, 10, 5, -1}, 0},  // a negative initial tension, told in the note
    };
    // Too large a value points at the entry that holds it, as in the λ2 of 1e20. In the last case
    // F2 100 at λ2 20 and F1 10 at λ1 5 give a stiffness of (100−10)/(20−5) = 6 and a tension of
    // 10 − 6·5 = −20, so the refusal is told in the note and focuses no entry.
    for (const auto& c : cases) {
        CSpring s = chosen(8, c.kind);
        SpringWizardState state;
        std::string note;
        const auto refused = applyConditions(s, state, c.cls, c.e, note);
        ASSERT_TRUE(refused) << c.focus;
        EXPECT_EQ(refused->focus, c.focus) << refused->text;
    }

    // Clears the three diameter flags, lets change adjust the entries, runs applyConstraints on a
    // row-29 class-2 record, and returns the refusal's focus, or -1 when the step accepts.
    const auto constraints = [](auto change) {
        DesignConstraints e;
        e.D2Given = e.DMaxGiven = e.D1MinGiven = false;
        change(e);
        CSpring s = chosen(29, CSpring::kCompression);
        s.m_nClass = 2;
        s.m_F2 = 300;
        s.m_lambda2 = 30;
        SpringWizardState state;
        const auto refused = applyConstraints(s, state, e);
        return refused ? refused->focus : -1;
    };
    // With only D1MinGiven set and D1Min left at its default, the refusal focuses the
    // inner-diameter entry.
    EXPECT_EQ(constraints([](DesignConstraints& e) { e.D1MinGiven = true; }), constraints_entry::kD1Min);
    // An inner limit of 35 above an outer limit of 30 sends the focus to the outer-limit entry,
    // not the inner one.
    EXPECT_EQ(constraints([](DesignConstraints& e) {
                  e.DMaxGiven = e.D1MinGiven = true;
                  e.DMax = 30;
                  e.D1Min = 35;
              }),
              constraints_entry::kDMax);
    EXPECT_EQ(constraints([](DesignConstraints& e) {
                  e.HoMinGiven = e.HoMaxGiven = true;
                  e.HoMin = 5;
                  e.HoMax = 1e14;
              }),
              constraints_entry::kHoMax);
    // An Sp below 1.3 focuses the Sp entry.
    EXPECT_EQ(constraints([](DesignConstraints& e) {
                  e.ownSp = true;
                  e.Sp = 1.2;
              }),
              constraints_entry::kSp);
    // A mean diameter above 400 is a limit of the system, not of one entry, so the focus stays at
    // 0.
    EXPECT_EQ(constraints([](DesignConstraints& e) {
                  e.D2Given = true;
                  e.D2 = 420;
              }),
              0);
}

TEST(SpringConditions, StoresByKindAndClass)
{
    // One state and one note serve all three calls, so the later checks see what the earlier calls
    // stored.
    SpringWizardState state;
    std::string note;
    // Compression with F2, F1 and the stroke: the stiffness is fixed, deflections follow.
    CSpring p = chosen(8, CSpring::kCompression);
    // F2 300, F1 100 and stroke 20 fix the stiffness at (300−100)/20 = 10; λ2 is then stored as 0,
    // and the seventh entry ends up in m_nWorkTemp.
    ASSERT_FALSE(applyConditions(p, state, 1, {1, 300, -1, 100, -1, 20, 2}, note));
    EXPECT_EQ(p.m_nClass, 2);
    EXPECT_EQ(p.m_kReq, 10);
    EXPECT_EQ(p.m_lambda2, 0);
    EXPECT_EQ(p.m_nWorkTemp, 2);
    // Row 8 with the stored class gives τp 628 and σbp 785, and with the user τp flags unset
    // m_bTauPOption stays 0.
    EXPECT_EQ(p.m_tauP, 628);
    EXPECT_EQ(p.m_sigmaBP, 785);
    EXPECT_EQ(p.m_bTauPOption, 0);

    // Extension with initial tension 0.6·F1; the user's raised τp is kept.
    CSpring x = chosen(8, CSpring::kExtension);
    // The flags and 600 in the last three places keep the user's τp; the tension is 0.6·100 = 60
    // from F1, so no tension is derived from two load points.
    ASSERT_FALSE(applyConditions(x, state, 3, {0, 300, -1, 100, -1, 20, 0, true, true, 600}, note));
    EXPECT_EQ(x.m_Fo, 60);
    EXPECT_EQ(x.m_userTauP, 600);
    EXPECT_EQ(x.m_bTauPOption, 1);
    EXPECT_EQ(state.bFoFromLoads, 0);

    // A later design with F2 and λ2 only drops the stiffness fixed before.
    ASSERT_FALSE(applyConditions(x, state, 0, {0, 300, 30, -1, -1, -1}, note));
    EXPECT_EQ(x.m_kReq, 0);
    EXPECT_EQ(x.m_Fo, 300 * 0.3125);
    EXPECT_EQ(x.m_userTauP, 0);
}

TEST(SpringConditions, InitialTensionFromTwoLoadPoints)
{
    SpringWizardState state;
    std::string note;
    CSpring cold = chosen(8, CSpring::kExtension);
    // Two points give a stiffness of (100−40)/(40−10) = 2 and a tension of 40 − 2·10 = 20, the
    // same as 100 − 2·40 at F2.
    ASSERT_FALSE(applyConditions(cold, state, 2, {0, 100, 40, 40, 10, -1}, note));
    EXPECT_EQ(cold.m_Fo, 20);
    // The tension is reported in the note with two decimals.
    EXPECT_EQ(note, "★  初拉力=20.00 ( N )");
    // The state keeps the derived tension for later steps.
    EXPECT_EQ(state.bFoFromLoads, 1);
    EXPECT_EQ(state.dFoFromLoads, 20);

    CSpring hot = chosen(8, CSpring::kExtension, 1);
    // The same loads on a hot-coiled record are refused, and the refusal goes to the note rather
    // than to an entry.
    const auto refused = applyConditions(hot, state, 2, {0, 100, 40, 40, 10, -1}, note);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->inNote);
    EXPECT_EQ(note, "热卷加工的弹簧不能有初拉力!");

    CSpring negative = chosen(8, CSpring::kExtension);
    // Here the stiffness is (100−10)/(40−10) = 3 and the tension is 10 − 3·10 = −20, so the note
    // tells of a negative tension.
    ASSERT_TRUE(applyConditions(negative, state, 2, {0, 100, 40, 10, 10, -1}, note));
    EXPECT_EQ(note, "初拉力不能小于0!");

    // Equal deflections give no tension at all and are refused, not stored as inf.
    CSpring equal = chosen(8, CSpring::kExtension);
    // With λ1 equal to λ2 the difference is 0, so the equality refusal must come before any
    // stiffness is divided out.
    const auto same = applyConditions(equal, state, 2, {0, 100, 40, 50, 40, -1}, note);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->text, "λ1不能等于λ2!");
    EXPECT_TRUE(equal.IsFinite());
}

TEST(SpringConstraints, ValidationAndRequiredDiameter)
{
    struct Case {
        const char* what;
        DesignConstraints e;
        const char* message;
        double D2;  // when accepted
    };
    // Clears the three diameter flags before change runs, because an untouched DesignConstraints
    // is itself refused, as the first case shows.
    const auto with = [](auto change) {
        DesignConstraints e;
        e.D2Given = e.DMaxGiven = e.D1MinGiven = false;
        change(e);
        return e;
    };
    // The cases have these rules: "matched" needs only D1 < D2 < D (10 < 30 < 40), and
    // "mismatched" fails with D2 equal to D. Limits of 50 and 30 give D2 40, their midpoint, while
    // the outer limit 50 alone gives 45. Sp 0 and Sp 1.2 get separate texts, and fatigue fails
    // because the record never got an F1.
    const Case cases[] = {
        {"untouched", DesignConstraints{}, "请输入弹簧内径!", 0},
        {"D2 30 with D limit 0", with([](DesignConstraints& e) {
             e.D2Given = e.DMaxGiven = true;
             e.D2 = 30;
         }),
         "弹簧外径小于中径!\n请重新输入数据.", 0},
        {"Ho limits crossed", with([](DesignConstraints& e) {
             e.HoMinGiven = e.HoMaxGiven = true;
             e.HoMin = 50;
             e.HoMax = 40;
         }),
         "弹簧高度条件矛盾!\n请重新输入数据.", 0},
        {"D1 above D2", with([](DesignConstraints& e) {
             e.D2Given = e.D1MinGiven = true;
             e.D2 = 30;
             e.D1Min = 35;
         }),
         "弹簧中径小于内径!\n请重新输入数据.", 0},
        {"D1 above D", with([](DesignConstraints& e) {
             e.DMaxGiven = e.D1MinGiven = true;
             e.DMax = 30;
             e.D1Min = 35;
         }),
         "弹簧外径小于内径!\n请重新输入数据.", 0},
        {"matched", with([](DesignConstraints& e) {
             e.D2Given = e.DMaxGiven = e.D1MinGiven = true;
             e.D2 = 30;
             e.DMax = 40;
             e.D1Min = 10;
         }),
         nullptr, 30},
        {"mismatched", with([](DesignConstraints& e) {
             e.D2Given = e.DMaxGiven = e.D1MinGiven = true;
             e.D2 = 40;
             e.DMax = 40;
             e.D1Min = 10;
         }),
         "弹簧外径, 内径, 中径不匹配!\n请重新输入数据.", 0},
        {"D limit only", with([](DesignConstraints& e) {
             e.DMaxGiven = true;
             e.DMax = 50;
         }),
         nullptr, 45},
        {"both limits", with([](DesignConstraints& e) {
             e.DMaxGiven = e.D1MinGiven = true;
             e.DMax = 50;
             e.D1Min = 30;
         }),
         nullptr, 40},
        {"D2 above 400", with([](DesignConstraints& e) {
             e.D2Given = true;
             e.D2 = 420;
         }),
         "抱歉! 本系统不能设计中径大于400mm,\n簧丝直径大于50mm的弹簧.", 0},
        {"D2 below zero", with([](DesignConstraints& e) {
             e.D2Given = true;
             e.D2 = -5;
         }),
         "请输入弹簧中径!", 0},
        {"D limit below zero", with([](DesignConstraints& e) {
             e.DMaxGiven = true;
             e.DMax = -5;
         }),
         "请输入弹簧外径!", 0},
        {"D1 limit below zero", with([](DesignConstraints& e) {
             e.DMaxGiven = e.D1MinGiven = true;
             e.DMax = 10;
             e.D1Min = -20;
         }),
         "请输入弹簧内径!", 0},
        {"Sp 0", with([](DesignConstraints& e) {
             e.ownSp = true;
             e.Sp = 0;
         }),
         "安全系数Sp不能等于0!", 0},
        {"Sp 1.2", with([](DesignConstraints& e) {
             e.ownSp = true;
             e.Sp = 1.2;
         }),
         "安全系数Sp不宜小于1.3!", 0},
        {"no F1 for fatigue", with([](DesignConstraints& e) { e.fatigue = true; }),
         "疲劳强度验算时需要\n输入最小工作荷载F1!\n请重新输入数据.", 0},
    };
    for (const Case& c : cases) {
        // Each case sizes a row-29 class-2 record with F2 300 and λ2 30, and no F1.
        CSpring s = chosen(29, CSpring::kCompression);
        s.m_nClass = 2;
        applyClassAllowables(s);
        s.m_F2 = 300;
        s.m_lambda2 = 30;
        SpringWizardState state;
        const auto refused = applyConstraints(s, state, c.e);
        if (c.message) {
            ASSERT_TRUE(refused) << c.what;
            EXPECT_EQ(refused->text, c.message) << c.what;
            // Limits that contradict each other are errors; the rest warn.
            EXPECT_EQ(refused->gravity == mecora::Gravity::Error, refused->caption == "错误!") << c.what;
        } else {
            ASSERT_FALSE(refused) << c.what << ": " << refused->text;
            // On acceptance the step stores the mean diameter it settled on in m_D2.
            EXPECT_DOUBLE_EQ(s.m_D2, c.D2) << c.what;
        }
    }
}

TEST(SpringConstraints, ClassOneNeedsResonanceData)
{
    DesignConstraints e;
    e.D2Given = e.DMaxGiven = e.D1MinGiven = false;
    CSpring s = chosen(8, CSpring::kCompression);
    s.m_nClass = 1;
    applyClassAllowables(s);
    s.m_F2 = 300;
    s.m_lambda2 = 30;
    SpringWizardState state;
    // Class 1 asks for νr first, then for the load W, so with both missing only νr is named.
    EXPECT_EQ(applyConstraints(s, state, e)->text, "νr不能等于0!");
    e.nuR = 50;
    EXPECT_EQ(applyConstraints(s, state, e)->text, "载荷W不能等于0!");
    // With m_nUse 1 the W check is skipped, and the accepted step copies νr into the record.
    s.m_nUse = 1;  // a valve spring needs no load
    EXPECT_FALSE(applyConstraints(s, state, e));
    EXPECT_EQ(s.m_nuR, 50);
}

// A machine frequency or a load below zero has no natural frequency to compare: the damping
// formula takes the root of a negative number and the valve criterion passes any spring.
TEST(SpringConstraints, ResonanceDataMustBePositive)
{
    const struct Case {
        int use;
        double nuR, W;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {0, -10, 50, "νr不能等于0!"}, {1, -10, 0, "νr不能等于0!"}, {0, 10, -50, "载荷W不能等于0!"},
        {1, 10, -50, nullptr},  // a valve spring does not use the load
        {0, 10, 50, nullptr},
    };
    // Each case is class 1 on row 8 with its own use, νr and W. A negative νr gets the same text
    // as a zero one, and a valve spring is accepted even with a negative W.
    for (const Case& c : cases) {
        DesignConstraints e;
        e.D2Given = e.DMaxGiven = e.D1MinGiven = false;
        e.nuR = c.nuR;
        e.W = c.W;
        CSpring s = chosen(8, CSpring::kCompression);
        s.m_nClass = 1;
        s.m_nUse = c.use;
        applyClassAllowables(s);
        s.m_F2 = 300;
        s.m_lambda2 = 30;
        SpringWizardState state;
        const auto refused = applyConstraints(s, state, e);
        if (c.message) {
            ASSERT_TRUE(refused) << c.nuR << ' ' << c.W;
            EXPECT_EQ(refused->text, c.message);
        } else {
            EXPECT_FALSE(refused) << c.nuR << ' ' << c.W << ": " << refused->text;
        }
    }
}

TEST(SpringConstraints, ChecksAndTheirMissingData)
{
    struct Case {
        // Each case picks a row, a kind, hot or cold coiling, the checks asked for, F2, the
        // refusal text or nullptr, and in one case the wire diameter the sizing should reach. On
        // row 0 the compression refusal is the same at F2 10 and 30; at 30 the sizing reaches a
        // 1.0 wire. The extension case gets a text about wires below 1.
        int row, kind, hot;
        bool fatigue, staticCheck;
        double F2;
        const char* message;
        double d = 0;  // the wire the sizing must reach, when the case is about it
    } cases[] = {
        {26, CSpring::kCompression, 0, true, false, 300, "青铜丝及轧材因缺少资料不能进行疲劳强度验算!"},
        {0, CSpring::kCompression, 0, false, true, 10, "碳素弹簧钢丝因缺少资料不能进行静强度验算!"},
        {0, CSpring::kCompression, 0, false, true, 30, "碳素弹簧钢丝因缺少资料不能进行静强度验算!", 1.0},
        {0, CSpring::kExtension, 0, false, true, 10, "簧丝直径<1时，碳素弹簧钢丝因\n缺少资料不能进行静强度验算!"},
        {30, CSpring::kCompression, 0, false, true, 300, "青铜丝及轧材因缺少资料不能进行静强度验算!"},
        {10, CSpring::kCompression, 1, false, true, 300,
         "热卷加工时除65Mn, 60Si2Mn(A), 50CrVA\n以外的弹簧材料因缺少资料不能进行静强度验算!"},
        {8, CSpring::kCompression, 1, true, true, 300, nullptr},
    };
    for (const Case& c : cases) {
        CSpring s = chosen(c.row, c.kind, c.hot);
        s.m_nClass = 3;
        applyClassAllowables(s);
        s.m_F2 = c.F2;
        // F1 is half of F2 and λ1 is 15, so the fatigue check has its minimum load.
        s.m_F1 = c.F2 / 2;
        s.m_lambda2 = 30;
        s.m_lambda1 = 15;
        DesignConstraints e;
        e.D2Given = e.DMaxGiven = e.D1MinGiven = false;
        e.fatigue = c.fatigue;
        // The cycle count is given as text, and the accepted record holds it as the integer
        // 250000.
        e.cycles = "250000";
        e.staticCheck = c.staticCheck;
        e.wireGroup = 1;
        SpringWizardState state;
        const auto refused = applyConstraints(s, state, e);
        if (c.message) {
            ASSERT_TRUE(refused) << c.row;
            EXPECT_EQ(refused->text, c.message) << c.row;
            EXPECT_EQ(refused->caption, "抱歉!");
            EXPECT_EQ(refused->gravity, mecora::Gravity::Unavailable) << c.row;
            // A refused check leaves the record unsized, so the wire is read from a separate
            // sizeToConstraints run on the same inputs.
            if (c.d != 0) {  // the refused record stays as it was: the wire is the sizing's
                EXPECT_EQ(sizeToConstraints(s, e).spring.m_d, c.d) << c.row;
            }
        } else {
            EXPECT_FALSE(refused) << c.row;
            EXPECT_EQ(s.m_nCycles, 250000);
            EXPECT_EQ(s.m_nWireGroup, 1);
            // With no Sp of the user's own, the record gets 1.3.
            EXPECT_EQ(s.m_Sp, 1.3);
        }
    }
}

TEST(SpringConstraints, SizingFailureMessages)
{
    const struct {
        // lastWire seeds m_d with a wire left by an earlier try, and lambda2 lets a case drive the
        // deflection to extremes.
        int row;
        double F2;
        const char* message;
        double lastWire = 0;  // the wire an earlier try of the same run left in the record
        double lambda2 = 30;
    } cases[] = {
        {0, 20000, "用碳素弹簧Ⅰ组钢丝不能设计出\n簧丝直径大于6mm的弹簧!"},
        {4, 300, "用特殊用途碳素弹簧甲组钢丝不能\n设计出簧丝直径大于1mm的弹簧!"},
        {8, 5, "用该弹簧材料不能设计出\n簧丝直径小于2mm的弹簧!"},
        {8, 60000, "用该弹簧材料不能设计出\n簧丝直径大于12mm的弹簧!"},
        {20, 60000, "用该弹簧材料不能设计出\n簧丝直径大于12mm的弹簧!"},
        // No wire of the series is thick enough: the general text, never silence.
        {35, 1e9, "用该弹簧材料不可能设计出满足\n受力条件和尺寸条件的弹簧!"},
        {9, 1e9, "用该弹簧材料不可能设计出满足\n受力条件和尺寸条件的弹簧!"},
        // A thin wire tried before must not make it read as a wire too thin.
        {9, 1e9, "用该弹簧材料不可能设计出满足\n受力条件和尺寸条件的弹簧!", 1.6},
        // A wire is found, but the deflection makes a spring the report cannot show: 1e-296
        // working coils (shown as 0.0), or a free length beyond 1e13 mm.
        {8, 300, "用该弹簧材料不可能设计出满足\n受力条件和尺寸条件的弹簧!", 0, 1e-300},
        {0, 300, "用该弹簧材料不可能设计出满足\n受力条件和尺寸条件的弹簧!", 0, 1e-300},
        {8, 300, "用该弹簧材料不可能设计出满足\n受力条件和尺寸条件的弹簧!", 0, 1e12},
    };
    for (const auto& c : cases) {
        CSpring s = chosen(c.row, CSpring::kCompression);
        s.m_nClass = 3;
        applyClassAllowables(s);
        s.m_F2 = c.F2;
        s.m_lambda2 = c.lambda2;
        // The seeded wire must not sway the message, so a 1.6 wire left behind still yields the
        // general text and not the too-thin one.
        s.m_d = c.lastWire;
        DesignConstraints e;
        e.D2Given = e.DMaxGiven = e.D1MinGiven = false;
        SpringWizardState state;
        const auto refused = applyConstraints(s, state, e);
        ASSERT_TRUE(refused) << c.row;
        EXPECT_EQ(refused->text, c.message) << c.row;
        // The sizing refusals carry a caption without the exclamation mark that the check refusals
        // have.
        EXPECT_EQ(refused->caption, "抱歉");
        EXPECT_EQ(refused->gravity, mecora::Gravity::Unavailable) << c.row;
    }
}

// A refused constraints step changes nothing, also where the refusal comes after the entries
// were stored or the spring was sized; an accepted one hands over the sized record and the
// limits.
TEST(SpringConstraints, RefusalLeavesRecordAndStateAsTheyWere)
{
    struct Case {
        const char* message;
        // change is a captureless lambda turned into a function pointer. It may edit the entries,
        // or replace the whole record, before the step runs.
        void (*change)(CSpring&, DesignConstraints&);
    };
    const Case cases[] = {
        {"弹簧高度条件矛盾!\n请重新输入数据.",
         [](CSpring&, DesignConstraints& e) {
             e.HoMinGiven = e.HoMaxGiven = true;
             e.HoMin = 50;
             e.HoMax = 40;
         }},
        {"弹簧外径, 内径, 中径不匹配!\n请重新输入数据.",
         [](CSpring&, DesignConstraints& e) {
             e.D2Given = e.DMaxGiven = e.D1MinGiven = true;
             e.D2 = 40;
             e.DMax = 40;
             e.D1Min = 10;
         }},
        {"输入的数值太大, 无法计算!",
         [](CSpring&, DesignConstraints& e) {
             e.HoMaxGiven = true;
             e.HoMax = 1e14;
         }},
        {"安全系数Sp不宜小于1.3!",
         [](CSpring&, DesignConstraints& e) {
             e.ownSp = true;
             e.Sp = 1.2;
         }},
        // Sp was stored before the resonance data were refused.
        {"νr不能等于0!",
         [](CSpring& s, DesignConstraints& e) {
             s.m_nClass = 1;
             e.ownSp = true;
             e.Sp = 2;
         }},
        // νr and W were stored before the fatigue check asked for F1.
        {"疲劳强度验算时需要\n输入最小工作荷载F1!\n请重新输入数据.",
         [](CSpring& s, DesignConstraints& e) {
             s.m_nClass = 1;
             s.m_F1 = 0;
             e.nuR = 50;
             e.W = 50;
             e.fatigue = true;
         }},
        // The check settings were stored before the mean diameter was refused.
        {"抱歉! 本系统不能设计中径大于400mm,\n簧丝直径大于50mm的弹簧.",
         [](CSpring&, DesignConstraints& e) {
             e.D2Given = true;
             e.D2 = 420;
             e.staticCheck = true;
             e.wireGroup = 2;
         }},
        // The sizing ran and failed, or found a spring the report cannot show.
        {"用该弹簧材料不能设计出\n簧丝直径大于12mm的弹簧!", [](CSpring& s, DesignConstraints&) { s.m_F2 = 60000; }},
        {"用该弹簧材料不可能设计出满足\n受力条件和尺寸条件的弹簧!",
         [](CSpring& s, DesignConstraints&) { s.m_lambda2 = 1e-300; }},
        // The sizing succeeded; the checks asked for have no data for the wire.
        {"青铜丝及轧材因缺少资料不能进行疲劳强度验算!",
         [](CSpring& s, DesignConstraints& e) {
             s = conditioned(26, 3, 300);
             s.m_F1 = 150;
             e.fatigue = true;
         }},
        {"热卷加工时除65Mn, 60Si2Mn(A), 50CrVA\n以外的弹簧材料因缺少资料不能进行静强度验算!",
         [](CSpring& s, DesignConstraints& e) {
             s = conditioned(10, 3, 300, 1);
             e.staticCheck = true;
         }},
        {"碳素弹簧钢丝因缺少资料不能进行静强度验算!",
         [](CSpring& s, DesignConstraints& e) {
             s = conditioned(0, 3, 10);
             e.staticCheck = true;
         }},
    };
    // Limits and a record that an earlier run of the step left, all different from what the
    // entries would store.
    const SpringWizardState earlier{
        .dMaxD = 70, .dMinD1 = 6, .dMaxHo = 90, .dMinHo = 11, .bFoFromLoads = true, .dFoFromLoads = 12};
    for (const Case& c : cases) {
        // The base record has F1, λ1, Sp 1.6, cycles 7 and wire group 1, all different from what
        // the entries would store, so any partial write shows up when the record is compared
        // afterwards.
        CSpring s = conditioned(8, 2, 300);
        s.m_F1 = 100;
        s.m_lambda1 = 10;
        s.m_Sp = 1.6;
        s.m_nCycles = 7;
        s.m_nWireGroup = 1;
        DesignConstraints e;
        e.D2Given = e.DMaxGiven = e.D1MinGiven = false;
        c.change(s, e);
        // The snapshot is taken after change, so cases that replace the record compare against
        // their own replacement.
        const CSpring before = s;
        SpringWizardState state = earlier;
        const auto refused = applyConstraints(s, state, e);
        ASSERT_TRUE(refused) << c.message;
        EXPECT_EQ(refused->text, c.message);
        // CSpring's operator== compares the whole record, and SpringWizardState is compared the
        // same way.
        EXPECT_TRUE(s == before) << c.message;
        EXPECT_EQ(state, earlier) << c.message;
    }

    // Accepted: the record is the sized copy, the limits those typed, the tension kept.
    CSpring s = conditioned(8, 2, 300);
    DesignConstraints e;
    e.D2Given = false;
    e.DMax = 50;
    e.D1Min = 30;
    e.HoMaxGiven = true;
    e.HoMax = 200;
    e.staticCheck = true;
    // This independent sizing result is the reference that the accepted step's record must match
    // field for field.
    const ConstrainedSpring sized = sizeToConstraints(s, e);
    ASSERT_FALSE(sized.refusal);
    SpringWizardState state = earlier;
    ASSERT_FALSE(applyConstraints(s, state, e));
    EXPECT_TRUE(s == sized.spring);
    EXPECT_EQ(s.m_D2, 40);
    EXPECT_EQ(s.m_bStaticCheck, 1);
    // The typed limits replace the earlier ones; HoMin was not given and is stored as 0, and the
    // tension fields from earlier stay untouched by this step.
    EXPECT_EQ(state,
              (SpringWizardState{
                  .dMaxD = 50, .dMinD1 = 30, .dMaxHo = 200, .dMinHo = 0, .bFoFromLoads = true, .dFoFromLoads = 12}));
}

TEST(SpringBatchDesign, DefaultsArgumentsAndRefusals)
{
    // Defaults: compression, right-hand, cold, grade 3, damping, condition 0, class 3, no
    // constraints, no checks.
    SpringBatchResult r = designSpringFromArguments({"material=8", "F2=500", "lambda2=40"});
    // Status 0 goes with a spring; the refusal cases below expect no spring.
    ASSERT_EQ(r.status, 0) << r.message;
    ASSERT_TRUE(r.spring);
    // The default kind and hand are checked as their raw stored codes.
    EXPECT_EQ(r.spring->m_nKind, 1000);
    EXPECT_EQ(r.spring->m_nHand, 2000);
    EXPECT_EQ(r.spring->m_nGrade, 3);
    EXPECT_EQ(r.spring->m_nClass, 3);
    EXPECT_EQ(r.spring->m_strMaterial, "60Si2Mn");
    // With these loads the sizing settles on a 3.5 wire.
    EXPECT_EQ(r.spring->m_d, 3.5);
    EXPECT_EQ(r.spring->m_bFatigueCheck, 0);

    // Status 1 marks argument errors: a missing material, an out-of-range or non-numeric value, an
    // unknown or repeated key, a bad kind, or an entry the condition does not use. Status 2
    // carries a refusal from the design steps, with its text passed on unchanged.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"F2=500", "lambda2=40"}, 1, "缺少弹簧材料: material=0..40"},
        {{"material=41", "F2=5"}, 1, "material 的值应为 0..40 的整数: 41"},
        {{"material=8", "F2=5x"}, 1, "F2 的值不是数: 5x"},
        {{"material=8", "colour=red"}, 1, "不认识的设计条件: colour=red"},
        {{"material=8", "F2=5", "F2=6"}, 1, "设计条件给出了两次: F2"},
        {{"material=8", "kind=torsion"}, 1, "kind 的值应为 compression extension: torsion"},
        {{"material=8", "F2=500", "F1=100", "lambda2=40"}, 1, "设计条件分类 0 不用 F1"},
        {{"material=8", "condition=3", "F2=5"}, 1, "condition 的值应为 0..2 的整数: 3"},
        {{"material=8", "lambda2=40"}, 2, "请输入F2!"},
        {{"material=8", "condition=2", "F2=500", "lambda2=40", "F1=500", "lambda1=10"}, 2, "F1不能等于F2!"},
        {{"material=0", "F2=20000", "lambda2=40"}, 2, "用碳素弹簧Ⅰ组钢丝不能设计出\n簧丝直径大于6mm的弹簧!"},
        {{"material=8", "F2=500", "lambda2=40", "class=1"}, 2, "νr不能等于0!"},
        {{"material=8", "F2=500", "lambda2=40", "class=1", "nur=1e300", "W=10"}, 2, "输入的数值太大, 无法计算!"},
        {{"material=8", "F2=500", "lambda2=40", "class=1", "nur=10", "W=1e13"}, 2, "输入的数值太大, 无法计算!"},
        {{"material=8", "F2=500", "lambda2=40", "static=1", "Sp=1e300"}, 2, "输入的数值太大, 无法计算!"},
        {{"material=8", "F2=500", "lambda2=40", "Homax=1e300"}, 2, "输入的数值太大, 无法计算!"},
        {{"material=8", "F2=500", "lambda2=40", "D1min=1e20"}, 2, "输入的数值太大, 无法计算!"},
        {{"material=8", "F2=500", "lambda2=1e-300"}, 2, "用该弹簧材料不可能设计出满足\n受力条件和尺寸条件的弹簧!"},
    };
    for (const auto& c : cases) {
        const SpringBatchResult b = designSpringFromArguments(c.args);
        EXPECT_EQ(b.status, c.status) << c.message;
        EXPECT_EQ(b.message, c.message);
        EXPECT_FALSE(b.spring);
    }
}

TEST(SpringBatchDesign, RunsTheRequestedChecks)
{
    // An extension valve spring of class 1 with every check, each failing.
    SpringBatchResult x = designSpringFromArguments({"material=8", "kind=extension", "use=valve", "class=1",
                                                     "condition=2", "F2=500", "lambda2=40", "F1=200", "lambda1=10",
                                                     "fatigue=100000", "static=1", "hook=1", "nur=50"});
    // The two points give a stiffness of (500−200)/(40−10) = 10 and a tension of 200 − 10·10 =
    // 100, which the state records as derived from loads.
    ASSERT_EQ(x.status, 0) << x.message;
    const CSpring& e = *x.spring;
    EXPECT_EQ(e.m_Fo, 100);
    EXPECT_EQ(e.m_bFatigueWarn, 1);
    EXPECT_EQ(e.m_bStaticWarn, 1);
    EXPECT_EQ(e.m_bResonanceOK, 0);
    EXPECT_EQ(e.m_bHookCheck, 1);
    EXPECT_EQ(e.m_bHookOK, 0);
    EXPECT_TRUE(x.state.bFoFromLoads);

    // A compression spring with user Sp and τ0, static check in group C, stability.
    SpringBatchResult p = designSpringFromArguments({"material=9", "condition=1", "F2=400", "F1=100", "stroke=30",
                                                     "fatigue=1000000", "tau0=600", "Sp=1.5", "static=1", "group=C",
                                                     "D2=30", "Dmax=40", "D1min=20", "Homax=200", "raised=1"});
    // The compression run checks more settings. F2 400 and F1 100 over a stroke of 30 fix kReq at
    // 10, and group C is stored as wire group 2. raised=1 expects τp to be 1.2·785, and the
    // stability flag must agree with CheckStability.
    ASSERT_EQ(p.status, 0) << p.message;
    const CSpring& c = *p.spring;
    EXPECT_EQ(c.m_Sp, 1.5);
    EXPECT_EQ(c.m_tau0, 600);
    EXPECT_EQ(c.m_nWireGroup, 2);
    EXPECT_EQ(c.m_kReq, 10);
    EXPECT_EQ(c.m_D2, 30);
    EXPECT_DOUBLE_EQ(c.m_tauP, 1.2 * 785);
    EXPECT_EQ(p.state.dMaxD, 40);
    EXPECT_EQ(p.state.dMinD1, 20);
    EXPECT_EQ(p.state.dMaxHo, 200);
    EXPECT_EQ(c.m_bUnstable, c.CheckStability() ? 0 : 1);
}

TEST(SpringConditions, OpeningEntriesOfTheStep)
{
    // A new design opens on class 3; a record with a class opens on its own.
    CSpring s = chosen(8, CSpring::kCompression);
    s.m_F2 = 100;
    s.m_F1 = 40;
    // A record without a class opens on class index 2; F2 comes from the record, and λ2 is shown
    // with the record's unset value.
    DesignConditions c = initialConditions(s, 0);
    EXPECT_EQ(c.classIndex, 2);
    EXPECT_EQ(c.F2, 100);
    // Fields the class does not show hold -1.
    EXPECT_EQ(c.F1, -1);
    EXPECT_EQ(c.lambda1, -1);
    EXPECT_EQ(c.stroke, -1);
    EXPECT_EQ(c.lambda2, 0);
    // A class-1 record opens on index 0. With the second argument 1, F1 comes from the record, the
    // stroke is shown as 0 and λ2 is hidden as -1.
    s.m_nClass = 1;
    c = initialConditions(s, 1);
    EXPECT_EQ(c.classIndex, 0);
    EXPECT_EQ(c.F1, 40);
    EXPECT_EQ(c.lambda2, -1);
    EXPECT_EQ(c.stroke, 0);
}
