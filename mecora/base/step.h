#pragma once
// What a wizard step answers. The key and spring wizards' steps are pure functions that
// take the entries of their dialog and the record, and either let the wizard go on or
// refuse with the message the dialog shows. The dialogs and the batch modes both read this.

#include <optional>
#include <string>

namespace mecora {

// The message that stops a step. The dialog shows it in a message box (or in its note, when
// `inNote`), keeps its entries and gives the focus to the control `focus` names; the batch
// modes print the text.
// How grave a refusal is, which its message box shows by its icon: a warning about the data,
// data that contradict each other, or a design this program cannot make for the data given.
enum class Gravity { Warning, Error, Unavailable };

struct StepMessage {
    std::string text;
    std::string caption;  // empty: the program's own caption
    bool inNote = false;  // shown in a note of the dialog, not in a box
    int focus = 0;        // control id of the entry the refusal is about; 0: none in particular
    Gravity gravity = Gravity::Warning;
    bool operator==(const StepMessage&) const = default;
};

// Nothing: the step is done and the wizard goes on. A message: the step is refused.
using StepResult = std::optional<StepMessage>;

}  // namespace mecora
