#include "keymaindialog.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"
#include "mecora/key/jian.h"
#include "mecora/key/keywizard.h"
#include "mecora/key/ui/keypreviewdialog.h"

namespace mecora {

KeyMainDimensionsDialog::KeyMainDimensionsDialog(JIAN& key, QWidget* parent) : QDialog(parent), key_(key)
{
    setObjectName(QStringLiteral("Dialog142"));
    setWindowTitle(QStringLiteral("                                              键主要设计尺寸 "));

    auto* next = new QPushButton(QStringLiteral("下一步"), this);
    next->setObjectName(QStringLiteral("IDOK"));
    next->setDefault(true);
    auto* back = new QPushButton(QStringLiteral("上一步"), this);
    back->setObjectName(QStringLiteral("IDCANCEL"));
    connect(next, &QPushButton::clicked, this, &KeyMainDimensionsDialog::next);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout(this);
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(back);
    resize(tk::DialogUnits::of(font()).size(271, 140).expandedTo(sizeHint()));
    checkKeyStrength(key_);
}

// The size preview runs in this dialog's place; its "上一步" brings this one back.
void KeyMainDimensionsDialog::next()
{
    hide();
    KeyPreviewDialog preview(key_, parentWidget());
    if (tk::runModal(&preview) == QDialog::Accepted) {
        accept();
        return;
    }
    show();
}

}  // namespace mecora
