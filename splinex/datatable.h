#pragma once
// The data table a GB/T 3478.1 spline drawing carries: the spline's parameters, its
// diameters, the limits of the tooth thickness (shaft) or space width (hub), the measurement
// over or between pins and a shaft's base tangent length. Values come from the result form's
// calculation; sizes in mm.

#include <string>
#include <vector>

#include "common/drawing/drawing.h"
#include "results.h"

namespace splinex {

// One row: what it is, its symbol, the value (a size, a count, an angle, a tolerance or the
// basic size of a dimension with limits) and the largest and smallest size where the
// dimension has limits (empty otherwise).
struct DataRow {
    std::string name, symbol, value, max, min;
};

// The column headings, in the order of DataRow's fields.
std::vector<std::string> DataTableHeadings();

std::vector<DataRow> DataTable(const SplineCalculation& c);

// The table as plain text: one row a line, the fields separated by tabs, headings first.
std::string DataTableText(const std::vector<DataRow>& rows);

// The table as CSV (RFC 4180: fields with a comma, quote or line end are quoted), UTF-8 with
// CR LF line ends, headings first.
std::string DataTableCsv(const std::vector<DataRow>& rows);

// The table as an HTML table, for pasting into a word processor.
std::string DataTableHtml(const std::vector<DataRow>& rows, const std::string& caption);

// The table as a drawing for CAD (DXF, SVG): the caption above a ruled table, the headings
// first, in mm at the text size of a drawing's data table, with no sheet of its own so that
// it can be placed on the spline's drawing.
drawing::Drawing DataTableDrawing(const std::vector<DataRow>& rows, const std::string& caption);

}  // namespace splinex
