#pragma once
// splinex --batch shaft|hub Z M ANGLE GRADE CLASS LENGTH [PIN] [--save FILE]: the result
// form's computation without a window. The spline may be given by its designation instead
// (--designation TEXT LENGTH [PIN]), and the run may print the drawing's data table
// (--table csv) or inspect a measured value (--inspect M=… [pin=…], --inspect W=…) instead
// of the boxes.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "parameters.h"

namespace splinex {

// The command line's description of a spline, as the parameter form would hold it.
// --inspect M=VALUE [pin=D] or --inspect W=VALUE.
struct BatchInspection {
    bool overPins = true;  // M (over or between pins); else W (base tangent length)
    double value = 0;
    std::optional<double> pin;  // the pin measured with; the result form's pin when not given
};

struct BatchArguments {
    ParameterEntry entry;
    std::optional<std::string> saveName;      // --save FILE: the name as a save dialog gives it
    bool table = false;                       // --table csv
    std::optional<std::string> tableDrawing;  // --table FILE.dxf|FILE.svg: the data table for CAD
    std::optional<BatchInspection> inspection;
    std::optional<std::string> profile;  // --profile FILE.dxf|FILE.svg: the tooth profile
    int teeth = 0;                       // --teeth N: that many teeth of it; 0 the whole circle
};

// Reads "shaft|hub Z M ANGLE GRADE CLASS LENGTH [PIN] [--save FILE] [--profile FILE [--teeth N]]". The numbers stay
// texts, to be read as the form reads its boxes, but each must be a plain decimal number;
// the angle, grade and class must be one of the form's list entries. On failure `error` says why (UTF-8, one line).
std::optional<BatchArguments> parseBatchArguments(const std::vector<std::string>& arguments, std::string& error);

// Checks the entries as the parameter form does and prints every box of the result form as
// "name<TAB>text", in the form's order (with --table csv the data table as CSV instead; with
// --inspect the inspection's "name<TAB>value" lines); with --save also writes the results
// file, with --profile the tooth profile. Returns the exit status: 0 done (an inspected part
// within its limits); 1 the arguments are not understood (the reason and the usage on `err`);
// 2 an entry or the inspected value is refused (the message on `err`); 3 the results file or
// the profile could not be written; 4 the inspected part is outside its limits.
int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// What `splinex --help` prints.
std::string usage();

}  // namespace splinex
