/*
 * Shows one drawing on a grey field. setDrawing stores it and schedules a repaint, and each
 * paintEvent scales the drawing's extent to fit the widget less an 8-pixel margin, fills that page
 * white and hands it to paintDrawing.
 */
#include "drawingwidget.h"

#include <QPainter>

#include "drawingpainter.h"

namespace drawing {

DrawingWidget::DrawingWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DrawingWidget"));
    setMinimumSize(300, 220);
}

void DrawingWidget::setDrawing(Drawing d)
{
    drawing_ = std::move(d);
    update();
}

QSize DrawingWidget::sizeHint() const
{
    // About the sheet at 3 pixels a millimetre, a little less than life size on most screens.
    const Box box = drawing_.extent();
    // Three pixels a millimetre at 96 dpi, scaled with the screen's logical dpi; the 16 pixels
    // leave room for the 8-pixel margin on each side that paintEvent keeps.
    const double k = 3 * logicalDpiX() / 96.0;
    return {static_cast<int>(box.width() * k) + 16, static_cast<int>(box.height() * k) + 16};
}

void DrawingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
    const Box box = drawing_.extent();
    // The 1e-6 floor keeps an empty extent from dividing by zero. For a 297 × 210 sheet in a 284 ×
    // 204 area, k = min(0.956, 0.971) = 0.956, so the width sets the scale.
    const double k = std::min(area.width() / std::max(box.width(), 1e-6), area.height() / std::max(box.height(), 1e-6));
    const QSizeF sheet(box.width() * k, box.height() * k);
    const QRectF page(area.center().x() - sheet.width() / 2, area.center().y() - sheet.height() / 2, sheet.width(),
                      sheet.height());
    painter.fillRect(page, Qt::white);
    paintDrawing(painter, drawing_, page);
}

}  // namespace drawing
