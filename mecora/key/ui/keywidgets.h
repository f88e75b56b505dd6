#pragma once
// What the key dialogs build their controls from, besides what both wizards share (controls
// named by their ids, typed numbers, running a step in another's place, showing a refused
// step: mecora/view/ui/wizardstep.h), and how they tell what a sizing or a check found.

#include <QString>

#include "mecora/key/jian.h"
#include "mecora/view/ui/wizardstep.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace mecora {

QLineEdit* keyEdit(int id, QWidget* parent);
// A button that Enter does not press unless it is the dialog's default.
QPushButton* keyButton(const QString& text, int id, QWidget* parent);

// Shows what a sizing or a check had to tell the user, one box each.
void tell(QWidget* dialog, const KeyMessages& messages);

}  // namespace mecora
