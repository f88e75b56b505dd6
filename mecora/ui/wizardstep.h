#pragma once
// What every step of the workbench's wizards does the same way, key and spring alike:
// controls named by their ids, the next step run in a step's place, and a refused step shown.

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "mecora/step.h"

class QButtonGroup;
class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

namespace mecora {

// The ids of a step's default button and of the one that goes back or cancels.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// Every control carries its id as its objectName, which tests and screen readers go by:
// "IDC_1053"; kIdOk and kIdCancel are "IDOK" and "IDCANCEL".
QString controlName(int id);
// Gives `widget` the name of control `id` and returns it.
template <class W> W* withId(W* widget, int id)
{
    widget->setObjectName(controlName(id));
    return widget;
}
// The control `id` among the children of `parent`, or null.
template <class W = QWidget> W* findControl(const QObject* parent, int id)
{
    return parent->findChild<W*>(controlName(id));
}

// A label that names `buddy` for keyboard and screen-reader users.
QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent);

// Radio buttons (id, caption) one under another in `box`, in a group whose ids are their
// positions.
QButtonGroup* radioGroup(QWidget* box, std::initializer_list<std::pair<int, const char*>> radios);

// Runs the next step (`run` runs it and returns its result) in the place of `dialog`, which
// hides meanwhile: OK from it ends `dialog` with OK too, anything else brings `dialog` back
// as it was. `dialog` must be running through tk::runModal.
void runInPlace(QDialog* dialog, const std::function<int()>& run);

// Shows a refused step: the message box with its caption (or nothing here when the
// message went to a note of the dialog), then the focus on the control it names, with an
// entry's text selected for typing over.
void showRefusal(QDialog* dialog, const StepMessage& message);

// Whether every entry among `edits` that the user can type into holds a plain number. The
// first one that does not is refused, named by its label, and takes the focus: a step reads
// its numbers only after this, so "12mm" never goes on as 12.
bool openEntriesAreNumbers(QDialog* dialog, std::initializer_list<QLineEdit*> edits);

}  // namespace mecora
