#include "accessibility.h"

#include <QAccessible>
#include <QWidget>

namespace testing_support {
namespace {

bool isInput(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::SpinBox:
    case QAccessible::Slider: return true;
    default: return false;
    }
}

void walk(QAccessibleInterface* node, QStringList& unnamed, int depth)
{
    if (!node || !node->isValid() || depth > 64)
        return;
    // Qt reads a combo box without a name of its own by its current item, which says nothing
    // of what the box is for: a combo box needs a name of its own.
    const auto* widget = qobject_cast<const QWidget*>(node->object());
    const QString name =
        node->role() == QAccessible::ComboBox && widget ? widget->accessibleName() : node->text(QAccessible::Name);
    if (isInput(node->role()) && !node->state().invisible && name.trimmed().isEmpty()) {
        const QObject* object = node->object();
        unnamed << QStringLiteral("%1 (%2)")
                       .arg(object ? object->objectName() : QStringLiteral("?"))
                       .arg(static_cast<int>(node->role()), 0, 16);
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), unnamed, depth + 1);
}

}  // namespace

QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    walk(QAccessible::queryAccessibleInterface(window), unnamed, 0);
    return unnamed;
}

}  // namespace testing_support
