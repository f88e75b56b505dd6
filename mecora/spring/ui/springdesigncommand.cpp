/*
 * Runs the spring wizard from its material step between the document's begin and end of a spring
 * design, and backs the two view commands with it. They do nothing for a view without a document
 * and refresh every view after. The search differs only by a SearchFirst held for the wizard's
 * whole run.
 */
#include "springdesigncommand.h"

#include "common/ui/toolkit.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/spring/ui/constraintsdialog.h"
#include "mecora/spring/ui/materialdialog.h"
#include "mecora/view/ui/mecoraview.h"
#include "mecora/view/ui/opendocument.h"

namespace mecora {

int runSpringWizard(CMecoraDoc& doc, QWidget* view)
{
    doc.BeginSpringDesign();
    SpringMaterialDialog materials(doc, view);
    const int result = tk::runModal(&materials);
    // Only a run that made a record of its own has something to commit.
    doc.EndSpringDesign(result == QDialog::Accepted && doc.m_pWorkSpring() != doc.m_pSpring());
    return result;
}

void OnSpringDesign(CMecoraView* view)
{
    OpenDocument* document = view->document();
    if (!document)
        return;
    runSpringWizard(document->doc(), view);
    document->UpdateAllViews();
}

int runSpringSearch(CMecoraDoc& doc, QWidget* view)
{
    const ConstraintsDialog::SearchFirst searching;
    return runSpringWizard(doc, view);
}

void OnSpringSearch(CMecoraView* view)
{
    OpenDocument* document = view->document();
    if (!document)
        return;
    runSpringSearch(document->doc(), view);
    document->UpdateAllViews();
}

}  // namespace mecora
