#pragma once
// The window of Tripeg: nominal diameter and pitch in, the limits of size of the external
// and internal thread, the three-wire M values and the plug gauge sizes out.

#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tripeg {

struct ResultBox;
class PatternBox;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // Button "计 算": reads the two numbers and the option buttons and fills every result box.
    void Command1_Click();
    // Button "结 束": ends the program.
    void Command2_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGroupBox* inputFrame();
    QGroupBox* commandFrame();
    // The frame of a class of the external or internal thread: its option buttons, the first of
    // them selected, then two rows of sizes with a line between them.
    QGroupBox* classFrame(const char* name, const char* caption, std::initializer_list<QRadioButton*> options,
                          std::initializer_list<QWidget*> firstRow, std::initializer_list<QWidget*> secondRow);
    QGroupBox* wireFrame();
    // A plug gauge's frame; `names` are those of its pitch diameter label and value box, its
    // "0" label, its lower deviation box, its wire label and box, and its M label and box.
    QGroupBox* gaugeFrame(const char* frameName, const char* caption, const char* const (&names)[8]);

    // The result box of that name, made the first time it is asked for.
    PatternBox* box(const char* name);
    void clearResults();

    QLineEdit* txtMD;
    QLineEdit* TXTTP;
    QPushButton* Command1;
    QPushButton* Command2;
    QRadioButton* Op1;
    QRadioButton* Op2;
    QRadioButton* Op3;
    QRadioButton* Op4;
    QRadioButton* Op5;
    QRadioButton* Op6;
    std::vector<std::pair<const ResultBox*, PatternBox*>> results_;
};

}  // namespace tripeg
