// The spline's designation: printed from the accepted entries and read back from typed text.

#include <gtest/gtest.h>

#include "splinex/tests/entries.h"

#include "splinex/designation.h"

using namespace splinex;
using splinex_testing::accepted;
using splinex_testing::calculate;

TEST(Designation, PrintsTheStandardForm)
{
    // ParameterEntry takes kind, Z, M, and then indexes for the angle (0 = 30°, 1 = 37.5°, 2 =
    // 45°), the grade (0 = 4 up to 3 = 7) and the class (3 = h, 4 = js, and 0 = H for a hub). It
    // ends with length and pin. A flat root prints P and a fillet root prints R.
    const struct {
        ParameterEntry entry;
        bool flatRoot;
        const char* text;
    } cases[] = {
        {{kShaft, "24", "2.5", 0, 1, 3, "30", ""}, false, "EXT 24z×2.5m×30R×5h GB/T 3478.1"},
        {{kShaft, "24", "2.5", 0, 1, 3, "30", ""}, true, "EXT 24z×2.5m×30P×5h GB/T 3478.1"},
        {{kHub, "21", "3", 1, 3, 0, "40", ""}, true, "INT 21z×3m×37.5R×7H GB/T 3478.1"},  // no flat root at 37.5°
        {{kShaft, "15", "0.5", 2, 0, 4, "12.5", ""}, false, "EXT 15z×0.5m×45R×4js GB/T 3478.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDesignation(accepted(c.entry), c.flatRoot), c.text);
}

TEST(Designation, PrintedAndReadGivesTheSameEntries)
{
    // Covers every kind, angle, grade, class (six for a shaft, one for a hub) and root: 144 shaft
    // and 24 hub designations. At 45° the module is 1.25.
    for (const std::uint8_t styles : {kShaft, kHub})
        for (int angle = 0; angle < 3; ++angle)
            for (int grade = 0; grade < 4; ++grade)
                for (int toleranceClass = 0; toleranceClass < (styles == kShaft ? 6 : 1); ++toleranceClass)
                    for (const bool flatRoot : {false, true}) {
                        const ParameterEntry entry{
                            styles, "23", angle == 2 ? "1.25" : "2.5", angle, grade, toleranceClass, "30", ""};
                        const SplineParameters p = accepted(entry);
                        const std::string text = FormatDesignation(p, flatRoot);
                        const DesignationReading reading = ParseDesignation(text);
                        ASSERT_TRUE(reading.parsed) << text << ": " << reading.error;
                        const ParameterEntry& back = reading.parsed->entry;
                        EXPECT_EQ(back.styles, styles) << text;
                        EXPECT_EQ(back.textZ, "23") << text;
                        EXPECT_EQ(back.textM, entry.textM) << text;
                        EXPECT_EQ(back.angle, angle) << text;
                        EXPECT_EQ(back.grade, grade) << text;
                        // A hub's class is not compared, since a hub has only H.
                        if (styles == kShaft) {
                            EXPECT_EQ(back.toleranceClass, toleranceClass) << text;
                        }
                        // A flat root can only come back at 30°, because at other angles R is
                        // printed whatever flatRoot asks for.
                        EXPECT_EQ(reading.parsed->flatRoot, flatRoot && angle == 0) << text;
                    }
}

TEST(Designation, ReadsWhatPeopleType)
{
    // The reader ignores case and surrounding spaces. It takes ×, x, X or * between parts with or
    // without spaces, and it accepts the standard number with a year after a hyphen or an em dash.
    const struct {
        const char* text;
        std::uint8_t styles;
        const char* z;
        const char* m;
        int angle, grade, toleranceClass;
    } cases[] = {
        {"EXT 24z×2.5m×30R×5h GB/T 3478.1", kShaft, "24", "2.5", 0, 1, 3},
        {"  ext 24z x 2.5m x 30r x 6f  ", kShaft, "24", "2.5", 0, 2, 2},
        {"EXT24Z*2.5M*37.5R*7js GB/T3478.1-2008", kShaft, "24", "2.5", 1, 3, 4},
        {"INT 30z×1m×45R×4H GB/T 3478.1—2008", kHub, "30", "1", 2, 0, 0},
        {"INT 30zX1mX30PX5H", kHub, "30", "1", 0, 1, 0},
    };
    for (const auto& c : cases) {
        const DesignationReading reading = ParseDesignation(c.text);
        ASSERT_TRUE(reading.parsed) << c.text << ": " << reading.error;
        const ParameterEntry& e = reading.parsed->entry;
        EXPECT_EQ(e.styles, c.styles) << c.text;
        EXPECT_EQ(e.textZ, c.z) << c.text;
        EXPECT_EQ(e.textM, c.m) << c.text;
        EXPECT_EQ(e.angle, c.angle) << c.text;
        EXPECT_EQ(e.grade, c.grade) << c.text;
        if (c.styles == kShaft) {
            EXPECT_EQ(e.toleranceClass, c.toleranceClass) << c.text;
        }
    }
}

TEST(Designation, SaysWhichPartIsWrong)
{
    // Each message must name the part that is wrong: the kind, the fit, one of the four parts,
    // their count, or the standard number. A two-digit year and a flat root at 45° are refused
    // too.
    const struct {
        const char* text;
        const char* names;  // a part of the message
    } cases[] = {
        {"", "请输入花键标记"},
        {"   ", "请输入花键标记"},
        {"SHAFT 24z×2.5m×30R×5h", "种类"},
        {"INT/EXT 24z×2.5m×30R×5H/5h", "配合"},
        {"EXT 24×2.5m×30R×5h", "齿数部分"},
        {"EXT 24.5z×2.5m×30R×5h", "齿数部分"},
        {"EXT 24z×2,5m×30R×5h", "模数部分"},
        {"EXT 24z×2.5×30R×5h", "模数部分"},
        {"EXT 24z×2.5m×20R×5h", "压力角部分"},
        {"EXT 24z×2.5m×30×5h", "压力角部分"},
        {"EXT 24z×2.5m×45P×5h", "只有圆齿根"},
        {"EXT 24z×2.5m×30R×8h", "公差部分"},
        {"EXT 24z×2.5m×30R×5H", "外花键"},
        {"INT 24z×2.5m×30R×5h", "内花键只有 H"},
        {"EXT 24z×2.5m×30R", "四部分"},
        {"EXT 24z×2.5m×30R×5h×1", "四部分"},
        {"EXT 24z×2.5m×30R×5h GB/T 1144", "标准号"},
        {"EXT 24z×2.5m×30R×5h GB/T 3478.1-08", "标准号"},
    };
    for (const auto& c : cases) {
        const DesignationReading reading = ParseDesignation(c.text);
        EXPECT_FALSE(reading.parsed) << c.text;
        EXPECT_NE(reading.error.find(c.names), std::string::npos) << c.text << ": " << reading.error;
    }
}
