/*
 * Builds the first step of the key wizard: a list of key kinds, entries for shaft diameter d and
 * hub length L, one radio group for the fit and one for the use, and Next/Cancel buttons. On
 * opening, if the document's committed key has a known kind, its conditions are copied into the
 * document, and the entries are filled through designInputOf. Choosing a kind calls kindChosen,
 * which enables or greys controls as keyInputEnables says. Next reads the entries, has
 * startKeyDesign size a new key, makes it the document's work key and opens the conditions dialog
 * through runInPlace.
 */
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
#include "mecora/document/mecoradoc.h"
#include "mecora/key/keypreview.h"
#include "mecora/key/keywizard.h"
#include "mecora/key/ui/keyconditionsdialog.h"
#include "mecora/key/ui/keywidgets.h"

namespace mecora {

KeyDesignInputDialog::KeyDesignInputDialog(CMecoraDoc& doc, QWidget* parent) : QDialog(parent), doc_(doc)
{
    setObjectName(QStringLiteral("Dialog130"));
    setWindowTitle(tr("                     键设计输入对话框"));

    auto* kindCaption = new QLabel(tr("键的类型选择"), this);
    kinds_ = withId(new QListWidget(this), 1028);
    // List row r stands for kind kKindFlat + r, and showEntries, kindChosen and next all rely on
    // this offset.
    for (int kind = kKindFlat; kind < kKindFlat + kKeyKindCount; ++kind)
        kinds_->addItem(QString::fromStdString(keyKindName(kind)));
    kindCaption->setBuddy(kinds_);

    auto* design = new QGroupBox(tr("设计参数"), this);
    auto* form = new QFormLayout(design);
    d_ = keyEdit(key_input_entry::kShaftD, design);
    L_ = keyEdit(key_input_entry::kHubL, design);
    form->addRow(tr("轴直径 d :"), d_);
    form->addRow(tr("轮毂长 L :"), L_);

    auto* fitBox = withId(new QGroupBox(tr("联接类型"), this), 1021);
    fit_ = keyRadios(fitBox, "mecora::KeyDesignInputDialog",
                     {{1019, QT_TRANSLATE_NOOP("mecora::KeyDesignInputDialog", "较松联接")},
                      {1022, QT_TRANSLATE_NOOP("mecora::KeyDesignInputDialog", "一般联接")},
                      {1023, QT_TRANSLATE_NOOP("mecora::KeyDesignInputDialog", "较紧联接")}});
    auto* useBox = new QGroupBox(this);
    use_ = keyRadios(useBox, "mecora::KeyDesignInputDialog",
                     {{1009, QT_TRANSLATE_NOOP("mecora::KeyDesignInputDialog", "传递扭矩用")},
                      {1010, QT_TRANSLATE_NOOP("mecora::KeyDesignInputDialog", "定位用")}});
    useBox->setAccessibleName(tr("半圆键用途"));

    auto* next = keyButton(tr("下一步"), 1000, this);
    next->setDefault(true);
    auto* cancel = keyButton(tr("取消"), kIdCancel, this);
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
    // With no committed key, or one of an unknown kind, the document's current m_keyConditions
    // stay as they are.
    if (committed && isKnownKind(committed->m_nKeyKind))
        doc_.m_keyConditions = keyConditionsOf(*committed, doc_.m_keyConditions);
    showEntries(designInputOf(committed));
    // Dialog units 163×138 are converted with the current font and grown to sizeHint, so the
    // layout is never clipped.
    resize(tk::DialogUnits::of(font()).size(163, 138).expandedTo(sizeHint()));
}

void KeyDesignInputDialog::showEntries(const KeyDesignInput& input)
{
    d_->setText(QString::number(input.d));
    L_->setText(QString::number(input.L));
    // input.fit and input.use must be among the ids given to keyRadios above, because button(id)
    // looks the radio up by that id.
    fit_->button(input.fit)->setChecked(true);
    use_->button(input.use)->setChecked(true);
    kinds_->setCurrentRow(input.kind - kKindFlat);
    // setCurrentRow emits currentRowChanged only when the row changes, so kindChosen is called
    // here to set the enables even when the row was already current.
    kindChosen();
}

void KeyDesignInputDialog::kindChosen()
{
    const KeyInputEnables on = keyInputEnables(kKindFlat + kinds_->currentRow());
    for (QAbstractButton* b : use_->buttons())
        b->setEnabled(on.use);
    L_->setEnabled(on.hubLength);
    // All fit radios share fitBox as parent, so disabling that box greys the whole group and its
    // title.
    fit_->buttons().front()->parentWidget()->setEnabled(on.fit);
}

void KeyDesignInputDialog::next()
{
    KeyDesignInput input;
    input.kind = kKindFlat + kinds_->currentRow();
    input.fit = fit_->checkedId();
    input.use = use_->checkedId();
    // Both entries are read before the single allNumbers check; if either is not a number, the
    // dialog stays open and nothing is sized.
    TypedNumbers typed(this);
    input.d = typed.whole16(d_, input.d, tr("轴直径 d").toUtf8().constData());
    // A Woodruff key has no hub length: whatever its greyed entry holds is not read.
    input.L = typed.whole16(L_, input.L, tr("轮毂长 L").toUtf8().constData());
    if (!typed.allNumbers())
        return;

    std::unique_ptr<JIAN> key;
    // A non-empty StepResult is a refusal: its reason is shown and the document is left unchanged.
    if (const StepResult stop = startKeyDesign(input, key)) {
        showRefusal(this, *stop);
        return;
    }
    // The key must be the work key before the conditions dialog opens, because that dialog reads
    // it through doc_.m_pWorkKey().
    doc_.SetWorkKey(std::move(key));

    runInPlace(this, [this] {
        // The conditions dialog is parented to this dialog's parent, not to this dialog, since it
        // runs in this dialog's place.
        KeyConditionsDialog conditions(doc_, *doc_.m_pWorkKey(), parentWidget());
        return tk::runModal(&conditions);
    });
}

}  // namespace mecora
