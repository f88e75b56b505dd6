// Which entries the parameter form accepts, and what it says of the others.

#include <functional>
#include <gtest/gtest.h>

#include "splinex/parameters.h"

using namespace splinex;

namespace {

// A shaft of 20 teeth, module 2, 30°, grade 6, class h, length 20, no pin; `change` alters it.
ParameterEntry entry(const std::function<void(ParameterEntry&)>& change = {})
{
    // Only the three text boxes are filled. Angle, grade, class, style and pin keep the defaults
    // of ParameterEntry, which the accepted cases show come out as 30°, grade 6, class h, a shaft
    // and no pin.
    ParameterEntry e;
    e.textZ = "20";
    e.textM = "2";
    e.textL = "20";
    // When no change is given, change is an empty std::function, and calling it would throw, so it
    // is only called when set.
    if (change)
        change(e);
    return e;
}

// The spline with the smallest total tolerance: 10 teeth, module 0.25, 45°, grade 4, class h.
ParameterEntry smallSpline(const char* length)
{
    // The lambda runs inside entry before smallSpline returns, so capturing the pointer to the
    // length text is enough.
    return entry([length](ParameterEntry& e) {
        e.textZ = "10";
        e.textM = "0.25";
        // Angle and grade are list indices: angle 2 is 45° and grade 0 gives grade 4 with class h,
        // as the "length 900" accepted case shows.
        e.angle = 2;
        e.grade = 0;
        e.textL = length;
    });
}

}  // namespace

// Each case alters one or two boxes of the default shaft. checkEntry must refuse it with the
// expected message, name the box to focus, and say whether that box's text is to be selected.
TEST(ParameterEntry, RefusesInTheFormsOrderWithItsMessages)
{
    const struct {
        const char* what;
        ParameterEntry entry;
        const char* message;
        EntryBox box;
        bool select;
    } cases[] = {
        {"empty z", entry([](auto& e) { e.textZ = ""; }), "齿数在10至100之间!", EntryBox::TextZ, true},
        {"z 9", entry([](auto& e) { e.textZ = "9"; }), "齿数在10至100之间!", EntryBox::TextZ, true},
        {"z 101", entry([](auto& e) { e.textZ = "101"; }), "齿数在10至100之间!", EntryBox::TextZ, true},
        {"z 20.5", entry([](auto& e) { e.textZ = "20.5"; }), "齿数必须为整数!", EntryBox::TextZ, true},
        {"m 0.2", entry([](auto& e) { e.textM = "0.2"; }), "模数在0.25至10之间!", EntryBox::TextM, true},
        {"m 12", entry([](auto& e) { e.textM = "12"; }), "模数在0.25至10之间!", EntryBox::TextM, true},
        {"m 0.25 at 30°", entry([](auto& e) { e.textM = "0.25"; }), "您输入的不是标准模数,不能用本程序计算!",
         EntryBox::TextM, true},
        {"m 1.3 at 37.5°", entry([](auto& e) {
             // Angle index 1 is 37.5°. A module of 1.3 passes the 0.25 to 10 range, so the refusal
             // comes from the standard-module check.
             e.textM = "1.3";
             e.angle = 1;
         }),
         "您输入的不是标准模数,不能用本程序计算!", EntryBox::TextM, true},
        {"m 3 at 45°", entry([](auto& e) {
             // A module of 3 lies inside the general range but above 2.5, so the 45° limit is what
             // refuses it.
             e.textM = "3";
             e.angle = 2;
         }),
         "压力角为45度的模数在0.25到2.5之间!", EntryBox::TextM, true},
        {"m 1.3 at 45°", entry([](auto& e) {
             // A module of 1.3 lies inside 0.25 to 2.5 yet still draws the 45° range message
             // rather than the non-standard one. At 45° a non-standard module is reported with
             // that message.
             e.textM = "1.3";
             e.angle = 2;
         }),
         "压力角为45度的模数在0.25到2.5之间!", EntryBox::TextM, true},
        {"pin 0.55", entry([](auto& e) { e.textDDb = "0.55"; }), "量棒直径在0.56至26之间!", EntryBox::TextDDb, true},
        {"pin 26.01", entry([](auto& e) { e.textDDb = "26.01"; }), "量棒直径在0.56至26之间!", EntryBox::TextDDb, true},
        {"pin -3", entry([](auto& e) { e.textDDb = "-3"; }), "量棒直径在0.56至26之间!", EntryBox::TextDDb, true},
        {"empty length", entry([](auto& e) { e.textL = ""; }), "请输入配合长度!", EntryBox::TextL, false},
        {"length 0", entry([](auto& e) { e.textL = "0"; }), "配合长度不能为零!", EntryBox::TextL, true},
        {"length .", entry([](auto& e) { e.textL = "."; }), "配合长度不能为零!", EntryBox::TextL, true},
        {"length -5", entry([](auto& e) { e.textL = "-5"; }), "配合长度不能为负数!", EntryBox::TextL, true},
        {"length 1e39", entry([](auto& e) { e.textL = "1e39"; }), "配合长度数值太大!", EntryBox::TextL, true},
        // So long that the effective variation would exceed the total tolerance (λ 20 > 19).
        {"length 1000 on a small spline", smallSpline("1000"), "配合长度数值太大!", EntryBox::TextL, true},
        // The first refused entry is the one reported.
        {"z and length", entry([](auto& e) {
             // The tooth count is checked before the length, so only its message appears. The
             // empty-length message would also be the only one that leaves the text unselected.
             e.textZ = "5";
             e.textL = "";
         }),
         "齿数在10至100之间!", EntryBox::TextZ, true},
        {"m and pin", entry([](auto& e) {
             // Seven is inside the module range but not standard at 30°, and the module is checked
             // before the pin.
             e.textM = "7";
             e.textDDb = "30";
         }),
         "您输入的不是标准模数,不能用本程序计算!", EntryBox::TextM, true},
        {"pin and length", entry([](auto& e) {
             e.textDDb = "30";
             e.textL = "0";
         }),
         "量棒直径在0.56至26之间!", EntryBox::TextDDb, true},
    };
    for (const auto& c : cases) {
        const EntryCheck check = checkEntry(c.entry);
        // ASSERT stops the test before check.refusal is dereferenced when no refusal came back.
        ASSERT_TRUE(check.refusal) << c.what;
        EXPECT_FALSE(check.accepted) << c.what;
        EXPECT_EQ(check.refusal->message, c.message) << c.what;
        EXPECT_EQ(check.refusal->box, c.box) << c.what;
        EXPECT_EQ(check.refusal->selectText, c.select) << c.what;
    }
}

TEST(ParameterEntry, AcceptsWhatTheTablesCover)
{
    const struct {
        const char* what;
        ParameterEntry entry;
        double Z, m, a, DDb;
        float l;
        int G;
        std::int16_t T;
    } cases[] = {
        {"the defaults", entry(), 20, 2, kAngle30, 0, 20, 6, ClassH},
        {"z 10", entry([](auto& e) { e.textZ = "10"; }), 10, 2, kAngle30, 0, 20, 6, ClassH},
        {"z 100", entry([](auto& e) { e.textZ = "100"; }), 100, 2, kAngle30, 0, 20, 6, ClassH},
        {"m 0.25 at 45°", entry([](auto& e) {
             // A module of 0.25 is accepted at 45° although it is refused at 30°.
             e.textM = "0.25";
             e.angle = 2;
         }),
         20, 0.25, kAngle45, 0, 20, 6, ClassH},
        {"m 1.2500 at 37.5°", entry([](auto& e) {
             // Trailing zeros do not matter: "1.2500" is read as the standard 1.25.
             e.textM = "1.2500";
             e.angle = 1;
         }),
         20, 1.25, kAngle37_5, 0, 20, 6, ClassH},
        {"grade 4, class js", entry([](auto& e) {
             // Grade index 0 gives grade 4 and class index 4 gives js.
             e.grade = 0;
             e.toleranceClass = 4;
         }),
         20, 2, kAngle30, 0, 20, 4, ClassJS},
        {"pin 0 is none", entry([](auto& e) { e.textDDb = "0"; }), 20, 2, kAngle30, 0, 20, 6, ClassH},
        {"pin text is none", entry([](auto& e) { e.textDDb = "abc"; }), 20, 2, kAngle30, 0, 20, 6, ClassH},
        {"pin 0.56", entry([](auto& e) { e.textDDb = "0.56"; }), 20, 2, kAngle30, 0.56, 20, 6, ClassH},
        {"pin 26", entry([](auto& e) { e.textDDb = "26"; }), 20, 2, kAngle30, 26, 20, 6, ClassH},
        {"length 900 on a small spline (λ 19 = T+λ)", smallSpline("900"), 10, 0.25, kAngle45, 0, 900, 4, ClassH},
        {"length in single precision", entry([](auto& e) { e.textL = "20.1"; }), 20, 2, kAngle30, 0, 20.1f, 6, ClassH},
        {"a hub is always H", entry([](auto& e) {
             // For a hub, grade index 3 gives grade 7 and the class is ClassHubH whatever class
             // index is chosen.
             e.styles = kHub, e.grade = 3;
             e.toleranceClass = 0;
         }),
         20, 2, kAngle30, 0, 20, 7, ClassHubH},
    };
    for (const auto& c : cases) {
        const EntryCheck check = checkEntry(c.entry);
        // The streamed message is only evaluated when the assertion fails, that is when nothing
        // was accepted and a refusal should explain why.
        ASSERT_TRUE(check.accepted) << c.what << ": " << check.refusal->message;
        const SplineParameters& p = *check.accepted;
        EXPECT_EQ(p.styles, c.entry.styles) << c.what;
        EXPECT_EQ(p.Z, c.Z) << c.what;
        EXPECT_EQ(p.m, c.m) << c.what;
        EXPECT_EQ(p.a, c.a) << c.what;
        // A pin of "0" or of unreadable text both leave DDb at 0, meaning no pin of the user's.
        EXPECT_EQ(p.DDb, c.DDb) << c.what;
        // l is a float and the case gives 20.1f, so checkEntry must keep the length in single
        // precision for this exact match to hold.
        EXPECT_EQ(p.l, c.l) << c.what;
        EXPECT_EQ(p.G, c.G) << c.what;
        EXPECT_EQ(p.T, c.T) << c.what;
    }
}
