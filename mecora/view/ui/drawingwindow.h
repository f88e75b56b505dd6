#pragma once
// 零件图: the drawing of the design a view shows, in a window of its own beside the report
// view, with printing, print preview and the export to DXF, SVG and PDF; and
// mecora --drawing OUT.dxf|.svg|.pdf FILE, the same files without a window.

#include <QDialog>
#include <iosfwd>
#include <string>
#include <vector>

#include "common/drawing/drawing.h"

class QPushButton;

namespace drawing {
class DrawingWidget;
}

namespace mecora {

class DrawingWindow : public QDialog {
public:
    explicit DrawingWindow(QWidget* parent = nullptr);

    void setDrawing(drawing::Drawing drawing);
    const drawing::Drawing& drawing() const;

    void OnPrint();
    void OnPrintPreview();
    // Asks for a file name (DXF, SVG or PDF) and writes the drawing; a failure is told.
    void OnExport();

private:
    drawing::DrawingWidget* m_pView;
};

// Needs the application object (PDF). 0 written; 1 wrong use (an extension other than
// .dxf, .svg or .pdf); 2 FILE cannot be opened, holds no design, or OUT cannot be written.
int runDrawingBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace mecora
