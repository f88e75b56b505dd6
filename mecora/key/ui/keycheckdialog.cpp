/*
 * Builds the key strength check dialog: a list of key kinds, six size entries, three end-form
 * radio buttons, the working conditions and two optional own allowed stresses. Choosing a row in
 * the list runs chooseKind, which turns on only the entries and forms that kind uses. "校核" gathers
 * the raw text and index of every control through entries() and hands them to checkTypedKey. The
 * run either shows a refusal, or keeps the checked key in key_, tells its messages and may open
 * KeyCheckResultDialog over this dialog. key_ lives until done() frees it as the dialog closes.
 */
#include "keycheckdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/dialogunits.h"
#include "common/ui/helpwindow.h"
#include "common/ui/toolkit.h"
#include "mecora/key/keypreview.h"
#include "mecora/key/ui/keycheckresult.h"
#include "mecora/key/ui/keywidgets.h"

namespace mecora {

namespace {

// Every number entry starts out holding "0".
QLineEdit* numberEdit(int id, QWidget* parent)
{
    auto* edit = withId(new QLineEdit(QStringLiteral("0"), parent), id);
    // Room for a few digits; the layout widens it when there is space.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    return edit;
}

// The dialog's texts written into the helpers below are marked where they are written and
// translated here.
QString shown(const char* text) { return QCoreApplication::translate("mecora::KeyCheckDialog", text); }

// Items are added in the order given, so currentIndex is a position in this list; entries() passes
// that index on as the load, material or joint code.
QComboBox* combo(int id, std::initializer_list<const char*> items, QWidget* parent)
{
    auto* box = withId(new QComboBox(parent), id);
    for (const char* item : items)
        box->addItem(shown(item));
    return box;
}

// A check box without a caption that switches the entry beside it on; its name says so.
QCheckBox* switchFor(int id, const char* name, QWidget* parent)
{
    auto* box = withId(new QCheckBox(parent), id);
    // The tooltip and accessible name carry the caption the box itself lacks.
    box->setToolTip(shown(name));
    box->setAccessibleName(shown(name));
    return box;
}

// Labelled controls of a group box, three to a column, the columns side by side; the controls
// take the width the labels leave.
struct Labelled {
    const char* label;
    QWidget* control;
};
// Item i goes to row i % 3, with its label in column i / 3 * 2 and its control in the column to
// the right. For example, the sixth item (i = 5) lands in row 2, columns 2 and 3. Only the control
// columns stretch, so each label keeps its natural width.
void inColumnsOfThree(QGroupBox* group, std::initializer_list<Labelled> items)
{
    auto* grid = new QGridLayout(group);
    int i = 0;
    for (const Labelled& item : items) {
        const int row = i % 3, column = i / 3 * 2;
        grid->addWidget(labelFor(shown(item.label), item.control, group), row, column);
        grid->addWidget(item.control, row, column + 1);
        grid->setColumnStretch(column + 1, 1);
        ++i;
    }
}

// Returns the raw text unparsed; reading it as a number is left to checkTypedKey.
std::string typed(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

KeyCheckDialog::KeyCheckDialog(QWidget* parent) : QDialog(parent)
{
    namespace entry = key_check_entry;
    setObjectName(QStringLiteral("Dialog134"));
    setWindowTitle(tr("                       键 强 度 校 核 对 话 框"));

    kinds_ = withId(new QListWidget(this), 1028);
    // One row per kind, counting up from kKindFlat, so row r stands for kind kKindFlat + r.
    // chooseKind relies on this mapping.
    for (std::int32_t kind = kKindFlat; kind < kKindFlat + kKeyKindCount; ++kind)
        kinds_->addItem(QString::fromStdString(keyKindName(kind)));
    // As wide and tall as its eight names, not the list's usual large default.
    kinds_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* kindLabel = labelFor(tr("键的类型选择"), kinds_, this);

    auto* sizes = new QGroupBox(tr("键尺寸 (mm)"), this);
    b_ = numberEdit(entry::kB, sizes);
    h_ = numberEdit(entry::kH, sizes);
    L_ = numberEdit(entry::kL, sizes);
    t_ = numberEdit(entry::kT, sizes);
    c_ = numberEdit(entry::kC, sizes);
    f_ = numberEdit(entry::kF, sizes);
    inColumnsOfThree(sizes, {{"b:", b_}, {"h:", h_}, {"L:", L_}, {"t:", t_}, {"c:", c_}, {"f:", f_}});

    auto* formBox = new QGroupBox(tr("类型"), this);
    forms_ = new QButtonGroup(this);
    auto* formRow = new QHBoxLayout(formBox);
    const struct {
        const char* text;
        int id;
    } formRadios[] = {{QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", " A 型"), 1018},
                      {QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", " B 型"), 1051},
                      {QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", " C 型"), 1052}};
    // The button ids 0, 1 and 2 are the positions of forms A, B and C. chooseKind addresses the
    // buttons by these ids, and entries() reports the checked id as the form.
    for (int i = 0; i < 3; ++i) {
        auto* radio = withId(new QRadioButton(shown(formRadios[i].text), formBox), formRadios[i].id);
        forms_->addButton(radio, i);
        formRow->addWidget(radio);
    }
    // Form A starts checked, so the exclusive group has a checked button before the user picks
    // one.
    forms_->button(0)->setChecked(true);

    auto* conditions = new QGroupBox(tr("校核条件 :"), this);
    power_ = numberEdit(entry::kPower, conditions);
    speed_ = numberEdit(entry::kSpeed, conditions);
    shaftD_ = numberEdit(entry::kShaftD, conditions);
    load_ = combo(1016,
                  {QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "静载"),
                   QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "轻微冲击"),
                   QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "冲击")},
                  conditions);
    material_ = combo(
        1017, {QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "钢"), QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "铸铁")},
        conditions);
    joint_ = combo(
        entry::kJoint,
        {QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "静联接"), QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "动联接")},
        conditions);
    inColumnsOfThree(conditions, {{QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "功率 P (kw):"), power_},
                                  {QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "转速 n (r/min):"), speed_},
                                  {QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "轴直径 d (mm):"), shaftD_},
                                  {QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "载荷性质"), load_},
                                  {QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "零件材料"), material_},
                                  {QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "联接方式"), joint_}});

    ownSigmaOn_ = switchFor(1000, QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "使用自定义的 [σjy]"), this);
    ownSigma_ = numberEdit(entry::kOwnSigma, this);
    ownTauOn_ = switchFor(1010, QT_TRANSLATE_NOOP("mecora::KeyCheckDialog", "使用自定义的 [τ]"), this);
    ownTau_ = numberEdit(entry::kOwnTau, this);
    // Both own-value entries start greyed to match their unchecked switches; the toggled
    // connections below open them.
    ownSigma_->setEnabled(false);
    ownTau_->setEnabled(false);
    auto* ownGrid = new QGridLayout;
    ownGrid->addWidget(ownSigmaOn_, 0, 0);
    ownGrid->addWidget(labelFor(tr("自定义的 [σjy]  (MPa):"), ownSigma_, this), 0, 1);
    ownGrid->addWidget(ownSigma_, 0, 2);
    ownGrid->addWidget(ownTauOn_, 1, 0);
    ownGrid->addWidget(labelFor(tr("自定义的 [τ]  (MPa):"), ownTau_, this), 1, 1);
    ownGrid->addWidget(ownTau_, 1, 2);
    ownGrid->setColumnStretch(2, 1);

    // The default button, so Enter in any entry runs the check.
    auto* checkButton = withId(new QPushButton(tr("校核"), this), 1004);
    checkButton->setDefault(true);
    auto* quit = withId(new QPushButton(tr("退出"), this), 1005);
    // The guide's section on how the check works.
    auto* about = withId(new QPushButton(tr("说明"), this), 1003);
    connect(about, &QPushButton::clicked, this,
            [] { tk::HelpWindow::instance()->showSection(QStringLiteral("key-check")); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(checkButton);
    buttons->addWidget(quit);
    buttons->addWidget(about);
    buttons->addStretch();

    auto* kindColumn = new QVBoxLayout;
    kindColumn->addWidget(kindLabel);
    kindColumn->addWidget(kinds_, 1);
    auto* sizeColumn = new QVBoxLayout;
    sizeColumn->addWidget(sizes);
    sizeColumn->addWidget(formBox);
    auto* top = new QHBoxLayout;
    top->addLayout(kindColumn, 1);
    top->addLayout(sizeColumn, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(ownGrid, 1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(conditions);
    layout->addLayout(bottom);

    // Connected before the first row is selected at the end of the constructor, so chooseKind also
    // sets the enables for the first kind.
    connect(kinds_, &QListWidget::currentRowChanged, this, &KeyCheckDialog::chooseKind);
    connect(ownSigmaOn_, &QCheckBox::toggled, ownSigma_, &QWidget::setEnabled);
    connect(ownTauOn_, &QCheckBox::toggled, ownTau_, &QWidget::setEnabled);
    connect(checkButton, &QPushButton::clicked, this, &KeyCheckDialog::check);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);

    // Selecting row 0 fires currentRowChanged, which applies the first kind's enables and sets
    // kind_.
    kinds_->setCurrentRow(0);
    // The size comes from dialog units of the font and is grown to at least the layout's size
    // hint.
    resize(tk::DialogUnits::of(font()).size(212, 205).expandedTo(sizeHint()));
}

KeyCheckDialog::~KeyCheckDialog() = default;

// Whether the dialog closes by accept, reject or done, the last checked key is freed, and
// lastCheckedKey() returns null afterwards.
void KeyCheckDialog::done(int result)
{
    key_.reset();
    QDialog::done(result);
}

void KeyCheckDialog::chooseKind(int row)
{
    // The row is −1 when the list has no current row; kind_ and the enables then stay as they
    // were.
    if (row < 0)
        return;
    kind_ = kKindFlat + row;
    const KeyCheckEnables open = keyCheckEnables(kind_);
    t_->setEnabled(open.t);
    f_->setEnabled(open.f);
    c_->setEnabled(open.c);
    b_->setEnabled(open.b);
    h_->setEnabled(open.h);
    forms_->button(0)->setEnabled(open.formA);
    forms_->button(1)->setEnabled(open.formB);
    forms_->button(2)->setEnabled(open.formC);
    // Only kinds that demand it force form A back on; for other kinds the checked form stays as it
    // was, even if its button is now disabled.
    if (open.selectsFormA)
        forms_->button(0)->setChecked(true);
}

// Reads every control as it stands, disabled ones included, so the text of a greyed entry is still
// passed on.
KeyCheckEntries KeyCheckDialog::entries() const
{
    KeyCheckEntries e;
    e.kind = kind_;
    e.b = typed(b_);
    e.h = typed(h_);
    e.L = typed(L_);
    e.t = typed(t_);
    e.c = typed(c_);
    e.f = typed(f_);
    e.form = forms_->checkedId();
    e.power = typed(power_);
    e.speed = typed(speed_);
    e.shaftD = typed(shaftD_);
    e.load = load_->currentIndex();
    e.material = material_->currentIndex();
    e.joint = joint_->currentIndex();
    e.ownSigmaOn = ownSigmaOn_->isChecked();
    e.ownSigma = typed(ownSigma_);
    e.ownTauOn = ownTauOn_->isChecked();
    e.ownTau = typed(ownTau_);
    return e;
}

void KeyCheckDialog::check()
{
    KeyCheckRun run = checkTypedKey(entries());
    // A refusal ends the check after its message and leaves the previous key_ in place.
    if (run.refusal) {
        showRefusal(this, *run.refusal);
        return;
    }
    // With neither a refusal nor a key, nothing is shown and key_ is unchanged.
    if (!run.key)
        return;
    // Asked before run.key is moved out, because after the move run no longer holds the key.
    const bool showsResult = run.showsResult();
    key_ = std::move(run.key);
    tell(this, run.messages);
    if (!showsResult)
        return;
    // The result dialog reads the key that key_ now owns, together with the verdict code, and runs
    // modally over this dialog.
    KeyCheckResultDialog result(*key_, run.result, this);
    tk::runModal(&result);
}

// The dialog is a local, so it is destroyed, together with any key it still holds, once the modal
// run returns.
void OnKeyCheck(QWidget* parent)
{
    KeyCheckDialog dialog(parent);
    tk::runModal(&dialog);
}

}  // namespace mecora
