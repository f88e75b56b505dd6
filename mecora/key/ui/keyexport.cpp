#include "keyexport.h"

#include "mecora/docjobs.h"
#include "mecora/ui/reportfiledialog.h"

namespace mecora {

void OnKeyReportExport(QWidget* parent, const CMecoraDoc& doc)
{
    if (const auto path = askReportFileName(parent, QStringLiteral("生成键文档")))
        exportDesignReport(doc, Design::Key, *path);
}

}  // namespace mecora
