#include "reportpainter.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include "mecora/reportlayout.h"

namespace mecora {

QFont reportFont()
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(13);
    return font;
}

void drawReport(QPainter& painter, const ScreenReport& report)
{
    painter.save();
    painter.setFont(reportFont());
    // The layout gives the top of each line; Qt draws text on its baseline.
    const int ascent = QFontMetrics(painter.font(), painter.device()).ascent();
    for (const PlacedLine& line : layoutReport(report))
        painter.drawText(line.x, line.y + ascent, QString::fromStdString(line.text));
    painter.restore();
}

bool printReport(QPaintDevice& device, const ScreenReport& report)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Screen units are pixels of a 96-dpi screen; the printer draws them at that size
    // whatever its own resolution.
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
    drawReport(painter, report);
    return painter.end();
}

}  // namespace mecora
