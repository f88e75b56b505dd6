#include "keyinputdialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"
#include "mecora/key/keypreview.h"
#include "mecora/key/keywizard.h"
#include "mecora/key/ui/keyconditionsdialog.h"
#include "mecora/key/ui/keywidgets.h"
#include "mecora/mecoradoc.h"

namespace mecora {

KeyDesignInputDialog::KeyDesignInputDialog(CMecoraDoc& doc, QWidget* parent) : QDialog(parent), doc_(doc)
{
    setObjectName(QStringLiteral("Dialog130"));
    setWindowTitle(QStringLiteral("                     键设计输入对话框"));

    auto* kindCaption = new QLabel(QStringLiteral("键的类型选择"), this);
    kinds_ = new QListWidget(this);
    kinds_->setObjectName(QStringLiteral("IDC_1028"));
    for (int kind = kKindFlat; kind < kKindFlat + kKeyKindCount; ++kind)
        kinds_->addItem(QString::fromUtf8(keyKindListText(kind)));
    kindCaption->setBuddy(kinds_);

    auto* design = new QGroupBox(QStringLiteral("设计参数"), this);
    auto* form = new QFormLayout(design);
    d_ = keyEdit("IDC_1001", design);
    L_ = keyEdit("IDC_1002", design);
    form->addRow(QStringLiteral("轴直径 d :"), d_);
    form->addRow(QStringLiteral("轮毂长 L :"), L_);

    auto* fitBox = new QGroupBox(QStringLiteral("联接类型"), this);
    fitBox->setObjectName(QStringLiteral("IDC_1021"));
    fit_ = radioGroup(fitBox, {{"IDC_1019", "较松联接"}, {"IDC_1022", "一般联接"}, {"IDC_1023", "较紧联接"}});
    auto* useBox = new QGroupBox(this);
    use_ = radioGroup(useBox, {{"IDC_1009", "传递扭矩用"}, {"IDC_1010", "定位用"}});
    useBox->setAccessibleName(QStringLiteral("半圆键用途"));

    auto* next = keyButton(QStringLiteral("下一步"), "IDC_1000", this);
    next->setDefault(true);
    auto* cancel = keyButton(QStringLiteral("取消"), "IDCANCEL", this);
    connect(next, &QPushButton::clicked, this, &KeyDesignInputDialog::next);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(kinds_, &QListWidget::currentRowChanged, this, &KeyDesignInputDialog::kindChosen);

    auto* left = new QVBoxLayout;
    left->addWidget(kindCaption);
    left->addWidget(kinds_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(design);
    right->addWidget(fitBox);
    right->addWidget(useBox);
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    auto* grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // A run starts from the committed key: its entries, and its conditions for the next step.
    const JIAN* committed = doc_.m_pKey();
    if (committed && isKnownKind(committed->m_nKeyKind))
        doc_.m_keyConditions = keyConditionsOf(*committed, doc_.m_keyConditions);
    showEntries(designInputOf(committed));
    resize(tk::DialogUnits::of(font()).size(163, 138).expandedTo(sizeHint()));
}

void KeyDesignInputDialog::showEntries(const KeyDesignInput& input)
{
    d_->setText(QString::number(input.d));
    L_->setText(QString::number(input.L));
    fit_->button(input.fit)->setChecked(true);
    use_->button(input.use)->setChecked(true);
    kinds_->setCurrentRow(input.kind - kKindFlat);
    kindChosen();
}

void KeyDesignInputDialog::kindChosen()
{
    const KeyInputEnables on = keyInputEnables(kKindFlat + kinds_->currentRow());
    for (QAbstractButton* b : use_->buttons())
        b->setEnabled(on.use);
    L_->setEnabled(on.hubLength);
    fit_->buttons().front()->parentWidget()->setEnabled(on.fit);
}

void KeyDesignInputDialog::next()
{
    KeyDesignInput input;
    input.kind = kKindFlat + kinds_->currentRow();
    input.fit = fit_->checkedId();
    input.use = use_->checkedId();
    const std::optional<std::int16_t> d = readShortEdit(this, d_, "轴直径 d");
    if (!d)
        return;
    input.d = *d;
    // A Woodruff key has no hub length: whatever its greyed entry holds is not read.
    if (L_->isEnabled()) {
        const std::optional<std::int16_t> L = readShortEdit(this, L_, "轮毂长 L");
        if (!L)
            return;
        input.L = *L;
    }

    std::unique_ptr<JIAN> key;
    if (const StepResult stop = startKeyDesign(input, key)) {
        showRefusal(this, *stop);
        return;
    }
    doc_.SetWorkKey(std::move(key));

    runInPlace(this, [this] {
        KeyConditionsDialog conditions(doc_, *doc_.m_pWorkKey(), parentWidget());
        return tk::runModal(&conditions);
    });
}

}  // namespace mecora
