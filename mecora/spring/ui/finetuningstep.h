#pragma once
// The step after the constraints: the fine-tuning of a sized spring, dialog 148 for a
// compression spring and 149 for an extension spring. The constraints dialog calls only
// this function, so the fine-tuning dialogs plug in here and nowhere else.
//
// Both open on the spring as sized and run the checks it was sized for, as
// `mecora --design-spring` does, so a design finished without a change is the batch mode's.

class QWidget;

namespace mecora {

class CMecoraDoc;
class CSpring;

// `spring` is the document's working record, sized; the checks requested in it are those
// whose data the constraints step found. Returns QDialog::Accepted to end the whole wizard
// with the design, anything else to go back to the constraints.
int runFineTuningStep(CMecoraDoc& doc, CSpring& spring, QWidget* parent);

}  // namespace mecora
