/*
 * Puts a DrawingWidget in a dialog above a row of buttons for printing, print preview, export and
 * closing. The drawing is held only by the view, and drawing() reads it back from there. Printing
 * and preview both go through printer(), which picks the caller's printer or one the window
 * creates on first use, and sets its orientation and document name from the current drawing before
 * any dialog sees it. Export asks for a path, refuses an extension fileKindOf does not know, and
 * writes through saveDrawing.
 */
#include "drawingwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/drawing/ui/drawingpainter.h"
#include "common/drawing/ui/drawingwidget.h"
#include "common/ui/toolkit.h"

namespace drawing {

namespace {

// Auto-default is off, so a button does not become the dialog's default merely by taking focus.
QPushButton* button(QWidget* parent, QBoxLayout* row, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

// The printer, turned to the sheet's orientation.
QPrinter& turned(QPrinter& printer, const Drawing& d)
{
    const Box box = d.extent();
    // A square sheet counts as landscape.
    printer.setPageOrientation(box.width() >= box.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(d.title));
    return printer;
}

}  // namespace

DrawingWindow::DrawingWindow(QWidget* parent, std::function<QPrinter&()> printer)
    : QDialog(parent), m_caption(tr("零件图")), m_printer(std::move(printer))
{
    setObjectName(QStringLiteral("DrawingWindow"));
    setWindowTitle(m_caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    m_pView = new DrawingWidget(this);
    layout->addWidget(m_pView, 1);
    // The row is kept so that addControl can insert into it later.
    auto* row = m_pRow = new QHBoxLayout;
    layout->addLayout(row);
    connect(button(this, row, "IDC_PRINT", tr("打印(&P)...")), &QPushButton::clicked, this, &DrawingWindow::OnPrint);
    connect(button(this, row, "IDC_PREVIEW", tr("打印预览(&V)")), &QPushButton::clicked, this,
            &DrawingWindow::OnPrintPreview);
    connect(button(this, row, "IDC_EXPORT", tr("导出(&E)...")), &QPushButton::clicked, this, &DrawingWindow::OnExport);
    row->addStretch(1);
    connect(button(this, row, "IDCANCEL", tr("关闭")), &QPushButton::clicked, this, &QDialog::close);
}

DrawingWindow::~DrawingWindow() = default;

// The last two items in the row are the stretch and the close button. With Print, Preview, Export,
// stretch and Close, count() is 5 and the control goes in at 3, right after Export.
void DrawingWindow::addControl(QWidget* control) { m_pRow->insertWidget(m_pRow->count() - 2, control); }

QPrinter& DrawingWindow::printer()
{
    // The given function is called again on every use, and the printer is turned each time, since
    // the drawing may have changed since the last print.
    if (m_printer)
        return turned(m_printer(), drawing());
    if (!m_ownPrinter)
        m_ownPrinter = std::make_unique<QPrinter>();
    return turned(*m_ownPrinter, drawing());
}

void DrawingWindow::setCaption(const QString& caption)
{
    m_caption = caption;
    setWindowTitle(QStringLiteral("%1 - %2").arg(m_caption, QString::fromStdString(drawing().title)));
}

void DrawingWindow::setDrawing(Drawing d)
{
    // The title is built from `d` before `d` is moved into the view.
    setWindowTitle(QStringLiteral("%1 - %2").arg(m_caption, QString::fromStdString(d.title)));
    m_pView->setDrawing(std::move(d));
}

const Drawing& DrawingWindow::drawing() const { return m_pView->drawing(); }

void DrawingWindow::OnPrint()
{
    QPrinter& target = printer();
    QPrintDialog dialog(&target, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The drawing always fills a single page, so there is no page range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (tk::runModal(&dialog) != QDialog::Accepted)
        return;
    if (!printDrawing(target, drawing()))
        tk::message(this, tr("打印失败：无法使用打印机。"), QApplication::applicationName(), tk::Icon::Warning);
}

void DrawingWindow::OnPrintPreview()
{
    QPrinter& target = printer();
    QPrintPreviewDialog dialog(&target, this);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    dialog.setWindowTitle(tr("打印预览"));
    const Drawing& d = drawing();
    // The lambda holds a reference to the view's drawing. That reference stays valid because the
    // dialog runs modally inside this method. The preview may request pages several times as its
    // settings change.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&d](QPrinter* page) { printDrawing(*page, d); });
    tk::runModal(&dialog);
}

void DrawingWindow::OnExport()
{
    // The suggested name is the title up to its first '.', so "shaft.part" becomes "shaft.dxf".
    const QString initial = QString::fromStdString(drawing().title).section(QLatin1Char('.'), 0, 0);
    const std::optional<QString> path =
        tk::saveFileName(this, {tr("导出零件图"), tr("DXF 图形 (*.dxf);;SVG 图形 (*.svg);;PDF 文件 (*.pdf)"),
                                QStringLiteral("dxf"), initial + QStringLiteral(".dxf")});
    if (!path)
        return;
    // The extension is checked first, so a wrong kind of file gets its own message instead of the
    // write-failure one.
    if (fileKindOf(path->toStdString()) == FileKind::Unknown) {
        tk::message(this, tr("零件图只能导出为 DXF、SVG 或 PDF 文件。"), QApplication::applicationName(),
                    tk::Icon::Warning);
        return;
    }
    if (!saveDrawing(drawing(), *path))
        tk::message(this, tr("无法写入文件“%1”。").arg(QDir::toNativeSeparators(*path)),
                    QApplication::applicationName(), tk::Icon::Warning);
}

}  // namespace drawing
