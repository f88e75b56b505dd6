/*
 * Collects the constraints on the spring: the three diameters, the free-height bounds, the
 * strength checks and the resonance data. Each diameter is a two-radio group, given (id 0) or free
 * (id 1), with its edit; each Ho bound and the own τ0 and Sp are checkboxes with edits.
 * updateEnabled rebuilds the constraints from the controls and lets constraintControls, with the
 * record's class and use, decide which controls are open. next applies the constraints and goes to
 * the fine-tuning step. search checks them, builds a search task over every material row and opens
 * SpringSearchDialog, and a file-level flag set by SearchFirst makes the search button the
 * default.
 */
#include "constraintsdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/document/springjobs.h"
#include "mecora/spring/conditioncontrols.h"
#include "mecora/spring/springdesign.h"
#include "mecora/spring/springsearch.h"
#include "mecora/spring/ui/finetuningstep.h"
#include "mecora/spring/ui/springsearchdialog.h"
#include "mecora/spring/ui/stepcontrols.h"

namespace mecora {

namespace {

// Read only while a dialog is being built, so a change affects the next dialog built, not one
// already open.
bool searchFirst = false;

// A diameter: "given" with its edit on the first line, "无约束条件" below; given at first.
QGroupBox* diameterGroup(const char* title, QButtonGroup*& group, int givenId, const char* given, int freeId,
                         QLineEdit* edit, QWidget* parent)
{
    // The title is marked for translation where it is passed in and translated here under the same
    // context.
    auto* box = new QGroupBox(QCoreApplication::translate("mecora::ConstraintsDialog", title), parent);
    group = new QButtonGroup(box);
    // The given caption is a symbol such as "D2 ≈" and is shown untranslated.
    auto* givenButton = withId(new QRadioButton(QString::fromUtf8(given), box), givenId);
    auto* freeButton = withId(
        new QRadioButton(QCoreApplication::translate("mecora::ConstraintsDialog", "         无约束条件"), box), freeId);
    // entries treats id 0 as given, so the order of these two calls matters.
    group->addButton(givenButton, 0);
    group->addButton(freeButton, 1);
    givenButton->setChecked(true);
    // The edit, created elsewhere, is moved into the box so it sits in the box's grid beside the
    // given radio.
    edit->setParent(box);
    // The accessible name joins the title and caption, for example "弹簧中径 D2 ( mm ) D2 ≈", since
    // the edit has no label of its own.
    edit->setAccessibleName(box->title() + QLatin1Char(' ') + QString::fromUtf8(given));
    auto* grid = new QGridLayout(box);
    grid->addWidget(givenButton, 0, 0);
    grid->addWidget(edit, 0, 1);
    grid->addWidget(freeButton, 1, 0, 1, 2);
    return box;
}

QCheckBox* checkWithEdit(QGridLayout* grid, int row, int checkId, const char* text, QLineEdit* edit, QWidget* parent)
{
    auto* check =
        withId(new QCheckBox(QCoreApplication::translate("mecora::ConstraintsDialog", text), parent), checkId);
    // The checkbox is the edit's only caption, so its text names the edit for a screen reader.
    edit->setAccessibleName(check->text());
    grid->addWidget(check, row, 0);
    grid->addWidget(edit, row, 1);
    return check;
}

}  // namespace

ConstraintsDialog::ConstraintsDialog(CMecoraDoc& doc, CSpring& spring, QWidget* parent)
    : QDialog(parent), doc_(doc), spring_(spring)
{
    namespace entry = spring::constraints_entry;
    setObjectName(QStringLiteral("Dialog138"));
    setWindowTitle(tr("                    弹簧约束条件对话框"));
    // A default-built DesignConstraints gives every opening value.
    const spring::DesignConstraints opening;

    D2_ = numberEdit(entry::kD2, opening.D2, this);
    DMax_ = numberEdit(entry::kDMax, opening.DMax, this);
    D1Min_ = numberEdit(entry::kD1Min, opening.D1Min, this);
    auto* D2Box = diameterGroup(QT_TRANSLATE_NOOP("mecora::ConstraintsDialog", "弹簧中径 D2 ( mm )"), D2Given_, 1042,
                                "D2 ≈", 1017, D2_, this);
    auto* DBox = diameterGroup(QT_TRANSLATE_NOOP("mecora::ConstraintsDialog", "弹簧外径 D ( mm )"), DMaxGiven_, 1055,
                               "D  ≤", 1043, DMax_, this);
    auto* D1Box = diameterGroup(QT_TRANSLATE_NOOP("mecora::ConstraintsDialog", "弹簧内径 D1 ( mm )"), D1MinGiven_, 1044,
                                "D1 ≥", 1045, D1Min_, this);

    auto* HoBox = new QGroupBox(tr("自由高度 Ho ( mm )"), this);
    auto* HoGrid = new QGridLayout(HoBox);
    HoMin_ = numberEdit(entry::kHoMin, opening.HoMin, HoBox);
    HoMax_ = numberEdit(entry::kHoMax, opening.HoMax, HoBox);
    HoMinGiven_ = checkWithEdit(HoGrid, 0, 1046, "Ho ≥", HoMin_, HoBox);
    HoMaxGiven_ = checkWithEdit(HoGrid, 1, 1048, "Ho ≤", HoMax_, HoBox);

    auto* checks = new QGroupBox(tr("强度验算条件"), this);
    auto* checkGrid = new QGridLayout(checks);
    fatigue_ = withId(new QCheckBox(tr("疲劳强度验算"), checks), 1093);
    static_ = withId(new QCheckBox(tr("静强度验算"), checks), 1094);
    checkGrid->addWidget(fatigue_, 0, 0);
    checkGrid->addWidget(static_, 0, 1);
    cycles_ = withId(new QComboBox(checks), 1056);
    // Editable, so another count can be typed; the text is passed on as it stands.
    cycles_->setEditable(true);
    cycles_->addItems(
        {QStringLiteral("10000"), QStringLiteral("100000"), QStringLiteral("1000000"), QStringLiteral("10000000")});
    // On an editable combo this sets the edit text even when the value is not one of the four
    // items.
    cycles_->setCurrentText(QString::fromStdString(opening.cycles));
    cyclesLabel_ = withId(labelFor(tr("变载荷作用次数 N "), cycles_, checks), 1095);
    checkGrid->addWidget(cyclesLabel_, 1, 0);
    checkGrid->addWidget(cycles_, 1, 1);
    tau0_ = numberEdit(entry::kTau0, opening.tau0, checks);
    ownTau0_ =
        checkWithEdit(checkGrid, 2, 1072, QT_TRANSLATE_NOOP("mecora::ConstraintsDialog", "自定义脉动疲劳极限τ0 (MPa)"),
                      tau0_, checks);
    Sp_ = numberEdit(entry::kSp, opening.Sp, checks);
    ownSp_ = checkWithEdit(checkGrid, 3, 1050, QT_TRANSLATE_NOOP("mecora::ConstraintsDialog", "自定义安全系数Sp"), Sp_,
                           checks);
    wireGroup_ = withId(new QComboBox(checks), 1110);
    wireGroup_->addItems({tr("A组(类)"), tr("B组(类)"), tr("C组(类)")});
    // Index 0, 1 or 2 for groups A, B and C; entries passes the index on unchanged.
    wireGroup_->setCurrentIndex(opening.wireGroup);
    groupLabel_ = withId(labelFor(tr("钢丝组( 类 )别"), wireGroup_, checks), 1111);
    checkGrid->addWidget(groupLabel_, 4, 0);
    checkGrid->addWidget(wireGroup_, 4, 1);

    auto* resonance = withId(new QGroupBox(tr("共振验算条件"), this), 1092);
    // Kept as a member so updateEnabled can turn the whole resonance box on or off.
    resonance_ = resonance;
    auto* resonanceGrid = new QGridLayout(resonance);
    nuR_ = numberEdit(entry::kNuR, opening.nuR, resonance);
    W_ = numberEdit(entry::kW, opening.W, resonance);
    nuRLabel_ = withId(labelFor(tr("机械振动频率νr  ( HZ )"), nuR_, resonance), 1066);
    WLabel_ = withId(labelFor(tr("载荷 W ( N )"), W_, resonance), 1067);
    resonanceGrid->addWidget(nuRLabel_, 0, 0);
    resonanceGrid->addWidget(nuR_, 0, 1);
    resonanceGrid->addWidget(WLabel_, 1, 0);
    resonanceGrid->addWidget(W_, 1, 1);

    // Each checkbox and radio group below makes updateEnabled run again on every toggle.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(HoMinGiven_), static_cast<QAbstractButton*>(HoMaxGiven_),
          static_cast<QAbstractButton*>(fatigue_), static_cast<QAbstractButton*>(static_),
          static_cast<QAbstractButton*>(ownTau0_), static_cast<QAbstractButton*>(ownSp_)})
        connect(button, &QAbstractButton::toggled, this, &ConstraintsDialog::updateEnabled);
    for (QButtonGroup* group : {D2Given_, DMaxGiven_, D1MinGiven_})
        connect(group, &QButtonGroup::idToggled, this, &ConstraintsDialog::updateEnabled);
    // Run once so the opening state matches the opening values before any toggle.
    updateEnabled();

    auto* next = nextButton(kIdOk, this);
    auto* back = backButton(tr("上一步"), this);
    connect(next, &QPushButton::clicked, this, &ConstraintsDialog::next);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    auto* search = withId(new QPushButton(tr("弹簧选型(&S)..."), this), kSearch);
    search->setToolTip(tr("按已输入的条件列出全部合格的弹簧"));
    connect(search, &QPushButton::clicked, this, &ConstraintsDialog::search);
    // The flag's only effect: the search button, not next, answers the Enter key.
    if (searchFirst) {
        next->setDefault(false);
        search->setDefault(true);
    }

    auto* left = new QVBoxLayout;
    for (QWidget* box : {static_cast<QWidget*>(D2Box), static_cast<QWidget*>(DBox), static_cast<QWidget*>(D1Box),
                         static_cast<QWidget*>(HoBox)})
        left->addWidget(box);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(checks);
    right->addWidget(resonance);
    right->addStretch();
    right->addWidget(search, 0, Qt::AlignRight);
    layOutStep(this, left, right, next, back);
    resize(tk::DialogUnits::of(font()).size(320, 230).expandedTo(sizeHint()));
}

spring::DesignConstraints ConstraintsDialog::entries(TypedNumbers& typed) const
{
    spring::DesignConstraints e;
    // checkedId is 0 when the given radio is checked, so each diameter flag is true only then.
    e.D2Given = D2Given_->checkedId() == 0;
    e.D2 = typed.real(D2_);
    e.DMaxGiven = DMaxGiven_->checkedId() == 0;
    e.DMax = typed.real(DMax_);
    e.D1MinGiven = D1MinGiven_->checkedId() == 0;
    e.D1Min = typed.real(D1Min_);
    e.HoMinGiven = HoMinGiven_->isChecked();
    e.HoMin = typed.real(HoMin_);
    e.HoMaxGiven = HoMaxGiven_->isChecked();
    e.HoMax = typed.real(HoMax_);
    e.fatigue = fatigue_->isChecked();
    // The cycles count stays text outside TypedNumbers, so allNumbers does not cover it.
    e.cycles = cycles_->currentText().toStdString();
    e.ownTau0 = ownTau0_->isChecked();
    e.tau0 = typed.real(tau0_);
    e.ownSp = ownSp_->isChecked();
    e.Sp = typed.real(Sp_);
    e.staticCheck = static_->isChecked();
    e.wireGroup = wireGroup_->currentIndex();
    e.nuR = typed.real(nuR_);
    e.W = typed.real(W_);
    return e;
}

void ConstraintsDialog::updateEnabled()
{
    // Only the choices decide what is open: the numbers typed are not judged here.
    TypedNumbers typed(this);
    // The record's class and use decide the open controls together with the choices.
    const spring::ConstraintControls open =
        spring::constraintControls(entries(typed), spring_.m_nClass, spring_.m_nUse);
    // Labels follow their edits; ownTau0_ follows the cycles flag, and ownSp_ and the wire group
    // follow the check-data flag.
    const std::pair<QWidget*, bool> rules[] = {{D2_, open.D2},
                                               {DMax_, open.DMax},
                                               {D1Min_, open.D1Min},
                                               {HoMin_, open.HoMin},
                                               {HoMax_, open.HoMax},
                                               {cyclesLabel_, open.cycles},
                                               {cycles_, open.cycles},
                                               {ownTau0_, open.cycles},
                                               {tau0_, open.tau0},
                                               {ownSp_, open.checkData},
                                               {Sp_, open.Sp},
                                               {groupLabel_, open.checkData},
                                               {wireGroup_, open.checkData},
                                               {resonance_, open.resonance},
                                               {nuRLabel_, open.resonance},
                                               {nuR_, open.resonance},
                                               {WLabel_, open.W},
                                               {W_, open.W}};
    for (const auto& [widget, enabled] : rules)
        widget->setEnabled(enabled);
}

void ConstraintsDialog::next()
{
    TypedNumbers typed(this);
    const spring::DesignConstraints e = entries(typed);
    if (!typed.allNumbers())
        return;
    // Applies the constraints to the record and the wizard state; a refusal keeps this dialog
    // open.
    const StepResult refused = spring::applyConstraints(spring_, doc_.m_springWizard, e);
    if (refused) {
        showRefusal(this, *refused);
        return;
    }
    // Reached only when applyConstraints refused nothing.
    runInPlace(this, [this] { return runFineTuningStep(doc_, spring_, parentWidget()); });
}

void ConstraintsDialog::search()
{
    TypedNumbers typed(this);
    const spring::DesignConstraints e = entries(typed);
    if (!typed.allNumbers())
        return;
    // The search checks the entries with checkConstraints, which gets the record but not the
    // wizard state.
    if (const StepResult refused = spring::checkConstraints(spring_, e)) {
        showRefusal(this, *refused);
        return;
    }
    std::string refusal;
    // An empty seed list means no search can run; the text written into refusal is then shown
    // under the title "抱歉".
    spring::SearchTask task =
        spring::makeSearchTask(spring_, doc_.m_springWizard, e, spring::allMaterialRows(), &refusal);
    if (task.seeds.empty()) {
        showRefusal(this, StepMessage{refusal, tr("抱歉").toStdString(), false, 0, Gravity::Unavailable});
        return;
    }
    // The task is moved into the dialog and not used here again.
    SpringSearchDialog dialog(doc_, spring_, std::move(task), this);
    // An accepted search also ends this dialog as accepted; otherwise the constraints stay open
    // for another try.
    if (tk::runModal(&dialog) == QDialog::Accepted)
        done(QDialog::Accepted);
}

// Saves the flag's previous value so nested guards restore it in order.
ConstraintsDialog::SearchFirst::SearchFirst() : previous_(searchFirst) { searchFirst = true; }

// Puts back the value seen when this guard was made, not simply false.
ConstraintsDialog::SearchFirst::~SearchFirst() { searchFirst = previous_; }

}  // namespace mecora
