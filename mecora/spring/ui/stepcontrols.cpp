#include "stepcontrols.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/numtext.h"
#include "common/ui/toolkit.h"

namespace mecora {

QString controlName(int id)
{
    if (id == 1)
        return QStringLiteral("IDOK");
    if (id == 2)
        return QStringLiteral("IDCANCEL");
    return QStringLiteral("IDC_%1").arg(id);
}

QLineEdit* numberEdit(int id, double value, QWidget* parent)
{
    auto* edit = withId(new QLineEdit(parent), id);
    setNumber(edit, value);
    return edit;
}

void setNumber(QLineEdit* edit, double value) { edit->setText(QString::number(value, 'g', 15)); }

double typedNumber(const QLineEdit* edit) { return common::readNumber(edit->text().toStdString()); }

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton* nextButton(int id, QWidget* parent)
{
    auto* button = withId(new QPushButton(QStringLiteral("下一步"), parent), id);
    button->setDefault(true);
    return button;
}

QPushButton* backButton(const QString& text, QWidget* parent) { return withId(new QPushButton(text, parent), 2); }

void layOutStep(QDialog* dialog, QLayout* left, QLayout* right, QPushButton* next, QPushButton* back, bool leftGrows)
{
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, leftGrows || !right ? 1 : 0);
    if (right)
        columns->addLayout(right, leftGrows ? 0 : 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next);
    buttons->addWidget(back);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

void runInPlace(QDialog* dialog, const std::function<int()>& run)
{
    // Only the window goes: QDialog's own hide() also ends the dialog's modal loop as soon as
    // control returns to it, so a step the next one sent back would close at once.
    dialog->QWidget::setVisible(false);
    if (run() == QDialog::Accepted) {
        dialog->accept();
        return;
    }
    dialog->show();
}

namespace {

// The captions tell how grave the refusal is: contradictory or impossible data, a warning
// about the data, or something this program cannot do for the data given.
tk::Icon iconOf(const std::string& caption)
{
    if (caption == "错误!")
        return tk::Icon::Critical;
    if (caption.rfind("抱歉", 0) == 0)
        return tk::Icon::Information;
    return tk::Icon::Warning;
}

}  // namespace

void showRefusal(QDialog* dialog, const StepMessage& message)
{
    if (!message.inNote)
        tk::message(dialog, QString::fromStdString(message.text), QString::fromStdString(message.caption),
                    iconOf(message.caption));
    if (message.focus == 0)
        return;
    auto* control = dialog->findChild<QWidget*>(controlName(message.focus));
    if (!control || control->isHidden() || !control->isEnabled())
        return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

}  // namespace mecora
