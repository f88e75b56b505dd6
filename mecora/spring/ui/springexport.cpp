#include "springexport.h"

#include "mecora/docjobs.h"
#include "mecora/ui/reportfiledialog.h"

namespace mecora {

void OnSpringReportExport(QWidget* parent, const CMecoraDoc& doc)
{
    if (const auto path = askReportFileName(parent, QStringLiteral("生成弹簧文档")))
        exportDesignReport(doc, Design::Spring, *path);
}

}  // namespace mecora
