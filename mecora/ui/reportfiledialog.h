#pragma once
// The save dialog of the two report commands (生成键设计报告, 生成弹簧设计报告): a text
// file, "txt" added to a name typed without one, a question before an existing file is
// replaced.

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace mecora {

// The path chosen, or nothing when the user cancelled.
std::optional<std::string> askReportFileName(QWidget* parent, const QString& title);

}  // namespace mecora
