#pragma once
// The window of Cogalloc: the run parameters and stage data in small boxes, each changed
// through a prompt box opened by a click on it, and the growing report.

#include <QWidget>
#include <array>
#include <string_view>

#include "cogalloc/run.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace cogalloc {

class Form1 : public QWidget {
public:
    explicit Form1(QWidget* parent = nullptr);

    // Button "开 始" / "退 出": runs, or ends the program.
    void Command1_Click();
    // A click on the window's free area: toggles the button's mode; back to "开 始" resets.
    void Form_Click();
    // A click on entry box TextN (N from 1 to 21, not 2).
    void Text_Click(int box);

    const TrainData& train() const { return train_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutControls(bool loading);
    void showStage(int k);
    void appendReport(std::string_view block);
    Boxes readBoxes() const;
    void writeBoxes(const Boxes& boxes);

    std::array<QLineEdit*, 22> Text{};  // Text[1], Text[3] ... Text[21]; Text[2] is the report
    QPlainTextEdit* Text2;
    QPushButton* Command1;
    TrainData train_;
};

}  // namespace cogalloc
