#include "keyexport.h"

#include <cerrno>

#include "mecora/key/keyreport.h"
#include "mecora/mecoradoc.h"
#include "mecora/ui/reportfiledialog.h"

namespace mecora {

void OnKeyReportExport(QWidget* parent, const CMecoraDoc& doc)
{
    // The export reads the key record whatever design the document is about, so that a
    // document that went on to a spring design can still give its key's report.
    if (const auto path = askReportFileName(parent, QStringLiteral("生成键文档")))
        if (doc.m_pWorkKey && !exportKeyReport(doc.m_pWorkKey, *path))
            tellReportNotWritten(parent, *path, errno);
}

}  // namespace mecora
