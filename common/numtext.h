#pragma once
// Numbers as the one-window programs read and show them.

#include <string>
#include <string_view>

namespace common {

// The value of the longest numeric prefix of a typed text: optional blanks, an optional
// sign, digits with at most one decimal point, and an optional exponent (e or E, optional
// sign, digits). Empty or non-numeric text reads as 0 ("abc" -> 0, "12mm" -> 12,
// "-.5x" -> -0.5, "1e" -> 1). The result is always finite: a prefix too large for a
// double reads as the largest double of its sign, and one below the smallest normal double
// (4e-324, 1e-400) reads as 0.
double readNumber(std::string_view text);

// The part of `text` that readNumber reads: from the first character (leading blanks
// included) to the end of the number; empty when the text does not begin with a number.
std::string_view numberPrefix(std::string_view text);

// The general form: the shortest decimal text with at most `digits` significant digits
// (15 for a double, 7 for a single-precision value), no leading space, "-" before negative
// values and "0" before the decimal point when the magnitude is below 1: 40, 0.5, -113,
// 31.4144736842105. Values from 10^digits upwards and below 0.0001 in magnitude take the
// exponent form with a signed exponent of at least two digits: 1E+20, 1E-05, -2.5E-07.
// Zero, also negative zero, is "0". Infinities and NaN are never shown by the programs;
// they come out as "Inf", "-Inf" and "NaN".
std::string generalForm(double x, int digits = 15);

// The column form: as the general form, but a value that is not negative gets one leading
// space, and a magnitude below 1 drops the "0" before the decimal point: " 20", " .5", "-.5".
std::string columnForm(double x, int digits = 15);

// A number pattern of the form "#.00" or "#.000": a fixed count of decimals (the zeros after
// the point), no digit before the point when the whole part is 0 (.17, -.03, 10.33, .00).
// The value is first taken to 15 significant digits, then rounded half away from zero, so
// 2.675 shows as 2.68 just as it reads. A value that rounds to zero shows without a sign.
// Any other pattern text is shown as the general form.
std::string patternForm(double x, std::string_view pattern);

}  // namespace common
