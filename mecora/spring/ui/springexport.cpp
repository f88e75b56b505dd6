#include "springexport.h"

#include "common/ui/toolkit.h"
#include "mecora/mecoradoc.h"
#include "mecora/spring/springreport.h"

namespace mecora {

void OnSpringReportExport(QWidget* parent, const CMecoraDoc& doc)
{
    const auto path = tk::saveFileName(parent, tk::FileDialog{QStringLiteral("生成弹簧文档"),
                                                              QStringLiteral("文本文件 (*.txt);;所有文件 (*.*)"),
                                                              QStringLiteral("txt"),
                                                              {},
                                                              true});
    if (!path || !doc.m_pWorkSpring)
        return;
    exportSpringReport(doc.m_pSpring, path->toStdString());
}

}  // namespace mecora
