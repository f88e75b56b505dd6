/*
 * Asks for the file a text report is to be saved to, and reports a file that could not be written.
 * The dialog's filter and default suffix go to the toolkit. A cancelled dialog gives nothing.
 */
#include "reportfiledialog.h"

#include <QCoreApplication>

#include "common/textfile.h"
#include "common/translate.h"
#include "common/ui/toolkit.h"

namespace mecora {

std::optional<std::string> askReportFileName(QWidget* parent, const QString& title)
{
    const auto path = tk::saveFileName(
        parent, tk::FileDialog{title,
                               QCoreApplication::translate("mecora::reportFile", "文本文件 (*.txt);;所有文件 (*.*)"),
                               QStringLiteral("txt"),
                               {},
                               true});
    if (!path)
        return std::nullopt;
    return path->toStdString();
}

void tellReportNotWritten(QWidget* parent, const std::string& path, int error)
{
    // The message joins the path with the reason derived from the errno.
    const std::string text = common::format(common::translate("mecora::reportFile", "无法生成报告文件“%1”：%2。"),
                                            {path, common::writeFailureReason(error)});
    tk::message(parent, QString::fromStdString(text), QStringLiteral("Mecora"), tk::Icon::Warning);
}

}  // namespace mecora
