#pragma once
// The window of Keybear: seven numbers in, the bearing stress of the key out.

#include <QWidget>

class QGridLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace keybear {

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // Button "计算挤压应力".
    void Command1_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Colours the result by how it compares with the allowed stress in Text9; nothing to
    // compare (no stress shown, or no positive allowed stress) leaves it plain.
    void showComparison();
    QLineEdit* addEntry(QGridLayout* grid, int row, const char* labelName, const QString& caption, const char* boxName);

    QLineEdit* Text1;  // P
    QLineEdit* Text2;  // n
    QLineEdit* Text4;  // d
    QLineEdit* Text3;  // form
    QLineEdit* Text5;  // b
    QLineEdit* Text6;  // h
    QLineEdit* Text7;  // L
    QLineEdit* Text9;  // allowed stress, for the user's own comparison only
    QLineEdit* Text8;  // the stress
    QPushButton* Command1;
};

}  // namespace keybear
