/*
 * Collects the design conditions for one condition class: the spring class, the loads and
 * deflections, the working temperature and the raised τp options. The opening values, the load
 * fields shown and the initial-tension note come from the spring code for the record's kind and
 * the class. updateEnabled keeps the τp controls in line with the checkbox and the source radios.
 * next reads every control through TypedNumbers via entries and stops if any number fails to
 * parse. It then passes the values to applyConditions, which may return a note and a refusal, and
 * moves on to ConstraintsDialog only when nothing is refused.
 */
#include "conditionsdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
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
#include "mecora/spring/ui/constraintsdialog.h"
#include "mecora/spring/ui/stepcontrols.h"

namespace mecora {

namespace {

// A titled box of radio buttons (id, caption), their group in `group`, the one at position
// `checked` chosen.
QGroupBox* radioBox(const QString& title, QButtonGroup*& group,
                    std::initializer_list<std::pair<int, const char*>> radios, int checked, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    // The group is read by position here and through checkedId in entries: the first radio in
    // `radios` is 0, the next 1, and so on.
    group = radioGroup(box, radios);
    // The captions in the program's language; they are marked for lupdate where they stand.
    int position = 0;
    for (const auto& radio : radios)
        group->button(position++)->setText(QCoreApplication::translate("mecora::ConditionsDialog", radio.second));
    // An out-of-range `checked` gives a null button, and then no radio starts checked.
    if (auto* button = group->button(checked))
        button->setChecked(true);
    return box;
}

}  // namespace

ConditionsDialog::ConditionsDialog(CMecoraDoc& doc, CSpring& spring, int conditionClass, QWidget* parent)
    : QDialog(parent), doc_(doc), spring_(spring), conditionClass_(conditionClass)
{
    namespace entry = spring::conditions_entry;
    setObjectName(QStringLiteral("Dialog137"));
    setWindowTitle(tr("                         弹簧设计条件对话框"));
    // The opening values and which fields show both depend on the record's kind and on the class
    // chosen in the previous step.
    const spring::DesignConditions opening = spring::initialConditions(spring, conditionClass);
    const spring::ConditionFields shown = spring::conditionFields(spring.m_nKind, conditionClass);

    auto* classBox = radioBox(tr("弹簧类别"), springClass_,
                              {{1030, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "      一类弹簧")},
                               {1017, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "      二类弹簧")},
                               {1010, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "      三类弹簧")}},
                              opening.classIndex, this);

    F2_ = numberEdit(entry::kF2, opening.F2, this);
    lambda2_ = numberEdit(entry::kLambda2, opening.lambda2, this);
    F1_ = numberEdit(entry::kF1, opening.F1, this);
    lambda1_ = numberEdit(entry::kLambda1, opening.lambda1, this);
    stroke_ = numberEdit(entry::kStroke, opening.stroke, this);
    auto* loads = new QGridLayout;
    // One table drives the row loop, so each edit's label, id, visibility and grid row stay
    // together; F2 is shown for every class.
    const struct {
        QLineEdit* edit;
        int labelId;
        const char* label;
        bool shown;
    } fields[] = {
        {F2_, 0, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "最大工作荷载 F2 (  N  )"), true},
        {lambda2_, 1116, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "相应变形量   λ2 (mm)"), shown.lambda2},
        {F1_, 1118, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "最小工作荷载 F1 (  N  )"), shown.F1},
        {lambda1_, 1115, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "相应变形量   λ1 (mm)"), shown.lambda1},
        {stroke_, 1117, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "作用行程λ2--λ1(mm)"), shown.stroke}};
    int row = 0;
    for (const auto& field : fields) {
        QLabel* label = labelFor(tr(field.label), field.edit, this);
        // F2 has label id 0, so its label gets no widget id.
        if (field.labelId != 0)
            withId(label, field.labelId);
        // A field the class does not need is hidden and holds -1, which passes its checks.
        label->setVisible(field.shown);
        field.edit->setVisible(field.shown);
        loads->addWidget(label, row, 0);
        // Hidden rows still use a grid row, so row is 5 after the loop and the note always sits
        // below the five fields.
        loads->addWidget(field.edit, row++, 1);
    }
    note_ = withId(new QLabel(QString::fromStdString(spring::initialTensionNote(spring.m_nKind, conditionClass)), this),
                   1106);
    // Hidden while empty; next can fill it and show it later.
    note_->setVisible(!note_->text().isEmpty());
    loads->addWidget(note_, row, 0, 1, 2);

    auto* temperatureBox = radioBox(tr("工作温度 ( ℃ )"), temperature_,
                                    {{1063, "         ≤ 60"},
                                     {1064, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "    60 ～ 150")},
                                     {1045, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "  150 ～ 200")},
                                     {1065, QT_TRANSLATE_NOOP("mecora::ConditionsDialog", "  200 ～ 250")}},
                                    opening.workTemp, this);

    raised_ = withId(new QCheckBox(tr("强拉(压)或喷丸处理后的τp "), this), 1061);
    raised_->setChecked(opening.raisedTauP);
    tauPSource_ = new QButtonGroup(this);
    auto* system = withId(new QRadioButton(tr("系统处理"), this), 1083);
    auto* own = withId(new QRadioButton(tr("用户定义"), this), 1084);
    tauPSource_->addButton(system, 0);
    tauPSource_->addButton(own, 1);
    (opening.userTauPChosen ? own : system)->setChecked(true);
    userTauP_ = numberEdit(entry::kUserTauP, opening.userTauP, this);
    userTauP_->setAccessibleName(tr("用户定义的τp (MPa)"));
    connect(raised_, &QCheckBox::toggled, this, &ConditionsDialog::updateEnabled);
    connect(tauPSource_, &QButtonGroup::idToggled, this, &ConditionsDialog::updateEnabled);
    // Run once so the enabled state matches the opening values; the connected signals fire only on
    // later changes.
    updateEnabled();
    auto* tauP = new QGridLayout;
    tauP->addWidget(raised_, 0, 0, 1, 3);
    tauP->addWidget(system, 1, 0);
    tauP->addWidget(own, 1, 1);
    tauP->addWidget(userTauP_, 1, 2);

    auto* next = nextButton(kIdOk, this);
    auto* back = backButton(tr("上一步"), this);
    connect(next, &QPushButton::clicked, this, &ConditionsDialog::next);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(classBox);
    left->addWidget(temperatureBox);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(loads);
    right->addLayout(tauP);
    right->addStretch();
    layOutStep(this, left, right, next, back);
    resize(tk::DialogUnits::of(font()).size(280, 200).expandedTo(sizeHint()));
}

void ConditionsDialog::updateEnabled()
{
    const spring::ConditionControls open =
        spring::conditionControls(raised_->isChecked(), tauPSource_->checkedId() == 1);
    // Both source radios are enabled or disabled together by one flag.
    for (QAbstractButton* button : tauPSource_->buttons())
        button->setEnabled(open.tauPSource);
    userTauP_->setEnabled(open.userTauP);
}

// Every edit is read, hidden or disabled ones too, so each must hold a number for allNumbers to
// pass.
spring::DesignConditions ConditionsDialog::entries(TypedNumbers& typed) const
{
    spring::DesignConditions e;
    // The position of the checked class radio, 0 for the first.
    e.classIndex = springClass_->checkedId();
    e.F2 = typed.real(F2_);
    e.lambda2 = typed.real(lambda2_);
    e.F1 = typed.real(F1_);
    e.lambda1 = typed.real(lambda1_);
    e.stroke = typed.real(stroke_);
    e.workTemp = temperature_->checkedId();
    e.raisedTauP = raised_->isChecked();
    e.userTauPChosen = tauPSource_->checkedId() == 1;
    e.userTauP = typed.real(userTauP_);
    return e;
}

void ConditionsDialog::next()
{
    TypedNumbers typed(this);
    const spring::DesignConditions e = entries(typed);
    // Stops here before applyConditions runs, leaving the record as it was, when any edit did not
    // parse.
    if (!typed.allNumbers())
        return;
    std::string note;
    // StepResult is tested like an optional: empty means accepted, otherwise it holds the refusal
    // to show.
    const StepResult refused = spring::applyConditions(spring_, doc_.m_springWizard, conditionClass_, e, note);
    // The note is shown even when the step is refused, so it appears beside the refusal.
    if (!note.empty()) {
        note_->setText(QString::fromStdString(note));
        note_->show();
    }
    if (refused) {
        showRefusal(this, *refused);
        return;
    }
    // Reached only when applyConditions refused nothing.
    runInPlace(this, [this] {
        ConstraintsDialog constraints(doc_, spring_, parentWidget());
        return tk::runModal(&constraints);
    });
}

}  // namespace mecora
