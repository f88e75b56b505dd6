/*
 * Paints all of the program's images with QPainter at run time. toolIcon draws each ToolImage into
 * a 24×24 transparent pixmap through drawn(). applicationIcon draws a 32×32 shaft, and
 * SplinePicture paints a larger end view scaled to its size. The shaft and hub helpers build on
 * teeth(), so the icons and the picture share one tooth shape. The helpers set only the brush and
 * leave the pen to their caller.
 */
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace splinex {
namespace {

// This is one full turn in radians (2π), which teeth() divides into z equal pitches.
constexpr double kTurn = 6.283185307179586;

// The outline of a toothed ring: z teeth between the root and the tip radius, each tooth a
// trapezoid narrower at the tip, centred on `centre`.
QPolygonF teeth(QPointF centre, int z, double rootRadius, double tipRadius)
{
    QPolygonF outline;
    // For z = 8 the pitch is 45°.
    const double pitch = kTurn / z;
    for (int i = 0; i < z; ++i) {
        const double a = i * pitch;
        // Each tooth spans ±0.30 pitch at the root and ±0.18 pitch at the tip. For z = 8 the root
        // corners sit at ±13.5° and the tip corners at ±8.1°. The straight edge from one tooth's
        // last root point to the next tooth's first root point forms the gap.
        const double angles[4] = {a - 0.30 * pitch, a - 0.18 * pitch, a + 0.18 * pitch, a + 0.30 * pitch};
        // The order root, tip, tip, root traces each tooth with rising angle, so the points form
        // one continuous outline that the polygon closes from the last tooth back to the first.
        const double radii[4] = {rootRadius, tipRadius, tipRadius, rootRadius};
        for (int k = 0; k < 4; ++k)
            outline << centre + QPointF(radii[k] * std::cos(angles[k]), radii[k] * std::sin(angles[k]));
    }
    return outline;
}

void drawShaft(QPainter& p, QPointF c, double r, int z)
{
    p.setBrush(QColor(150, 160, 175));
    // The shaft's teeth run from 0.82·r to r. A light disc of 0.25·r is then painted over the
    // centre as the bore.
    p.drawPolygon(teeth(c, z, r * 0.82, r));
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(c, r * 0.25, r * 0.25);
}

void drawHub(QPainter& p, QPointF c, double r, int z)
{
    QPainterPath ring;
    ring.addEllipse(c, r, r);
    QPainterPath hole;
    // The root radius passed in (0.78·r) is larger than the tip radius (0.62·r), so the teeth
    // point inward.
    hole.addPolygon(teeth(c, z, r * 0.78, r * 0.62));
    hole.closeSubpath();
    p.setBrush(QColor(150, 160, 175));
    // Subtracting the toothed hole from the full disc leaves a ring whose inner edge carries the
    // teeth.
    p.drawPath(ring.subtracted(hole));
}

QPixmap drawn(const std::function<void(QPainter&)>& draw)
{
    // The transparent fill lets the toolbar show through wherever an icon draws nothing. The
    // antialiasing and the dark 1.2 px pen apply to every icon.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    draw(p);
    return pixmap;
}

// Draws a white page with lines every 3 px, kept 2 px inside its sides. It is used by the Copy and
// Paste icons.
void sheet(QPainter& p, QRectF r)
{
    p.setBrush(Qt::white);
    p.drawRect(r);
    for (double y = r.top() + 3; y < r.bottom() - 1; y += 3)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

}  // namespace

QIcon toolIcon(ToolImage image)
{
    switch (image) {
    case ToolImage::Open:
        return QIcon(drawn([](QPainter& p) {
            p.setBrush(QColor(240, 200, 90));
            p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 20}, {2, 20}}));
            p.setBrush(QColor(250, 225, 130));
            p.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20, 20}, {2, 20}}));
        }));
    case ToolImage::Save:
        return QIcon(drawn([](QPainter& p) {
            p.setBrush(QColor(60, 90, 160));
            p.drawRect(QRectF(3, 3, 18, 18));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(7, 3, 10, 7));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(6, 14, 12, 7));
        }));
    case ToolImage::Copy:
        return QIcon(drawn([](QPainter& p) {
            sheet(p, QRectF(3, 3, 11, 14));
            // The second sheet is painted after the first, so it covers the first sheet's lower
            // right.
            sheet(p, QRectF(10, 7, 11, 14));
        }));
    case ToolImage::Cut:
        return QIcon(drawn([](QPainter& p) {
            p.drawLine(QPointF(7, 3), QPointF(15, 15));
            p.drawLine(QPointF(17, 3), QPointF(9, 15));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(7, 18), 3.2, 3.2);
            p.drawEllipse(QPointF(17, 18), 3.2, 3.2);
        }));
    case ToolImage::Paste:
        return QIcon(drawn([](QPainter& p) {
            p.setBrush(QColor(190, 140, 80));
            p.drawRect(QRectF(3, 4, 14, 17));
            p.setBrush(QColor(120, 120, 120));
            p.drawRect(QRectF(7, 2, 6, 4));
            sheet(p, QRectF(10, 9, 11, 13));
        }));
    // Both spline icons use 8 teeth with radius 11 about the centre (12, 12) of the 24 px pixmap.
    case ToolImage::ExternalSpline: return QIcon(drawn([](QPainter& p) { drawShaft(p, {12, 12}, 11, 8); }));
    case ToolImage::InternalSpline: return QIcon(drawn([](QPainter& p) { drawHub(p, {12, 12}, 11, 8); }));
    case ToolImage::Exit:
        return QIcon(drawn([](QPainter& p) {
            p.setBrush(QColor(170, 110, 60));
            p.drawRect(QRectF(4, 3, 10, 18));
            p.setPen(QPen(QColor(180, 30, 30), 2.2));
            p.drawLine(QPointF(11, 12), QPointF(22, 12));
            p.drawLine(QPointF(18, 8), QPointF(22, 12));
            p.drawLine(QPointF(18, 16), QPointF(22, 12));
        }));
    }
    // This is reached only for a value outside the listed enumerators, and it gives a null icon.
    return {};
}

QIcon applicationIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    drawShaft(p, {16, 16}, 15, 10);
    return QIcon(pixmap);
}

SplinePicture::SplinePicture(bool shaft, QWidget* parent) : QWidget(parent), shaft_(shaft)
{
    // With auto-fill and a white Window colour, the widget clears to white before paintEvent
    // draws.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

QSize SplinePicture::sizeHint() const { return {240, 240}; }

void SplinePicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    // For a 240×240 widget, r = 96, and the centre lines reach 1.15·r ≈ 110 px, inside the 120 px
    // half-width.
    const double r = std::min(width(), height()) * 0.40;
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    if (shaft_)
        drawShaft(p, c, r, 18);
    else
        drawHub(p, c, r * 1.08, 18);

    // Pitch circle and centre lines, dash-dotted as on a drawing.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 40, 40), 1, Qt::DashDotLine));
    // The pitch circle lies between root and tip: for the shaft 0.91·r lies between 0.82·r and r,
    // and for the hub 0.75·r lies between about 0.67·r and 0.84·r.
    const double pitch = shaft_ ? r * 0.91 : r * 0.75;
    p.drawEllipse(c, pitch, pitch);
    p.drawLine(QPointF(c.x() - r * 1.15, c.y()), QPointF(c.x() + r * 1.15, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r * 1.15), QPointF(c.x(), c.y() + r * 1.15));
    p.setPen(QColor(200, 40, 40));
    // The factor 0.72 is close to cos 45°, so "D" sits just outside the pitch circle to the upper
    // right, 4 px further out.
    p.drawText(QPointF(c.x() + pitch * 0.72 + 4, c.y() - pitch * 0.72), QStringLiteral("D"));
}

}  // namespace splinex
