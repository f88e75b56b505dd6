#include "accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

namespace tk {
namespace {

// A caption as it is read: without its mnemonic marks, the text of a rich-text label.
// Every control of every window passes through here as the window opens: the patterns are
// compiled once, not once a control.
QString spoken(QString text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|（&.）"));
    if (Qt::mightBeRichText(text))
        text.remove(tag);
    text.remove(mnemonic);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.simplified();
}

bool isInputControl(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// A button with a caption already has a name: its caption.
bool namedByItsCaption(const QWidget* w)
{
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && !spoken(button->text()).isEmpty();
}

class NameOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w))
                nameControls(w);
        }
        return false;
    }
};

}  // namespace

void nameControls(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy && buddy->accessibleName().isEmpty() && !spoken(label->text()).isEmpty())
            buddy->setAccessibleName(spoken(label->text()));
    }
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!isInputControl(w) || !w->accessibleName().isEmpty() || namedByItsCaption(w))
            continue;
        // A combo box's own entry box is read as part of the combo box.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (const QString tip = spoken(w->toolTip()); !tip.isEmpty())
            w->setAccessibleName(tip);
    }
}

void nameControlsOfEveryWindow(QApplication& app) { app.installEventFilter(new NameOnShow(&app)); }

}  // namespace tk
