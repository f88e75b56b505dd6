/*
 * Lays out one Printout on a page and sends it to a printer, a PDF file or the preview.
 * paintPrintout does all the drawing in whatever rectangle it is given. printPrintout sets A4 and
 * the margins, opens the painter and passes the printable size. Both writePdf and the preview's
 * paintRequested handler go through printPrintout, so every output shows the same page. The
 * preview adds an 导出PDF action that calls writePdf.
 */
#include "printing.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <algorithm>

#include "common/ui/app.h"
#include "common/ui/toolkit.h"

namespace splinex {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The families come from tk::chineseFontFamilies so that the Chinese labels have glyphs. Sizes are
// in points.
QFont pageFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies(tk::chineseFontFamilies());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

void paintPrintout(QPainter& painter, const QRectF& page, const Printout& printout)
{
    // save() and restore() keep the scaling and fonts set here from reaching the caller's painter.
    painter.save();
    const QFont title = pageFont(14, true), body = pageFont(9), bold = pageFont(9, true);
    painter.setPen(Qt::black);
    // The metrics are taken against the painter's device, so point sizes become that device's
    // pixels (for example, at the PDF writer's 300 dpi). Each line gets 1.35 times the font
    // height.
    const auto line = [&](const QFont& font) { return QFontMetricsF(font, painter.device()).height() * 1.35; };
    // A long table would run off the page: the whole page is drawn smaller to fit.
    const double h = line(body);
    // The left column takes the odd value: 7 values give perColumn = 4, so 4 go left and 3 go
    // right.
    const size_t perColumn = (printout.values.size() + 1) / 2;
    // This estimate sums the same blocks that are drawn below (title, designation, value columns,
    // table heading, and a table row per entry plus the headings) with generous spacing.
    const double needed = line(title) + h * 2.5 + static_cast<double>(perColumn) * h + h * 2 +
                          static_cast<double>(printout.table.size() + 1) * h * 1.1;
    QRectF area = page;
    if (needed > page.height()) {
        // If the page needs 1.25 times the available height, k = 0.8. The painter moves to the
        // page's corner before scaling, and widening `area` by 1/k keeps the full width filled.
        const double k = page.height() / needed;
        painter.translate(page.topLeft());
        painter.scale(k, k);
        area = QRectF(0, 0, page.width() / k, page.height() / k);
    }
    double y = area.top();

    painter.setFont(title);
    painter.drawText(QRectF(area.left(), y, area.width(), line(title)), Qt::AlignHCenter | Qt::AlignVCenter,
                     qs(printout.title));
    y += line(title);
    painter.setFont(body);
    painter.drawText(QRectF(area.left(), y, area.width(), line(body)), Qt::AlignHCenter | Qt::AlignVCenter,
                     QCoreApplication::translate("splinex::printing", "花键标记: ") + qs(printout.designation));
    y += line(body) * 1.5;

    // The values in two columns, each a label and its value with the unit.
    const double half = area.width() / 2;
    for (size_t i = 0; i < printout.values.size(); ++i) {
        const LabelledValue& v = printout.values[i];
        // Values 0..perColumn−1 go left and the rest go right, each in row i % perColumn. With 7
        // values, i = 5 lands in the right column's row 1.
        const double x = area.left() + (i < perColumn ? 0 : half);
        const double top = y + static_cast<double>(i % perColumn) * h;
        // The label takes 62% of the half width and the value 36%, which leaves a 2% gap before
        // the next column.
        painter.drawText(QRectF(x, top, half * 0.62, h), Qt::AlignLeft | Qt::AlignVCenter, qs(v.label));
        painter.drawText(QRectF(x + half * 0.62, top, half * 0.36, h), Qt::AlignLeft | Qt::AlignVCenter,
                         qs(v.text) + (v.unit.empty() ? QString() : QStringLiteral(" ") + qs(v.unit)));
    }
    // y moves past the left column, the taller one, plus one blank line.
    y += static_cast<double>(perColumn) * h + h;

    // The data table: a grid with its headings.
    painter.setFont(bold);
    painter.drawText(QRectF(area.left(), y, area.width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("splinex::printing", "花键参数表"));
    y += h;
    // The fractions sum to 1.0 over the five cells pushed per row: name, symbol, value, max, min.
    const double widths[] = {0.34, 0.12, 0.18, 0.18, 0.18};
    // The headings come first as row 0, which the loop draws in bold.
    std::vector<std::vector<std::string>> rows = {DataTableHeadings()};
    for (const DataRow& row : printout.table)
        rows.push_back({row.name, row.symbol, row.value, row.max, row.min});
    const double rowHeight = h * 1.1;
    for (size_t r = 0; r < rows.size(); ++r) {
        painter.setFont(r == 0 ? bold : body);
        double x = area.left();
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const QRectF cell(x, y, area.width() * widths[c], rowHeight);
            painter.drawRect(cell);
            // Text is kept 0.3·h inside each cell's sides. The first column is left-aligned and
            // the others are centred.
            painter.drawText(cell.adjusted(h * 0.3, 0, -h * 0.3, 0),
                             (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, qs(rows[r][c]));
            x += cell.width();
        }
        y += rowHeight;
    }
    painter.restore();
}

bool printPrintout(QPagedPaintDevice& device, const Printout& printout)
{
    // The page size and margins (20 mm left, 15 mm elsewhere) are set before begin() so that the
    // page layout used for the paint rectangle includes them.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Only the printable area's size is used. The page is drawn from the painter's origin (0, 0).
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    paintPrintout(painter, QRectF(0, 0, paint.width(), paint.height()), printout);
    // The result of end() is returned, so a failure to finish the page also gives false.
    return painter.end();
}

bool writePdf(const QString& path, const Printout& printout)
{
    QPdfWriter writer(path);
    // At 300 dpi, the pixel-based layout gets fine detail in the PDF.
    writer.setResolution(300);
    writer.setTitle(qs(printout.designation));
    writer.setCreator(QStringLiteral("Splinex"));
    // Success also requires a non-empty file afterwards, so a failed write at the path counts as
    // false.
    return printPrintout(writer, printout) && QFile(path).size() > 0;
}

void showPrintPreview(QWidget* parent, const Printout& printout)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("splinex::printing", "打印预览"));
    // The preview asks for the page on each refresh and on printing. Capturing `printout` by
    // reference relies on this function not returning before the modal run ends.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&printout](QPrinter* target) { printPrintout(*target, printout); });
    // The PDF action is added only if the preview's toolbar is found. Otherwise the preview works
    // without it.
    if (auto* tools = dialog.findChild<QToolBar*>()) {
        auto* pdf = new QAction(QCoreApplication::translate("splinex::printing", "导出PDF"), tools);
        pdf->setObjectName(QStringLiteral("ActionPdf"));
        pdf->setToolTip(QCoreApplication::translate("splinex::printing", "把这一页写成 PDF 文件"));
        tools->addSeparator();
        tools->addAction(pdf);
        QObject::connect(pdf, &QAction::triggered, &dialog, [&dialog, &printout] {
            tk::FileDialog file;
            file.filter = QCoreApplication::translate("splinex::printing", "PDF 文件 (*.pdf)");
            file.defaultSuffix = QStringLiteral("pdf");
            const std::optional<QString> path = tk::saveFileName(&dialog, file);
            // A cancelled dialog or an empty name leaves everything as it is.
            if (!path || path->isEmpty())
                return;
            if (!writePdf(*path, printout))
                tk::message(&dialog, QCoreApplication::translate("splinex::printing", "无法写入文件 %1").arg(*path),
                            QCoreApplication::translate("splinex::printing", "注意"), tk::Icon::Warning);
        });
    }
    dialog.resize(900, 800);
    tk::runModal(&dialog);
}

}  // namespace splinex
