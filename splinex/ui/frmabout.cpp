#include "frmabout.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "childwindow.h"
#include "pictures.h"

namespace splinex {

frmAbout::frmAbout(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("关于Splinex "));

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(applicationIcon().pixmap(32, 32));
    auto* title = new QLabel(QStringLiteral("Splinex"));
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* version = new QLabel(tr("版本 %1.%2.%3").arg(kVersion[0]).arg(kVersion[1]).arg(kVersion[2]));
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* description = new QLabel(tr("应用程序                                                  描述"));
    description->setObjectName(QStringLiteral("lblDescription"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(description, 2, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(18, 14, 18, 18);
    layout->setHorizontalSpacing(16);
}

// The labels pass their clicks on to the form, so a click on the title or the description
// closes the box too; the icon and the version line only show, a click on them does nothing.
void frmAbout::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (const QWidget* under = childAt(event->position().toPoint()))
        if (under->objectName() == QLatin1String("picIcon") || under->objectName() == QLatin1String("lblVersion"))
            return;
    unloadForm(this);
}

}  // namespace splinex
