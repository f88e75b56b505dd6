/*
 * Shows one design drawing in a resizable dialog with print, preview, export and close buttons.
 * m_pView holds the drawing, and every action reads it back through drawing(). Printing and
 * preview both go through drawingPrinter, which sets the orientation of the shared printer on each
 * call, so the drawing last printed decides that orientation. runDrawingBatch writes the same
 * files from the command line without opening the window.
 */
#include "drawingwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <ostream>

#include "common/drawing/ui/drawingpainter.h"
#include "common/drawing/ui/drawingwidget.h"
#include "common/ui/toolkit.h"
#include "mecora/document/docdrawing.h"
#include "mecora/document/docfile.h"
#include "mecora/document/docjobs.h"
#include "mecora/view/ui/printsettings.h"

namespace mecora {

namespace {

// With autoDefault off, Enter in the dialog does not press whichever of these buttons has the
// focus.
QPushButton* button(QWidget* parent, QBoxLayout* row, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

// The shared printer, turned to the sheet's orientation.
QPrinter& drawingPrinter(const drawing::Drawing& d)
{
    QPrinter& printer = sharedPrinter();
    const drawing::Box box = d.extent();
    // Landscape when the extent is at least as wide as it is high: a 297 by 210 sheet is
    // landscape, 210 by 297 is portrait, and a square one is landscape.
    printer.setPageOrientation(box.width() >= box.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(d.title));
    return printer;
}

}  // namespace

DrawingWindow::DrawingWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DrawingWindow"));
    setWindowTitle(QStringLiteral("零件图"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    m_pView = new drawing::DrawingWidget(this);
    // Stretch factor 1 gives the view all the height the button row does not need.
    layout->addWidget(m_pView, 1);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    connect(button(this, row, "IDC_PRINT", QStringLiteral("打印(&P)...")), &QPushButton::clicked, this,
            &DrawingWindow::OnPrint);
    connect(button(this, row, "IDC_PREVIEW", QStringLiteral("打印预览(&V)")), &QPushButton::clicked, this,
            &DrawingWindow::OnPrintPreview);
    connect(button(this, row, "IDC_EXPORT", QStringLiteral("导出(&E)...")), &QPushButton::clicked, this,
            &DrawingWindow::OnExport);
    // The stretch pushes the 关闭 button to the right end of the row.
    row->addStretch(1);
    connect(button(this, row, "IDCANCEL", QStringLiteral("关闭")), &QPushButton::clicked, this, &QDialog::close);
}

void DrawingWindow::setDrawing(drawing::Drawing d)
{
    // The title is read before the drawing is moved into the view, because the move leaves d
    // empty.
    setWindowTitle(QStringLiteral("零件图 - %1").arg(QString::fromStdString(d.title)));
    m_pView->setDrawing(std::move(d));
}

const drawing::Drawing& DrawingWindow::drawing() const { return m_pView->drawing(); }

void DrawingWindow::OnPrint()
{
    QPrinter& printer = drawingPrinter(drawing());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // No page-range choice is offered in the print dialog.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // A cancelled dialog prints nothing and shows no message.
    if (tk::runModal(&dialog) != QDialog::Accepted)
        return;
    if (!drawing::printDrawing(printer, drawing()))
        tk::message(this, QStringLiteral("打印失败：无法使用打印机。"), QStringLiteral("Mecora"), tk::Icon::Warning);
}

void DrawingWindow::OnPrintPreview()
{
    QPrinter& printer = drawingPrinter(drawing());
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    // The lambda holds a reference to the drawing, which only stays valid because the preview
    // dialog runs modally within this method.
    const drawing::Drawing& d = drawing();
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&d](QPrinter* target) { drawing::printDrawing(*target, d); });
    tk::runModal(&dialog);
}

void DrawingWindow::OnExport()
{
    // The suggested name is the title up to its first dot: a title of "spring.mec" suggests
    // "spring.dxf".
    const QString initial = QString::fromStdString(drawing().title).section(QLatin1Char('.'), 0, 0);
    const std::optional<QString> path = tk::saveFileName(
        this, {QStringLiteral("导出零件图"), QStringLiteral("DXF 图形 (*.dxf);;SVG 图形 (*.svg);;PDF 文件 (*.pdf)"),
               QStringLiteral("dxf"), initial + QStringLiteral(".dxf")});
    if (!path)
        return;
    // The user can type any extension, so anything other than .dxf, .svg or .pdf is refused here
    // before anything is written.
    if (drawing::fileKindOf(path->toStdString()) == drawing::FileKind::Unknown) {
        tk::message(this, QStringLiteral("零件图只能导出为 DXF、SVG 或 PDF 文件。"), QStringLiteral("Mecora"),
                    tk::Icon::Warning);
        return;
    }
    // The path in the failure message uses the platform's native separators.
    if (!drawing::saveDrawing(drawing(), *path))
        tk::message(this, QStringLiteral("无法写入文件“%1”。").arg(QDir::toNativeSeparators(*path)),
                    QStringLiteral("Mecora"), tk::Icon::Warning);
}

int runDrawingBatch(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err)
{
    const std::string& out = arguments.at(0);
    const std::string& path = arguments.at(1);
    // Unknown extensions fail with status 1 before the document is opened.
    if (drawing::fileKindOf(out) == drawing::FileKind::Unknown) {
        err << "零件图只能写成 .dxf、.svg 或 .pdf 文件: " << out << '\n';
        return 1;
    }
    return withOpenedDocument(path, err, [&](const CMecoraDoc& doc) {
        const std::optional<drawing::Drawing> d =
            documentDrawing(doc, QFileInfo(QString::fromStdString(path)).fileName().toStdString());
        // Status 2 when the document holds no design, and also when the file cannot be written.
        if (!d) {
            err << noDrawingMessage(path) << '\n';
            return 2;
        }
        if (!drawing::saveDrawing(*d, QString::fromStdString(out))) {
            err << cannotWriteMessage(out) << '\n';
            return 2;
        }
        return 0;
    });
}

}  // namespace mecora
