#pragma once
// 键设计 (kKeyDesign): the key design wizard on the view's document. The document holds a key
// design from the moment the command starts, even if the wizard is cancelled; a finished
// wizard's key replaces the committed one, a cancelled one leaves it as it was. Every view of
// the document then shows what it holds.

namespace mecora {

class CMecoraView;

void OnKeyDesign(CMecoraView* view);

}  // namespace mecora
