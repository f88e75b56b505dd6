/*
 * Builds the 选项 dialog from the given Options and reads the edited values back through options().
 * Each control starts from the matching field, and the pin rule is shown as one of two choices.
 * Commandok_Click is the only way 确定 closes the dialog, and it refuses a folder that does not
 * exist. The caller runs the dialog and then reads options() once it is accepted.
 */
#include "optionsdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"

namespace splinex {

OptionsDialog::OptionsDialog(const Options& options, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("选项"));
    ComboPinRule = new QComboBox;
    ComboPinRule->setObjectName(QStringLiteral("ComboPinRule"));
    ComboPinRule->addItems({tr("分度圆处量棒直径"), tr("推荐范围的中值 (1.705·m, 取至 0.01 mm)")});
    // Only RecommendedMid selects index 1, and every other rule shows as index 0 (the pitch-circle
    // pin). options() maps the two indexes back the same way.
    ComboPinRule->setCurrentIndex(options.pinRule == PinRule::RecommendedMid ? 1 : 0);
    SpinDecimals = new QSpinBox;
    SpinDecimals->setObjectName(QStringLiteral("SpinDecimals"));
    // The stored count passes through ClampDecimals, and QSpinBox::setValue also pulls any value
    // outside 3..kResultDecimals to the nearest bound.
    SpinDecimals->setRange(3, kResultDecimals);
    SpinDecimals->setValue(ClampDecimals(options.decimals));
    TextFolder = new QLineEdit(QString::fromStdString(options.resultsFolder));
    TextFolder->setObjectName(QStringLiteral("TextFolder"));
    TextFolder->setPlaceholderText(tr("空: 上次保存的位置"));

    auto* form = new QFormLayout;
    // The captions are only marked with QT_TRANSLATE_NOOP under this class's context and are
    // translated by tr() in the loop. Their &-letters become mnemonics that setBuddy passes to
    // each field.
    const struct {
        const char* caption;
        QWidget* field;
    } rows[] = {{QT_TRANSLATE_NOOP("splinex::OptionsDialog", "未输入量棒直径时的量棒（&P）"), ComboPinRule},
                {QT_TRANSLATE_NOOP("splinex::OptionsDialog", "结果文件中尺寸的小数位数（&D）"), SpinDecimals},
                {QT_TRANSLATE_NOOP("splinex::OptionsDialog", "结果文件的文件夹（&F）"), TextFolder}};
    for (const auto& row : rows) {
        auto* label = new QLabel(tr(row.caption));
        label->setBuddy(row.field);
        form->addRow(label, row.field);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Commandok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Commandno"));
    // 确定 goes through Commandok_Click instead of straight to accept(), so a bad folder keeps the
    // dialog open. 取消 rejects at once.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Commandok_Click(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);
    // The size is given in dialog units of the current font, so the window grows with the font.
    resize(tk::DialogUnits::of(font()).size(260, 80));
}

Options OptionsDialog::options() const
{
    Options options;
    options.pinRule = ComboPinRule->currentIndex() == 1 ? PinRule::RecommendedMid : PinRule::PitchCircle;
    options.decimals = SpinDecimals->value();
    // Trimming turns a blank entry into an empty folder, which the placeholder describes as the
    // last saved place.
    options.resultsFolder = TextFolder->text().trimmed().toStdString();
    return options;
}

void OptionsDialog::Commandok_Click()
{
    // This trims the same way as options(), so the folder checked is exactly the folder returned.
    // For example, "  " becomes empty, skips the check and is accepted.
    const QString folder = TextFolder->text().trimmed();
    if (!folder.isEmpty() && !QDir(folder).exists()) {
        tk::message(this, tr("文件夹“%1”不存在").arg(folder), tr("注意"), tk::Icon::Warning);
        // Selecting the text and focusing it lets the user retype at once. The return leaves the
        // dialog open with nothing accepted.
        TextFolder->selectAll();
        TextFolder->setFocus();
        return;
    }
    accept();
}

}  // namespace splinex
