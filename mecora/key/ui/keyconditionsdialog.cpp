/*
 * Runs the second step of the key wizard. Radio groups choose material, joint and load, and
 * entries hold power, speed and two optional own allowed stresses, all filled from the document's
 * remembered KeyConditions. next() reads every entry strictly and refuses bad numbers or
 * conditions. Otherwise it applies the conditions to the wizard's key, stores them in the document
 * and runs the main dimensions step in place of this one. reject() instead stores whatever entries
 * parse and leaves the rest as the document had them.
 */
#include "keyconditionsdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/entrynumber.h"
#include "common/numtext.h"
#include "common/ui/dialogunits.h"
#include "common/ui/helpwindow.h"
#include "common/ui/toolkit.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/key/keypreview.h"
#include "mecora/key/keywizard.h"
#include "mecora/key/ui/keymaindialog.h"
#include "mecora/key/ui/keywidgets.h"

namespace mecora {

namespace {

// Power and speed are shown through common::generalForm.
QString realText(double x) { return QString::fromStdString(common::generalForm(x)); }

}  // namespace

KeyConditionsDialog::KeyConditionsDialog(CMecoraDoc& doc, JIAN& key, QWidget* parent)
    : QDialog(parent), doc_(doc), key_(key)
{
    namespace entry = key_conditions_entry;
    setObjectName(QStringLiteral("Dialog131"));
    setWindowTitle(tr("                           键设计条件对话框"));

    auto* materialBox = new QGroupBox(tr("零件材料"), this);
    // Each group's checked id is read as an offset from the first code of its table
    // (kMaterialSteel, kJointStatic, kLoadSteady), so a button's position in these lists fixes its
    // code.
    material_ = keyRadios(materialBox, "mecora::KeyConditionsDialog",
                          {{1002, QT_TRANSLATE_NOOP("mecora::KeyConditionsDialog", "钢")},
                           {1003, QT_TRANSLATE_NOOP("mecora::KeyConditionsDialog", "铸铁")}});
    auto* jointBox = new QGroupBox(tr("联接方式"), this);
    joint_ = keyRadios(jointBox, "mecora::KeyConditionsDialog",
                       {{1004, QT_TRANSLATE_NOOP("mecora::KeyConditionsDialog", "静连结")},
                        {1005, QT_TRANSLATE_NOOP("mecora::KeyConditionsDialog", "动连结")}});
    auto* loadBox = new QGroupBox(tr("载荷性质"), this);
    load_ = keyRadios(loadBox, "mecora::KeyConditionsDialog",
                      {{1009, QT_TRANSLATE_NOOP("mecora::KeyConditionsDialog", "静载")},
                       {1011, QT_TRANSLATE_NOOP("mecora::KeyConditionsDialog", "轻微冲击")},
                       {1012, QT_TRANSLATE_NOOP("mecora::KeyConditionsDialog", "冲击")}});

    auto* values = new QGroupBox(tr("设计校核参数"), this);
    power_ = keyEdit(entry::kPower, values);
    speed_ = keyEdit(entry::kSpeed, values);
    // The own-value check boxes have no caption of their own; the row helper gives each one its
    // label's text as its accessible name.
    ownSigmaOn_ = withId(new QCheckBox(values), 1000);
    ownSigma_ = keyEdit(entry::kOwnSigma, values);
    ownTauOn_ = withId(new QCheckBox(values), 1010);
    ownTau_ = keyEdit(entry::kOwnTau, values);
    auto* grid = new QGridLayout(values);
    // Puts an optional switch in column 0, a label bound as buddy to the entry in column 1, and
    // the entry in column 2. Only the entry column stretches.
    const auto row = [&](int r, QCheckBox* box, const QString& caption, QLineEdit* edit) {
        auto* label = new QLabel(caption, values);
        label->setBuddy(edit);
        if (box) {
            grid->addWidget(box, r, 0);
            box->setAccessibleName(label->text());
        }
        grid->addWidget(label, r, 1);
        grid->addWidget(edit, r, 2);
    };
    row(0, nullptr, tr("传递功率 P （kw）:"), power_);
    row(1, nullptr, tr("转速 n （r/min）:"), speed_);
    row(2, ownSigmaOn_, tr("自定义的 [σ]jy  (MPa):"), ownSigma_);
    row(3, ownTauOn_, tr("自定义的 [τ]  (MPa):"), ownTau_);
    grid->setColumnStretch(2, 1);
    // Uses clicked rather than toggled, so setChecked in showEntries does not run ownValueSwitched
    // and wipe a remembered value back to 0.
    connect(ownSigmaOn_, &QCheckBox::clicked, this, [this] { ownValueSwitched(ownSigmaOn_, ownSigma_); });
    connect(ownTauOn_, &QCheckBox::clicked, this, [this] { ownValueSwitched(ownTauOn_, ownTau_); });

    auto* next = keyButton(tr("下一步"), kIdOk, this);
    next->setDefault(true);
    auto* back = keyButton(tr("上一步"), kIdCancel, this);
    // The guide's section on the allowed stresses, joints and loads of this step.
    auto* about = keyButton(tr("说明"), 1025, this);
    connect(about, &QPushButton::clicked, this,
            [] { tk::HelpWindow::instance()->showSection(QStringLiteral("key-conditions")); });
    connect(next, &QPushButton::clicked, this, &KeyConditionsDialog::next);
    connect(back, &QPushButton::clicked, this, &KeyConditionsDialog::reject);

    auto* choices = new QHBoxLayout;
    choices->addWidget(materialBox);
    choices->addWidget(jointBox);
    choices->addWidget(loadBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(about);
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(back);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(values);
    layout->addStretch();
    layout->addLayout(buttons);

    // Runs once all controls exist and shows the conditions remembered in the document.
    showEntries(doc_.m_keyConditions);
    resize(tk::DialogUnits::of(font()).size(198, 145).expandedTo(sizeHint()));
}

void KeyConditionsDialog::showEntries(const KeyConditions& c)
{
    // Codes outside the tables (never set by this dialog) leave no radio button chosen.
    const auto choose = [](QButtonGroup* group, int position) {
        if (QAbstractButton* b = group->button(position))
            b->setChecked(true);
    };
    // For example, a stored material of kMaterialSteel + 1 checks the second button, 铸铁.
    choose(material_, c.material - kMaterialSteel);
    choose(joint_, c.joint - kJointStatic);
    choose(load_, c.load - kLoadSteady);
    power_->setText(realText(c.power));
    speed_->setText(realText(c.speed));
    ownSigmaOn_->setChecked(c.ownSigmaOn);
    // The own values are shown as whole numbers, and their entries are open only when switched on.
    ownSigma_->setText(QString::number(c.ownSigma));
    ownSigma_->setEnabled(c.ownSigmaOn);
    ownTauOn_->setChecked(c.ownTauOn);
    ownTau_->setText(QString::number(c.ownTau));
    ownTau_->setEnabled(c.ownTauOn);
}

// Switching an own value off forgets it; switching it on opens its entry.
void KeyConditionsDialog::ownValueSwitched(QCheckBox* box, QLineEdit* edit)
{
    edit->setEnabled(box->isChecked());
    if (box->isChecked()) {
        edit->setFocus();
        edit->selectAll();
    } else {
        // An entry switched off is reset to 0, which is what next() and reject() then read and
        // store.
        edit->setText(QStringLiteral("0"));
    }
}

// Starts from the document's conditions, so an entry that does not read keeps its stored value.
// For example, power "abc" leaves the remembered power, while speed "955" replaces the remembered
// speed.
KeyConditions KeyConditionsDialog::entriesAsTheyStand() const
{
    KeyConditions c = doc_.m_keyConditions;
    c.material = kMaterialSteel + material_->checkedId();
    c.joint = kJointStatic + joint_->checkedId();
    c.load = kLoadSteady + load_->checkedId();
    // The remembered value is replaced only when the text yields a value.
    if (const common::RealEntry p = common::readRealEntry(power_->text().toStdString(), ""); p.value)
        c.power = *p.value;
    if (const common::RealEntry n = common::readRealEntry(speed_->text().toStdString(), ""); n.value)
        c.speed = *n.value;
    c.ownSigmaOn = ownSigmaOn_->isChecked();
    c.ownTauOn = ownTauOn_->isChecked();
    if (const common::ShortEntry s = common::readShortEntry(ownSigma_->text().toStdString(), ""); s.value)
        c.ownSigma = *s.value;
    if (const common::ShortEntry t = common::readShortEntry(ownTau_->text().toStdString(), ""); t.value)
        c.ownTau = *t.value;
    return c;
}

// The entries are stored before closing, so the next run of this step shows them as they were
// left.
void KeyConditionsDialog::reject()
{
    doc_.m_keyConditions = entriesAsTheyStand();
    QDialog::reject();
}

// Builds the conditions fresh rather than from the document, so every field comes from the
// controls.
void KeyConditionsDialog::next()
{
    KeyConditions c;
    c.material = kMaterialSteel + material_->checkedId();
    c.joint = kJointStatic + joint_->checkedId();
    c.load = kLoadSteady + load_->checkedId();
    // typed reads each entry under its caption; if allNumbers() says any entry failed, the step
    // stays open.
    TypedNumbers typed(this);
    c.power = typed.real(power_, tr("传递功率 P").toUtf8().constData());
    c.speed = typed.real(speed_, tr("转速 n").toUtf8().constData());
    c.ownSigmaOn = ownSigmaOn_->isChecked();
    c.ownTauOn = ownTauOn_->isChecked();
    // An own value that is switched off has its entry greyed, holding 0, and is not read.
    c.ownSigma = typed.whole16(ownSigma_, c.ownSigma, tr("自定义的 [σ]jy").toUtf8().constData());
    c.ownTau = typed.whole16(ownTau_, c.ownTau, tr("自定义的 [τ]").toUtf8().constData());
    if (!typed.allNumbers())
        return;
    // A set StepResult means the conditions are refused; its message is shown and nothing is
    // stored.
    if (const StepResult stop = checkKeyConditions(c)) {
        showRefusal(this, *stop);
        return;
    }
    KeyMessages messages;
    // Works on the wizard's key itself, and the messages it collects are told before the next step
    // opens.
    applyKeyConditions(key_, c, &messages);
    tell(this, messages);
    // Stored only after both checks pass, so refused conditions never reach the document.
    doc_.m_keyConditions = c;

    // The main dimensions step works on the same key by reference, takes this dialog's parent, and
    // hands its modal result to runInPlace.
    runInPlace(this, [this] {
        KeyMainDimensionsDialog dimensions(key_, parentWidget());
        return tk::runModal(&dimensions);
    });
}

}  // namespace mecora
