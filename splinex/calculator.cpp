/*
 * Evaluates a typed expression and converts angles between decimal degrees,
 * degrees–minutes–seconds and radians. Evaluate refuses over-long or blank text, then runs Parser,
 * a recursive-descent reader whose levels expression, term, unary, power and primary go from
 * loosest to tightest binding. Every fault throws a Fault holding the 1-based character position
 * and a message, which Evaluate turns into its error text. Parser keeps pos_ as a byte offset into
 * the text and depth_ as one nesting count shared by all levels. FormsOfDegrees writes one degree
 * value in the three forms; ParseDms reads marked or blank-separated degrees, minutes and seconds
 * back into degrees.
 */
#include "calculator.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "common/numtext.h"
#include "common/rounding.h"
#include "geometry.h"
#include "texts.h"

namespace splinex {
namespace {

// Longer texts, counted in bytes, are refused before any parsing, which also bounds how far the
// recursion can go.
constexpr size_t kLongestExpression = 1000;
// One cap on depth_ for parenthesized and argument expressions, chained minus signs and exponent
// chains, so deep nesting ends in a message instead of exhausting the stack.
constexpr int kDeepestNesting = 64;
const double kDegree = kPi / 180;

// `at` is a character index, not a byte offset, so multi-byte symbols before the fault count once.
struct Fault {
    size_t at;
    std::string what;
};

// A recursive-descent reader over the UTF-8 text; each symbol of more than one byte
// (×, ÷, π, °, full-width parentheses) is taken as the single character it stands for.
class Parser {
public:
    Parser(const std::string& text, AngleUnit unit) : text_(text), unit_(unit) {}

    // Whatever remains after the top expression is a fault: "2)" reads 2, stops at ")" and fails
    // at character 2.
    double parse()
    {
        const double value = expression();
        skipBlanks();
        if (pos_ < text_.size())
            fail(is(")") ? common::translate("splinex", "多余的右括号")
                         : common::translate("splinex", "无法识别的内容"));
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw Fault{characterIndex(), what}; }

    // The 1-based position of pos_ in characters, for the message.
    size_t characterIndex() const
    {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): in "π+" with pos_ 2,
        // the two bytes of π count once, so '+' is character 2.
        size_t n = 1;
        for (size_t i = 0; i < pos_ && i < text_.size(); ++i)
            if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80)
                ++n;
        return n;
    }

    void skipBlanks()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
        // The recursive call lets runs that mix ASCII blanks and full-width blanks be skipped
        // whole.
        if (text_.compare(pos_, 3, "\xE3\x80\x80") == 0) {  // full-width blank
            pos_ += 3;
            skipBlanks();
        }
    }

    bool is(const char* symbol) const
    {
        return text_.compare(pos_, std::char_traits<char>::length(symbol), symbol) == 0;
    }

    // Skips blanks first, so any operator or parenthesis may follow blanks; the symbols are tried
    // in order and the first match is consumed.
    bool take(std::initializer_list<const char*> symbols)
    {
        skipBlanks();
        for (const char* symbol : symbols)
            if (is(symbol)) {
                pos_ += std::char_traits<char>::length(symbol);
                return true;
            }
        return false;
    }

    // Turns an infinite or NaN result into a fault at the current position, which keeps every
    // returned value finite.
    double checked(double x, const char* marked)
    {
        if (!std::isfinite(x))
            fail(translated(marked));
        return x;
    }

    double expression()
    {
        // Counted once per expression, that is per parenthesis and per function argument.
        if (++depth_ > kDeepestNesting)
            fail(common::translate("splinex", "括号嵌套太深"));
        double value = term();
        // The loop makes + and - associate to the left: 8-3-2 is (8-3)-2 = 3.
        for (;;) {
            if (take({"+"}))
                value = checked(value + term(), QT_TRANSLATE_NOOP("splinex", "结果超出范围"));
            else if (take({"-", "\xE2\x88\x92"}))  // - or −
                value = checked(value - term(), QT_TRANSLATE_NOOP("splinex", "结果超出范围"));
            else
                break;
        }
        --depth_;
        return value;
    }

    double term()
    {
        double value = unary();
        for (;;) {
            if (take({"*", "\xC3\x97"})) {  // * or ×
                value = checked(value * unary(), QT_TRANSLATE_NOOP("splinex", "结果超出范围"));
            } else if (take({"/", "\xC3\xB7"})) {  // / or ÷
                // The position before the divisor is kept so a zero divisor is reported at its
                // start: in "1/(2-2)" the fault points at character 3, the parenthesis.
                const size_t at = pos_;
                const double divisor = unary();
                if (divisor == 0) {
                    pos_ = at;
                    fail(common::translate("splinex", "除数为零"));
                }
                value = checked(value / divisor, QT_TRANSLATE_NOOP("splinex", "结果超出范围"));
            } else {
                return value;
            }
        }
    }

    // A sign takes the result of power as its operand, so -2^2 is -(2^2) = -4; each chained minus
    // adds to depth_.
    double unary()
    {
        if (take({"-", "\xE2\x88\x92"})) {
            if (++depth_ > kDeepestNesting)
                fail(common::translate("splinex", "符号太多"));
            const double value = -unary();
            --depth_;
            return value;
        }
        if (take({"+"}))
            return unary();
        return power();
    }

    // The exponent is read by unary, which reaches power again, so powers bind to the right: 2^3^2
    // is 2^9 = 512, and 2^-1 is 0.5.
    double power()
    {
        const double base = primary();
        if (!take({"^"}))
            return base;
        if (++depth_ > kDeepestNesting)
            fail(common::translate("splinex", "乘方嵌套太深"));
        const size_t at = pos_;
        const double exponent = unary();
        --depth_;
        // A NaN from pow means a negative base with a non-integer exponent, as in (-8)^(1/3); an
        // infinity means overflow. Either fault points at the exponent.
        const double value = std::pow(base, exponent);
        if (!std::isfinite(value)) {
            pos_ = at;
            fail(translated(std::isnan(value)
                                ? QT_TRANSLATE_NOOP("splinex", "负数不能开非整数次方")
                                : QT_TRANSLATE_NOOP("splinex", QT_TRANSLATE_NOOP("splinex", "结果超出范围"))));
        }
        return value;
    }

    // Applied only where the trigonometric functions take or return angles; in degree mode sin(30)
    // computes sin(30·π/180) = 0.5.
    double angleIn(double x) const { return unit_ == AngleUnit::Degrees ? x * kDegree : x; }
    double angleOut(double x) const { return unit_ == AngleUnit::Degrees ? x / kDegree : x; }

    // Dispatches on the lower-cased name; a domain fault moves pos_ back to the name, so the
    // message points at the function and includes its name.
    double call(const std::string& name, double x, size_t at)
    {
        const auto domain = [&](bool ok, const char* marked) {
            if (!ok) {
                pos_ = at;
                fail(common::format(translated(marked), {name}));
            }
        };
        double y = 0;
        if (name == "sin") {
            y = std::sin(angleIn(x));
        } else if (name == "cos") {
            y = std::cos(angleIn(x));
        } else if (name == "tan") {
            // |cos| at or below 1e-12 marks an odd multiple of 90°, where tan is refused instead
            // of returning a huge value.
            domain(std::fabs(std::cos(angleIn(x))) > 1e-12, QT_TRANSLATE_NOOP("splinex", "%1 在 90° 的奇数倍处没有值"));
            y = std::tan(angleIn(x));
        } else if (name == "asin" || name == "acos") {
            domain(x >= -1 && x <= 1, QT_TRANSLATE_NOOP("splinex", "%1 的参数应在 -1 至 1 之间"));
            // The result goes back into the chosen unit: asin(0.5) gives 30 in degree mode.
            y = angleOut(name == "asin" ? std::asin(x) : std::acos(x));
        } else if (name == "atan") {
            y = angleOut(std::atan(x));
        } else if (name == "sqrt") {
            domain(x >= 0, QT_TRANSLATE_NOOP("splinex", "%1 的参数不能为负数"));
            y = std::sqrt(x);
        } else if (name == "exp") {
            y = std::exp(x);
        } else if (name == "ln" || name == "log") {
            domain(x > 0, QT_TRANSLATE_NOOP("splinex", "%1 的参数应为正数"));
            y = name == "ln" ? std::log(x) : std::log10(x);
        } else if (name == "abs") {
            y = std::fabs(x);
        } else if (name == "inv") {
            // The involute is tan x - x, so it has the same undefined points as tan.
            domain(std::fabs(std::cos(angleIn(x))) > 1e-12, QT_TRANSLATE_NOOP("splinex", "%1 在 90° 的奇数倍处没有值"));
            y = involute(angleIn(x));
        } else {
            pos_ = at;
            fail(common::format(common::translate("splinex", "没有函数 %1"), {name}));
        }
        return checked(y, QT_TRANSLATE_NOOP("splinex", "结果超出范围"));
    }

    // Each branch passes its value through degrees(), so a trailing ° may follow a parenthesis, a
    // constant, a call or a number.
    double primary()
    {
        skipBlanks();
        const size_t at = pos_;
        if (take({"(", "\xEF\xBC\x88"})) {  // ( or （
            const double value = expression();
            if (!take({")", "\xEF\xBC\x89"}))
                fail(common::translate("splinex", "缺少右括号"));
            return degrees(value);
        }
        if (take({"\xCF\x80"}))  // π
            return degrees(kPi);
        // Names are an ASCII letter followed by letters or digits, lower-cased, so SIN(30) and Pi
        // both work; any name except pi and e must be followed by a parenthesis.
        if (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
            std::string name;
            while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_])))
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_++])));
            if (name == "pi")
                return degrees(kPi);
            if (name == "e")
                return degrees(std::exp(1.0));
            if (!take({"(", "\xEF\xBC\x88"})) {
                pos_ = at;
                fail(common::format(common::translate("splinex", "无法识别的名称 %1"), {name}));
            }
            const double argument = expression();
            if (!take({")", "\xEF\xBC\x89"}))
                fail(common::translate("splinex", "缺少右括号"));
            return degrees(call(name, argument, at));
        }
        const std::string_view rest = std::string_view(text_).substr(pos_);
        const std::string_view number = common::numberPrefix(rest);
        // numberPrefix takes a sign and blanks too; here a number starts with a digit or a point.
        if (number.empty() || !(std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.'))
            fail(pos_ >= text_.size() ? common::translate("splinex", "表达式不完整")
                                      : common::translate("splinex", "此处应为数、函数或括号"));
        const std::string digits(number);
        // Refuses a prefix that contains no digit at all, such as a lone point.
        if (digits.find_first_of("0123456789") == std::string::npos)
            fail(common::translate("splinex", "此处应为数"));
        pos_ += number.size();
        const double value = common::readNumber(digits);
        // A magnitude equal to the largest double is refused as too large instead of being used.
        if (std::fabs(value) == std::numeric_limits<double>::max())
            fail(common::translate("splinex", "数值太大"));
        return degrees(value);
    }

    // A value followed by ° is in degrees: in the radian mode it is turned into radians.
    double degrees(double value)
    {
        // In degree mode the mark changes nothing; in radian mode sin(90°) computes sin(π/2) = 1.
        if (take({"\xC2\xB0"}))  // °
            return unit_ == AngleUnit::Radians ? value * kDegree : value;
        return value;
    }

    const std::string& text_;
    AngleUnit unit_;
    size_t pos_ = 0;
    int depth_ = 0;
};

std::string seconds(double s) { return common::generalForm(common::roundHalfEven(s, 2)); }

}  // namespace

Evaluation Evaluate(const std::string& expression, AngleUnit unit)
{
    // Counted in bytes.
    if (expression.size() > kLongestExpression)
        return {std::nullopt, common::translate("splinex", "表达式太长")};
    // Only ASCII spaces and tabs count as blank here; text made only of full-width blanks goes to
    // the parser and fails there.
    bool blank = true;
    for (char c : expression)
        blank = blank && (c == ' ' || c == '\t');
    if (blank)
        return {std::nullopt, common::translate("splinex", "请输入算式, 例如 2*sin(30)+sqrt(2)")};
    try {
        Parser parser(expression, unit);
        const double value = parser.parse();
        // Folds -0 into 0, so "-0" gives 0.
        return {value == 0 ? 0.0 : value, {}};
    } catch (const Fault& fault) {
        return {std::nullopt, common::format(common::translate("splinex", "第 %1 个字符处: %2"),
                                             {std::to_string(fault.at), fault.what})};
    }
}

std::string FormatValue(double x) { return common::generalForm(x); }

AngleForms FormsOfDegrees(double degrees)
{
    AngleForms forms;
    // Rounded to 10 decimals, half to even.
    forms.degrees = common::generalForm(common::roundHalfEven(degrees, 10));
    forms.radians = common::generalForm(degrees * kDegree);
    // Whole seconds to two decimals first, so that 59.999″ carries into the minutes.
    const double total = common::roundHalfEven(std::fabs(degrees) * 3600, 2);
    // For 30.2555556°: total = 108920.00, d = 30, m = floor(920/60) = 15, s = 920 - 900 = 20,
    // giving 30°15′20″.
    const double d = std::floor(total / 3600);
    const double m = std::floor((total - d * 3600) / 60);
    const double s = total - d * 3600 - m * 60;
    // The minus sign is written only when the rounded total is above zero, so -0.000001° becomes
    // 0°0′0″ with no sign.
    forms.dms = std::string(degrees < 0 && total > 0 ? "-" : "") + common::generalForm(d) + "\xC2\xB0" +
                common::generalForm(m) + "\xE2\x80\xB2" + seconds(s) + "\xE2\x80\xB3";
    return forms;
}

Evaluation ParseDms(const std::string& text)
{
    if (text.size() > 200)
        return {std::nullopt, common::translate("splinex", "角度太长")};
    // Every mark and blank separates the parts.
    std::string plain;
    // Each listed mark, blank, quote, or d, m or s in either case becomes a space: "30d15m20s"
    // becomes "30 15 20 ".
    for (size_t i = 0; i < text.size();) {
        bool mark = false;
        for (const char* m : {"\xC2\xB0", "\xE2\x80\xB2", "\xE2\x80\xB3", "'", "\"", " ", "\t", "d", "m", "s", "D", "M",
                              "S", "\xE2\x80\x99", "\xE2\x80\x9D"}) {
            const size_t n = std::char_traits<char>::length(m);
            if (text.compare(i, n, m) == 0) {
                plain += ' ';
                i += n;
                mark = true;
                break;
            }
        }
        if (!mark)
            plain += text[i++];
    }
    std::vector<std::string> parts;
    // Runs of spaces are dropped, so any number of separators between parts is allowed.
    for (size_t i = 0; i < plain.size();) {
        if (plain[i] == ' ') {
            ++i;
            continue;
        }
        const size_t end = plain.find(' ', i);
        parts.push_back(plain.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end == std::string::npos ? plain.size() : end;
    }
    if (parts.empty())
        return {std::nullopt, common::translate("splinex", "请输入角度, 例如 30°15′20″")};
    if (parts.size() > 3)
        return {std::nullopt, common::translate("splinex", "角度最多由度、分、秒三部分组成")};
    bool negative = false;
    // A sign is accepted only on the first part: "-12°30′" reads 12.5 and negates it to -12.5. A
    // sign on a later part fails the digit check.
    if (parts[0][0] == '-' || parts[0][0] == '+') {
        negative = parts[0][0] == '-';
        parts[0].erase(0, 1);
        if (parts[0].empty())
            return {std::nullopt, common::translate("splinex", "符号后缺少度数")};
    }
    const char* names[] = {QT_TRANSLATE_NOOP("splinex", "度"), QT_TRANSLATE_NOOP("splinex", "分"),
                           QT_TRANSLATE_NOOP("splinex", "秒")};
    double value = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        // A part is valid only if it is non-empty and every character is a digit, apart from at
        // most one point; a second point fails it.
        bool digits = !part.empty(), point = false;
        for (char c : part) {
            if (c == '.' && !point)
                point = true;
            else if (!std::isdigit(static_cast<unsigned char>(c)))
                digits = false;
        }
        if (!digits || part == ".")
            return {std::nullopt,
                    common::format(common::translate("splinex", "%1的数值有误: \"%2\""), {translated(names[i]), part})};
        // Decimals are allowed only in the last part given: "30.5 15" is refused.
        if (point && i + 1 < parts.size())
            return {std::nullopt,
                    common::format(common::translate("splinex", "只有最后一部分可以有小数: \"%1\""), {part})};
        const double x = common::readNumber(part);
        if (i > 0 && x >= 60)
            return {std::nullopt,
                    common::format(common::translate("splinex", "%1应小于 60: \"%2\""), {translated(names[i]), part})};
        if (i == 0 && x > 1e9)
            return {std::nullopt, common::translate("splinex", "度数太大")};
        // Part i is divided by 60^i: "30 15 20.5" gives 30 + 0.25 + 20.5/3600 = 30.2556944.
        value += x / std::pow(60.0, static_cast<double>(i));
    }
    return {negative ? -value : value, {}};
}

}  // namespace splinex
