#pragma once
// 生成弹簧设计报告 (kSpringReport): asks where to write the spring report as a text file and writes
// it there. It stays silent when the user cancels, when the document holds no spring design
// and when the file cannot be written.

class QWidget;

namespace mecora {

class CMecoraDoc;

void OnSpringReportExport(QWidget* parent, const CMecoraDoc& doc);

}  // namespace mecora
