/*
 * Paints the program's icons in code instead of loading image files. drawn renders a painting
 * callback into a transparent pixmap and wraps it in a QIcon. toolbarImage picks a 16 by 15
 * drawing for each toolbar command, while applicationIcon and documentIcon gather the workbench
 * drawing at several sizes into one icon each. The toolbar drawings are placed in whole pixels
 * with antialiasing off; the workbench drawing turns antialiasing on and scales a design laid out
 * on a 32-unit grid.
 */
#include "images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

#include "mecora/view/ui/commandids.h"

namespace mecora {
namespace {

QIcon drawn(int width, int height, const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(width, height);
    // The fill makes every pixel the callback leaves untouched transparent, so the icon shows its
    // background through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // With antialiasing off, one-pixel lines and rectangles land exactly on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    paint(painter);
    // end() finishes painting before the pixmap is handed to QIcon.
    painter.end();
    return QIcon(pixmap);
}

void page(QPainter& p, int x, int y)
{
    // The outline is a 9 by 12 page whose top-right corner is cut 3 pixels in; the two lines below
    // draw the folded corner.
    const QPoint outline[] = {{x, y}, {x + 6, y}, {x + 9, y + 3}, {x + 9, y + 12}, {x, y + 12}};
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(outline, 5);
    p.drawLine(x + 6, y, x + 6, y + 3);
    p.drawLine(x + 6, y + 3, x + 9, y + 3);
}

void newFile(QPainter& p) { page(p, 3, 1); }

void openFile(QPainter& p)
{
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(1, 4, 11, 9);
    p.setBrush(QColor(128, 128, 0));
    const QPoint flap[] = {{1, 13}, {4, 7}, {15, 7}, {12, 13}};
    p.drawPolygon(flap, 4);
}

void saveFile(QPainter& p)
{
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 9, 6);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(4, 10, 7, 4);
}

void cut(QPainter& p)
{
    p.setPen(Qt::black);
    p.drawLine(5, 1, 9, 9);
    p.drawLine(10, 1, 6, 9);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.drawEllipse(2, 9, 4, 4);
    p.drawEllipse(9, 9, 4, 4);
}

void copy(QPainter& p)
{
    page(p, 1, 0);
    // The second page is offset 5 right and 2 down, so it overlaps the first.
    page(p, 6, 2);
}

void paste(QPainter& p)
{
    p.setPen(Qt::black);
    p.setBrush(QColor(128, 128, 0));
    p.drawRect(1, 2, 10, 12);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(4, 0, 4, 3);
    // A page is drawn over the board to show what is pasted.
    page(p, 6, 4);
}

void print(QPainter& p)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, 6, 13, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 4);
    p.setPen(QColor(0, 160, 0));
    p.drawPoint(12, 8);
}

void about(QPainter& p)
{
    p.setPen(Qt::black);
    p.setBrush(QColor(255, 255, 192));
    p.drawEllipse(1, 0, 13, 13);
    // The question mark is laid pixel by pixel like the other icons: drawing it as bold text
    // loaded a second face of the Chinese font at every start for this one sign.
    const QColor blue(0, 0, 160);
    const QRect mark[] = {{6, 2, 4, 1}, {5, 3, 2, 2}, {9, 3, 2, 3}, {8, 6, 2, 1}, {7, 7, 2, 2}, {7, 10, 2, 2}};
    for (const QRect& r : mark)
        p.fillRect(r, blue);
}

// A flat key with its keyway hint and a spring coil: what the workbench designs.
void workbench(QPainter& p, int size, bool document)
{
    // This drawing is scaled to sizes that are not whole multiples of its grid, so antialiasing is
    // turned on here, unlike the toolbar drawings.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The scale maps the 32-unit grid onto the requested size: 16 gives 0.5 and 48 gives 1.5.
    const double s = size / 32.0;
    p.scale(s, s);
    if (document) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 1.5, 25, 29));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 96, 160));
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    }
    // The pen width is given in grid units, so it scales with the drawing, for example to 1.1
    // pixels at size 16.
    p.setPen(QPen(document ? QColor(0, 96, 160) : Qt::white, 2.2));
    QPainterPath coil;
    coil.moveTo(7, 24);
    // Each of the four turns rises to y 8 at x 10 + 4i and falls to y 24 at x 12 + 4i, so the
    // zigzag runs from (7, 24) to (24, 24).
    for (int i = 0; i < 4; ++i) {
        coil.lineTo(10 + i * 4, 8);
        coil.lineTo(12 + i * 4, 24);
    }
    // The brush is cleared so the open path is stroked only and not filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(coil);
}

}  // namespace

QIcon toolbarImage(int commandId)
{
    switch (commandId) {
    case kFileNew: return drawn(16, 15, newFile);
    case kFileOpen: return drawn(16, 15, openFile);
    case kFileSave: return drawn(16, 15, saveFile);
    case kEditCut: return drawn(16, 15, cut);
    case kEditCopy: return drawn(16, 15, copy);
    case kEditPaste: return drawn(16, 15, paste);
    case kFilePrint: return drawn(16, 15, print);
    case kAppAbout: return drawn(16, 15, about);
    // Ids without a drawing get a null icon.
    default: return {};
    }
}

QIcon applicationIcon()
{
    QIcon icon;
    // Each size is drawn at its own scale and added as a separate pixmap, so Qt can choose the
    // nearest size without resampling a single image.
    for (int size : {16, 32, 48})
        icon.addPixmap(drawn(size, size, [size](QPainter& p) { workbench(p, size, false); }).pixmap(size, size));
    return icon;
}

QIcon documentIcon()
{
    QIcon icon;
    // The document icon is drawn at 16 and 32 only.
    for (int size : {16, 32})
        icon.addPixmap(drawn(size, size, [size](QPainter& p) { workbench(p, size, true); }).pixmap(size, size));
    return icon;
}

}  // namespace mecora
