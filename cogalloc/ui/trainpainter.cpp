/*
 * Draws a train picture to scale into any rectangle: on top a caption and a coloured legend line
 * per stage; in the middle the shaft line, pitch circles, clearance outlines and shafts, scaled to
 * fit; underneath the centre distances, a scale bar and notes. TrainView keeps the picture and
 * caption last given to showTrain and paints them with paintTrain on screen. For printing it opens
 * a preview whose page requests reach printTo, which calls the same paintTrain on the printer's
 * page. Picture coordinates are millimetres with y upward, mapped to device pixels by one uniform
 * scale.
 */
#include "trainpainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cmath>

#include "common/ui/toolkit.h"

namespace cogalloc {
namespace {

// Indexed by stage number minus one, so stage numbers start at 1; a stage's legend line, pitch
// circles and their pens all take the same entry.
const QColor kStageColours[kMaxStages] = {QColor(0x1f, 0x5f, 0xbf), QColor(0x2a, 0x8a, 0x3a), QColor(0xb0, 0x6a, 0x00),
                                          QColor(0x80, 0x3a, 0xa8)};
const QColor kFitting(0x00, 0x70, 0x70);
const QColor kFailing(0xd0, 0x10, 0x10);

QString text(const std::string& s) { return QString::fromStdString(s); }

// The longest round length (1, 2 or 5 times a power of ten) not beyond `most` mm.
double roundLength(double most)
{
    // The power of ten at or below `most`, then the largest of 5, 2 and 1 times it that still
    // fits: for 37 the decade is 10, 50 is too long and 20 is returned; for 8 the decade is 1 and
    // 5 is returned.
    const double decade = std::pow(10, std::floor(std::log10(most)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * decade <= most)
            return step * decade;
    return decade;
}

}  // namespace

void paintTrain(QPainter& painter, const QRectF& area, const TrainPicture& picture, const QString& caption)
{
    // Saved here and restored on both return paths, so the caller's pen, brush and hints are
    // unchanged afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const double pad = line * 0.75;

    // Above: the caption and a line per stage; below: the centre distances, the scale, the
    // clearances and the notes.
    double y = area.top() + pad;
    painter.setPen(Qt::black);
    const double right = area.right() - pad;
    painter.drawText(QPointF(area.left() + pad, y + metrics.ascent()),
                     metrics.elidedText(caption, Qt::ElideRight, right - area.left() - pad));
    y += line * 1.2;
    // A line per stage in its colour: the teeth and the helix angle the circles are drawn at.
    double legend = area.left() + pad;
    // pitchCircles hold two entries per stage, pinion first and wheel second, and betas one per
    // stage; the legend shows wheel teeth over pinion teeth.
    for (size_t k = 0; k < picture.pitchCircles.size() / 2; ++k) {
        const TrainPicture::Circle& pinion = picture.pitchCircles[2 * k];
        const TrainPicture::Circle& wheel = picture.pitchCircles[2 * k + 1];
        const QString stage = TrainView::tr("第%1级 %2/%3  β = %4")
                                  .arg(pinion.stage)
                                  .arg(wheel.teeth)
                                  .arg(pinion.teeth)
                                  .arg(text(picture.betas[k]));
        // Stages that do not fit on the line go on to the next.
        if (legend > area.left() + pad && legend + metrics.horizontalAdvance(stage) > right) {
            // The left-edge test keeps the first entry of a line on that line even when it alone
            // is too wide, instead of pushing it down below an empty line.
            legend = area.left() + pad;
            y += line;
        }
        painter.setPen(kStageColours[pinion.stage - 1]);
        painter.drawText(QPointF(legend, y + metrics.ascent()), stage);
        legend += metrics.horizontalAdvance(stage) + 2 * pad;
    }
    y += line * 1.5;
    // The height kept free below the drawing, counted in lines, grows by one for each clearance
    // and one for the unfit note, so the text beneath stays inside the area.
    const double notes = 2 + picture.clearances.size() + (picture.unfit.empty() ? 0 : 1);
    const QRectF drawing(area.left() + pad, y, area.width() - 2 * pad, area.bottom() - pad - y - line * (notes + 4.5));
    const double width = picture.right - picture.left, height = picture.top - picture.bottom;
    // A too-small area, or a picture with no positive extent (the negated comparisons also catch
    // NaN), leaves only the caption and legend drawn.
    if (drawing.width() <= 0 || drawing.height() <= 0 || !(width > 0) || !(height > 0)) {
        painter.restore();
        return;
    }
    // One scale for both axes keeps circles round, and the smaller ratio wins: a 600 by 300 pixel
    // drawing and a 400 by 100 mm train give min(1.5, 3) = 1.5 pixels per mm.
    const double scale = std::min(drawing.width() / width, drawing.height() / height);
    // x0 centres the picture across the drawing; y0 puts its top edge on the drawing's top, and
    // `at` subtracts y because device y grows downward.
    const double x0 = drawing.center().x() - (picture.left + picture.right) / 2 * scale;
    const double y0 = drawing.top() + picture.top * scale;
    const auto at = [&](double x, double yy) { return QPointF(x0 + x * scale, y0 - yy * scale); };

    // The line of the shafts.
    painter.setPen(QPen(Qt::gray, 1, Qt::DashDotLine));
    painter.drawLine(at(picture.left, 0), at(picture.right, 0));

    // The pitch circles, lightly filled in their stage's colour.
    for (const TrainPicture::Circle& circle : picture.pitchCircles) {
        QColor fill = kStageColours[circle.stage - 1];
        fill.setAlpha(circle.pinion ? 60 : 30);
        painter.setBrush(fill);
        painter.setPen(QPen(kStageColours[circle.stage - 1], 1.6));
        painter.drawEllipse(at(circle.x, 0), circle.radius * scale, circle.radius * scale);
    }
    // The outlines the clearance rule measures, and the gap between them.
    for (const TrainPicture::Clearance& c : picture.clearances) {
        const QColor colour = c.negative() ? kFailing : kFitting;
        painter.setPen(QPen(colour, 1.2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at(c.wheelX, 0), c.wheelR * scale, c.wheelR * scale);
        painter.drawEllipse(at(c.pinionX, 0), c.pinionR * scale, c.pinionR * scale);
        const double offset = (c.wheelStage == 1 ? 1 : -1) * line * 0.6 / scale;
        painter.setPen(QPen(colour, 3));
        painter.drawLine(at(c.wheelX + c.wheelR, offset), at(c.pinionX - c.pinionR, offset));
        const QPointF middle = at((c.wheelX + c.wheelR + c.pinionX - c.pinionR) / 2, offset);
        painter.setPen(colour);
        painter.drawText(QRectF(middle.x() - 100, middle.y() - line * (c.wheelStage == 1 ? 1.3 : -0.3), 200, line),
                         Qt::AlignCenter, QString::number(c.margin, 'f', 2));
    }

    // The shafts.
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    for (double x : picture.shafts)
        painter.drawEllipse(at(x, 0), 2.5, 2.5);

    // The centre distances, below the gears.
    double below = drawing.top() + height * scale + line * 0.5;
    painter.setPen(QPen(Qt::black, 1));
    bool lower = false;
    for (const TrainPicture::CentreDistance& c : picture.centres) {
        const QPointF from = at(c.from, 0), to = at(c.to, 0);
        painter.drawLine(QPointF(from.x(), below), QPointF(to.x(), below));
        painter.drawLine(QPointF(from.x(), below - 4), QPointF(from.x(), below + 4));
        painter.drawLine(QPointF(to.x(), below - 4), QPointF(to.x(), below + 4));
        // A label wider than its distance gives only the number, and takes turns with its
        // neighbours on two lines, so that none overlaps the next.
        QString label = text(centreText(c));
        // When the full text is wider than its dimension line it shrinks to the bare distance,
        // with up to 15 significant digits.
        if (metrics.horizontalAdvance(label) > to.x() - from.x())
            label = QString::number(c.a, 'g', 15);
        const double wide = metrics.horizontalAdvance(label);
        // A label that still overflows drops to the second line unless the previous one did, and
        // one that fits resets the turn: three overflowing labels in a row go lower, upper, lower.
        lower = wide > to.x() - from.x() && !lower;
        const double middle = (from.x() + to.x()) / 2;
        painter.drawText(QRectF(middle - wide / 2 - 2, below + 2 + (lower ? line : 0), wide + 4, line),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    below += line * 2.6;

    // A scale bar of a round length.
    const double bar = roundLength(width / 4);
    // The bar is about a quarter of the picture's width, rounded down: a 370 mm train gives 92.5,
    // so a 50 mm bar.
    const double left = drawing.left();
    painter.drawLine(QPointF(left, below), QPointF(left + bar * scale, below));
    painter.drawLine(QPointF(left, below - 3), QPointF(left, below + 3));
    painter.drawLine(QPointF(left + bar * scale, below - 3), QPointF(left + bar * scale, below + 3));
    painter.drawText(QPointF(left + bar * scale + pad / 2, below + metrics.ascent() / 2),
                     QStringLiteral("%1 mm").arg(bar));
    below += line;

    if (!picture.clearances.empty()) {
        painter.setPen(Qt::darkGray);
        painter.drawText(
            QPointF(left, below + metrics.ascent()),
            TrainView::tr("虚线: 间隙校核所取的齿轮外缘, 半径 (z+4)·mn/2; 余量 = 0.99·a - 两外缘半径 - 5 mm"));
        below += line;
    }
    for (const TrainPicture::Clearance& c : picture.clearances) {
        painter.setPen(c.negative() ? kFailing : kFitting);
        painter.drawText(QPointF(left, below + metrics.ascent()), text(clearanceText(c)));
        below += line;
    }
    if (!picture.unfit.empty()) {
        QStringList stages;
        for (int k : picture.unfit)
            stages << QString::number(k);
        painter.setPen(kFailing);
        painter.drawText(QPointF(left, below + metrics.ascent()),
                         TrainView::tr("第%1级 cosβ>1, 任何螺旋角都配不上中心距, 按 β=0 画出")
                             .arg(stages.join(TrainView::tr("、"))));
    }
    painter.restore();
}

TrainView::TrainView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TrainView"));
    setAccessibleName(tr("传动简图"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setMinimumSize(200, 150);
}

void TrainView::showTrain(const SearchInput& in, const Candidate& z, const QString& caption)
{
    // update only schedules a repaint; paintEvent draws the new picture on the next pass.
    picture_ = trainPicture(in, z);
    caption_ = caption;
    update();
}

void TrainView::clearTrain()
{
    picture_.reset();
    caption_.clear();
    update();
}

void TrainView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!picture_) {
        painter.setPen(Qt::darkGray);
        painter.drawText(rect(), Qt::AlignCenter, tr("在结果表中选一行, 这里画出它的传动简图"));
        return;
    }
    paintTrain(painter, QRectF(rect()), *picture_, caption_);
}

void TrainView::printTo(QPrinter& printer) const
{
    if (!picture_)
        return;
    QPainter painter(&printer);
    // On a printer the painter's origin is the printable area's top-left, so the page's paint
    // rectangle in device pixels is moved to start at 0,0.
    paintTrain(painter,
               printer.pageLayout()
                   .paintRectPixels(printer.resolution())
                   .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()),
               *picture_, caption_);
}

void TrainView::print()
{
    if (!picture_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    dialog.setWindowTitle(tr("打印预览 - 传动简图"));
    // The preview emits paintRequested whenever it renders or prints, and the lambda draws through
    // printTo on the printer it is handed.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { printTo(*target); });
    tk::runModal(&dialog);
}

}  // namespace cogalloc
