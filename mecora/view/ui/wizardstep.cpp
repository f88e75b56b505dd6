/*
 * Shared helpers for wizard steps: naming controls by id, reading typed numbers strictly, running
 * the next step in place of the current one, and showing a refused step. TypedNumbers collects at
 * most one refusal while entries are read in order. allNumbers then shows that refusal and focuses
 * its entry. findControl relies on the names that controlName gives.
 */
#include "wizardstep.h"

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/entrynumber.h"
#include "common/numtext.h"
#include "common/ui/toolkit.h"

namespace mecora {

QString controlName(int id)
{
    if (id == kIdOk)
        return QStringLiteral("IDOK");
    if (id == kIdCancel)
        return QStringLiteral("IDCANCEL");
    // For example, id 1053 gives "IDC_1053".
    return QStringLiteral("IDC_%1").arg(id);
}

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QButtonGroup* radioGroup(QWidget* box, std::initializer_list<std::pair<int, const char*>> radios)
{
    auto* group = new QButtonGroup(box);
    auto* column = new QVBoxLayout(box);
    int position = 0;
    for (const auto& [id, caption] : radios) {
        auto* radio = withId(new QRadioButton(QString::fromUtf8(caption), box), id);
        // The group's ids are positions, not control ids: the second radio gets 1, so checkedId
        // gives an index into the list.
        group->addButton(radio, position++);
        column->addWidget(radio);
    }
    return group;
}

namespace {

// An entry taking the focus after a refusal: its text selected, so that typing replaces it.
void focusEntry(QWidget* control)
{
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

}  // namespace

// isHidden is true only for a widget hidden itself. An entry inside a hidden parent still counts
// as open.
bool TypedNumbers::open(const QLineEdit* edit) { return edit->isEnabled() && !edit->isHidden(); }

std::string TypedNumbers::entryName(const QLineEdit* edit, const char* name) const
{
    if (name)
        return name;
    // The first label whose buddy is this entry names it, with its mnemonic mark removed:
    // "&Length" becomes "Length".
    for (QLabel* label : dialog_->findChildren<QLabel*>())
        if (label->buddy() == edit)
            return label->text().remove(QLatin1Char('&')).trimmed().toStdString();
    return edit->accessibleName().trimmed().toStdString();
}

void TypedNumbers::refuse(QLineEdit* edit, std::string message)
{
    // Later refusals are dropped, so the message and the focus point to the earliest bad entry in
    // reading order.
    if (refused_)
        return;
    refused_ = edit;
    refusal_ = std::move(message);
}

double TypedNumbers::real(QLineEdit* edit, const char* name)
{
    const std::string text = edit->text().toStdString();
    if (open(edit)) {
        common::RealEntry entry = common::readRealEntry(text, entryName(edit, name));
        if (entry.value)
            return *entry.value;
        refuse(edit, std::move(entry.refusal));
    }
    // A refused or closed entry still gives a number, read only as far as its text starts with
    // one. Callers must check allNumbers before using the result.
    return common::readNumber(text);
}

std::int16_t TypedNumbers::whole16(QLineEdit* edit, std::int16_t closed, const char* name)
{
    // A closed entry's text is never read, so any text in it cannot cause a refusal.
    if (!open(edit))
        return closed;
    common::ShortEntry entry = common::readShortEntry(edit->text().toStdString(), entryName(edit, name));
    if (entry.value)
        return *entry.value;
    refuse(edit, std::move(entry.refusal));
    return closed;
}

bool TypedNumbers::allNumbers()
{
    if (!refused_)
        return true;
    tk::message(dialog_, QString::fromStdString(refusal_), {}, tk::Icon::Warning);
    focusEntry(refused_);
    return false;
}

void runInPlace(QDialog* dialog, const std::function<int()>& run)
{
    // The toolkit's modal run goes on while the step is hidden and ends when it is done, shown
    // or not (see tk::QtToolkit::runModal).
    dialog->hide();
    // Only an accepted next step ends this dialog. A rejected or cancelled one shows this step
    // again unchanged.
    if (run() == QDialog::Accepted) {
        dialog->accept();
        return;
    }
    dialog->show();
}

namespace {

tk::Icon iconOf(Gravity gravity)
{
    switch (gravity) {
    case Gravity::Error: return tk::Icon::Critical;
    case Gravity::Unavailable: return tk::Icon::Information;
    // Warning, like any value not listed, gets the warning icon.
    case Gravity::Warning: break;
    }
    return tk::Icon::Warning;
}

}  // namespace

void showRefusal(QDialog* dialog, const StepMessage& message)
{
    // A message already placed in the dialog's note is not shown again in a box.
    if (!message.inNote)
        tk::message(dialog, QString::fromStdString(message.text), QString::fromStdString(message.caption),
                    iconOf(message.gravity));
    if (message.focus == 0)
        return;
    auto* control = findControl(dialog, message.focus);
    // The focus is not moved to a control the user cannot reach.
    if (!control || control->isHidden() || !control->isEnabled())
        return;
    focusEntry(control);
}

}  // namespace mecora
