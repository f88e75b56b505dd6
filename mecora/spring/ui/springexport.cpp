/*
 * Asks for a report file name and, when one is chosen and the document holds a spring, writes the
 * spring design report there, naming the file and the errno reason on failure.
 */
#include "springexport.h"

#include <QCoreApplication>
#include <cerrno>

#include "mecora/document/docjobs.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/view/ui/reportfiledialog.h"

namespace mecora {

void OnSpringReportExport(QWidget* parent, const CMecoraDoc& doc)
{
    if (const auto path =
            askReportFileName(parent, QCoreApplication::translate("mecora::SpringExport", "生成弹簧文档")))
        if (doc.m_pSpring() && !exportDesignReport(doc, Design::Spring, *path))
            tellReportNotWritten(parent, *path, errno);
}

}  // namespace mecora
