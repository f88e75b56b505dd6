#include "keyexport.h"

#include "common/ui/toolkit.h"
#include "mecora/key/keyreport.h"
#include "mecora/mecoradoc.h"

namespace mecora {

void OnKeyReportExport(QWidget* parent, const CMecoraDoc& doc)
{
    const auto path = tk::saveFileName(parent, tk::FileDialog{QStringLiteral("生成键文档"),
                                                              QStringLiteral("文本文件 (*.txt);;所有文件 (*.*)"),
                                                              QStringLiteral("txt"),
                                                              {},
                                                              true});
    // The export reads the key record whatever design the document is about, so that a
    // document that went on to a spring design can still give its key's report.
    if (path)
        exportKeyReport(doc.m_pWorkKey, path->toStdString());
}

} // namespace mecora
