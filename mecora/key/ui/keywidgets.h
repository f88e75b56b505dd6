#pragma once
// What the key dialogs build their controls from, besides what both wizards share (controls
// named by their ids, running a step in another's place, showing a refused step:
// mecora/ui/wizardstep.h), how they tell what a sizing or a check found, and how they refuse
// an entry that is not a number: a message box after which the entry has the focus, with its
// text selected for typing over.

#include <QString>
#include <cstdint>
#include <optional>

#include "mecora/key/jian.h"
#include "mecora/ui/wizardstep.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace mecora {

QLineEdit* keyEdit(int id, QWidget* parent);
// A button that Enter does not press unless it is the dialog's default.
QPushButton* keyButton(const QString& text, int id, QWidget* parent);

// Shows what a sizing or a check had to tell the user, one box each.
void tell(QWidget* dialog, const KeyMessages& messages);

// An entry's number, or nothing after the message that names the entry (`field`) has been
// shown and the entry focused.
std::optional<std::int16_t> readShortEdit(QWidget* dialog, QLineEdit* edit, const char* field);
std::optional<double> readRealEdit(QWidget* dialog, QLineEdit* edit, const char* field);

}  // namespace mecora
