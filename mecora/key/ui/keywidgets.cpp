#include "keywidgets.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/ui/toolkit.h"
#include "mecora/key/keypreview.h"

namespace mecora {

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

}  // namespace mecora
