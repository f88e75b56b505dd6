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

// After a report that could not be written: a message naming the file and why, from the
// errno of the failure, so that nothing passes for done.
void tellReportNotWritten(QWidget* parent, const std::string& path, int error);

}  // namespace mecora
