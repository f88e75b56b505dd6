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
class QPushButton;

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

private:
    struct Cell;
    struct Row;

    // Lays out the rows of labels and value boxes in `frame`.
    void addFrame(QWidget* frame, const std::vector<Row>& rows, const QColor& boxColour);
    QLabel* addLabel(QGridLayout* grid, int row, int column, const char* name, const char* caption);
    void showValues();

    frmSplinex& main_;
    SplineCalculation calculation_;
    QString lastName_;  // the name last chosen in the save dialog, offered again
    QPushButton* ComInputDDb;
    QPushButton* CommSave;
    QPushButton* CommExit;
    QPushButton* CommProfile;
    QPointer<drawing::DrawingWindow> profileWindow_;
};

}  // namespace splinex
