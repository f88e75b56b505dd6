/*
 * Builds the About box by hand at fixed places given in dialog units of its 8-point font,
 * converted through tk::DialogUnits::classic: the application icon, a version label and a default
 * button that accepts the dialog.
 */
#include "aboutdlg.h"

#include <QLabel>
#include <QPushButton>

#include "common/ui/dialogunits.h"
#include "mecora/shell/ui/images.h"

namespace mecora {

namespace {

// The box keeps the fixed places it was drawn with, in the units of its 8-point font.
QRect dialogUnits(int x, int y, int w, int h) { return tk::DialogUnits::classic().rect(x, y, w, h); }

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    // The object name carries the dialog's number, so it reads "Dialog100" for IDD 100.
    setObjectName(QStringLiteral("Dialog%1").arg(IDD));
    setWindowTitle(tr("关于Mecora"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);
    // The size comes from 217 by 55 dialog units and is fixed, so the absolute child positions
    // below stay inside the box.
    setFixedSize(dialogUnits(0, 0, 217, 55).size());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("IconLabel"));
    icon->setPixmap(applicationIcon().pixmap(32, 32));
    // Only the top-left corner comes from dialog units; the size stays 32 by 32 pixels to match
    // the pixmap taken from the icon.
    icon->setGeometry(QRect(dialogUnits(11, 17, 0, 0).topLeft(), QSize(32, 32)));

    auto* text = new QLabel(tr("Mecora 1.0 版"), this);
    text->setObjectName(QStringLiteral("VersionLabel"));
    // The label is made 4 pixels taller than its 8 dialog units.
    text->setGeometry(dialogUnits(40, 10, 119, 8).adjusted(0, 0, 0, 4));

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setDefault(true);
    ok->setGeometry(dialogUnits(178, 7, 32, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace mecora
