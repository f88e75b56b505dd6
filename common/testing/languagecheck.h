#pragma once
// What an English window still shows in Chinese.

#include <QString>
#include <QStringList>

class QWidget;

namespace testing_support {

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

}  // namespace testing_support
