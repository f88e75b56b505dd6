#pragma once
// The language of the interface. The texts are written in Chinese, and Chinese is the
// default in every locale; English is chosen by the 语言 / Language menu (remembered per
// program in the settings) or by "--lang en" on the command line, batch modes included.
// A program whose texts are not translated yet stays Chinese whatever is asked.

#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

namespace tk {

// "zh" or "en": the language the program runs in.
QString uiLanguage();

// Makes `language` the interface's for `program` ("keybear") when its translation is built
// into it: loads the program's and the suite's common translations, and sends the pure code's
// texts (common/translate.h) through them; "zh" takes them back. Returns the language the
// program now runs in.
// Needs a QCoreApplication; initApplication shows Qt's own dialogs in the same language.
QString installLanguage(const QString& program, const QString& language);

// The language chosen in the Language menu of `program`; "zh" when none was.
QString savedLanguage(const QString& program);
void saveLanguage(const QString& program, const QString& language);

// The 语言 / Language menu of the running program: 中文 and English, the running one checked.
// Choosing the other one remembers it and offers to start the program again in it.
QMenu* languageMenu(QWidget* parent);

// The menu bar of a program window that has no menus of its own: 帮助 with 用户指南 (F1) and
// the Language menu.
QMenuBar* helpMenuBar(QWidget* window);

}  // namespace tk
