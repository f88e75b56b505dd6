#pragma once
// 生成弹簧设计报告 (kSpringReport): asks where to write the spring report as a text file and writes
// it there. It stays silent when the user cancels and when the document holds no spring
// design; a file that cannot be written is named in a message with the reason.

class QWidget;

namespace mecora {

class CMecoraDoc;

void OnSpringReportExport(QWidget* parent, const CMecoraDoc& doc);

}  // namespace mecora
