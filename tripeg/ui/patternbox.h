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

private:
    void reformat();

    std::string pattern_;
    bool reformatting_ = false;
};

}  // namespace tripeg
