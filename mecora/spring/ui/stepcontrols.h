#pragma once
// What the spring wizard's dialogs share besides what every wizard step shares
// (mecora/view/ui/wizardstep.h): numbers typed into edits, the two step buttons and the layout.

#include <QString>
#include <functional>

#include "mecora/view/ui/wizardstep.h"

class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mecora {

// An edit for a decimal number, showing `value` as the dialog's data exchange shows it.
QLineEdit* numberEdit(int id, double value, QWidget* parent);
void setNumber(QLineEdit* edit, double value);

// The wizard's two buttons: "下一步" (the default) and the one that goes back or cancels.
QPushButton* nextButton(int id, QWidget* parent);
QPushButton* backButton(const QString& text, QWidget* parent);

// Lays out a step: `left` and `right` side by side (`right` may be null), "下一步" and the
// back button at the bottom right. The right column takes the width the dialog grows by,
// or the left one when `leftGrows`.
void layOutStep(QDialog* dialog, QLayout* left, QLayout* right, QPushButton* next, QPushButton* back,
                bool leftGrows = false);

}  // namespace mecora
