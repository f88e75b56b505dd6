/*
 * Draws a fixed, lettered figure of a flat key for a dialog with a single OK button. The figure
 * holds the plans of end forms A, B and C, a side view, the section through shaft, key and hub,
 * and an enlarged detail I. Every shape is laid out in sheet units, and KeyDrawing scales the
 * sheet uniformly to fit the widget and centres it. Sheet wraps the painter with helpers for
 * arrows, dimension lines, hatching, outlines and captions, which the drawing functions call in
 * turn. No key's values are read, so the figure is the same each time.
 */
#include "keyillustration.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/ui/dialogunits.h"
#include "mecora/view/ui/wizardstep.h"

namespace mecora {

namespace {

// The drawing is laid out on a sheet of 427 × 334 units and scaled to the picture's size.
constexpr double kSheetWidth = 427;
constexpr double kSheetHeight = 334;

// The pens: thick outlines with round caps and joins, thin lines for dimensions and hatching, and
// dash-dot centre lines.
const QPen kOutline(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
const QPen kThin(Qt::black, 0.6);
const QPen kCentre(Qt::black, 0.5, Qt::DashDotLine);

class Sheet {
public:
    // Holds the painter by reference, so a Sheet must not outlive it.
    explicit Sheet(QPainter& p) : p_(p) {}

    // A filled arrowhead at `tip`, pointing along (dx, dy).
    void arrow(QPointF tip, double dx, double dy)
    {
        // u is the unit direction and n its normal; the head is 5.5 long and 3.2 wide at its base.
        const double len = std::hypot(dx, dy);
        const QPointF u(dx / len, dy / len);
        const QPointF n(-u.y(), u.x());
        const QPointF base = tip - 5.5 * u;
        // Saved and restored so the caller's pen and brush survive.
        p_.save();
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawPolygon(QPolygonF{tip, base + 1.6 * n, base - 1.6 * n});
        p_.restore();
    }

    // A symbol of the drawing, in italics as dimensions are lettered.
    void symbol(QPointF centre, const QString& text)
    {
        QFont f = p_.font();
        f.setItalic(true);
        p_.save();
        p_.setFont(f);
        p_.setPen(Qt::black);
        // The text is centred in a 30 × 16 box around `centre`.
        p_.drawText(QRectF(centre.x() - 15, centre.y() - 8, 30, 16), Qt::AlignCenter, text);
        p_.restore();
    }

    // A horizontal dimension between x1 and x2 at height y, the symbol above its middle.
    void horizontal(double x1, double x2, double y, const QString& text)
    {
        p_.setPen(kThin);
        p_.drawLine(QPointF(x1, y), QPointF(x2, y));
        // Both arrows point outward, so their tips sit on x1 and x2.
        arrow(QPointF(x1, y), -1, 0);
        arrow(QPointF(x2, y), 1, 0);
        symbol(QPointF((x1 + x2) / 2, y - 8), text);
    }

    // A vertical dimension between y1 and y2 at x, the symbol beside its middle (dx away).
    void vertical(double y1, double y2, double x, const QString& text, double dx)
    {
        p_.setPen(kThin);
        p_.drawLine(QPointF(x, y1), QPointF(x, y2));
        arrow(QPointF(x, y1), 0, -1);
        arrow(QPointF(x, y2), 0, 1);
        symbol(QPointF(x + dx, (y1 + y2) / 2), text);
    }

    void line(QPointF a, QPointF b, const QPen& pen)
    {
        p_.setPen(pen);
        p_.drawLine(a, b);
    }

    // Section lines across `area` at 45° (rising to the right for +1, falling for −1).
    void hatch(const QPainterPath& area, int slope, double spacing)
    {
        // Lines with a 45° slope are laid across a band reaching one box width plus height on
        // either side of the box's left edge, then clipped to the area. For example, a 100 × 50
        // box gives a reach of 150, and a spacing of 6 gives 51 lines. IntersectClip keeps any
        // clip already set.
        const QRectF box = area.boundingRect();
        p_.save();
        p_.setClipPath(area, Qt::IntersectClip);
        p_.setPen(kThin);
        const double reach = box.width() + box.height();
        for (double s = -reach; s <= reach; s += spacing) {
            const double x = box.left() + s;
            if (slope > 0)
                p_.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
            else
                p_.drawLine(QPointF(x, box.top()), QPointF(x + box.height(), box.bottom()));
        }
        p_.restore();
    }

    void outline(const QPainterPath& path)
    {
        p_.setPen(kOutline);
        p_.setBrush(Qt::NoBrush);
        // NoBrush, so the outline leaves the hatching beneath it visible.
        p_.drawPath(path);
    }

    void caption(QPointF centre, const QString& text)
    {
        p_.setPen(Qt::black);
        // The text is centred in a 40 × 18 box.
        p_.drawText(QRectF(centre.x() - 20, centre.y() - 9, 40, 18), Qt::AlignCenter, text);
    }

    QPainter& painter() { return p_; }

private:
    QPainter& p_;
};

// A key seen from above, x0 … x0 + length, y0 … y0 + width; the ends rounded as asked. The
// inner line is the edge of the chamfer round the top face.
QPainterPath keyPlan(double x0, double y0, double length, double width, bool roundLeft, bool roundRight)
{
    // r is half the width, so each rounded end is a semicircle. For example, width 34 gives r =
    // 17, and a 140-long key at x0 = 62 with both ends rounded has straight edges from 79 to 185.
    const double r = width / 2;
    QPainterPath path;
    const double left = roundLeft ? x0 + r : x0;
    const double right = roundRight ? x0 + length - r : x0 + length;
    path.moveTo(left, y0);
    path.lineTo(right, y0);
    if (roundRight)
        path.arcTo(QRectF(right - r, y0, width, width), 90, -180);
    else
        path.lineTo(right, y0 + width);
    path.lineTo(left, y0 + width);
    if (roundLeft)
        path.arcTo(QRectF(x0, y0, width, width), 270, -180);
    else
        path.lineTo(left, y0);
    path.closeSubpath();
    return path;
}

void drawPlan(Sheet& s, const QString& form, double y0, bool roundLeft, bool roundRight, bool withWidth)
{
    constexpr double x0 = 62, length = 140, width = 34;
    s.outline(keyPlan(x0, y0, length, width, roundLeft, roundRight));
    s.painter().setPen(kThin);
    // The chamfer edge is the same plan inset by 2.5 on every side, with the same rounding.
    s.painter().drawPath(keyPlan(x0 + 2.5, y0 + 2.5, length - 5, width - 5, roundLeft, roundRight));
    // The centre line runs 8 past each end.
    s.line(QPointF(x0 - 8, y0 + width / 2), QPointF(x0 + length + 8, y0 + width / 2), kCentre);
    // L over the whole key, from end to end.
    s.line(QPointF(x0, y0 - 2), QPointF(x0, y0 - 20), kThin);
    s.line(QPointF(x0 + length, y0 - 2), QPointF(x0 + length, y0 - 20), kThin);
    s.horizontal(x0, x0 + length, y0 - 16, QStringLiteral("L"));
    if (withWidth) {
        s.line(QPointF(x0 + length + 2, y0), QPointF(x0 + length + 22, y0), kThin);
        s.line(QPointF(x0 + length + 2, y0 + width), QPointF(x0 + length + 22, y0 + width), kThin);
        // b is dimensioned beside the right end; every call in this file asks for it.
        s.vertical(y0, y0 + width, x0 + length + 18, QStringLiteral("b"), 9);
    }
    // The form's name stands at x 28, left of the plan.
    s.caption(QPointF(28, y0 + width / 2), form);
}

// The key from the side, with the chamfer edges along its length and its height h.
void drawSide(Sheet& s)
{
    constexpr double x0 = 62, y0 = 284, length = 140, height = 24;
    QPainterPath side;
    side.addRect(QRectF(x0, y0, length, height));
    s.outline(side);
    s.line(QPointF(x0, y0 + 2.5), QPointF(x0 + length, y0 + 2.5), kThin);
    s.line(QPointF(x0, y0 + height - 2.5), QPointF(x0 + length, y0 + height - 2.5), kThin);
    s.line(QPointF(x0 + length + 2, y0), QPointF(x0 + length + 22, y0), kThin);
    s.line(QPointF(x0 + length + 2, y0 + height), QPointF(x0 + length + 22, y0 + height), kThin);
    s.vertical(y0, y0 + height, x0 + length + 18, QStringLiteral("h"), 9);
}

// The section through shaft, key and hub, with b, h, t and t1.
void drawSection(Sheet& s)
{
    const QPointF c(330, 150);
    constexpr double shaftR = 52, hubR = 80;
    constexpr double keyLeft = 317, keyRight = 343;
    constexpr double shaftTop = 150 - shaftR;  // 98, where t and t1 are measured from
    // With shaftTop at 98, the slot bottom is 112 (t = 14 into the shaft), the hub slot's top is
    // 86 (t1 = 12 into the hub) and the key's top is 88 (h = 24). The key therefore stops 2 short
    // of the hub slot's top.
    constexpr double slotBottom = shaftTop + 14, hubSlotTop = shaftTop - 12, keyTop = slotBottom - 24;

    QPainterPath shaftDisc;
    shaftDisc.addEllipse(c, shaftR, shaftR);
    QPainterPath shaftSlot;
    // The shaft slot reaches 20 above the shaft's top, from 78 to 112, so the cut goes cleanly
    // through the rim.
    shaftSlot.addRect(QRectF(keyLeft, shaftTop - 20, keyRight - keyLeft, slotBottom - shaftTop + 20));
    const QPainterPath shaft = shaftDisc.subtracted(shaftSlot);

    QPainterPath hubDisc;
    hubDisc.addEllipse(c, hubR, hubR);
    QPainterPath hubSlot;
    hubSlot.addRect(QRectF(keyLeft, hubSlotTop, keyRight - keyLeft, shaftTop - hubSlotTop + 10));
    // The hub is the ring between radii 52 and 80, minus its slot, which spans 86 to 108 and
    // overlaps the disc already taken out.
    const QPainterPath hub = hubDisc.subtracted(shaftDisc).subtracted(hubSlot);

    QPainterPath key;
    key.addRect(QRectF(keyLeft, keyTop, keyRight - keyLeft, slotBottom - keyTop));

    // Shaft and hub are hatched at opposite slopes so the adjoining parts read apart, and the key
    // is hatched finer at 2.5.
    s.hatch(shaft, 1, 6);
    s.hatch(hub, -1, 6);
    s.hatch(key, 1, 2.5);
    // The outlines are drawn after the hatching, so they lie on top of it.
    s.outline(shaft);
    s.outline(hub);
    s.outline(key);
    s.line(QPointF(c.x() - hubR - 8, c.y()), QPointF(c.x() + hubR + 8, c.y()), kCentre);
    s.line(QPointF(c.x(), c.y() - hubR - 34), QPointF(c.x(), c.y() + hubR + 8), kCentre);

    // b over the hub.
    s.line(QPointF(keyLeft, keyTop - 2), QPointF(keyLeft, 44), kThin);
    s.line(QPointF(keyRight, keyTop - 2), QPointF(keyRight, 44), kThin);
    s.horizontal(keyLeft, keyRight, 48, QStringLiteral("b"));
    // h on the left.
    s.line(QPointF(keyLeft - 2, keyTop), QPointF(238, keyTop), kThin);
    s.line(QPointF(keyLeft - 2, slotBottom), QPointF(238, slotBottom), kThin);
    s.vertical(keyTop, slotBottom, 242, QStringLiteral("h"), -9);
    // t1 and t on the right, one after the other from the shaft's surface.
    s.line(QPointF(keyRight + 2, hubSlotTop), QPointF(412, hubSlotTop), kThin);
    s.line(QPointF(c.x() + 2, shaftTop), QPointF(412, shaftTop), kThin);
    s.line(QPointF(keyRight + 2, slotBottom), QPointF(412, slotBottom), kThin);
    s.vertical(hubSlotTop, shaftTop, 408, QStringLiteral("t1"), 11);
    s.vertical(shaftTop, slotBottom, 408, QStringLiteral("t"), 11);

    // Where the detail below is taken.
    s.painter().setPen(kThin);
    // The small circle marks the slot's lower left corner, which the detail enlarges.
    s.painter().drawEllipse(QPointF(keyLeft + 4, slotBottom - 2), 9, 9);
    s.caption(QPointF(keyLeft - 9, slotBottom + 14), QStringLiteral("I"));
}

// Detail I, enlarged: the key's chamfer c against the rounded bottom r of the keyway.
void drawDetail(Sheet& s)
{
    const QPointF centre(340, 286);
    constexpr double radius = 40;
    constexpr double wallLeft = 310, wallRight = 370, bottom = 308, r = 6, c = 8;
    QPainterPath window;
    window.addEllipse(centre, radius, radius);

    QPainterPath slot;
    slot.moveTo(wallLeft, 230);
    slot.lineTo(wallLeft, bottom - r);
    // Each bottom corner is a quarter arc of radius r; the left one turns anticlockwise from 180°
    // (the wall) to 270° (the bottom).
    slot.arcTo(QRectF(wallLeft, bottom - 2 * r, 2 * r, 2 * r), 180, 90);
    slot.lineTo(wallRight - r, bottom);
    slot.arcTo(QRectF(wallRight - 2 * r, bottom - 2 * r, 2 * r, 2 * r), 270, 90);
    slot.lineTo(wallRight, 230);
    slot.closeSubpath();
    QPainterPath solid;
    solid.addRect(QRectF(centre.x() - radius, 230, 2 * radius, 120));
    // A block 80 wide, from y 230 to 350, minus the slot and cut to the window's circle, is the
    // shaft seen through the detail.
    const QPainterPath shaft = solid.subtracted(slot).intersected(window);

    QPainterPath key;
    // The key stands clear of the keyway's walls and bottom, as drawn enlarged.
    const double kl = wallLeft + 3, kr = wallRight - 3, kb = bottom - 3;
    key.moveTo(kl, 230);
    // The chamfer c = 8 cuts each bottom corner at 45°; for example, the left one runs from (313,
    // 297) to (321, 305).
    key.lineTo(kl, kb - c);
    key.lineTo(kl + c, kb);
    key.lineTo(kr - c, kb);
    key.lineTo(kr, kb - c);
    key.lineTo(kr, 230);
    key.closeSubpath();
    const QPainterPath keyPart = key.intersected(window);

    s.hatch(shaft, 1, 6);
    s.hatch(keyPart, 1, 2.5);
    QPainter& p = s.painter();
    p.save();
    // The outlines are clipped to the window, so the slot walls and the key stop at the circle's
    // edge.
    p.setClipPath(window);
    s.outline(slot);
    s.outline(key);
    p.restore();
    p.setPen(kThin);
    p.drawEllipse(centre, radius, radius);
    s.caption(QPointF(centre.x() - radius - 6, centre.y() - radius + 8), QStringLiteral("I"));

    // Leaders to the chamfer and to the rounded bottom.
    s.line(QPointF(kl + c / 2, kb - c / 2), QPointF(286, 318), kThin);
    s.line(QPointF(286, 318), QPointF(276, 318), kThin);
    s.symbol(QPointF(270, 318), QStringLiteral("c"));
    // The leader starts at the 45° point of the right corner arc, centred at (364, 302) with r =
    // 6, which is about (368.2, 306.2).
    s.line(QPointF(wallRight - r + r * std::cos(M_PI / 4), bottom - r + r * std::sin(M_PI / 4)), QPointF(394, 318),
           kThin);
    s.line(QPointF(394, 318), QPointF(404, 318), kThin);
    s.symbol(QPointF(410, 318), QStringLiteral("r"));
}

class KeyDrawing : public QWidget {
public:
    explicit KeyDrawing(QWidget* parent) : QWidget(parent)
    {
        setObjectName(controlName(145));
        // The minimum size is three quarters of the sheet, which truncates to 320 × 250 pixels.
        setMinimumSize(static_cast<int>(kSheetWidth * 0.75), static_cast<int>(kSheetHeight * 0.75));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        // The smaller ratio is used, so the sheet keeps its shape and is centred. For example, a
        // 600 × 400 widget scales by about 1.198, giving a drawing about 511 wide offset by about
        // 44 from the left.
        const double scale = std::min(width() / kSheetWidth, height() / kSheetHeight);
        p.translate((width() - kSheetWidth * scale) / 2, (height() - kSheetHeight * scale) / 2);
        p.scale(scale, scale);
        QFont f = font();
        // The pixel size is set in sheet units, so the lettering scales with the drawing.
        f.setPixelSize(11);
        p.setFont(f);

        Sheet s(p);
        // The plans stand 84 apart: A rounded at both ends, B square, and C rounded on the left
        // only.
        drawPlan(s, QCoreApplication::translate("mecora::KeyIllustrationDialog", "A型"), 38, true, true, true);
        drawPlan(s, QCoreApplication::translate("mecora::KeyIllustrationDialog", "B型"), 122, false, false, true);
        drawPlan(s, QCoreApplication::translate("mecora::KeyIllustrationDialog", "C型"), 206, true, false, true);
        drawSide(s);
        drawSection(s);
        drawDetail(s);
    }
};

}  // namespace

KeyIllustrationDialog::KeyIllustrationDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Dialog146"));
    setWindowTitle(QStringLiteral("Dialog"));

    auto* picture = new KeyDrawing(this);
    auto* ok = withId(new QPushButton(QStringLiteral("OK"), this), kIdOk);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 1);
    layout->addLayout(buttons);
    // The size comes from dialog units of the font and is grown to at least the size hint; the
    // picture takes all the extra room.
    resize(tk::DialogUnits::of(font()).size(249, 205).expandedTo(sizeHint()));
}

}  // namespace mecora
