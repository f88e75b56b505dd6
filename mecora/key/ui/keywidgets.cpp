/*
 * Small helpers that make key dialog controls carrying their ids, translate radio captions, and
 * show each message of a sizing or check in its own warning box.
 */
#include "keywidgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/toolkit.h"
#include "mecora/key/keypreview.h"

namespace mecora {

QButtonGroup* keyRadios(QWidget* box, const char* context, std::initializer_list<std::pair<int, const char*>> radios)
{
    QButtonGroup* group = radioGroup(box, radios);
    int position = 0;
    // Buttons are looked up by id 0, 1, 2, … in the order of radios. The int in each pair is not
    // used for this lookup.
    for (const auto& radio : radios)
        group->button(position++)->setText(QCoreApplication::translate(context, radio.second));
    return group;
}

QLineEdit* keyEdit(int id, QWidget* parent) { return withId(new QLineEdit(parent), id); }

QPushButton* keyButton(const QString& text, int id, QWidget* parent)
{
    auto* button = withId(new QPushButton(text, parent), id);
    button->setAutoDefault(false);
    return button;
}

void tell(QWidget* dialog, const KeyMessages& messages)
{
    // One warning box per message, in list order; an empty list shows nothing.
    for (KeyMessage m : messages)
        tk::message(dialog, QString::fromStdString(keyMessage(m)), {}, tk::Icon::Warning);
}

}  // namespace mecora
