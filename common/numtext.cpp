#include "numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace common {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The significant digits and the decimal exponent of |x| rounded to `digits` significant
// digits: |x| ~ 0.d1d2d3... * 10^(exponent + 1), i.e. d1 stands at 10^exponent.
struct Decimal {
    std::string digits;  // without trailing zeros, at least one digit
    int exponent = 0;
};

Decimal toDecimal(double magnitude, int digits)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, digits - 1);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    Decimal d;
    for (char c : text.substr(0, e))
        if (isDigit(c))
            d.digits.push_back(c);
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Plain decimal text of 0.d1d2... * 10^(exponent + 1), with "0" before the point below 1.
std::string plainText(const Decimal& d)
{
    std::string out;
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        out = "0.";
        out.append(static_cast<size_t>(-d.exponent - 1), '0');
        out += d.digits;
    } else if (d.exponent + 1 >= n) {
        out = d.digits;
        out.append(static_cast<size_t>(d.exponent + 1 - n), '0');
    } else {
        out = d.digits.substr(0, static_cast<size_t>(d.exponent + 1));
        out += '.';
        out += d.digits.substr(static_cast<size_t>(d.exponent + 1));
    }
    return out;
}

std::string exponentText(const Decimal& d)
{
    std::string out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        out += '.';
        out += d.digits.substr(1);
    }
    out += d.exponent < 0 ? "E-" : "E+";
    const int e = std::abs(d.exponent);
    if (e < 10)
        out += '0';
    out += std::to_string(e);
    return out;
}

// Whether an unsigned number's text that a double cannot hold lies above its range rather
// than below it. Its first significant digit stands at 10^(order - 1), where the order counts
// the digits before the point (less the leading zeros), or is minus the count of zeros after
// the point, and the exponent adds to it. Digits and exponent may each be hundreds of
// characters long, so the exponent is read with a bound far beyond any double.
bool aboveDoubleRange(std::string_view number)
{
    const size_t e = std::min(number.find_first_of("eE"), number.size());
    long long exponent = 0;
    if (e < number.size()) {
        size_t i = e + 1;
        const bool negativeExponent = number[i] == '-';
        if (number[i] == '+' || number[i] == '-')
            ++i;
        for (; i < number.size(); ++i)
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        if (negativeExponent)
            exponent = -exponent;
    }
    const std::string_view mantissa = number.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::string_view whole = mantissa.substr(0, point);
    long long order = 0;
    if (const size_t first = whole.find_first_not_of('0'); first != std::string_view::npos) {
        order = static_cast<long long>(whole.size() - first);
    } else {
        const std::string_view fraction = mantissa.substr(std::min(point + 1, mantissa.size()));
        const size_t firstFraction = fraction.find_first_not_of('0');
        if (firstFraction == std::string_view::npos)
            return false;  // all zeros
        order = -static_cast<long long>(firstFraction);
    }
    return order + exponent > 0;
}

}  // namespace

std::string_view numberPrefix(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return {};
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    return text.substr(0, end);
}

double readNumber(std::string_view text)
{
    const std::string_view prefix = numberPrefix(text);
    if (prefix.empty())
        return 0.0;
    const size_t start = prefix.find_first_not_of(" \t");
    // from_chars takes no '+' sign and wants at least one digit before an exponent's 'e'.
    std::string number(prefix.substr(start));
    bool negative = false;
    if (number[0] == '+' || number[0] == '-') {
        negative = number[0] == '-';
        number.erase(0, 1);
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = aboveDoubleRange(number) ? std::numeric_limits<double>::max() : 0.0;
    // Below the smallest normal double a value keeps only a few bits of its digits, if any:
    // 4e-324 is a zero in all but name, and is read as the zero it is.
    if (value > 0 && value < std::numeric_limits<double>::min())
        return 0.0;
    return negative ? -value : value;
}

std::string generalForm(double x, int digits)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Inf" : "Inf";
    if (x == 0.0)
        return "0";
    const Decimal d = toDecimal(std::fabs(x), digits);
    const bool exponentForm = d.exponent >= digits || d.exponent < -4;
    // The sign is appended to, not prepended: `"-" + std::string(...)` makes GCC 12 at -O3
    // warn of an overlapping copy that cannot happen (-Wrestrict).
    std::string text = x < 0 ? "-" : "";
    text += exponentForm ? exponentText(d) : plainText(d);
    return text;
}

std::string columnForm(double x, int digits)
{
    std::string text = generalForm(x, digits);
    const bool negative = text[0] == '-';
    const size_t body = negative ? 1 : 0;
    if (text.compare(body, 2, "0.") == 0)
        text.erase(body, 1);
    return negative ? text : " " + text;
}

std::string patternForm(double x, std::string_view pattern)
{
    if (pattern.size() < 2 || pattern.substr(0, 2) != "#." ||
        pattern.find_first_not_of('0', 2) != std::string_view::npos || !std::isfinite(x))
        return generalForm(x);
    const int decimals = static_cast<int>(pattern.size()) - 2;
    std::string fraction(static_cast<size_t>(decimals), '0');
    if (x == 0.0)
        return "." + fraction;

    Decimal d = toDecimal(std::fabs(x), 15);
    // Keep the digits down to 10^-decimals; round half away from zero at the first one dropped.
    const int keep = d.exponent + 1 + decimals;
    std::string kept;
    if (keep >= 0) {
        kept = d.digits.substr(0, static_cast<size_t>(std::min<int>(keep, static_cast<int>(d.digits.size()))));
        kept.append(static_cast<size_t>(keep) - kept.size(), '0');
        const bool roundUp = keep < static_cast<int>(d.digits.size()) && d.digits[static_cast<size_t>(keep)] >= '5';
        if (roundUp) {
            int i = static_cast<int>(kept.size()) - 1;
            while (i >= 0 && kept[static_cast<size_t>(i)] == '9')
                kept[static_cast<size_t>(i--)] = '0';
            if (i >= 0)
                ++kept[static_cast<size_t>(i)];
            else
                kept.insert(kept.begin(), '1');
        }
    }
    // `kept` now holds the value in units of 10^-decimals; split off the decimals.
    if (kept.size() < static_cast<size_t>(decimals))
        kept.insert(0, static_cast<size_t>(decimals) - kept.size(), '0');
    std::string whole = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
    fraction = kept.substr(kept.size() - static_cast<size_t>(decimals));
    const size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "" : whole.substr(firstNonZero);
    const bool zero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
    return (x < 0 && !zero ? "-" : "") + whole + "." + fraction;
}

}  // namespace common
