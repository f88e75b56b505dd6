/*
 * Collects the texts a user would see in a widget tree that hold a CJK character, and helps tests
 * switch a program's language. chineseTexts passes every text through one check lambda that
 * appends "objectName: text" for each hit. Menus on a menu bar are walked by addMenu, which goes
 * into submenus and skips the one named languageMenu. InEnglish installs English for its lifetime
 * and Chinese afterwards. expectLanguageMenuRemembersTheChoice needs a ScriptedToolkit installed,
 * since each choice asks whether to start again.
 */
#include "languagecheck.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/language.h"

namespace testing_support {

bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One code unit in a range is enough: "OK，" counts because of its fullwidth comma, U+FF0C.
        if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

namespace {

void addMenu(const QMenu* menu, QStringList& texts, const auto& check)
{
    // The return comes before the title and the items, so the language menu and all its submenus
    // are left out.
    if (menu->objectName() == QLatin1String("languageMenu"))
        return;
    check(menu, menu->title());
    // Items are reported with their menu as owner, so a hit shows the objectName of the menu that
    // holds it; a submenu reports its own title in the recursive call.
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
    // findChildren searches all descendants but not the root itself, so the root is added first to
    // have its own title and tooltip checked.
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
        // Headers are read once per column, before that column's cells; a cell without an item is
        // skipped.
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int c = 0; c < table->columnCount(); ++c) {
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(c))
                    check(w, header->text());
                for (int r = 0; r < table->rowCount(); ++r)
                    if (const QTableWidgetItem* item = table->item(r, c))
                        check(w, item->text());
            }
        // Only menus reached through a menu bar are walked; an action on the bar itself without a
        // menu is not checked.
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

// Chinese is installed again whether or not English was.
InEnglish::~InEnglish() { tk::installLanguage(program_, QStringLiteral("zh")); }

void expectLanguageMenuRemembersTheChoice(QWidget* window, const QString& program, ScriptedToolkit& script)
{
    // The settings are the test's own, under the program's name.
    QStandardPaths::setTestModeEnabled(true);
    const QString name = QApplication::applicationName();
    QApplication::setApplicationName(program);
    auto* english = window->findChild<QAction*>(QStringLiteral("language_en"));
    auto* chinese = window->findChild<QAction*>(QStringLiteral("language_zh"));
    ASSERT_NE(english, nullptr);
    ASSERT_NE(chinese, nullptr);

    // Not now: the choice holds from the next start.
    const std::size_t asked = script.messages.size();
    // Each answer is queued before its trigger, since the toolkit takes answers in order; No
    // declines starting again now.
    script.answerMessage(tk::Reply::No);
    english->trigger();
    EXPECT_EQ(tk::savedLanguage(program), QStringLiteral("en"));
    script.answerMessage(tk::Reply::No);
    chinese->trigger();
    EXPECT_EQ(tk::savedLanguage(program), QStringLiteral("zh"));
    ASSERT_EQ(script.messages.size(), asked + 2);
    EXPECT_EQ(script.messages[asked].buttons, tk::Buttons::YesNo);
    QApplication::setApplicationName(name);
}

}  // namespace testing_support
