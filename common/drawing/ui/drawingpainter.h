#pragma once
// Drawing a technical drawing with Qt: the one routine behind the screen, printing, print
// preview and PDF. The drawing's millimetres are mapped onto a rectangle of the paint device,
// the proportions kept; outlines 0.5 mm and thin lines 0.25 mm wide at full size, never
// thinner than one device pixel.

#include <QImage>
#include <QRectF>
#include <QString>

#include "common/drawing/drawing.h"

class QPainter;
class QPaintDevice;

namespace drawing {

// Paints `drawing` into `target` (in the painter's coordinates), centred and as large as
// fits. Returns the device units per millimetre used.
double paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target);

// The drawing on one page of `device` (a printer, a PDF writer), as large as the page's
// printable area allows: a sheet drawing on A4 across prints at full size. False when the
// device cannot be painted on.
bool printDrawing(QPaintDevice& device, const Drawing& drawing);

// A PDF of one A4 page (across or upright, as the sheet is), replacing `path` only when it
// is complete. False when it cannot be written.
bool writePdf(const Drawing& drawing, const QString& path);

// Writes the drawing as the name's extension says: DXF, SVG or PDF. False when the
// extension is none of these or the file cannot be written.
bool saveDrawing(const Drawing& drawing, const QString& path);

// The drawing as a picture with `pixelsPerMm`, on white.
QImage renderDrawing(const Drawing& drawing, double pixelsPerMm);

}  // namespace drawing
