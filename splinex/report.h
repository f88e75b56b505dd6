#pragma once
// The result form as text and as a printed page: every value with its label, the spline's
// designation and the drawing's data table.

#include <string>
#include <vector>

#include "datatable.h"
#include "results.h"

namespace splinex {

// A value box of the result form with the label the form shows beside it and its unit.
struct LabelledValue {
    std::string label, text, unit;
};

// The boxes that show a value, in the form's order, labelled as the form labels them for
// a shaft or a hub.
std::vector<LabelledValue> LabelledValues(const SplineCalculation& c);

// What 复制 puts on the clipboard from the result form: the title and designation, one
// "label<TAB>value unit" line per value, then the data table.
std::string ResultText(const SplineCalculation& c);

// The printed page's content.
struct Printout {
    std::string title, designation;
    std::vector<LabelledValue> values;
    std::vector<DataRow> table;
};
Printout MakePrintout(const SplineCalculation& c);

// The result form's title for a shaft or a hub.
std::string ResultTitle(const SplineParameters& p);

}  // namespace splinex
