#include "reportpainter.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "common/drawing/ui/drawingpainter.h"
#include "common/ui/app.h"
#include "mecora/document/reportlayout.h"

namespace mecora {

QFont reportFont()
{
    QFont font;
    font.setFamilies(tk::chineseFixedFontFamilies());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    return font;
}

void drawReport(QPainter& painter, const ScreenReport& report)
{
    painter.save();
    painter.setFont(reportFont());
    // The layout gives the top of each line; Qt draws text on its baseline. The baseline
    // sits where a Chinese character's ink is centred in the line's height: fonts differ in
    // how much room above and below their ascent and descent leave.
    const QFontMetrics metrics(painter.font(), painter.device());
    const QRect ink = metrics.boundingRect(QChar(0x56FD));  // 国
    const int baseline = (kReportLineHeight - ink.height()) / 2 - ink.top();
    for (const PlacedLine& line : layoutReport(report))
        painter.drawText(line.x, line.y + baseline, QString::fromStdString(line.text));
    painter.restore();
}

namespace {

// The width and height, in view units, that the report's lines take from the top left.
QSizeF reportExtent(const ScreenReport& report)
{
    const QFontMetricsF metrics(reportFont());
    double width = 0;
    int height = 0;
    for (const PlacedLine& line : layoutReport(report)) {
        width = std::max(width, line.x + metrics.horizontalAdvance(QString::fromStdString(line.text)));
        height = line.y + kReportLineHeight;
    }
    return {width, double(height)};
}

}  // namespace

bool printReport(QPaintDevice& device, const ScreenReport& report, const drawing::Drawing* diagrams)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Screen units are pixels of a 96-dpi screen; the printer draws them at that size
    // whatever its own resolution. The printout is one page, so a report longer (or wider)
    // than the page at that size is drawn smaller, all of it, rather than cut off.
    const double scaleX = device.logicalDpiX() / 96.0;
    const double scaleY = device.logicalDpiY() / 96.0;
    const QSizeF extent = reportExtent(report);
    double shrink = 1;
    if (extent.width() * scaleX > device.width())
        shrink = device.width() / (extent.width() * scaleX);
    if (extent.height() * scaleY > device.height())
        shrink = std::min(shrink, device.height() / (extent.height() * scaleY));
    painter.scale(scaleX * shrink, scaleY * shrink);
    drawReport(painter, report);
    auto* pages = dynamic_cast<QPagedPaintDevice*>(&device);
    if (diagrams && pages) {
        if (!pages->newPage())
            return false;
        painter.resetTransform();
        drawing::paintDrawing(painter, *diagrams, QRectF(0, 0, device.width(), device.height()));
    }
    return painter.end();
}

}  // namespace mecora
