/*
 * Shows the main dimensions step, built around a KeyMainState made from the key. Every change
 * takes the same path: the track bar or an end-form radio calls a state function (moveTrackBar or
 * chooseEndForm; openMainDimensions at the start), which returns a KeyMainView, and display copies
 * that view onto the labels, radios, bar and Next button. While display writes, showing_ is set,
 * so the signals raised by its own writes are not taken as user choices. The view's check messages
 * go out through tellCheckMessages, which skips a set equal to the last one told.
 */
#include "keymaindialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"
#include "mecora/key/jian.h"
#include "mecora/key/ui/keyillustration.h"
#include "mecora/key/ui/keypreviewdialog.h"
#include "mecora/key/ui/keywidgets.h"

namespace mecora {

namespace {

const QColor kGrey(192, 192, 192);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// Creates a label and tags it with its numeric id through withId.
QLabel* label(const QString& text, int id, QWidget* parent) { return withId(new QLabel(text, parent), id); }

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The text colour of an enabled control; a disabled one keeps the style's grey.
void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    // The Disabled group is left alone, so a greyed control shows the darker grey the constructor
    // sets.
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

KeyMainDimensionsDialog::KeyMainDimensionsDialog(JIAN& key, QWidget* parent) : QDialog(parent), key_(key), state_(key)
{
    setObjectName(QStringLiteral("Dialog142"));
    setWindowTitle(tr("                                              键主要设计尺寸 "));
    // The dialog's statics and buttons stand on grey, as it was always drawn.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kGrey);
    grey.setColor(QPalette::Button, kGrey);
    // Greyed texts in the darker grey that still reads on that background.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        grey.setColor(QPalette::Disabled, role, QColor(112, 112, 112));
    // Child widgets inherit this palette, so every box and label stands on the grey unless it sets
    // its own.
    setPalette(grey);
    setTextColour(this, Qt::black);
    // Without autofill the grey Window colour would not be painted behind the dialog.
    setAutoFillBackground(true);

    // 动态设计键长: the end labels over the bar's ends, the hub marker strip over the bar
    // itself (same column, so its x is the bar's), the bar, its end texts, the note.
    lengthGroup_ = withId(new QGroupBox(tr("动态设计键长 (mm)"), this), 1007);
    shortestLabel_ = label(tr("最小键长"), 1011, lengthGroup_);
    longestLabel_ = label(tr("最大键长"), 1010, lengthGroup_);
    trackBar_ = withId(new QSlider(Qt::Horizontal, lengthGroup_), 1026);
    trackBar_->setTickPosition(QSlider::TicksBelow);
    trackBar_->setTickInterval(10);
    // One tick and one page step span 10 bar positions; arrow keys move by 1.
    trackBar_->setPageStep(10);
    trackBar_->setSingleStep(1);
    minText_ = label(QStringLiteral("min"), 1027, lengthGroup_);
    maxText_ = label(QStringLiteral("max"), 1028, lengthGroup_);
    minText_->setAlignment(Qt::AlignCenter);
    maxText_->setAlignment(Qt::AlignCenter);
    lengthNote_ = label(QString(), 1006, lengthGroup_);

    // The strip has no layout: placeHubMarker moves its label, line and number by hand after every
    // display and resize.
    hubStrip_ = new QWidget(lengthGroup_);
    hubLabel_ = label(tr("轮毂长度"), 1024, hubStrip_);
    hubLabel_->adjustSize();
    hubLine_ = withId(new QWidget(hubStrip_), 1023);
    QPalette black = hubLine_->palette();
    black.setColor(QPalette::Window, Qt::black);
    hubLine_->setPalette(black);
    hubLine_->setAutoFillBackground(true);
    hubNumber_ = new QLabel(hubStrip_);
    hubNumber_->setObjectName(QStringLiteral("hubLengthNumber"));
    // Room for the label plus the 20-pixel marker line that placeHubMarker draws under it.
    hubStrip_->setMinimumHeight(hubLabel_->sizeHint().height() + 20);
    // eventFilter watches the strip's resizes, which change the width the marker is placed in.
    hubStrip_->installEventFilter(this);

    auto* lengthGrid = new QGridLayout(lengthGroup_);
    lengthGrid->addWidget(shortestLabel_, 0, 0, Qt::AlignBottom);
    lengthGrid->addWidget(hubStrip_, 0, 1);
    lengthGrid->addWidget(longestLabel_, 0, 2, Qt::AlignBottom);
    lengthGrid->addWidget(minText_, 1, 0);
    lengthGrid->addWidget(trackBar_, 1, 1);
    lengthGrid->addWidget(maxText_, 1, 2);
    lengthGrid->addWidget(lengthNote_, 2, 0, 1, 3);
    // Only the middle column stretches, so the bar and the hub strip widen together and their x
    // positions stay aligned.
    lengthGrid->setColumnStretch(1, 1);

    // 键主要尺寸.
    auto* sizes = new QGroupBox(tr("键主要尺寸 (mm)"), this);
    auto* sizesGrid = new QGridLayout(sizes);
    lengthValue_ = label(QStringLiteral("L="), 1031, sizes);
    widthValue_ = label(QStringLiteral("b="), 1029, sizes);
    heightValue_ = label(QStringLiteral("h="), 1030, sizes);
    heightCaption_ = label(tr("键高 h :"), 1016, sizes);
    sizesGrid->addWidget(new QLabel(tr("键长 L :"), sizes), 0, 0);
    sizesGrid->addWidget(lengthValue_, 0, 1);
    sizesGrid->addWidget(label(tr("键宽 b :"), 1015, sizes), 1, 0);
    sizesGrid->addWidget(widthValue_, 1, 1);
    sizesGrid->addWidget(heightCaption_, 2, 0);
    sizesGrid->addWidget(heightValue_, 2, 1);
    sizesGrid->setColumnStretch(1, 1);

    // 设计参数.
    auto* design = new QGroupBox(tr("设计参数 (mm)"), this);
    auto* designGrid = new QGridLayout(design);
    shaftValue_ = label(QStringLiteral("d="), 1039, design);
    hubCaption_ = label(tr("轮毂长 L:"), 1012, design);
    hubValue_ = label(QStringLiteral("L="), 1037, design);
    designGrid->addWidget(new QLabel(tr("轴直径 d :"), design), 0, 0);
    designGrid->addWidget(shaftValue_, 0, 1);
    designGrid->addWidget(hubCaption_, 1, 0);
    designGrid->addWidget(hubValue_, 1, 1);
    designGrid->setRowStretch(2, 1);
    designGrid->setColumnStretch(1, 1);

    // 键类型: the end forms, their captions on yellow.
    auto* formsBox = new QGroupBox(tr("键类型"), this);
    auto* formsLayout = new QVBoxLayout(formsBox);
    const int formIds[] = {1018, 1051, 1052};
    const QString formCaptions[] = {tr(" A 型"), tr(" B 型"), tr(" C 型")};
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        forms_[i] = withId(new QRadioButton(formCaptions[i], formsBox), formIds[i]);
        forms_[i]->setStyleSheet(QStringLiteral("QRadioButton { background-color: rgb(255, 255, 0); }"));
        forms_[i]->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        formsLayout->addWidget(forms_[i]);
        // Radio i reports form kFormA + i to chooseEndForm, while display checks radio i when
        // view.form equals i.
        const std::int32_t form = kFormA + static_cast<std::int32_t>(i);
        // Any way of choosing counts (mouse, arrow keys, accessibility tools); the dialog's
        // own setting of the radios while it shows a state does not.
        connect(forms_[i], &QRadioButton::toggled, this, [this, form](bool on) {
            if (on && !showing_)
                formChosen(form);
        });
    }
    formsLayout->addStretch();

    // 强度校核: computed stresses, allowed stresses and safety factors in two columns, σ and τ.
    auto* strength = new QGroupBox(tr("强度校核 (MPa)"), this);
    auto* strengthGrid = new QGridLayout(strength);
    tauCaption_ = label(QStringLiteral("τ:"), 1013, strength);
    allowedSigma_ = label(QStringLiteral("[σ]jy = "), 1033, strength);
    allowedTau_ = label(QStringLiteral("[τ]="), 1034, strength);
    const int valueIds[] = {1035, 1036, 1038, 1040};
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = label(QString(), valueIds[i], strength);
        // A minimum width of "00000.00" keeps the columns from shifting as the values change.
        values_[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000.00")));
    }
    strengthGrid->addWidget(new QLabel(tr("计算应力"), strength), 0, 0);
    strengthGrid->addWidget(new QLabel(QStringLiteral("σ:"), strength), 0, 1);
    strengthGrid->addWidget(values_[0], 0, 2);
    strengthGrid->addWidget(tauCaption_, 0, 3);
    strengthGrid->addWidget(values_[1], 0, 4);
    strengthGrid->addWidget(new QLabel(tr("许用应力 "), strength), 1, 0);
    strengthGrid->addWidget(allowedSigma_, 1, 1, 1, 2);
    strengthGrid->addWidget(allowedTau_, 1, 3, 1, 2);
    strengthGrid->addWidget(new QLabel(tr("安全系数"), strength), 2, 0);
    strengthGrid->addWidget(values_[2], 2, 2);
    strengthGrid->addWidget(values_[3], 2, 4);
    // Placeholder text; display replaces it with view.verdict.
    verdict_ = label(QStringLiteral("WARNING"), 1002, strength);
    friction_ = label(QString(), 1003, strength);
    strengthGrid->addWidget(verdict_, 3, 0, 1, 5);
    strengthGrid->addWidget(friction_, 4, 0, 1, 5);
    strengthGrid->setColumnStretch(2, 1);
    strengthGrid->setColumnStretch(4, 1);

    next_ = withId(new QPushButton(tr("下一步"), this), kIdOk);
    next_->setDefault(true);
    auto* back = withId(new QPushButton(tr("上一步"), this), kIdCancel);
    auto* about = withId(new QPushButton(tr("关于该键......"), this), 1032);
    connect(next_, &QPushButton::clicked, this, &KeyMainDimensionsDialog::next);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    // The same illustration serves every key kind and runs modally over this dialog.
    connect(about, &QPushButton::clicked, this, [this] {
        KeyIllustrationDialog illustration(this);
        tk::runModal(&illustration);
    });

    auto* middle = new QHBoxLayout;
    middle->addWidget(sizes, 1);
    middle->addWidget(design, 1);
    middle->addWidget(formsBox);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(next_);
    buttons->addWidget(back);
    buttons->addWidget(about);
    buttons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(strength, 1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lengthGroup_);
    layout->addLayout(middle);
    layout->addLayout(bottom);

    // valueChanged fires for drags as well as for clicks and keys, so each bar position is
    // checked.
    connect(trackBar_, &QSlider::valueChanged, this, &KeyMainDimensionsDialog::trackBarMoved);
    // A drag checks at every step but keeps what the check would say until the bar is let go.
    connect(trackBar_, &QSlider::sliderReleased, this, &KeyMainDimensionsDialog::tellCheckMessages);

    // The opening view is shown at once, but its messages wait for showEvent.
    display(openMainDimensions(state_));
    resize(tk::DialogUnits::of(font()).size(271, 140).expandedTo(sizeHint()));
}

void KeyMainDimensionsDialog::display(const KeyMainView& view)
{
    // view_ is kept so tellCheckMessages can read the messages later, e.g. on sliderReleased.
    view_ = view;
    // Set before any setter: setValue and setChecked emit valueChanged and toggled, and
    // trackBarMoved and the radio handler return while showing_ is true, so display never loops
    // back into the state.
    showing_ = true;
    lengthGroup_->setEnabled(view.lengthEnabled);
    shortestLabel_->setEnabled(view.lengthEnabled);
    longestLabel_->setEnabled(view.lengthEnabled);
    trackBar_->setEnabled(view.trackBarEnabled);
    // The range is set before the value because QSlider clamps setValue to its current range.
    trackBar_->setRange(view.rangeMin, view.rangeMax);
    trackBar_->setValue(view.position);
    minText_->setText(qt(view.minText));
    maxText_->setText(qt(view.maxText));
    lengthNote_->setText(qt(view.lengthNote));
    hubCaption_->setEnabled(view.hubEnabled);
    hubValue_->setEnabled(view.hubEnabled);

    heightCaption_->setText(qt(view.heightCaption));
    lengthValue_->setText(qt(view.lengthText));
    widthValue_->setText(qt(view.widthText));
    heightValue_->setText(qt(view.heightText));
    shaftValue_->setText(qt(view.shaftText));
    hubValue_->setText(qt(view.hubText));

    for (std::size_t i = 0; i < forms_.size(); ++i) {
        forms_[i]->setEnabled(view.formEnabled[i]);
        forms_[i]->setChecked(view.form == static_cast<int>(i));
    }
    // With no form chosen none of the three may look chosen.
    if (view.form < 0)
        for (QRadioButton* form : forms_) {
            // An auto-exclusive radio cannot be unchecked on its own, so exclusivity is lifted
            // around the uncheck and then restored.
            form->setAutoExclusive(false);
            form->setChecked(false);
            form->setAutoExclusive(true);
        }

    // The τ caption, the allowed τ and the two shear values are greyed together.
    for (QLabel* shear : {tauCaption_, allowedTau_, values_[1], values_[3]})
        shear->setEnabled(view.shearEnabled);
    allowedSigma_->setText(qt(view.allowedSigma));
    allowedTau_->setText(qt(view.allowedTau));
    const KeyMainValue* values[] = {&view.sigma, &view.tau, &view.safetySigma, &view.safetyTau};
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i]->setText(qt(values[i]->text));
        // setTextColour touches only Active and Inactive, so a greyed shear value stays grey even
        // when flagged red.
        setTextColour(values_[i], values[i]->red ? kRed : QColor(Qt::black));
    }
    verdict_->setText(qt(view.verdict));
    friction_->setText(qt(view.frictionNote));
    next_->setEnabled(view.nextEnabled);
    showing_ = false;
    // placeHubMarker reads key_ directly, not the view, and runs after every display.
    placeHubMarker();
}

void KeyMainDimensionsDialog::trackBarMoved(int position)
{
    // Ignores the echo of display's own setValue.
    if (showing_)
        return;
    display(moveTrackBar(state_, position));
    // While dragging, isSliderDown is true and the messages wait for sliderReleased; clicks and
    // keys tell them at once.
    if (!trackBar_->isSliderDown())
        tellCheckMessages();
}

void KeyMainDimensionsDialog::formChosen(std::int32_t form)
{
    display(chooseEndForm(state_, form));
    tellCheckMessages();
}

// What the check would say goes into a message box once: the same message for the next
// length or form is not repeated, so a key whose every length fails the same way does not
// raise a box at each step of the bar.
void KeyMainDimensionsDialog::tellCheckMessages()
{
    if (view_.messages == lastTold_)
        return;
    // Recorded before the box is shown, so a call made while the box is open finds these messages
    // already told.
    lastTold_ = view_.messages;
    tell(this, view_.messages);
}

void KeyMainDimensionsDialog::placeHubMarker()
{
    const int width = hubStrip_->width();
    // No position means no marker: the line and the label are hidden and the function returns.
    const std::optional<int> x = hubMarkerX(key_, width);
    hubLine_->setVisible(x.has_value());
    hubLabel_->setVisible(x.has_value());
    // The number stays hidden unless hubNumberX finds room for it within the strip.
    hubNumber_->setVisible(false);
    if (!x)
        return;
    const int labelHeight = hubLabel_->sizeHint().height();
    hubLabel_->move(hubLabelX(*x, hubLabel_->width(), width), 0);
    hubLine_->setGeometry(*x, labelHeight, 1, 20);
    hubNumber_->setText(QString::number(key_.m_nHubL));
    hubNumber_->adjustSize();
    if (const std::optional<int> numberX = hubNumberX(*x, hubNumber_->width(), width)) {
        // Centred in the 20-pixel band: a label 14 pixels high sits at labelHeight + 3.
        hubNumber_->move(*numberX, labelHeight + (20 - hubNumber_->height()) / 2);
        hubNumber_->setVisible(true);
    }
}

bool KeyMainDimensionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == hubStrip_ && event->type() == QEvent::Resize)
        placeHubMarker();
    // The event is passed on, so the strip still handles its own resize.
    return QDialog::eventFilter(watched, event);
}

// What the opening check would say waits until the dialog is on the screen.
void KeyMainDimensionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent fires each time the dialog is shown, including when the preview's 上一步 brings it
    // back, but the opening messages are told only once.
    if (opened_)
        return;
    opened_ = true;
    // A zero-delay timer runs after this show has been handled, so the message box appears over a
    // visible dialog.
    QTimer::singleShot(0, this, &KeyMainDimensionsDialog::tellCheckMessages);
}

// The size preview runs in this dialog's place; its "上一步" brings this one back.
void KeyMainDimensionsDialog::next()
{
    runInPlace(this, [this] {
        // The preview is parented to this dialog's parent because it takes this dialog's place.
        KeyPreviewDialog preview(key_, parentWidget());
        return tk::runModal(&preview);
    });
}

}  // namespace mecora
