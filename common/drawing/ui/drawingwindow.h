#pragma once
// A drawing in a window of its own: the sheet as large as the window, with printing, print
// preview and the export to DXF, SVG and PDF. A program may add controls of its own to the
// row of buttons (Splinex's number of teeth).

#include <QDialog>
#include <QString>
#include <functional>

#include "common/drawing/drawing.h"

class QHBoxLayout;
class QPrinter;

namespace drawing {

class DrawingWidget;

class DrawingWindow : public QDialog {
    Q_OBJECT

public:
    // `printer` gives the printer to print on (a program's shared one); null: one of the
    // window's own.
    explicit DrawingWindow(QWidget* parent = nullptr, std::function<QPrinter&()> printer = {});
    ~DrawingWindow() override;

    // The window's title is the caption (零件图 unless set), a dash and the drawing's title.
    void setCaption(const QString& caption);
    void setDrawing(Drawing drawing);
    const Drawing& drawing() const;

    // The row of buttons, for a program's own controls; they go before the stretch.
    void addControl(QWidget* control);

    void OnPrint();
    void OnPrintPreview();
    // Asks for a file name (DXF, SVG or PDF) and writes the drawing; a failure is told.
    void OnExport();

private:
    QPrinter& printer();

    DrawingWidget* m_pView;
    QHBoxLayout* m_pRow;
    QString m_caption;
    std::function<QPrinter&()> m_printer;
    std::unique_ptr<QPrinter> m_ownPrinter;
};

}  // namespace drawing
