/*
 * Builds the extension spring's fine-tuning step and keeps its controls in step with a design
 * state held beside the widgets. Each handler passes the working record, that state and the new
 * value to a spring:: function, which updates the record and returns an ExtensionChange. display()
 * then either shows that change's refusal or copies the lists, read-outs and button states back
 * out. The slider and the chart both drive the spring index, and slider writes made from code are
 * silenced so they do not loop back through that path.
 */
#include "extensiondialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "common/ui/dialogunits.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/spring/compressiondesign.h"
#include "mecora/spring/ui/roundingmenus.h"
#include "mecora/spring/ui/stepcontrols.h"
#include "mecora/spring/ui/tauochartwidget.h"
#include "mecora/view/ui/commandids.h"
#include "mecora/view/ui/dropmenubutton.h"

namespace mecora {

namespace {

// Converts the core's std::string texts, read as UTF-8, for the labels and lists.
QString text(const std::string& s) { return QString::fromStdString(s); }

// Replaces a list's whole contents, one item per line; the scroll position is lost, which
// showLists restores for the parameters only.
void fill(QListWidget* list, const std::vector<std::string>& lines)
{
    list->clear();
    for (const std::string& line : lines)
        list->addItem(text(line));
}

}  // namespace

// limits_ is a copy of the document's wizard state taken on opening, so later changes to the
// document's copy do not reach this step.
ExtensionDesignDialog::ExtensionDesignDialog(CMecoraDoc& doc, CSpring& spring, QWidget* parent)
    : QDialog(parent), doc_(doc), spring_(spring), limits_(doc.m_springWizard)
{
    setObjectName(QStringLiteral("Dialog149"));
    setWindowTitle(QStringLiteral("Dialog"));

    // The opening slider range comes from the wire diameter and must exist before the state, which
    // takes its ends; the lists are opened after, from the same record and limits.
    const spring::SliderRange range = spring::openingSliderRange(spring_.m_d);
    state_ = spring::openExtensionDesign(spring_, limits_, range.low, range.high);
    lists_ = spring::openExtensionLists(spring_, limits_);

    // The spring index.
    slider_ = withId(new QSlider(Qt::Horizontal, this), 1000);
    // The slider holds positions, not C itself: sliderPosition turns the index into a position,
    // and moveIndexSlider takes a position; a page step moves ten of them.
    slider_->setPageStep(10);
    slider_->setAccessibleName(tr("旋绕比 C"));
    index_ = withId(new QLabel(this), 1058);
    low_ = withId(new QLabel(QStringLiteral("C1"), this), 1059);
    high_ = withId(new QLabel(QStringLiteral("C2"), this), 1060);
    high_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* indexRow = new QHBoxLayout;
    indexRow->addWidget(withId(new QLabel(tr("旋绕比 C ："), this), 1081));
    indexRow->addWidget(index_);
    indexRow->addStretch();
    auto* ends = new QHBoxLayout;
    ends->addWidget(low_);
    ends->addStretch();
    ends->addWidget(high_);
    // Sets range, position and end labels with signals blocked, before any connection is made.
    showSlider(range);

    // The wire, the hooks, D2.
    wire_ = withId(new QComboBox(this), 1002);
    wire_->setEditable(true);
    wire_->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : spring::kWireListItems)
        wire_->addItem(QString::fromUtf8(item));
    wire_->setCurrentIndex(spring::openingWirePosition(spring_.m_d));
    hooks_ = withId(new QComboBox(this), 1070);
    for (const char* item : spring::kHookTypes)
        hooks_->addItem(QString::fromStdString(spring::springText(item)));
    // The hook box and its check are set again from the state on every accepted display, so these
    // opening values matter only until the first one below.
    hooks_->setCurrentIndex(state_.hookType);
    hookCheck_ = withId(new QCheckBox(tr("验算拉簧钓钩强度"), this), 1112);
    auto* roundD2 = withId(new CDropMenuButton(tr("圆整D2"), this), 1001);
    // The menu's items arrive as command ids through commandChosen and are turned into roundings
    // in roundD2.
    roundD2->m_pMenu = loadPopupMenu(kMenuRoundD2, this);

    auto* choices = new QGridLayout;
    choices->addWidget(labelFor(tr("簧丝直径 d (mm)"), wire_, this), 0, 0);
    choices->addWidget(wire_, 0, 1);
    choices->addWidget(labelFor(tr("端部结构及代号"), hooks_, this), 1, 0);
    choices->addWidget(hooks_, 1, 1);
    choices->addWidget(hookCheck_, 2, 0, 1, 2);
    choices->addWidget(roundD2, 3, 0);

    // The lists. Long lines scroll sideways rather than being cut.
    parameters_ = withId(new QListWidget(this), 1003);
    warnings_ = withId(new QListWidget(this), 1004);
    // Both lists only display; nothing here reacts to their selection.
    for (QListWidget* list : {parameters_, warnings_}) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }

    auto* left = new QVBoxLayout;
    left->addLayout(indexRow);
    left->addWidget(slider_);
    left->addLayout(ends);
    // A gap of six dialog units, so it scales with the dialog's font like the other sizes.
    left->addSpacing(tk::DialogUnits::of(font()).size(0, 6).height());
    left->addLayout(choices);
    left->addWidget(labelFor(tr("警告信息："), warnings_, this));
    left->addWidget(warnings_, 1);

    auto* middle = new QVBoxLayout;
    middle->addWidget(labelFor(tr("弹簧设计参数 ："), parameters_, this));
    middle->addWidget(parameters_, 1);

    // The chart and its read-outs: a spring without initial tension has no τo to show, and
    // the step opens without this column.
    chartColumn_ = new QWidget(this);
    // The chart is built on state_.chart; display() repaints it after each change.
    chart_ = withId(new TauOChartWidget(state_.chart, chartColumn_), 1108);
    stress_ = withId(new QLabel(QStringLiteral("τo="), chartColumn_), 1107);
    tension_ = withId(new QLabel(QStringLiteral("Fo="), chartColumn_), 1106);
    auto* chartLayout = new QVBoxLayout(chartColumn_);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(labelFor(QStringLiteral("τ0   (MPa)"), chart_, chartColumn_));
    chartLayout->addWidget(chart_);
    chartLayout->addWidget(stress_);
    chartLayout->addWidget(tension_);
    chartLayout->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(middle, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(chartColumn_);

    // finish_ is the default button, but display() disables it whenever the state says the design
    // cannot be finished.
    finish_ = withId(new QPushButton(tr("完  成"), this), kIdOk);
    finish_->setDefault(true);
    auto* back = backButton(tr("上一步"), this);
    layOutStep(this, columns, right, finish_, back, true);

    // Whether the step has initial tension is fixed on opening by openExtensionDesign; nothing
    // here shows the column again.
    if (!state_.withInitialTension) {
        chartColumn_->hide();
        for (QWidget* w :
             {static_cast<QWidget*>(chart_), static_cast<QWidget*>(stress_), static_cast<QWidget*>(tension_)})
            w->setEnabled(false);
    }

    connect(slider_, &QSlider::valueChanged, this, &ExtensionDesignDialog::sliderMoved);
    // activated is emitted only on the user's choice, not when showWire sets the index, so putting
    // back the present wire does not run wireChosen again.
    connect(wire_, &QComboBox::activated, this, &ExtensionDesignDialog::wireChosen);
    // Only the listed diameters can be chosen; a typed one that is none of them goes back to
    // the wire the spring has, rather than standing in the box as if it were taken.
    connect(wire_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (wire_->findText(wire_->currentText()) < 0)
            showWire();
    });
    // The chosen position goes to the core; display() then sets the box from state_.hookType
    // unless the change was refused.
    connect(hooks_, &QComboBox::activated, this,
            [this](int position) { display(spring::chooseHookType(spring_, state_, position)); });
    // clicked, unlike toggled, is not emitted by setChecked in display(), so showing the state
    // does not toggle the check a second time.
    connect(hookCheck_, &QCheckBox::clicked, this, [this] { display(spring::toggleHookCheck(spring_, state_)); });
    connect(roundD2, &CDropMenuButton::commandChosen, this, &ExtensionDesignDialog::roundD2);
    // The chart reports through a plain callback, not a signal; its result is either a new index
    // or a new τo.
    chart_->onResult = [this](const spring::ChartResult& result) { chartResult(result); };
    connect(finish_, &QPushButton::clicked, this, &QDialog::accept);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    // An empty change with an empty parameter list still counts as changed, so this first display
    // fills both lists and every read-out.
    display(spring::ExtensionChange{});
    // Wider when the chart column is shown: 470 dialog units against 320, 250 high, grown to the
    // size hint if the contents need more.
    const QSize full = tk::DialogUnits::of(font()).size(state_.withInitialTension ? 470 : 320, 250);
    resize(full.expandedTo(sizeHint()));
}

void ExtensionDesignDialog::showSlider(const spring::SliderRange& range)
{
    // Without the blocker, setRange and setValue could emit valueChanged and run sliderMoved,
    // moving the spring index this code is only showing.
    const QSignalBlocker quiet(slider_);
    slider_->setRange(range.low, range.high);
    slider_->setValue(spring::sliderPosition(spring_.m_C));
    low_->setText(QString::fromUtf8(range.lowLabel));
    high_->setText(QString::fromUtf8(range.highLabel));
}

void ExtensionDesignDialog::showWire()
{
    // A diameter not in the list gives -1, which clears the selection; the number is then typed
    // into the editable box so the present wire still shows.
    const int position = spring::wireListPosition(spring_.m_d);
    wire_->setCurrentIndex(position);
    if (position < 0)
        wire_->setEditText(QString::number(spring_.m_d));
}

void ExtensionDesignDialog::sliderMoved(int position) { display(spring::moveIndexSlider(spring_, state_, position)); }

void ExtensionDesignDialog::wireChosen(int position)
{
    // The order means chooseWireDiameter runs only for a wire the material's own limit takes;
    // either refusal stops before the range or the slider is touched.
    const double d = spring::wireListValue(position);
    // The material's own limit first, then the loads; a refused wire leaves the list, the
    // slider and the record on the present one.
    StepResult refused = spring::wireListRefusal(spring_.m_nMaterial, d);
    spring::ExtensionChange change;
    if (!refused) {
        change = spring::chooseWireDiameter(spring_, state_, d);
        refused = change.refusal;
    }
    if (refused) {
        showRefusal(this, *refused);
        showWire();
        return;
    }
    // A taken wire sets a new index range, first in the state and then on the slider, whose
    // position is read again from the record's new C.
    const spring::SliderRange range = spring::wireListSliderRange(d);
    spring::setIndexRange(state_, range.low, range.high);
    showSlider(range);
    display(change);
}

void ExtensionDesignDialog::roundD2(int command)
{
    // Any id that seriesRoundingOf does not know is ignored.
    const std::optional<spring::SeriesRounding> rounding = seriesRoundingOf(command);
    if (!rounding)
        return;
    display(spring::roundMeanDiameter(spring_, state_, *rounding));
    // After the rounding the slider is put on the record's C, silently for the same reason as in
    // showSlider.
    const QSignalBlocker quiet(slider_);
    slider_->setValue(spring::sliderPosition(spring_.m_C));
}

void ExtensionDesignDialog::chartResult(const spring::ChartResult& result)
{
    // The chart sends one value with its kind: an Index result moves C, any other moves τo, each
    // through its own core function.
    display(result.kind == spring::ChartResult::Kind::Index
                ? spring::chartIndexChanged(spring_, state_, result.value)
                : spring::chartStressChanged(spring_, state_, result.value));
}

void ExtensionDesignDialog::display(const spring::ExtensionChange& change)
{
    // A refused change leaves the lists, read-outs, buttons and document flags as they are.
    if (change.refusal) {
        showRefusal(this, *change.refusal);
        return;
    }
    // first holds only while the parameter list is empty, so the opening display always fills the
    // lists.
    const bool first = parameters_->count() == 0;
    const bool listsChanged = first || change.refreshParameters || change.refreshWarnings || !change.appended.empty();
    // showChange brings lists_ up to date before the widgets read them, and its flags reach the
    // document on every display that was not refused.
    spring::showChange(lists_, change, spring_, limits_);
    doc_.m_springWarnings = lists_.flags;
    // Lists are rebuilt only when something in them changed; the read-outs below are set every
    // time.
    if (listsChanged)
        showLists(!change.appended.empty());

    index_->setText(text(state_.indexText));
    stress_->setText(text(state_.stressText));
    tension_->setText(text(state_.tensionText));
    finish_->setEnabled(state_.finishEnabled);
    hookCheck_->setChecked(state_.hookChecked);
    hookCheck_->setEnabled(state_.hookEnabled);
    hooks_->setCurrentIndex(state_.hookType);
    chart_->update();
}

void ExtensionDesignDialog::showLists(bool appended)
{
    // The parameter list keeps its scroll position across the refill, so a change does not jump it
    // back to the top; the warnings are not kept this way.
    const int top = parameters_->verticalScrollBar() ? parameters_->verticalScrollBar()->value() : 0;
    fill(parameters_, lists_.parameters);
    parameters_->verticalScrollBar()->setValue(top);
    fill(warnings_, lists_.warnings);
    // A warning just added stands at the end: bring it into sight.
    if (appended)
        warnings_->scrollToBottom();
}

}  // namespace mecora
