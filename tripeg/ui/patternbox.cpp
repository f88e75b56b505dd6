#include "patternbox.h"

#include "tripeg/resultboxes.h"

namespace tripeg {

PatternBox::PatternBox(const QString& name, std::string_view pattern, QWidget* parent)
    : QLineEdit(parent), pattern_(pattern)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    if (!pattern_.empty()) {
        connect(this, &QLineEdit::textChanged, this, [this] { reformat(); });
        // While typing, a zero stays as typed so that it can still grow into 0.5; a finished
        // entry shows in the pattern like any number.
        connect(this, &QLineEdit::editingFinished, this, [this] { showInPattern(); });
    }
}

void PatternBox::put(const QString& text)
{
    setText(text);
    if (!pattern_.empty())
        showInPattern();
}

void PatternBox::showInPattern()
{
    const QString after = QString::fromStdString(shownText(text().toStdString(), pattern_));
    if (after != text())
        setText(after);
}

void PatternBox::reformat()
{
    if (reformatting_)
        return;
    reformatting_ = true;
    // A change the user typed leaves the box modified; a text the program put in does not.
    if (isModified()) {
        const QString before = text();
        const TypedText shown = typedText({before.toStdString(), cursorPosition()}, pattern_);
        const QString after = QString::fromStdString(shown.text);
        if (after != before) {
            setText(after);
            setModified(true);
            setCursorPosition(shown.cursor);
        }
    } else {
        showInPattern();
    }
    reformatting_ = false;
}

}  // namespace tripeg
