#include "appicon.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <optional>
#include <utility>

namespace tk {
namespace {

// The program's icon, its pictures read from the resources when a picture of it is first
// asked for. Decoding every size (up to 256 pixels) took a noticeable part of the start, for
// a window that may never be shown on a desktop (a picture taken offscreen); where one is,
// the desktop asks for the pictures as the window opens and gets the same ones as ever.
class ResourceIconEngine : public QIconEngine {
public:
    explicit ResourceIconEngine(QList<std::pair<int, QString>> files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    // The sizes are in the files' names: nothing needs to be read to list them.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const auto& [size, file] : files_)
                sizes.append(QSize(size, size));
        return sizes;
    }
    bool isNull() override { return files_.isEmpty(); }
    QIconEngine* clone() const override { return new ResourceIconEngine(*this); }
    QString key() const override { return QStringLiteral("ResourceIconEngine"); }

private:
    QIcon& icon()
    {
        if (!icon_) {
            icon_.emplace();
            for (const auto& [size, file] : files_)
                icon_->addFile(file, QSize(size, size));
        }
        return *icon_;
    }

    QList<std::pair<int, QString>> files_;
    std::optional<QIcon> icon_;
};

}  // namespace

void setDesktopIdentity(const QString& desktopId)
{
    QGuiApplication::setDesktopFileName(desktopId);
    QList<std::pair<int, QString>> files;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/%1/%2.png").arg(desktopId).arg(size);
        if (QFile::exists(file))
            files.append({size, file});
    }
    if (!files.isEmpty())
        QApplication::setWindowIcon(QIcon(new ResourceIconEngine(std::move(files))));
}

}  // namespace tk
