/*
 * Builds the calculator and the angle converter dialogs. In the calculator, evaluate reads the
 * expression and the unit chosen in the button group, then hands them to Evaluate. It shows either
 * the refusal or the formatted value, and puts a history line on top whose item data keeps the raw
 * expression; activating that line restores it. In the angle converter, a user edit in any of the
 * three boxes calls convertFrom. It reads that box as degrees, degrees-minutes-seconds or radians,
 * brings the value to degrees and rewrites the other two boxes from FormsOfDegrees.
 */
#include "tools.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/ui/dialogunits.h"
#include "splinex/calculator.h"
#include "splinex/parameters.h"

namespace splinex {
namespace {

// The red message line both dialogs use for refusals. Word wrap lets a long reason run over
// several lines.
QLabel* messageLine()
{
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("LabMessage"));
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    label->setPalette(palette);
    return label;
}

// An empty line edit whose objectName is the name of the member that holds it.
QLineEdit* box(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromUtf8(name));
    return edit;
}

}  // namespace

CalculatorDialog::CalculatorDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(tr("计算器"));
    TextExpression = box("TextExpression");
    TextExpression->setPlaceholderText(tr("如 2*sin(30)+sqrt(2)^2"));
    TextExpression->setToolTip(tr("+ - * / ^ ( ), pi, e; sin cos tan asin acos atan sqrt exp ln log abs "
                                  "inv (渐开线函数); 数后加 ° 表示度"));
    TextResult = box("TextResult");
    TextResult->setReadOnly(true);
    LabMessage = messageLine();
    ListHistory = new QListWidget;
    ListHistory->setObjectName(QStringLiteral("ListHistory"));
    ListHistory->setAccessibleName(tr("计算记录"));

    auto* degrees = new QRadioButton(tr("角度用度（&D）"));
    degrees->setObjectName(QStringLiteral("OptDegrees"));
    auto* radians = new QRadioButton(tr("角度用弧度（&R）"));
    radians->setObjectName(QStringLiteral("OptRadians"));
    // Degrees starts checked and the group is exclusive, so checkedId in evaluate is 0 or 1 from
    // the first press.
    degrees->setChecked(true);
    unit_ = new QButtonGroup(this);
    unit_->addButton(degrees, 0);
    unit_->addButton(radians, 1);

    auto* form = new QFormLayout;
    auto* expressionLabel = new QLabel(tr("算式（&E）"));
    expressionLabel->setBuddy(TextExpression);
    form->addRow(expressionLabel, TextExpression);
    auto* units = new QHBoxLayout;
    units->addWidget(degrees);
    units->addWidget(radians);
    units->addStretch();
    // An empty label puts the unit buttons in the field column, under the expression box.
    form->addRow(QString(), units);
    auto* resultLabel = new QLabel(tr("结果"));
    resultLabel->setBuddy(TextResult);
    form->addRow(resultLabel, TextResult);

    auto* buttons = new QDialogButtonBox;
    auto* evaluateButton = buttons->addButton(tr("计算（&=）"), QDialogButtonBox::ActionRole);
    evaluateButton->setObjectName(QStringLiteral("CommEvaluate"));
    // As the default button, it is pressed by Enter in the expression box.
    evaluateButton->setDefault(true);
    auto* copyButton = buttons->addButton(tr("复制结果（&C）"), QDialogButtonBox::ActionRole);
    copyButton->setObjectName(QStringLiteral("CommCopy"));
    auto* closeButton = buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("CommClose"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LabMessage);
    layout->addWidget(ListHistory, 1);
    layout->addWidget(buttons);

    connect(evaluateButton, &QPushButton::clicked, this, [this] { evaluate(); });
    connect(copyButton, &QPushButton::clicked, this, [this] {
        // The result box is empty after a refusal, because evaluate clears it, so nothing stale is
        // copied.
        if (!TextResult->text().isEmpty())
            QGuiApplication::clipboard()->setText(TextResult->text());
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // A line of the record brings its expression back for another try.
    connect(ListHistory, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // Takes the expression as it was typed from UserRole, not the shown "expression = value"
        // text.
        TextExpression->setText(item->data(Qt::UserRole).toString());
        TextExpression->setFocus();
    });
    // Sized in dialog units, so the window grows with its font.
    resize(tk::DialogUnits::of(font()).size(220, 170));
    TextExpression->setFocus();
}

void CalculatorDialog::evaluate()
{
    const QString expression = TextExpression->text();
    const AngleUnit unit = unit_->checkedId() == 1 ? AngleUnit::Radians : AngleUnit::Degrees;
    const Evaluation e = Evaluate(expression.toStdString(), unit);
    // An empty value means Evaluate refused the expression; e.error says why.
    if (!e.value) {
        LabMessage->setText(QString::fromStdString(e.error));
        // Clearing the result keeps the value of an earlier expression from standing beside a
        // refused one.
        TextResult->clear();
        TextExpression->setFocus();
        return;
    }
    LabMessage->clear();
    const QString value = QString::fromStdString(FormatValue(*e.value));
    TextResult->setText(value);
    // The shown line is trimmed; the item data keeps the exact text for recall.
    auto* item = new QListWidgetItem(expression.trimmed() + QStringLiteral(" = ") + value);
    item->setData(Qt::UserRole, expression);
    ListHistory->insertItem(0, item);
    // Selecting the text lets the next keystroke replace the expression, while Enter again
    // recalculates it.
    TextExpression->selectAll();
    TextExpression->setFocus();
}

AngleDialog::AngleDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAngle"));
    setWindowTitle(tr("角度/弧度转换"));
    TextDegrees = box("TextDegrees");
    TextDms = box("TextDms");
    TextRadians = box("TextRadians");
    TextDegrees->setPlaceholderText(tr("如 30.25"));
    TextDms->setPlaceholderText(tr("如 30°15′20″ 或 30 15 20"));
    TextRadians->setPlaceholderText(tr("如 0.5236, 也可输入 pi/6"));
    LabMessage = messageLine();

    auto* form = new QFormLayout;
    // The captions are only marked here in the class's translation context, so tr(row.caption)
    // below finds their translations.
    const struct {
        const char* caption;
        QLineEdit* edit;
    } rows[] = {{QT_TRANSLATE_NOOP("splinex::AngleDialog", "度（&D）"), TextDegrees},
                {QT_TRANSLATE_NOOP("splinex::AngleDialog", "度分秒（&M）"), TextDms},
                {QT_TRANSLATE_NOOP("splinex::AngleDialog", "弧度（&R）"), TextRadians}};
    for (const auto& row : rows) {
        auto* label = new QLabel(tr(row.caption));
        label->setBuddy(row.edit);
        form->addRow(label, row.edit);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("关闭"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CommClose"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LabMessage);
    layout->addStretch();
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // textEdited fires only on user edits, not on setText, so the boxes convertFrom fills do not
    // call it again.
    connect(TextDegrees, &QLineEdit::textEdited, this, [this] { convertFrom(Degrees); });
    connect(TextDms, &QLineEdit::textEdited, this, [this] { convertFrom(Dms); });
    connect(TextRadians, &QLineEdit::textEdited, this, [this] { convertFrom(Radians); });
    resize(tk::DialogUnits::of(font()).size(200, 90));
    TextDegrees->setFocus();
}

void AngleDialog::convertFrom(Box from)
{
    QLineEdit* edited = from == Degrees ? TextDegrees : from == Dms ? TextDms : TextRadians;
    // An emptied box clears the message and leaves the other two boxes as they were.
    if (edited->text().trimmed().isEmpty()) {
        LabMessage->clear();
        return;
    }
    // Degrees and radians may be typed as expressions (pi/6, 90/4); the middle box as
    // degrees, minutes and seconds.
    Evaluation e =
        from == Dms ? ParseDms(edited->text().toStdString())
                    : Evaluate(edited->text().toStdString(), from == Degrees ? AngleUnit::Degrees : AngleUnit::Radians);
    // On a refusal the other boxes keep their last values; only the message changes.
    if (!e.value) {
        LabMessage->setText(QString::fromStdString(e.error));
        return;
    }
    LabMessage->clear();
    // Only radians need converting: pi/6 gives 0.5235988 rad, times 180 / kPi is 30 degrees.
    // Degrees and the DMS box are taken as degrees already.
    const double degrees = from == Radians ? *e.value * 180 / kPi : *e.value;
    // Refuses NaN, infinities and anything beyond 1e12 degrees before formatting, for example
    // 1e300 typed in degrees.
    if (!std::isfinite(degrees) || std::fabs(degrees) > 1e12) {
        LabMessage->setText(tr("角度太大"));
        return;
    }
    const AngleForms forms = FormsOfDegrees(degrees);
    // The edited box is never rewritten, so the user's text and cursor stay as typed.
    if (from != Degrees)
        TextDegrees->setText(QString::fromStdString(forms.degrees));
    if (from != Dms)
        TextDms->setText(QString::fromStdString(forms.dms));
    if (from != Radians)
        TextRadians->setText(QString::fromStdString(forms.radians));
}

}  // namespace splinex
