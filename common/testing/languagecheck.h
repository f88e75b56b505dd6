#pragma once
// What an English window still shows in Chinese.

#include <QString>
#include <QStringList>

class QWidget;

namespace testing_support {

class ScriptedToolkit;

// Walks the widget and everything in it (its menus too) and lists every text a user sees that
// holds a Chinese character, as "objectName: text": titles, captions, labels, buttons, group
// boxes, tooltips, entries, list and table items and headers, menus and their items. The
// Language menu is left out: its 中文 is meant for a reader of Chinese.
QStringList chineseTexts(QWidget* root);

// True when the text holds a CJK character or CJK punctuation.
bool hasChinese(const QString& text);

// The program in English for as long as it lives, in Chinese again afterwards, so that the
// other tests of the same program find it as they expect.
class InEnglish {
public:
    explicit InEnglish(const QString& program);
    ~InEnglish();
    InEnglish(const InEnglish&) = delete;
    InEnglish& operator=(const InEnglish&) = delete;

    // True when the program's English translation was found and installed.
    bool installed() const { return installed_; }

private:
    QString program_;
    bool installed_;
};

// Chooses English and then Chinese in the window's Language menu, each time declining to start
// again now, and checks (gtest) that each choice is saved for the program's next start and that
// starting again was offered as a yes/no question. `program` is the program's name as its settings know it ("Keybear").
void expectLanguageMenuRemembersTheChoice(QWidget* window, const QString& program, ScriptedToolkit& script);

}  // namespace testing_support
