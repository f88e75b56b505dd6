/*
 * Asks for a report file name, then writes the key report there only if the document has a key;
 * the errno left by a failed write gives the reason in the message.
 */
#include "keyexport.h"

#include <QCoreApplication>
#include <cerrno>

#include "mecora/document/docjobs.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/view/ui/reportfiledialog.h"

namespace mecora {

void OnKeyReportExport(QWidget* parent, const CMecoraDoc& doc)
{
    if (const auto path =
            askReportFileName(parent, QCoreApplication::translate("mecora::KeyReportExport", "生成键文档")))
        if (doc.m_pKey() && !exportDesignReport(doc, Design::Key, *path))
            tellReportNotWritten(parent, *path, errno);
}

}  // namespace mecora
