#pragma once
// 生成键设计报告 (kKeyReport): asks where to write the key report as a text file and writes it
// there. It stays silent when the user cancels and when the document holds no key record;
// a file that cannot be written is named in a message with the reason.

class QWidget;

namespace mecora {

class CMecoraDoc;

void OnKeyReportExport(QWidget* parent, const CMecoraDoc& doc);

}  // namespace mecora
