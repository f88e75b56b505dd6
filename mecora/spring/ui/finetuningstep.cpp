/*
 * Picks the fine-tuning dialog by the spring's kind and returns its modal result.
 */
#include "finetuningstep.h"

#include <QDialog>

#include "common/ui/toolkit.h"
#include "mecora/spring/spring.h"
#include "mecora/spring/ui/compressiondialog.h"
#include "mecora/spring/ui/extensiondialog.h"

namespace mecora {

int runFineTuningStep(CMecoraDoc& doc, CSpring& spring, QWidget* parent)
{
    // Any kind other than extension, compression among them, opens dialog 148.
    if (spring.m_nKind == CSpring::kExtension) {
        ExtensionDesignDialog dialog(doc, spring, parent);
        return tk::runModal(&dialog);
    }
    CompressionDesignDialog dialog(doc, spring, parent);
    return tk::runModal(&dialog);
}

}  // namespace mecora
