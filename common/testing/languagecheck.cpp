#include "languagecheck.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include "common/ui/language.h"

namespace testing_support {

bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

namespace {

void addMenu(const QMenu* menu, QStringList& texts, const auto& check)
{
    if (menu->objectName() == QLatin1String("languageMenu"))
        return;
    check(menu, menu->title());
    for (const QAction* action : menu->actions()) {
        if (action->menu())
            addMenu(action->menu(), texts, check);
        else
            check(menu, action->text());
    }
}

}  // namespace

QStringList chineseTexts(QWidget* root)
{
    QStringList texts;
    const auto check = [&](const QObject* owner, const QString& text) {
        if (hasChinese(text))
            texts << owner->objectName() + QStringLiteral(": ") + text;
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->isWindow())
            check(w, w->windowTitle());
        check(w, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            check(w, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(w, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            check(w, group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            check(w, edit->text());
            check(w, edit->placeholderText());
        }
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                check(w, combo->itemText(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                check(w, list->item(i)->text());
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int c = 0; c < table->columnCount(); ++c) {
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(c))
                    check(w, header->text());
                for (int r = 0; r < table->rowCount(); ++r)
                    if (const QTableWidgetItem* item = table->item(r, c))
                        check(w, item->text());
            }
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (const QAction* action : bar->actions())
                if (action->menu())
                    addMenu(action->menu(), texts, check);
    }
    return texts;
}

InEnglish::InEnglish(const QString& program)
    : program_(program), installed_(tk::installLanguage(program, QStringLiteral("en")) == QLatin1String("en"))
{
}

InEnglish::~InEnglish() { tk::installLanguage(program_, QStringLiteral("zh")); }

}  // namespace testing_support
