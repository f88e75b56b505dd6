#include "keywidgets.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/entrynumber.h"
#include "common/ui/toolkit.h"
#include "mecora/key/keypreview.h"

namespace mecora {

namespace {

void focusEntry(QWidget* widget)
{
    widget->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
}

}  // namespace

QLineEdit* keyEdit(int id, QWidget* parent) { return withId(new QLineEdit(parent), id); }

QPushButton* keyButton(const QString& text, int id, QWidget* parent)
{
    auto* button = withId(new QPushButton(text, parent), id);
    button->setAutoDefault(false);
    return button;
}

void tell(QWidget* dialog, const KeyMessages& messages)
{
    for (KeyMessage m : messages)
        tk::message(dialog, QString::fromUtf8(keyMessageText(m)), {}, tk::Icon::Warning);
}

std::optional<std::int16_t> readShortEdit(QWidget* dialog, QLineEdit* edit, const char* field)
{
    const common::ShortEntry entry = common::readShortEntry(edit->text().toStdString(), field);
    if (!entry.value) {
        tk::message(dialog, QString::fromStdString(entry.refusal), {}, tk::Icon::Warning);
        focusEntry(edit);
    }
    return entry.value;
}

std::optional<double> readRealEdit(QWidget* dialog, QLineEdit* edit, const char* field)
{
    const common::RealEntry entry = common::readRealEntry(edit->text().toStdString(), field);
    if (!entry.value) {
        tk::message(dialog, QString::fromStdString(entry.refusal), {}, tk::Icon::Warning);
        focusEntry(edit);
    }
    return entry.value;
}

}  // namespace mecora
