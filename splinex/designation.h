#pragma once
// The spline's designation as GB/T 3478.1 writes it on a drawing, for example
// "EXT 24z×2.5m×30R×5h GB/T 3478.1": the kind (INT hub, EXT shaft), the number of teeth, the
// module, the pressure angle with the root form (P flat, R fillet), the tolerance grade with
// the class, and the standard's number.

#include <optional>
#include <string>

#include "parameters.h"

namespace splinex {

inline constexpr const char* kStandardNumber = "GB/T 3478.1";

// The designation of an accepted spline. The root form is R unless `flatRoot` (30° only).
std::string FormatDesignation(const SplineParameters& p, bool flatRoot = false);

// What a typed designation gives: the parameter form's entries that it names (the length
// and the pin are not part of a designation and stay empty) and the root form.
struct ParsedDesignation {
    ParameterEntry entry;
    bool flatRoot = false;
};

struct DesignationReading {
    std::optional<ParsedDesignation> parsed;
    std::string error;  // UTF-8, one line: which part is wrong and why
};

// Reads a designation typed or pasted by the user. Blanks around the parts may be left out
// or doubled; "×" may be typed as "x", "X" or "*"; the kind may be in small letters; the
// standard's number may be left out or carry a year ("GB/T 3478.1-2008"). The numbers are
// checked only for their form here: whether the program covers them is the parameter
// form's check.
DesignationReading ParseDesignation(const std::string& text);

}  // namespace splinex
