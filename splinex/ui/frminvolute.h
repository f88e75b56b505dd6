#pragma once
// The result form: every computed size, tolerance and measurement of the accepted spline,
// another pin diameter on request, and saving the results as a text file.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "common/drawing/ui/drawingwindow.h"
#include "splinex/results.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;

namespace splinex {

class frmSplinex;

class frminvolute : public QWidget {
    Q_OBJECT

public:
    // Computes the spline of main.parameters.
    explicit frminvolute(frmSplinex& main, QWidget* parent = nullptr);

    const SplineCalculation& calculation() const { return calculation_; }

    void ComInputDDb_Click();
    void CommSave_Click();
    void CommExit_Click();
    // 齿形图: the tooth profile in its window, the whole circle or a number of teeth, to
    // print and to export for CAD and wire cutting.
    void CommProfile_Click();
    drawing::DrawingWindow* profileWindow() const { return profileWindow_; }

    // 复制 with no text focused: every value with its label, and the data table (also as
    // an HTML table for a word processor).
    void copyAll();
    // The data table alone, as text and as an HTML table.
    void copyTable();
    // 全选: the data table's cells.
    void selectTable();
    // 导出: the data table written as a CSV file (UTF-8), or as a DXF or SVG drawing for CAD.
    void CommCsv_Click();
    // 判断: the measured value in the inspection tab gives the actual tooth thickness or space
    // width and the verdict.
    void ComInspect_Click();

private:
    struct Cell;
    struct Row;

    // Lays out the rows of labels and value boxes in `frame`.
    void addFrame(QWidget* frame, const std::vector<Row>& rows, const QColor& boxColour);
    QLabel* addLabel(QGridLayout* grid, int row, int column, const char* name, const char* caption);
    void showValues();
    QWidget* makeTablePage();
    QWidget* makeInspectionPage();
    void showInspectionKind();

    frmSplinex& main_;
    SplineCalculation calculation_;
    QString lastName_;  // the name last chosen in the save dialog, offered again
    QPushButton* ComInputDDb;
    QPushButton* CommSave;
    QPushButton* CommExit;
    QLabel* LabMark = nullptr;
    QTabWidget* TabExtra = nullptr;
    QTableWidget* TableData = nullptr;
    QRadioButton* OptPins = nullptr;
    QRadioButton* OptSpan = nullptr;
    QLineEdit* TextPin = nullptr;
    QLineEdit* TextMeasured = nullptr;
    QLabel* LabMeasured = nullptr;
    QLabel* LabPinRange = nullptr;
    QLabel* LabActual = nullptr;
    QLabel* LabVerdict = nullptr;
    QPushButton* CommProfile;
    QPointer<drawing::DrawingWindow> profileWindow_;
};

}  // namespace splinex
