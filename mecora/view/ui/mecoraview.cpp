/*
 * Shows an open document's report on a fixed-size scrolling page, and runs the part-drawing
 * window, printing and print preview. The view keeps only a pointer to its OpenDocument.
 * SetDocument registers the view with that document, so either side can detach from the other.
 * Every paint, print and preview builds the report again from the document. Painting shifts by the
 * scroll bars' values and draws through drawReport. printTo and the preview draw the same report,
 * plus an optional diagram page, through printReport on the shared printer. The drawing command is
 * the view's first action, used by both Ctrl+G and the context menu.
 */
#include "mecoraview.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>

#include "common/ui/toolkit.h"
#include "mecora/document/docdrawing.h"
#include "mecora/document/docreport.h"
#include "mecora/document/reportlayout.h"
#include "mecora/view/ui/commandids.h"
#include "mecora/view/ui/opendocument.h"
#include "mecora/view/ui/printsettings.h"
#include "mecora/view/ui/reportpainter.h"

namespace mecora {

CMecoraView::CMecoraView(OpenDocument* document, QWidget* parent) : QAbstractScrollArea(parent), m_pDocument(nullptr)
{
    setObjectName(QStringLiteral("CMecoraView"));
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    viewport()->setPalette(palette);
    horizontalScrollBar()->setSingleStep(kLineStepX);
    horizontalScrollBar()->setPageStep(kPageStepX);
    verticalScrollBar()->setSingleStep(kLineStepY);
    verticalScrollBar()->setPageStep(kPageStepY);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Registers with the document before the first paint, so a later UpdateAllViews reaches this
    // view.
    SetDocument(document);
    // No resizeEvent has arrived yet, so the ranges are set here from the viewport's initial size.
    updateScrollBars();
    auto* drawing = new QAction(tr("零件图(&G)..."), this);
    drawing->setObjectName(QStringLiteral("ID_DRAWING"));
    drawing->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    // Ctrl+G fires only while the focus is in this view or one of its children, so several views
    // in one window do not clash.
    drawing->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(drawing, &QAction::triggered, this, &CMecoraView::OnDrawing);
    // contextMenuEvent finds this action as actions().value(0), so it must stay the first action
    // added to the view.
    addAction(drawing);
}

// Leaving the document's view list here means neither the document's UpdateAllViews nor its
// destructor will reach a destroyed view.
CMecoraView::~CMecoraView() { SetDocument(nullptr); }

CMecoraDoc* CMecoraView::GetDocument() const { return m_pDocument ? &m_pDocument->doc() : nullptr; }

void CMecoraView::SetDocument(OpenDocument* document)
{
    // Re-setting the same document returns early instead of removing the view and adding it again.
    if (m_pDocument == document)
        return;
    if (m_pDocument)
        m_pDocument->removeView(this);
    m_pDocument = document;
    if (m_pDocument)
        m_pDocument->addView(this);
    // Repaints because the report drawn depends wholly on the document now held.
    viewport()->update();
}

ScreenReport CMecoraView::report() const
{
    return m_pDocument ? documentScreenReport(m_pDocument->doc()) : ScreenReport{};
}

std::optional<drawing::Drawing> CMecoraView::diagramPage() const
{
    return m_pDocument ? reportDiagramPage(m_pDocument->doc()) : std::nullopt;
}

QPoint CMecoraView::scrollPosition() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

void CMecoraView::updateScrollBars()
{
    // The page keeps its size whatever the report's length.
    const QSize area = viewport()->size();
    // For example, a page 1000 units wide in an 800-pixel viewport gives the range 0..200. A
    // viewport wider than the page gives 0..0, and ScrollBarAsNeeded then hides the bar.
    horizontalScrollBar()->setRange(0, std::max(0, kViewWidth - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, kViewHeight - area.height()));
}

void CMecoraView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// Nothing is moved here: paintEvent offsets by the scroll values, so a full repaint is enough.
void CMecoraView::scrollContentsBy(int, int) { viewport()->update(); }

void CMecoraView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(viewport()->palette().color(QPalette::WindowText));
    // Shifting by minus the scroll position maps page units to the viewport. At a vertical scroll
    // of 120, page y = 120 lands on the viewport's top row.
    painter.translate(-scrollPosition());
    drawReport(painter, report());
}

void CMecoraView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* drawing = actions().value(0);
    menu.addAction(drawing);
    // Only whether a drawing exists matters here, so the action is disabled when there is nothing
    // to show.
    drawing->setEnabled(m_pDocument && documentDrawing(m_pDocument->doc(), "").has_value());
    tk::popupMenu(&menu, event->globalPos());
    // The same action carries the Ctrl+G shortcut, so it is enabled again once the menu closes.
    // Otherwise the shortcut would stay dead after the menu had shown it disabled.
    drawing->setEnabled(true);
}

void CMecoraView::OnDrawing()
{
    if (!m_pDocument)
        return;
    std::optional<drawing::Drawing> drawing = documentDrawing(m_pDocument->doc(), m_pDocument->title().toStdString());
    if (!drawing) {
        tk::message(this, tr("文档中还没有键或弹簧设计，没有零件图可显示。"), QStringLiteral("Mecora"),
                    tk::Icon::Information);
        return;
    }
    // m_pDrawing is a QPointer. Once the window closes and deletes itself (WA_DeleteOnClose), the
    // pointer turns null and the next call builds a new window.
    if (!m_pDrawing) {
        m_pDrawing = new drawing::DrawingWindow(this, []() -> QPrinter& { return sharedPrinter(); });
        m_pDrawing->setAttribute(Qt::WA_DeleteOnClose);
        m_pDrawing->setWindowFlag(Qt::Window);
    }
    // A window that already exists gets the current drawing, so a repeated command brings it up to
    // date.
    m_pDrawing->setDrawing(std::move(*drawing));
    m_pDrawing->show();
    m_pDrawing->raise();
    m_pDrawing->activateWindow();
}

bool CMecoraView::printTo(QPrinter& printer)
{
    if (m_pDocument)
        printer.setDocName(m_pDocument->title());
    const std::optional<drawing::Drawing> diagrams = diagramPage();
    // The diagram page is passed by address only when one exists; printReport adds a page for it
    // only on paged devices.
    if (printReport(printer, report(), diagrams ? &*diagrams : nullptr))
        return true;
    // Without a printer Qt's printer has no name: say so rather than name an empty one.
    QString why;
    // The output file is checked first: when a file name is set, the failure is in writing that
    // file, whatever printer name is also set.
    if (!printer.outputFileName().isEmpty())
        why = tr("打印失败：无法写入文件“%1”。").arg(QDir::toNativeSeparators(printer.outputFileName()));
    else if (printer.printerName().isEmpty())
        why = tr("打印失败：没有可用的打印机。");
    else
        why = tr("打印失败：无法使用打印机“%1”。").arg(printer.printerName());
    tk::message(this, why, QStringLiteral("Mecora"), tk::Icon::Warning);
    return false;
}

void CMecoraView::OnFilePrint()
{
    QPrinter& printer = sharedPrinter();
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The report prints whole, its lines on one page: no page range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Prints on the same shared printer the dialog has just set up, so its choices carry over to
    // later prints and previews.
    if (tk::runModal(&dialog) == QDialog::Accepted)
        printTo(printer);
}

bool CMecoraView::OnFilePrintDirect() { return printTo(sharedPrinter()); }

void CMecoraView::OnFilePrintPreview()
{
    QPrinter& printer = sharedPrinter();
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintPreviewDialog"));
    dialog.setWindowTitle(tr("打印预览"));
    // The report and diagrams are taken once, so each repaint the preview requests draws the same
    // content.
    const ScreenReport lines = report();
    const std::optional<drawing::Drawing> diagrams = diagramPage();
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&lines, &diagrams](QPrinter* target) { printReport(*target, lines, diagrams ? &*diagrams : nullptr); });
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    // Opens in the layout chosen the last time a preview closed: facing pages when that was two
    // pages.
    if (preview && previewPages() == 2)
        preview->setViewMode(QPrintPreviewWidget::FacingPagesView);
    // The preview's own button that closes it (kPreviewClose), with its prompt and tooltip;
    // first on the toolbar, so that a narrow preview window does not hide it.
    if (auto* tools = dialog.findChild<QToolBar*>()) {
        QAction* first = tools->actions().value(0);
        auto* close = new QAction(tr("关闭"), tools);
        tools->insertAction(first, close);
        tools->insertSeparator(first);
        // kPreviewClose comes from the command ids, so the button's object name follows the same
        // pattern as the other commands.
        close->setObjectName(QStringLiteral("ID_%1").arg(kPreviewClose));
        close->setStatusTip(tr("关闭打印预览模式"));
        close->setToolTip(tr("取消预阅"));
        connect(close, &QAction::triggered, &dialog, &QDialog::reject);
    }
    tk::runModal(&dialog);
    // Saves the layout the user left the preview in, for the next preview during this run.
    if (preview)
        setPreviewPages(preview->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1);
}

}  // namespace mecora
