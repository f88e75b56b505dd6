#include "wizardstep.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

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

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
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
