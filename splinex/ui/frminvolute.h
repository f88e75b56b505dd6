#pragma once
// The result form: every computed size, tolerance and measurement of the accepted spline,
// another pin diameter on request, and saving the results as a text file.

#include <QString>
#include <QWidget>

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
};

}  // namespace splinex
