#pragma once
// What the spring wizard's dialogs share: controls named by their ids, numbers typed into
// edits, and a refused step shown the way every dialog of the wizard shows it.

#include <QString>
#include <functional>

#include "mecora/step.h"

class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mecora {

// The objectName of control `id`: "IDC_1053"; 1 and 2 are "IDOK" and "IDCANCEL".
QString controlName(int id);
// Gives `widget` the name of control `id` and returns it.
template <class W> W* withId(W* widget, int id)
{
    widget->setObjectName(controlName(id));
    return widget;
}

// An edit for a decimal number, showing `value` as the dialog's data exchange shows it.
QLineEdit* numberEdit(int id, double value, QWidget* parent);
void setNumber(QLineEdit* edit, double value);
// The number typed: the value of its numeric beginning; empty or other text reads as 0.
double typedNumber(const QLineEdit* edit);

// A label that names `buddy` for keyboard and screen-reader users.
QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent);

// The wizard's two buttons: "下一步" (the default) and the one that goes back or cancels.
QPushButton* nextButton(int id, QWidget* parent);
QPushButton* backButton(const QString& text, QWidget* parent);

// Lays out a step: `left` and `right` side by side (`right` may be null), "下一步" and the
// back button at the bottom right. The right column takes the width the dialog grows by,
// or the left one when `leftGrows`.
void layOutStep(QDialog* dialog, QLayout* left, QLayout* right, QPushButton* next, QPushButton* back,
                bool leftGrows = false);

// Runs the next step (`run` runs it and returns its result) in the place of `dialog`, which
// hides meanwhile: OK from it ends `dialog` with OK too, anything else brings `dialog` back
// as it was.
void runInPlace(QDialog* dialog, const std::function<int()>& run);

// Shows a refused step: the message box with its caption (or nothing here when the
// message went to a note of the dialog), then the focus on the control it names.
void showRefusal(QDialog* dialog, const StepMessage& message);

}  // namespace mecora
