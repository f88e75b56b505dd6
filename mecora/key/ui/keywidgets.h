#pragma once
// What the key dialogs build their controls from and how they refuse an entry that is not a
// number: every control carries the name of its id (IDC_1001), and a refusal is a message box
// after which the entry has the focus, with its text selected for typing over. What both
// wizards share (running a step in another's place, showing a refused step) is in
// mecora/view/ui/wizardstep.h.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "mecora/key/jian.h"
#include "mecora/view/ui/wizardstep.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mecora {

QLineEdit* keyEdit(const char* id, QWidget* parent);
QPushButton* keyButton(const QString& text, const char* id, QWidget* parent);

// Radio buttons (id, caption) laid out one under another in `box`, in a group whose ids are
// their positions.
QButtonGroup* radioGroup(QWidget* box, std::initializer_list<std::pair<const char*, const char*>> radios);

// Shows what a sizing or a check had to tell the user, one box each.
void tell(QWidget* dialog, const KeyMessages& messages);

// An entry's number, or nothing after the message that names the entry (`field`) has been
// shown and the entry focused.
std::optional<std::int16_t> readShortEdit(QWidget* dialog, QLineEdit* edit, const char* field);
std::optional<double> readRealEdit(QWidget* dialog, QLineEdit* edit, const char* field);

}  // namespace mecora
