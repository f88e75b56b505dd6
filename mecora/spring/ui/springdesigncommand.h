#pragma once
// 弹簧设计 (command 32773): the spring design wizard on a document, from the material to
// the sized spring. The document is about its spring from the start; the design the wizard
// ends with is committed, and a cancelled wizard leaves the committed design as it was.

class QWidget;

namespace mecora {

class CMecoraDoc;
class CMecoraView;

// Runs the wizard modally over `view` and returns the material dialog's result
// (QDialog::Accepted when a design was committed). The caller redraws the view.
int runSpringWizard(CMecoraDoc& doc, QWidget* view);

// The command in a view: the wizard on the view's document, then every view of the document
// shows what it holds.
void OnSpringDesign(CMecoraView* view);

// 弹簧选型: the same wizard, whose constraints step searches every admissible spring of what
// has been typed (its default button); "用此方案" in the list leads through the fine-tuning
// step, whose "完  成" commits the design as 弹簧设计 does.
int runSpringSearch(CMecoraDoc& doc, QWidget* view);
void OnSpringSearch(CMecoraView* view);

}  // namespace mecora
