// The calculator's expressions and the angle converter.

#include <cmath>
#include <gtest/gtest.h>

#include "splinex/calculator.h"

using namespace splinex;

TEST(Calculator, EvaluatesExpressions)
{
    // The cases pin down precedence and associativity. 10-4-3 groups from the left, while 2^3^2 is
    // 2^9 = 512, grouped from the right. -2^2 is −4 because ^ binds tighter than unary minus.
    // Full-width brackets, × and ÷ are read too. A ° sign takes degrees even in radian mode. inv
    // is tan x − x.
    const struct {
        const char* text;
        AngleUnit unit;
        double value;
    } cases[] = {
        {"1+2*3", AngleUnit::Degrees, 7},
        {"(1+2)*3", AngleUnit::Degrees, 9},
        {"10-4-3", AngleUnit::Degrees, 3},
        {"2^3^2", AngleUnit::Degrees, 512},
        {"-2^2", AngleUnit::Degrees, -4},
        {"2^-1", AngleUnit::Degrees, 0.5},
        {"8/4/2", AngleUnit::Degrees, 1},
        {" 3 × 4 ÷ 6 ", AngleUnit::Degrees, 2},
        {"（1+1）*.5", AngleUnit::Degrees, 1},
        {"1.5e3 + 2E-3", AngleUnit::Degrees, 1500.002},
        {"sin(30)", AngleUnit::Degrees, 0.5},
        {"sin(pi/6)", AngleUnit::Radians, 0.5},
        {"sin(30°)", AngleUnit::Radians, 0.5},
        {"cos(60°)", AngleUnit::Degrees, 0.5},
        {"atan(1)", AngleUnit::Degrees, 45},
        {"acos(0)", AngleUnit::Radians, M_PI / 2},
        {"SQRT(16)+abs(-2)", AngleUnit::Degrees, 6},
        {"ln(e)+log(1000)", AngleUnit::Degrees, 4},
        {"exp(0)", AngleUnit::Degrees, 1},
        {"inv(20)", AngleUnit::Degrees, std::tan(M_PI / 9) - M_PI / 9},
    };
    for (const auto& c : cases) {
        const Evaluation e = Evaluate(c.text, c.unit);
        ASSERT_TRUE(e.value) << c.text << ": " << e.error;
        // The tolerance is relative to values above 1, so 1500.002 may be off by 1.5e-9, and
        // absolute below 1.
        EXPECT_NEAR(*e.value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value))) << c.text;
    }
}

TEST(Calculator, SaysWhereAnExpressionIsWrong)
{
    // Positions count characters from 1. "1+" reports character 3, one past its end, and "1/0"
    // reports the zero divisor.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "请输入算式"},
        {"1+", "第 3 个字符处: 表达式不完整"},
        {"(1+2", "缺少右括号"},
        {"1+2)", "第 4 个字符处: 多余的右括号"},
        {"1/0", "第 3 个字符处: 除数为零"},
        {"1/(2-2)", "除数为零"},
        {"sqrt(-1)", "sqrt 的参数不能为负数"},
        {"ln(0)", "ln 的参数应为正数"},
        {"asin(2)", "asin 的参数应在 -1 至 1 之间"},
        {"tan(90)", "没有值"},
        {"foo(1)", "没有函数 foo"},
        {"x+1", "无法识别的名称 x"},
        {"(-8)^(1/3)", "负数不能开非整数次方"},
        {"10^400", "结果超出范围"},
        {"1e999", "数值太大"},
        {"exp(1000)", "结果超出范围"},
        {"1 2", "无法识别的内容"},
        {"2π", "无法识别的内容"},
        {"1+@", "第 3 个字符处"},
        {"×2", "第 1 个字符处"},
    };
    for (const auto& c : cases) {
        const Evaluation e = Evaluate(c.text, AngleUnit::Degrees);
        EXPECT_FALSE(e.value) << c.text;
        EXPECT_NE(e.error.find(c.says), std::string::npos) << c.text << ": " << e.error;
    }
    // Deep nesting is refused, not a stack overflow.
    EXPECT_FALSE(Evaluate(std::string(500, '(') + "1" + std::string(500, ')'), AngleUnit::Degrees).value);
    // A run of 500 unary minus signs is refused like the deep brackets. So is 2 raised to a
    // 300-digit exponent, although the exponent itself still fits in a double.
    EXPECT_FALSE(Evaluate(std::string(500, '-') + "1", AngleUnit::Degrees).value);
    EXPECT_FALSE(Evaluate("2^" + std::string(300, '2'), AngleUnit::Degrees).value);
}

TEST(AngleConverter, ShowsOneAngleInThreeForms)
{
    // Seconds are rounded when shown: 0.0001° is 0.36″. The radian form is read back and must
    // agree within 1e-13.
    const struct {
        double degrees;
        const char* decimal;
        const char* dms;
    } cases[] = {
        {30, "30", "30°0′0″"},           {30.2555555556, "30.2555555556", "30°15′20″"}, {37.5, "37.5", "37°30′0″"},
        {-12.5, "-12.5", "-12°30′0″"},   {59.99999999, "59.99999999", "60°0′0″"},  // 59°59′59.99996″ carries
        {0.0001, "0.0001", "0°0′0.36″"},
    };
    for (const auto& c : cases) {
        const AngleForms forms = FormsOfDegrees(c.degrees);
        EXPECT_EQ(forms.degrees, c.decimal);
        EXPECT_EQ(forms.dms, c.dms);
        EXPECT_NEAR(std::stod(forms.radians), c.degrees * M_PI / 180, 1e-13);
    }
}

TEST(AngleConverter, ReadsDegreesMinutesSeconds)
{
    const struct {
        const char* text;
        double degrees;
    } cases[] = {
        {"30°15′20″", 30 + 15 / 60.0 + 20 / 3600.0},
        {"30°15'20.5\"", 30 + 15 / 60.0 + 20.5 / 3600.0},
        {"30 15 20", 30 + 15 / 60.0 + 20 / 3600.0},
        {"30d15m", 30.25},
        {"-12°30′", -12.5},
        {"37.5", 37.5},
        {"  45° ", 45},
    };
    for (const auto& c : cases) {
        const Evaluation e = ParseDms(c.text);
        ASSERT_TRUE(e.value) << c.text << ": " << e.error;
        EXPECT_NEAR(*e.value, c.degrees, 1e-12) << c.text;
    }
    const struct {
        const char* text;
        const char* says;
    } refused[] = {
        {"", "请输入角度"},    {"30°60′", "分应小于 60"}, {"30°15′60″", "秒应小于 60"}, {"30.5°15′", "小数"},
        {"1 2 3 4", "三部分"}, {"3x°", "度的数值有误"},   {"-", "符号后缺少度数"},      {"1e20", "度的数值有误"},
    };
    for (const auto& c : refused) {
        const Evaluation e = ParseDms(c.text);
        EXPECT_FALSE(e.value) << c.text;
        EXPECT_NE(e.error.find(c.says), std::string::npos) << c.text << ": " << e.error;
    }
}
