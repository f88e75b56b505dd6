/*
 * Runs the compression spring's fine-tuning dialog: parameters on the left, the change controls
 * and warnings in the middle, the C–d chart and the materials on the right. The constructor opens
 * the design state from the spring and the document's wizard record. Every user change then goes
 * through a spring:: function that edits spring_ and state_ and returns a CompressionChange. apply
 * shows a refusal or refreshes the chart and material marks, and then always calls showState,
 * which writes state_ back into the controls. While showState runs, showing_ is set, so the
 * signals that its own writes raise are ignored rather than applied again.
 */
#include "compressiondialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

#include "common/numtext.h"
#include "common/strformat.h"
#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/document/springjobs.h"
#include "mecora/spring/cdchart.h"
#include "mecora/spring/springtexts.h"
#include "mecora/spring/ui/cdchartwidget.h"
#include "mecora/spring/ui/roundingmenus.h"
#include "mecora/spring/ui/stepcontrols.h"
#include "mecora/view/ui/commandids.h"
#include "mecora/view/ui/dropmenubutton.h"

namespace mecora {

namespace {

QComboBox* dropDown(int id, const QStringList& items, QWidget* parent)
{
    auto* box = withId(new QComboBox(parent), id);
    box->addItems(items);
    return box;
}

// A list that is only read: nothing in it can be chosen.
QListWidget* readingList(int id, QWidget* parent)
{
    // NoSelection keeps any row from being chosen, so the list only reports.
    auto* list = withId(new QListWidget(parent), id);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}

// Shows `lines` in `list`, changing only the items whose text changed, so a list refreshed
// after every change keeps its place.
void showLines(QListWidget* list, const std::vector<std::string>& lines)
{
    // Extra rows are removed from the end first, then the remaining rows are compared one by one.
    // With 5 items and 3 lines, items 4 and 3 are deleted and only those of rows 0 to 2 whose text
    // differs are set.
    const int n = static_cast<int>(lines.size());
    while (list->count() > n)
        delete list->takeItem(list->count() - 1);
    for (int i = 0; i < n; ++i) {
        const QString text = QString::fromStdString(lines[static_cast<std::size_t>(i)]);
        if (i < list->count()) {
            if (list->item(i)->text() != text)
                list->item(i)->setText(text);
        } else {
            list->addItem(text);
        }
    }
}

// Wide enough for its longest line and a scroll bar.
void fitWidth(QListWidget* list)
{
    // The longest item, the frame on both sides, the vertical scroll bar and 4 pixels of slack.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          list->verticalScrollBar()->sizeHint().width() + 4);
}

}  // namespace

CompressionDesignDialog::CompressionDesignDialog(CMecoraDoc& doc, CSpring& spring, QWidget* parent)
    : QDialog(parent), doc_(doc), spring_(spring)
{
    setObjectName(QStringLiteral("Dialog148"));
    setWindowTitle(tr("                                            弹簧动态设计对话框"));

    // The spring index: its caption and value, the slider, the labels under its two ends.
    slider_ = withId(new QSlider(Qt::Horizontal, this), 1000);
    // The arrow keys move one step and Page Up and Page Down move ten.
    slider_->setSingleStep(1);
    slider_->setPageStep(10);
    auto* indexCaption = withId(labelFor(tr("旋绕比 C ："), slider_, this), 1081);
    index_ = withId(new QLabel(this), 1058);
    lowLabel_ = withId(new QLabel(QStringLiteral("C1"), this), 1059);
    highLabel_ = withId(new QLabel(QStringLiteral("C2"), this), 1060);
    highLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    wire_ = withId(new QComboBox(this), 1002);
    wire_->setEditable(true);
    // Typed text is checked by wireTyped and is never added to the list.
    wire_->setInsertPolicy(QComboBox::NoInsert);
    wire_->setMaxVisibleItems(15);
    for (const char* item : spring::kWireListItems)
        wire_->addItem(QString::fromUtf8(item));
    // The box has the focus and hands the keys to its edit itself, past the edit's filters.
    wire_->installEventFilter(this);
    wire_->lineEdit()->installEventFilter(this);
    coils_ = dropDown(1071, {QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("2.5")}, this);
    QStringList ends;
    for (const char* item : spring::kEndTypes)
        ends << QString::fromStdString(spring::springText(item));
    ends_ = dropDown(1070, ends, this);
    support_ = dropDown(1072, {tr("两端固定"), tr("一端固定, 一端自由转动"), tr("两端自由转动")}, this);

    auto* roundD2 = withId(new CDropMenuButton(tr("圆整D2"), this), 1001);
    auto* roundHo = withId(new CDropMenuButton(tr("圆整Ho"), this), 1005);
    auto* roundWire = withId(new CDropMenuButton(tr("圆整 d"), this), 1006);
    roundD2->m_pMenu = loadPopupMenu(kMenuRoundD2, this);
    roundHo->m_pMenu = loadPopupMenu(kMenuRoundHo, this);
    roundWire->m_pMenu = loadPopupMenu(kMenuRoundWire, this);

    parameters_ = readingList(1003, this);
    warnings_ = readingList(1004, this);
    materials_ = withId(new QListWidget(this), 1090);
    chart_ = withId(new CdChartWidget(this), 1091);

    auto* finish = withId(new QPushButton(tr("完  成"), this), kIdOk);
    // As the default button, finish takes Enter in the dialog; eventFilter keeps Enter in the
    // wire's edit from reaching it.
    finish->setDefault(true);
    auto* back = backButton(tr("上一步"), this);

    // The parameters on the left; the controls of the changes and the warnings in the
    // middle; the chart and the materials on the right, taking what the dialog grows by.
    auto* left = new QVBoxLayout;
    left->addWidget(labelFor(tr("弹簧设计参数 ："), parameters_, this));
    left->addWidget(parameters_, 1);

    auto* middle = new QVBoxLayout;
    auto* indexRow = new QHBoxLayout;
    indexRow->addWidget(indexCaption);
    indexRow->addWidget(index_);
    indexRow->addStretch();
    middle->addLayout(indexRow);
    middle->addWidget(slider_);
    auto* endsRow = new QHBoxLayout;
    endsRow->addWidget(lowLabel_);
    endsRow->addStretch();
    endsRow->addWidget(highLabel_);
    middle->addLayout(endsRow);
    auto* form = new QGridLayout;
    const std::pair<const char*, QComboBox*> rows[] = {
        {QT_TRANSLATE_NOOP("mecora::CompressionDesignDialog", "簧丝直径 d (mm)"), wire_},
        {QT_TRANSLATE_NOOP("mecora::CompressionDesignDialog", "支撑圈数 n2"), coils_},
        {QT_TRANSLATE_NOOP("mecora::CompressionDesignDialog", "端部结构及代号"), ends_},
        {QT_TRANSLATE_NOOP("mecora::CompressionDesignDialog", "端部支撑方式"), support_}};
    int formRow = 0;
    for (const auto& [text, box] : rows) {
        form->addWidget(labelFor(tr(text), box, this), formRow, 0);
        form->addWidget(box, formRow++, 1);
    }
    form->setColumnStretch(1, 1);
    middle->addLayout(form);
    auto* rounding = new QHBoxLayout;
    for (QPushButton* button : {roundD2, roundHo, roundWire})
        rounding->addWidget(button);
    middle->addLayout(rounding);
    middle->addWidget(labelFor(tr("警告信息："), warnings_, this));
    middle->addWidget(warnings_, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);

    auto* right = new QVBoxLayout;
    auto* chartGrid = new QGridLayout;
    chartGrid->addWidget(new QLabel(QStringLiteral("d"), this), 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    chartGrid->addWidget(chart_, 1, 0);
    chartGrid->addWidget(new QLabel(QStringLiteral("C"), this), 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    chartGrid->setRowStretch(1, 1);
    chartGrid->setColumnStretch(0, 1);
    right->addLayout(chartGrid, 3);
    right->addWidget(labelFor(tr("弹簧材料列表"), materials_, this));
    right->addWidget(materials_, 2);
    layOutStep(this, columns, right, finish, back);

    // The state is opened before the chart's inputs and the control values are taken from it.
    state_ = spring::openCompressionDesign(spring_, doc_.m_springWizard);
    chart_->setInputs(spring::cdInputs(spring_, state_.limits));
    showMarks();
    showState();
    // The widths are fitted after showState has filled the lists, because the longest line is
    // measured from the items present.
    fitWidth(parameters_);
    fitWidth(materials_);
    // The warnings list is sized for its longest warning text, plus the scroll bar and 12 pixels.
    warnings_->setMinimumWidth(fontMetrics().horizontalAdvance(tr("警告5：疲劳强度安全系数太小")) +
                               warnings_->verticalScrollBar()->sizeHint().width() + 12);
    // 480 by 280 dialog units, and never smaller than the layout's own hint.
    resize(tk::DialogUnits::of(font()).size(480, 280).expandedTo(sizeHint()));

    // Every way of changing a control counts (mouse, keys, accessibility tools); the
    // dialog's own showing of the state does not.
    using Change = spring::CompressionChange (*)(CSpring&, spring::CompressionDesignState&, int);
    const auto onChoice = [this](Change change) {
        return [this, change](int choice) {
            // A choice of −1 comes from a cleared box, for example the wire box when showState
            // shows a diameter that is not listed, and is never applied.
            if (!showing_ && choice >= 0)
                apply(change(spring_, state_, choice));
        };
    };
    // The signals are connected only after the first showState, so filling the controls at
    // start-up applies nothing.
    connect(slider_, &QSlider::valueChanged, this, onChoice(spring::moveSlider));
    connect(wire_, &QComboBox::currentIndexChanged, this, onChoice(spring::chooseWire));
    connect(wire_->lineEdit(), &QLineEdit::editingFinished, this, &CompressionDesignDialog::wireTyped);
    connect(coils_, &QComboBox::currentIndexChanged, this, onChoice(spring::chooseInactiveCoils));
    connect(ends_, &QComboBox::currentIndexChanged, this, onChoice(spring::chooseEndType));
    connect(support_, &QComboBox::currentIndexChanged, this, onChoice(spring::chooseSupport));
    connect(materials_, &QListWidget::currentRowChanged, this, onChoice(spring::chooseMaterial));
    for (CDropMenuButton* button : {roundD2, roundHo, roundWire})
        connect(button, &CDropMenuButton::commandChosen, this, [this](int command) {
            // Commands that name no series rounding are ignored.
            if (const std::optional<spring::SeriesRounding> chosen = seriesRoundingOf(command))
                apply(spring::roundToSeries(spring_, state_, *chosen));
        });
    connect(chart_, &CdChartWidget::pointClicked, this,
            [this](double C, double d) { apply(spring::chartClick(spring_, state_, C, d)); });
    connect(finish, &QPushButton::clicked, this, &QDialog::accept);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
}

void CompressionDesignDialog::apply(const spring::CompressionChange& change)
{
    // A refusal with the stop icon shows a critical message box; any other refusal goes to
    // showRefusal.
    if (change.refusal) {
        if (change.stopIcon)
            tk::message(this, QString::fromStdString(change.refusal->text),
                        QString::fromStdString(change.refusal->caption), tk::Icon::Critical);
        else
            showRefusal(this, *change.refusal);
    } else {
        // The chart's inputs are replaced only when the change asks for it. The material marks are
        // refreshed after every accepted change.
        if (change.redrawChart)
            chart_->setInputs(spring::cdInputs(spring_, state_.limits));
        showMarks();
    }
    // Also after a refusal: the control the user changed goes back to what the record holds.
    showState();
}

void CompressionDesignDialog::showState()
{
    // The range is set before the value, so the value is not clamped to the old range.
    showing_ = true;
    slider_->setRange(state_.range.low, state_.range.high);
    slider_->setValue(state_.sliderPos);
    lowLabel_->setText(QString::fromUtf8(state_.range.lowLabel));
    highLabel_->setText(QString::fromUtf8(state_.range.highLabel));
    index_->setText(QString::fromStdString(state_.indexText));
    if (state_.wirePosition >= 0) {
        wire_->setCurrentIndex(state_.wirePosition);
        wire_->setEditText(wire_->itemText(state_.wirePosition));
    } else {
        // A diameter from the chart that is none of the listed ones shows in the edit.
        wire_->setCurrentIndex(-1);
        // The spring's diameter in two decimals, for example 2.5 shows as 2.50.
        wire_->setEditText(QString::fromStdString(common::strprintf("%.2f", spring_.m_d)));
    }
    coils_->setCurrentIndex(state_.n2Position);
    ends_->setCurrentIndex(state_.endType);
    support_->setCurrentIndex(state_.support);
    materials_->setCurrentRow(spring_.m_nMaterial);
    showLines(parameters_, state_.parameters);
    showLines(warnings_, state_.warnings);
    // The warning flags of the state are copied to the document each time the controls are shown.
    doc_.m_springWarnings = state_.flags;
    showing_ = false;
}

void CompressionDesignDialog::showMarks()
{
    // One list line per material mark, in the order materialMarks returns them.
    const auto marks = spring::materialMarks(spring_, state_.limits);
    std::vector<std::string> texts;
    texts.reserve(marks.size());
    for (const spring::MaterialMark& mark : marks)
        texts.push_back(mark.text);
    showLines(materials_, texts);
}

void CompressionDesignDialog::wireTyped()
{
    // The edit's text changes while showState writes it, and that is not a user entry.
    if (showing_)
        return;
    const QString typed = wire_->currentText();
    const int shown = wire_->currentIndex();
    // editingFinished also fires when the edit loses focus, for example after Enter was already
    // handled by eventFilter. Unchanged text matching the shown item is then skipped.
    if (shown >= 0 && typed == wire_->itemText(shown))
        return;
    // Only the listed diameters make a wire: another value puts the present one back.
    const int position = spring::wireListPosition(common::readNumber(typed.toStdString()));
    if (position >= 0)
        apply(spring::chooseWire(spring_, state_, position));
    else
        showState();
}

bool CompressionDesignDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the wire's edit takes the typed diameter; it does not end the dialog.
    if ((watched == wire_ || watched == wire_->lineEdit()) && event->type() == QEvent::KeyPress) {
        // Return is the main keyboard's key and Enter the keypad's, and both take the typed
        // diameter.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            wireTyped();
            // Returning true consumes the key, so the default finish button does not get it and
            // the dialog stays open.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace mecora
