#pragma once
// The calculator and the angle converter of the tools menu: typed expressions evaluated
// with the usual functions, and angles between degrees, degrees–minutes–seconds and radians.

#include <optional>
#include <string>

namespace splinex {

enum class AngleUnit { Degrees, Radians };

struct Evaluation {
    std::optional<double> value;  // always finite when set
    std::string error;            // UTF-8, one line, naming the place of the fault
};

// Evaluates an expression: numbers (2.5, .5, 1e-3), + - * / ^ (also × ÷), parentheses,
// the constants pi (π) and e, and the functions sin cos tan asin acos atan sqrt exp ln log
// (base 10) abs and inv (the involute, tan x - x). The trigonometric functions take and
// give angles in `unit`; a number followed by ° is in degrees whatever the unit. Powers bind
// to the right and before a sign: -2^2 is -4, 2^3^2 is 512.
Evaluation Evaluate(const std::string& expression, AngleUnit unit);

// The angle converter's three forms of one angle.
struct AngleForms {
    std::string degrees;  // 30.2555556
    std::string dms;      // 30°15′20″
    std::string radians;  // 0.528053...
};
AngleForms FormsOfDegrees(double degrees);

// Reads an angle in degrees–minutes–seconds: "30°15′20.5″", "30°15'20.5\"", "30 15 20.5",
// "-12°30′", or plain decimal degrees "30.25". Minutes and seconds are below 60; only the
// last part given may have decimals.
Evaluation ParseDms(const std::string& text);

// The result as the calculator shows it: up to 15 significant digits.
std::string FormatValue(double x);

}  // namespace splinex
