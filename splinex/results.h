#pragma once
// What the result form shows and what the results file holds: the texts of its boxes in
// their number forms, and the file's lines.

#include <string>
#include <vector>

#include "geometry.h"
#include "measurement.h"
#include "parameters.h"

namespace splinex {

// One computed spline as the result form holds it from opening to closing.
struct SplineCalculation {
    SplineParameters params;
    SplineResult result;
    Measurement measurement;
};

// Everything computed when the result form opens.
SplineCalculation Calculate(const SplineParameters& params);

// Measures with another pin: M1 and M2 are worked out again, the rest stays.
void ChangePin(SplineCalculation& calculation, double pin);

// x as a deviation: "-48", "-0.05", with the sign when `isSigned` ("+24", "+0.024", " 0"),
// else as a plain size ("0.4", "3.14159265", "0").
std::string FormatDeviation(double x, bool isSigned);

// A value box of the result form: its control name and the text it shows (empty boxes too).
struct ResultBox {
    const char* name;
    std::string text;
};

// The decimals of the sizes the result form shows.
inline constexpr int kResultDecimals = 8;

// Every value box of the result form, frame by frame: sizes and tolerances, then the pins,
// then the base tangent length. The sizes are rounded to `decimals` places (the pin at
// the pitch circle to at most 6), as the form shows them with the default.
std::vector<ResultBox> ResultBoxes(const SplineCalculation& calculation, int decimals = kResultDecimals);

// The text of one named box; empty for a name that is no box.
std::string BoxText(const std::vector<ResultBox>& boxes, const std::string& name);

// The lines of the results file (UTF-8, without line ends), its sizes to `decimals` places.
std::vector<std::string> ResultsFileLines(const SplineCalculation& calculation, int decimals = kResultDecimals);

// The file the results go to for the name the user chose: ".txt" is always appended.
std::string ResultsFilePath(const std::string& chosenName);

// Writes the results file for the chosen name (GBK, CR LF), replacing an existing one only
// when the new one is complete. False when it could not be written.
bool SaveResults(const std::string& chosenName, const SplineCalculation& calculation, int decimals = kResultDecimals);

}  // namespace splinex
