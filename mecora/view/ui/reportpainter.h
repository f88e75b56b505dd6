#pragma once
// Drawing a report: the one routine behind the screen, printing and print preview.

#include <QFont>

#include "common/drawing/drawing.h"
#include "mecora/base/report.h"

class QPainter;
class QPaintDevice;

namespace mecora {

// The font of the report: a fixed-pitch face whose Chinese characters are two columns wide,
// so that the spaces inside the report lines line up the columns; small enough to fit the
// 16 units between lines.
QFont reportFont();

// Draws the lines at their places (x = 8, y = 2, then 16 units a line), text only, in the
// painter's current pen and the report font. The painter's coordinates are view units.
void drawReport(QPainter& painter, const ScreenReport& report);

// Prints the report's lines on one page: one view unit is 1/96 inch, from the top left of the
// printable area, so the page looks like the screen; a report that would not fit on the
// page at that size is drawn smaller until it does. A `diagrams` page (reportDiagramPage)
// follows on a page of its own when the device has pages (a printer, a PDF writer). False
// when the device cannot be painted on (no printer, an unwritable file).
bool printReport(QPaintDevice& device, const ScreenReport& report, const drawing::Drawing* diagrams = nullptr);

}  // namespace mecora
