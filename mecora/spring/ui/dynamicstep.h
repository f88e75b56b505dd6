#pragma once
// The step after the constraints: the fine-tuning of a sized spring, dialog 148 for a
// compression spring and 149 for an extension spring. The constraints dialog calls only
// this function, so the fine-tuning dialogs plug in here and nowhere else.
//
// A compression spring goes to dialog 148. Until dialog 149 exists, an extension spring
// only gets the checks its fine-tuning would open with (fatigue and static when requested,
// resonance for class 1) and QDialog::Accepted: the wizard then ends with the spring as
// sized, exactly as `mecora --design-spring` leaves it.

class QWidget;

namespace mecora {

class CMecoraDoc;
class CSpring;

// `spring` is the document's working record, sized; the checks requested in it are those
// whose data the constraints step found. Returns QDialog::Accepted to end the whole wizard
// with the design, anything else to go back to the constraints.
int runDynamicDesign(CMecoraDoc& doc, CSpring& spring, QWidget* parent);

}  // namespace mecora
