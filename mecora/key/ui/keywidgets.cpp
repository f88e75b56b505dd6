#include "keywidgets.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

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

QLineEdit* keyEdit(const char* id, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(id));
    return edit;
}

QPushButton* keyButton(const QString& text, const char* id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromUtf8(id));
    button->setAutoDefault(false);
    return button;
}

QButtonGroup* radioGroup(QWidget* box, std::initializer_list<std::pair<const char*, const char*>> radios)
{
    auto* group = new QButtonGroup(box);
    auto* column = new QVBoxLayout(box);
    int position = 0;
    for (const auto& [id, caption] : radios) {
        auto* radio = new QRadioButton(QString::fromUtf8(caption), box);
        radio->setObjectName(QString::fromUtf8(id));
        group->addButton(radio, position++);
        column->addWidget(radio);
    }
    return group;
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
