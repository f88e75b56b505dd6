#pragma once
// What every step of the workbench's wizards does the same way, key and spring alike:
// controls named by their ids, the numbers typed into a step's entries read one way, the next
// step run in a step's place, and a refused step shown.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "mecora/base/step.h"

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

// Reads the numbers typed into a step's entries strictly (common/entrynumber.h), in the order
// the step takes them, so that "12mm" never goes on as 12. An entry the user can type into
// (enabled and not hidden) that holds no number of its kind is refused by its name: `name`,
// else its label without the mnemonic mark, else its accessible name. Only the first refusal
// counts, and the step asks allNumbers before it uses anything it read.
class TypedNumbers {
public:
    explicit TypedNumbers(QDialog* dialog) : dialog_(dialog) {}

    // Any plain decimal number. An entry closed to typing is not judged: it reads, as a
    // refused one does, as far as its text begins with a number (common::readNumber), so
    // the -1 a hidden field holds goes on as -1.
    double real(QLineEdit* edit, const char* name = nullptr);
    // A whole number of 16 bits, for the entries kept in 16-bit fields. An entry closed to
    // typing is not read: `closed` stands for it, and for a refused one.
    std::int16_t whole16(QLineEdit* edit, std::int16_t closed, const char* name = nullptr);

    // Whether every open entry read held a number. When one did not, its message has been
    // shown (a warning under the program's caption) and it has the focus, its text selected
    // for typing over.
    bool allNumbers();

private:
    // Whether the user can type into `edit`: only such an entry is judged.
    static bool open(const QLineEdit* edit);
    std::string entryName(const QLineEdit* edit, const char* name) const;
    void refuse(QLineEdit* edit, std::string message);

    QDialog* dialog_;
    QLineEdit* refused_ = nullptr;
    std::string refusal_;
};

// Runs the next step (`run` runs it and returns its result) in the place of `dialog`, which
// hides meanwhile: OK from it ends `dialog` with OK too, anything else brings `dialog` back
// as it was. `dialog` must be running through tk::runModal.
void runInPlace(QDialog* dialog, const std::function<int()>& run);

// Shows a refused step: the message box with its caption (or nothing here when the
// message went to a note of the dialog), then the focus on the control it names, with an
// entry's text selected for typing over.
void showRefusal(QDialog* dialog, const StepMessage& message);

}  // namespace mecora
