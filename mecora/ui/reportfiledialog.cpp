/*
 * Asks for a report's text-file name through the toolkit's save dialog, returning the path as
 * std::string, or nothing on cancel.
 */
#include "reportfiledialog.h"

#include "common/ui/toolkit.h"

namespace mecora {

std::optional<std::string> askReportFileName(QWidget* parent, const QString& title)
{
    const auto path = tk::saveFileName(
        parent, tk::FileDialog{title, QStringLiteral("文本文件 (*.txt);;所有文件 (*.*)"), QStringLiteral("txt"), {}, true});
    if (!path)
        return std::nullopt;
    return path->toStdString();
}

}  // namespace mecora
