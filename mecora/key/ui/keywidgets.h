#pragma once
// What the key dialogs build their controls from, besides what both wizards share (controls
// named by their ids, typed numbers, running a step in another's place, showing a refused
// step: mecora/view/ui/wizardstep.h), and how they tell what a sizing or a check found.

#include <QString>

#include "mecora/key/jian.h"
#include "mecora/view/ui/wizardstep.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mecora {

QLineEdit* keyEdit(int id, QWidget* parent);
// radioGroup with its captions in the program's language: they are marked with
// QT_TRANSLATE_NOOP(context, ...) where they are written.
QButtonGroup* keyRadios(QWidget* box, const char* context, std::initializer_list<std::pair<int, const char*>> radios);
// A button that Enter does not press unless it is the dialog's default.
QPushButton* keyButton(const QString& text, int id, QWidget* parent);

// Shows what a sizing or a check had to tell the user, one box each.
void tell(QWidget* dialog, const KeyMessages& messages);

}  // namespace mecora
