/*
 * Shows a spring::TauOChart that the widget shares with its step, without keeping any state of its
 * own. Painting draws the model's chartPicture() and then the markers chartMarkers() gives for the
 * current chart state. Mouse presses, moves and releases go to pressChart, moveOnChart and
 * releaseChart with unscaled widget pixels. A move that yields a result repaints the widget and is
 * passed to onResult.
 */
#include "tauochartwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "common/ui/toolkit.h"

namespace mecora {

namespace {

QPoint point(const spring::ChartPoint& p) { return {p.x, p.y}; }

QPolygon polygon(const std::vector<spring::ChartPoint>& points)
{
    QPolygon poly;
    for (const spring::ChartPoint& p : points)
        poly << point(p);
    return poly;
}

void drawLine(QPainter& painter, const spring::ChartLine& line) { painter.drawLine(point(line.from), point(line.to)); }

}  // namespace

TauOChartWidget::TauOChartWidget(spring::TauOChart& chart, QWidget* parent) : QWidget(parent), chart_(chart)
{
    // The widget is fixed at the model's pixel size, so mouse positions and the model's
    // coordinates coincide without any scaling.
    setFixedSize(sizeHint());
    setAccessibleName(QStringLiteral("τ0   (MPa)"));
}

QSize TauOChartWidget::sizeHint() const { return {spring::tauo_chart::kWidth, spring::tauo_chart::kHeight}; }

QSize TauOChartWidget::minimumSizeHint() const { return sizeHint(); }

void TauOChartWidget::paintEvent(QPaintEvent*)
{
    const spring::ChartPicture& picture = spring::chartPicture();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);

    // The band first, so the grid and the curves stay visible over its hatching.
    painter.setPen(Qt::NoPen);
    // The band goes first, with no outline, so the grid, axes and curves are painted over its
    // hatching.
    painter.setBrush(QBrush(QColor(0x60, 0x90, 0xd0), Qt::BDiagPattern));
    painter.drawPolygon(polygon(picture.band));
    painter.setBrush(Qt::NoBrush);

    // Width 0 is Qt's cosmetic pen: one pixel wide at any scale.
    painter.setPen(QPen(QColor(0xc8, 0xc8, 0xc8), 0));
    for (const spring::ChartLine& line : picture.grid)
        drawLine(painter, line);
    painter.setPen(QPen(Qt::darkGray, 0));
    for (const spring::ChartLine& line : picture.axes)
        drawLine(painter, line);

    QFont small = font();
    // Labels use a 9-pixel font and are right-aligned or centred in the boxes the model gives.
    small.setPixelSize(9);
    painter.setFont(small);
    painter.setPen(Qt::black);
    for (const spring::ChartLabel& label : picture.labels) {
        const int align =
            label.align == spring::ChartLabel::Align::Right ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter;
        painter.drawText(QRect(label.x, label.y, label.width, label.height), align, QString::fromStdString(label.text));
    }

    painter.setPen(QPen(QColor(0x20, 0x50, 0xa0), 1.5));
    // Antialiasing is on only for the two curves and is turned off again, so the straight lines
    // stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawPolyline(polygon(picture.upperCurve));
    painter.drawPolyline(polygon(picture.lowerCurve));
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The two lines one pixel wide, exactly where a press finds them.
    painter.setPen(QPen(Qt::black, 0));
    // Each marker is optional and is drawn only when the model supplies it.
    const spring::ChartMarkers markers = spring::chartMarkers(chart_);
    if (markers.index)
        drawLine(painter, *markers.index);
    if (markers.stress)
        drawLine(painter, *markers.stress);
}

void TauOChartWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // Only a press that the model answers with Message shows anything here, namely the text of
    // kFixedTensionMessage.
    if (spring::pressChart(chart_, at.x(), at.y()) == spring::ChartPress::Message)
        tk::message(this, QString::fromStdString(spring::springText(spring::kFixedTensionMessage)));
}

void TauOChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, which is never turned on here, Qt delivers moves only while a button
    // is held, so this handles drags.
    const QPoint at = event->position().toPoint();
    const std::optional<spring::ChartResult> result = spring::moveOnChart(chart_, at.x(), at.y());
    if (!result)
        return;
    update();
    // onResult may be empty; the repaint happens either way.
    if (onResult)
        onResult(*result);
}

void TauOChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        spring::releaseChart(chart_);
}

}  // namespace mecora
