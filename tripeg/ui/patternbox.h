#pragma once
// A result box: a text box with centred text that reformats itself with its number pattern
// on every change of its text, whether the program puts the text in or the user types it.

#include <QLineEdit>
#include <string>
#include <string_view>

namespace tripeg {

class PatternBox : public QLineEdit {
public:
    // An empty pattern shows every text as it is put in.
    PatternBox(const QString& name, std::string_view pattern, QWidget* parent = nullptr);

    // Puts a result into the box, shown in the box's pattern even when the box already held
    // that very text, as a typed zero may be.
    void put(const QString& text);

private:
    void reformat();
    // Shows the whole text in the pattern, as a result put in by the program.
    void showInPattern();

    std::string pattern_;
    bool reformatting_ = false;
};

}  // namespace tripeg
