#pragma once
// CMecoraView: the only view of a workbench document, a scrolling page of 1000 x 1500 units
// (one unit a pixel) that shows the report of the design the document is about. It reads the
// document on every repaint and keeps nothing of its own. The part-design and report commands
// belong to it (see the command table); printing draws the same page.

#include <QAbstractScrollArea>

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

    // The scroll position, in view units.
    QPoint scrollPosition() const;

    // Printing, print preview and the print without a dialog: one page, the same drawing.
    // They report failure to the user themselves; the print without a dialog also returns
    // whether it printed.
    void OnFilePrint();
    bool OnFilePrintDirect();
    void OnFilePrintPreview();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBars();
    bool printTo(QPrinter& printer);

    OpenDocument* m_pDocument;
};

}  // namespace mecora
