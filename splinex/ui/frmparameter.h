#pragma once
// The parameter form: the user enters the teeth, module, pressure angle, grade, class,
// engagement length and optionally a measuring pin of a shaft or a hub.

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

#include "splinex/parameters.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace splinex {

class frmSplinex;

// The key filter of the number boxes: characters outside `allowed` are dropped (control
// characters too, so Ctrl+V pastes nothing), Backspace and Delete pass, Enter presses OK and Escape
// empties the box.
class FilterKey : public QObject {
public:
    FilterKey(QLineEdit* box, const QString& allowed, std::function<void()> enter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    QString allowed_;
    std::function<void()> enter_;
};

class frmparameter : public QWidget {
    Q_OBJECT

public:
    frmparameter(frmSplinex& main, std::uint8_t styles, QWidget* parent = nullptr);

    // Puts the focus in TextZ, where the entry starts.
    void focusFirstBox();
    // Fills the controls as if the user had typed and chosen these entries.
    void setEntry(const ParameterEntry& entry);

    void Commandok_Click();
    void Commandno_Click();
    // 按标记填入: fills the entries from the designation typed in TextMark; a designation
    // that does not read, or is of the other kind, is refused with the part that is wrong.
    void CommandMark_Click();
    // 粘贴 into the form: a saved job's text or a designation fills the entries; a plain
    // number goes into the focused box; anything else is refused with a message.
    void pasteText(const QString& text);

private:
    template <class Entry>
    Entry* addEntry(QGridLayout* grid, int row, const char* labelName, const char* caption, const char* entryName,
                    const char* tooltip);
    QLineEdit* box(EntryBox which) const;

    frmSplinex& main_;
    std::uint8_t styles_;
    QFrame* FrameGB;
    QLineEdit* TextZ;
    QLineEdit* TextM;
    QComboBox* Comboa;
    QComboBox* ComboG;
    QComboBox* ComboT;
    QLineEdit* TextL;
    QLineEdit* TextDDb;
    QPushButton* Commandok;
    QPushButton* Commandno;
    QLineEdit* TextMark;
    QPushButton* CommandMark;

    // Fills the entries a designation names; false (after saying why) when it cannot.
    bool fillFromDesignation(const std::string& text, bool focusMarkOnRefusal);
};

}  // namespace splinex
