#pragma once
// The tools menu's small windows: the calculator and the angle converter. Both stay open
// beside the forms (they are not modal) and are worked from the keyboard: type, press Enter.

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;

namespace splinex {

class CalculatorDialog : public QDialog {
    Q_OBJECT

public:
    explicit CalculatorDialog(QWidget* parent = nullptr);

    // Evaluates the typed expression: the value, or the reason in the message line.
    void evaluate();

private:
    QLineEdit* TextExpression;
    QLineEdit* TextResult;
    QLabel* LabMessage;
    QListWidget* ListHistory;
    QButtonGroup* unit_;
};

class AngleDialog : public QDialog {
    Q_OBJECT

public:
    explicit AngleDialog(QWidget* parent = nullptr);

    // The three boxes as the user types into one of them: the other two follow.
    enum Box { Degrees, Dms, Radians };
    void convertFrom(Box box);

private:
    QLineEdit* TextDegrees;
    QLineEdit* TextDms;
    QLineEdit* TextRadians;
    QLabel* LabMessage;
};

}  // namespace splinex
