/*
 * Runs the key design wizard on the view's open document, between BeginKeyDesign and EndKeyDesign,
 * and tells EndKeyDesign whether the wizard was accepted. Every view is refreshed afterwards, and
 * a view without a document does nothing.
 */
#include "keydesigncommand.h"

#include "common/ui/toolkit.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/key/ui/keyinputdialog.h"
#include "mecora/view/ui/mecoraview.h"
#include "mecora/view/ui/opendocument.h"

namespace mecora {

void OnKeyDesign(CMecoraView* view)
{
    OpenDocument* document = view->document();
    if (!document)
        return;
    CMecoraDoc& doc = document->doc();
    doc.BeginKeyDesign();
    KeyDesignInputDialog wizard(doc, view);
    doc.EndKeyDesign(tk::runModal(&wizard) == QDialog::Accepted);
    document->UpdateAllViews();
}

}  // namespace mecora
