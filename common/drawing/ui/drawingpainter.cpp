/*
 * Draws a drawing through QPainter and saves it in DXF, SVG or PDF depending on the file's
 * extension. Painter fits the drawing's extent into a target rectangle at one scale k_, in device
 * units per millimetre, centred, with y flipped. Each element sets its own pen from its layer
 * before drawing, and texts are laid out at a fixed pixel size and then scaled to their height.
 * paintDrawing, printDrawing and renderDrawing all draw through Painter on a widget's painter, a
 * paint device or an image. writePdf prints to a temporary file and renames it over the target
 * only after the print succeeds.
 */
#include "drawingpainter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/drawing/dxfwriter.h"
#include "common/drawing/svgwriter.h"
#include "common/ui/app.h"

namespace drawing {
namespace {

// Texts are laid out at this pixel size and scaled to their height: exact at every zoom.
constexpr double kFontSize = 100;

QFont drawingFont()
{
    QFont font;
    font.setFamilies(tk::chineseFontFamilies());
    // All layout and metrics below are measured in this size's units. Text sizes are set by
    // scaling the painter, never by changing the font.
    font.setPixelSize(static_cast<int>(kFontSize));
    return font;
}

class Painter {
public:
    Painter(QPainter& painter, const Drawing& drawing, const QRectF& target) : p_(painter)
    {
        box_ = drawing.extent();
        // A drawing without a sheet (a profile for CAD) may be shown many times its size:
        // its lines keep the widths they would have at a few pixels a millimetre.
        sheet_ = drawing.hasSheet;
        // A degenerate extent is clamped to a tiny size so the division cannot be by zero. The
        // smaller of the two ratios keeps the aspect, and the leftover space is split evenly on
        // both sides.
        const double w = std::max(box_.width(), 1e-6), h = std::max(box_.height(), 1e-6);
        k_ = std::min(target.width() / w, target.height() / h);
        offset_ = {target.left() + (target.width() - w * k_) / 2, target.top() + (target.height() - h * k_) / 2};
    }

    double unitsPerMm() const { return k_; }

    QPointF map(Point q) const { return {offset_.x() + (q.x - box_.left) * k_, offset_.y() + (box_.top - q.y) * k_}; }

    void pen(Layer layer)
    {
        const double widthMm = layerPenWidth(layer);
        // At k 4, a 0.5 mm pen is 2 units wide. The width never goes below one device unit.
        const double k = sheet_ ? k_ : std::min(k_, 4.0);
        QPen pen(Qt::black, std::max(1.0, widthMm * k), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (layer == Layer::Centre) {
            // The chain line of 12, 3, 2, 3 mm, in units of the pen's width.
            const double unit = pen.widthF() / k;
            pen.setDashPattern({12 / unit, 3 / unit, 2 / unit, 3 / unit});
            // Round caps would add half a width to each end of every dash and fill the 2 mm gaps.
            pen.setCapStyle(Qt::FlatCap);
        }
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }

    void line(const Line& l)
    {
        pen(l.layer);
        p_.drawLine(map(l.a), map(l.b));
    }

    // Text with its baseline through `at` (the left end, the middle or the right end),
    // turned counter-clockwise by `angle`.
    void text(Point at, double height, const QString& s, Align align, double angle, double extraWidth = 0)
    {
        const QFontMetricsF metrics(font_);
        // extraWidth lets the caller count text drawn beside this one when centring or
        // right-aligning.
        const double width = metrics.horizontalAdvance(s) + extraWidth;
        double x = 0;
        if (align == Align::Centre)
            x = -width / 2;
        else if (align == Align::Right)
            x = -width;
        p_.save();
        p_.translate(map(at));
        p_.rotate(-angle);
        // For example, a 3.5 mm text at 4 units per millimetre scales the 100-pixel font by 0.14.
        const double scale = height * k_ / kFontSize;
        p_.scale(scale, scale);
        p_.setFont(font_);
        p_.setPen(Qt::black);
        p_.drawText(QPointF(x, 0), s);
        p_.restore();
    }

    void dimension(const Dimension& d)
    {
        const DimensionGeometry g = dimensionGeometry(d);
        for (const Line& l : g.lines)
            line(l);
        // Arrows are filled and unstroked, so the pen that line() set for the dimension layer is
        // replaced here.
        p_.setBrush(Qt::black);
        p_.setPen(Qt::NoPen);
        for (const std::vector<Point>& a : g.arrows) {
            QPolygonF polygon;
            for (const Point q : a)
                polygon << map(q);
            p_.drawPolygon(polygon);
        }
        p_.setBrush(Qt::NoBrush);
        // The size, then its deviations stacked at 0.7 of its height.
        const QString main = QString::fromStdString(d.prefix + d.text);
        const QFontMetricsF metrics(font_);
        const double small = 0.7;
        const QString upper = QString::fromStdString(d.upper), lower = QString::fromStdString(d.lower);
        const double deviations = std::max(metrics.horizontalAdvance(upper), metrics.horizontalAdvance(lower)) * small;
        const double mainWidth = metrics.horizontalAdvance(main);
        // The deviations take the width of the wider one at 0.7 size, plus a gap of 0.3 of the
        // font size after the main text; with no deviations, nothing is added.
        const double extra = deviations > 0 ? deviations + kFontSize * 0.3 : 0;
        // Placed in units of the text height along the text's direction.
        const double a = g.textAngleDegrees * 3.14159265358979 / 180;
        const Point u{std::cos(a), std::sin(a)}, n{-std::sin(a), std::cos(a)};
        // Converts font-size units into millimetres at this text height, so that the size and its
        // deviations together are centred on textAt.
        const double unit = d.textHeight / kFontSize;
        const double start = -(mainWidth + extra) / 2;
        const Point left{g.textAt.x + u.x * start * unit, g.textAt.y + u.y * start * unit};
        text(left, d.textHeight, main, Align::Left, g.textAngleDegrees);
        if (deviations > 0) {
            const double x = (mainWidth + kFontSize * 0.3) * unit;
            const double h = d.textHeight * small;
            // The upper deviation's baseline is raised by 0.9 of its own height along the text's
            // normal, and the lower one is lowered by 0.3, so the two stack beside the main size.
            const Point up{left.x + u.x * x + n.x * h * 0.9, left.y + u.y * x + n.y * h * 0.9};
            const Point down{left.x + u.x * x - n.x * h * 0.3, left.y + u.y * x - n.y * h * 0.3};
            text(up, h, upper, Align::Left, g.textAngleDegrees);
            text(down, h, lower, Align::Left, g.textAngleDegrees);
        }
    }

    void draw(const Drawing& d)
    {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setRenderHint(QPainter::TextAntialiasing);
        // Hatches are drawn first so that outlines and other lines lie on top of them.
        for (const Hatch& h : d.hatches)
            for (const Line& l : hatchLines(h))
                line(l);
        for (const Line& l : d.lines)
            line(l);
        for (const Polyline& pl : d.polylines) {
            pen(pl.layer);
            QPolygonF polygon;
            for (const Point q : pl.points)
                polygon << map(q);
            if (pl.closed)
                p_.drawPolygon(polygon);
            else
                p_.drawPolyline(polygon);
        }
        for (const Arc& a : d.arcs) {
            pen(a.layer);
            const QPointF c = map(a.centre);
            const double r = a.radius * k_;
            double sweep = a.endDegrees - a.startDegrees;
            while (sweep <= 0)
                sweep += 360;
            QPainterPath path;
            path.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a.startDegrees);
            // QPainterPath takes counter-clockwise angles in degrees, the same sense as the
            // sheet's, so start and sweep go in unflipped inside a rectangle already mapped to the
            // device.
            path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a.startDegrees, sweep);
            p_.drawPath(path);
        }
        for (const Circle& c : d.circles) {
            pen(c.layer);
            p_.drawEllipse(map(c.centre), c.radius * k_, c.radius * k_);
        }
        for (const Text& t : d.texts)
            text(t.at, t.height, QString::fromStdString(t.text), t.align, t.angleDegrees);
        for (const Dimension& m : d.dimensions)
            dimension(m);
        p_.restore();
    }

private:
    QPainter& p_;
    Box box_;
    bool sheet_ = true;
    double k_ = 1;
    QPointF offset_;
    QFont font_ = drawingFont();
};

}  // namespace

double paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target)
{
    Painter p(painter, drawing, target);
    p.draw(drawing);
    return p.unitsPerMm();
}

bool printDrawing(QPaintDevice& device, const Drawing& drawing)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The whole device is painted white first, so a PDF page or an image has no transparent areas.
    painter.fillRect(QRectF(0, 0, device.width(), device.height()), Qt::white);
    paintDrawing(painter, drawing, QRectF(0, 0, device.width(), device.height()));
    return painter.end();
}

bool writePdf(const Drawing& drawing, const QString& path)
{
    const QString temporary = path + QStringLiteral(".part");
    bool printed = false;
    {
        // The writer stays in this scope so that it is destroyed and the file finished before the
        // check and rename below.
        QPdfWriter pdf(temporary);
        pdf.setTitle(QString::fromStdString(drawing.title));
        pdf.setCreator(QStringLiteral("Mecora"));
        const Box box = drawing.extent();
        // The page turns landscape for extents at least as wide as they are high, and the margins
        // are zero so the drawing can fill the page.
        const bool across = box.width() >= box.height();
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), across ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
        printed = printDrawing(pdf, drawing);
    }
    // Either failure removes the partial file, and the old file at `path` stays untouched.
    if (!printed || !QFile::exists(temporary)) {
        QFile::remove(temporary);
        return false;
    }
    // Renamed over the old file, which stays as it was until the new one is complete.
    std::error_code error;
    std::filesystem::rename(temporary.toStdString(), path.toStdString(), error);
    return !error;
}

bool saveDrawing(const Drawing& drawing, const QString& path)
{
    const std::string file = path.toStdString();
    // Unknown extensions write nothing and return false.
    switch (fileKindOf(file)) {
    case FileKind::Dxf: return writeDxf(drawing, file);
    case FileKind::Svg: return writeSvg(drawing, file);
    case FileKind::Pdf: return writePdf(drawing, path);
    case FileKind::Unknown: break;
    }
    return false;
}

QImage renderDrawing(const Drawing& drawing, double pixelsPerMm)
{
    const Box box = drawing.extent();
    // A 297 mm width at 2 pixels per millimetre gives 594 pixels. The size is rounded up and at
    // least 1 in each direction, so Painter's fit comes out close to pixelsPerMm.
    QImage image(std::max(1, static_cast<int>(std::ceil(box.width() * pixelsPerMm))),
                 std::max(1, static_cast<int>(std::ceil(box.height() * pixelsPerMm))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintDrawing(painter, drawing, QRectF(0, 0, image.width(), image.height()));
    return image;
}

}  // namespace drawing
