/*
 * Paints the C–d chart model and turns mouse positions into points of that model. setInputs stores
 * the inputs and rebuilds chart_ for the white area's present size, and every resize rebuilds it
 * from the same stored inputs. paintEvent then draws chart_ in layers, in coordinates whose origin
 * is the white area's top-left corner. Mouse moves over the white area record pointer_, which the
 * read-out shows. A left click emits the C and d that the model's scale gives for that pixel.
 */
#include "cdchartwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "common/ui/dialogunits.h"

namespace mecora {

namespace {

// Room around the white area: the d labels start 37 pixels left of it, the read-out 22
// pixels above it, the right grey band reaches 8 pixels beyond it and the C labels hang
// below it.
constexpr int kLeft = 44;
constexpr int kTop = 26;
constexpr int kRight = 12;
constexpr int kBelowLabels = 4;

const QColor kSilver(192, 192, 192);     // the texts' background
const QColor kLightGrey(192, 192, 192);  // what a limit excludes
const QColor kGreen(0, 255, 0);          // the grid

// The model's right and bottom edges are exclusive, while QRect's corner form includes them: left
// 0 and right 10 give a rect 10 pixels wide.
QRect rectOf(const spring::CdRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }
QPoint pointOf(const spring::CdPoint& p) { return QPoint(p.x, p.y); }

QPolygon polygonOf(const std::vector<spring::CdPoint>& points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const spring::CdPoint& p : points)
        polygon << pointOf(p);
    return polygon;
}

void drawLine(QPainter& painter, const spring::CdLine& line) { painter.drawLine(pointOf(line.from), pointOf(line.to)); }

// A text on the silver background, its top-left corner at the given point.
void drawText(QPainter& painter, const spring::CdText& text)
{
    const QString s = QString::fromStdString(text.text);
    // The background rect takes the text's own single-line size, so the silver fill covers just
    // the text.
    const QRect r(pointOf(text.at), painter.fontMetrics().size(Qt::TextSingleLine, s));
    painter.fillRect(r, kSilver);
    painter.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
}

}  // namespace

CdChartWidget::CdChartWidget(QWidget* parent) : QWidget(parent)
{
    // With tracking on, moves arrive without a button held, so the read-out follows the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("C－d 图"));
}

void CdChartWidget::setInputs(const spring::CdInputs& inputs)
{
    inputs_ = inputs;
    rebuild();
    update();
}

QPoint CdChartWidget::origin() const { return QPoint(kLeft, kTop); }

QSize CdChartWidget::sizeHint() const
{
    // 190 by 120 dialog units for the white area, plus the margins and one text line for the C
    // labels below it.
    return tk::DialogUnits::of(font()).size(190, 120) +
           QSize(kLeft + kRight, kTop + kBelowLabels + fontMetrics().height());
}

QSize CdChartWidget::minimumSizeHint() const
{
    // Wide enough for the read-out of d, which starts 300 pixels right of the chart's edge.
    const int readout = kLeft + 300 + fontMetrics().horizontalAdvance(QStringLiteral("d=000.00"));
    // At least 160 pixels of white width and 100 of height, whichever is larger against the
    // read-out.
    return QSize(std::max(readout, kLeft + kRight + 160), kTop + kBelowLabels + fontMetrics().height() + 100);
}

void CdChartWidget::rebuild()
{
    // W and B are the white area's width and height once the margins and the label line are taken
    // off.
    const int W = width() - kLeft - kRight;
    const int B = height() - kTop - kBelowLabels - fontMetrics().height();
    chart_ = spring::cdChart(inputs_, W, B);
}

// The chart depends on the size, so it is rebuilt here, before the repaint that follows the
// resize.
void CdChartWidget::resizeEvent(QResizeEvent*) { rebuild(); }

void CdChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // From here on, every model coordinate is relative to the white area's top-left corner.
    painter.translate(kLeft, kTop);
    const spring::CdScale& scale = chart_.scale;
    painter.fillRect(QRect(0, 0, scale.W, scale.B), Qt::white);
    painter.setPen(Qt::black);

    // The axes are filled now and again at the end, so bands, fills and labels never cover them.
    for (const spring::CdRect& axis : chart_.axes)
        painter.fillRect(rectOf(axis), Qt::black);
    for (const spring::CdRect& band : chart_.bands)
        painter.fillRect(rectOf(band), kLightGrey);

    // What each limit excludes, then the grid over it, then the curves over both.
    for (const spring::CdCurve& curve : chart_.curves) {
        if (curve.coverage == spring::CdCoverage::Whole) {
            painter.fillRect(rectOf(curve.fill), kLightGrey);
        } else if (curve.coverage == spring::CdCoverage::Part && curve.polygon.size() > 2) {
            // No pen, so the filled area gets no outline over the grid drawn next.
            painter.setPen(Qt::NoPen);
            painter.setBrush(kLightGrey);
            painter.drawPolygon(polygonOf(curve.polygon));
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGreen, 1));
    for (const spring::CdLine& line : chart_.grid)
        drawLine(painter, line);
    painter.setPen(QPen(Qt::black, 1));
    for (const spring::CdCurve& curve : chart_.curves) {
        // Only partly covering limits have a boundary to draw: a whole fill and an empty limit
        // have none.
        if (curve.coverage != spring::CdCoverage::Part)
            continue;
        painter.drawPolyline(polygonOf(curve.samples));
        for (const spring::CdLine& hatch : curve.hatches)
            drawLine(painter, hatch);
    }

    for (const spring::CdText& label : chart_.labels)
        drawText(painter, label);
    for (const spring::CdLine& tick : chart_.ticks)
        drawLine(painter, tick);
    for (const spring::CdRect& axis : chart_.axes)
        painter.fillRect(rectOf(axis), Qt::black);

    // pointer_ keeps the last point inside the white area, because moves outside it return early,
    // so the read-out stays after the pointer leaves.
    if (hasPointer_ && scale.drawable())
        for (const spring::CdText& text : scale.readout(pointer_))
            drawText(painter, text);
}

bool CdChartWidget::chartPoint(const QPointF& position, spring::CdPoint& p) const
{
    // Widget position (44, 26) becomes white-area pixel (0, 0). Positions outside [0, W) × [0, B)
    // are rejected.
    const QPoint at = position.toPoint() - origin();
    if (at.x() < 0 || at.y() < 0 || at.x() >= chart_.scale.W || at.y() >= chart_.scale.B)
        return false;
    p = {at.x(), at.y()};
    // p is filled even when the scale cannot be drawn. The false result is what tells callers not
    // to use it.
    return chart_.scale.drawable();
}

void CdChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    spring::CdPoint p;
    if (!chartPoint(event->position(), p))
        return;
    hasPointer_ = true;
    pointer_ = p;
    update();
}

void CdChartWidget::mousePressEvent(QMouseEvent* event)
{
    spring::CdPoint p;
    // Only the left button counts, and only over a drawable white area.
    if (event->button() != Qt::LeftButton || !chartPoint(event->position(), p))
        return;
    const spring::CdValue v = chart_.scale.valueAt(p);
    emit pointClicked(v.C, v.d);
}

}  // namespace mecora
