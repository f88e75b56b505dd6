#include "springexport.h"

#include <cerrno>

#include "mecora/mecoradoc.h"
#include "mecora/spring/springreport.h"
#include "mecora/ui/reportfiledialog.h"

namespace mecora {

void OnSpringReportExport(QWidget* parent, const CMecoraDoc& doc)
{
    const auto path = askReportFileName(parent, QStringLiteral("生成弹簧文档"));
    if (!path || !doc.m_pWorkSpring)
        return;
    if (doc.m_pSpring && !exportSpringReport(doc.m_pSpring, *path))
        tellReportNotWritten(parent, *path, errno);
}

}  // namespace mecora
