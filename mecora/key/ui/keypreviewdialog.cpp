#include "keypreviewdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"
#include "mecora/key/keypreview.h"
#include "mecora/key/ui/keyillustration.h"
#include "mecora/key/ui/keytolerancesdialog.h"
#include "mecora/view/ui/wizardstep.h"

namespace mecora {

KeyPreviewDialog::KeyPreviewDialog(const JIAN& key, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Dialog135"));
    setWindowTitle(tr("                    键尺寸预览对话框"));

    auto* caption = new QLabel(tr("该键设计尺寸如下 ：( mm )"), this);
    auto* list = withId(new QListWidget(this), 1031);
    // The list is for reading: its lines keep the order they were added in and none can be chosen.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    for (const std::string& line : keyPreviewLines(key))
        list->addItem(QString::fromStdString(line));
    caption->setBuddy(list);

    auto* finish = withId(new QPushButton(tr("完成"), this), kIdOk);
    finish->setDefault(true);
    auto* back = withId(new QPushButton(tr("上一步"), this), kIdCancel);
    // The illustration of what the dimensions measure, as the main dimensions step shows it,
    // and this key's tolerance zones as a table to copy.
    auto* drawing = withId(new QPushButton(tr("关于该键的国标图例\n及尺寸标注"), this), 1032);
    auto* tolerances = withId(new QPushButton(tr("键与键槽尺寸\n公差带"), this), 1030);
    connect(finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(drawing, &QPushButton::clicked, this, [this] {
        KeyIllustrationDialog illustration(this);
        tk::runModal(&illustration);
    });
    connect(tolerances, &QPushButton::clicked, this, [this, &key] {
        KeyTolerancesDialog zones(key, this);
        tk::runModal(&zones);
    });

    auto* grid = new QGridLayout(this);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(list, 1, 0, 5, 1);
    grid->addWidget(finish, 1, 1);
    grid->addWidget(back, 2, 1);
    grid->addWidget(drawing, 3, 1);
    grid->addWidget(tolerances, 4, 1);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(0, 1);
    resize(tk::DialogUnits::of(font()).size(192, 161).expandedTo(sizeHint()));
}

}  // namespace mecora
