#include "appicon.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace tk {

void setDesktopIdentity(const QString& desktopId)
{
    QGuiApplication::setDesktopFileName(desktopId);
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/%1/%2.png").arg(desktopId).arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

}  // namespace tk
