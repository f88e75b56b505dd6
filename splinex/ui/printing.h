#pragma once
// Printing the result form: one A4 page with the title, the designation, every value with
// its label and the drawing's data table. One painter draws the page for the printer, the
// preview and the PDF file alike.

#include <QString>

#include "splinex/report.h"

class QPainter;
class QPagedPaintDevice;
class QRectF;
class QWidget;

namespace splinex {

// Draws the page into `area` (device pixels of the painter's device).
void paintPrintout(QPainter& painter, const QRectF& area, const Printout& printout);

// Prints on the device (a printer or a PDF writer); false when it could not be painted on.
bool printPrintout(QPagedPaintDevice& device, const Printout& printout);

// The preview, from which the page is printed or written as PDF (its 导出PDF button asks
// for the file through the toolkit). Runs through the toolkit's modal run.
void showPrintPreview(QWidget* parent, const Printout& printout);

// Writes the page as a PDF file; false when the file could not be written.
bool writePdf(const QString& path, const Printout& printout);

}  // namespace splinex
