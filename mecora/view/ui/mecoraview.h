#pragma once
// CMecoraView: the only view of a workbench document, a scrolling page of 1000 x 1500 units
// (one unit a pixel) that shows the report of the design the document is about. It reads the
// document on every repaint and keeps nothing of its own. The part-design and report commands
// belong to it (see the command table); printing draws the same page.

#include <QAbstractScrollArea>
#include <QPointer>
#include <optional>

#include "common/drawing/ui/drawingwindow.h"
#include "mecora/base/report.h"

class QPrinter;

namespace mecora {

class CMecoraDoc;
class OpenDocument;

class CMecoraView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CMecoraView(OpenDocument* document, QWidget* parent = nullptr);
    ~CMecoraView() override;

    // The document shown; null once the document has been closed under the view.
    CMecoraDoc* GetDocument() const;
    OpenDocument* document() const { return m_pDocument; }
    void SetDocument(OpenDocument* document);

    // What the view draws now.
    ScreenReport report() const;
    // The page of diagrams the printout adds after the report's lines, if the design has one.
    std::optional<drawing::Drawing> diagramPage() const;

    // The scroll position, in view units.
    QPoint scrollPosition() const;

    // Printing, print preview and the print without a dialog: the report's page (and its
    // diagram page), the same drawing.
    // They report failure to the user themselves; the print without a dialog also returns
    // whether it printed.
    void OnFilePrint();
    bool OnFilePrintDirect();
    void OnFilePrintPreview();

    // 零件图: the drawing of the design shown, in its window beside the view (made once,
    // brought back and brought up to date on the next call). Nothing when the document
    // holds no design yet. Reached from the view's context menu and Ctrl+G.
    void OnDrawing();
    drawing::DrawingWindow* drawingWindow() const { return m_pDrawing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void updateScrollBars();
    bool printTo(QPrinter& printer);

    OpenDocument* m_pDocument;
    QPointer<drawing::DrawingWindow> m_pDrawing;
};

}  // namespace mecora
