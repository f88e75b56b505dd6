#pragma once
// The window of Cogalloc: the run parameters and stage data in small boxes, each changed
// through a prompt box opened by a click on it, and the growing report.

#include <QWidget>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "cogalloc/run.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace cogalloc {

class ResultsPage;
class SearchRunner;
class TrainView;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Button "开 始" / "退 出": runs, or ends the program; "停 止" during a run ends the run.
    void Command1_Click();
    // A click on the window's free area: toggles the button's mode; back to "开 始" resets.
    void Form_Click();
    // A click on entry box TextN (N from 1 to 21, not 2).
    void Text_Click(int box);

    const TrainData& train() const { return train_; }

    // True while a run's search goes on beside the window.
    bool running() const;

    // The most text the report box holds, in characters; a run that would go beyond stops
    // there and says so.
    static constexpr qsizetype kReportLimit = 16'000'000;
    void setReportLimit(qsizetype characters) { reportLimit_ = characters; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutControls(bool loading);
    void showStage(int k);
    struct Appended {
        qint64 lines;  // whole lines put into the report
        bool full;     // the report box could not take all of it
    };
    // Appends whole lines while the box has room for them; `whole`: all of the block or none.
    Appended appendReport(std::string_view block, bool whole = false);
    void insertReport(const QString& text);
    void takeBlock(std::string_view block, const std::vector<Candidate>& rows);
    void showChosenTrain();
    void stopRun();
    void runEnded();
    void showProgress();
    Boxes readBoxes() const;
    void writeBoxes(const Boxes& boxes);

    std::array<QLineEdit*, 22> Text{};  // Text[1], Text[3] ... Text[21]; Text[2] is the report
    QPlainTextEdit* Text2;
    QPushButton* Command1;
    // The report, the results table and the picture of the chosen train, in tabs where the
    // report box was.
    QTabWidget* tabs_;
    ResultsPage* results_;
    TrainView* trainView_;
    TrainData train_;

    // The latest run, and how it ends. The window keeps a run that has ended until the next
    // one starts or the window goes: a run ends from inside its own call to runEnded(), which
    // must not destroy it.
    enum class Ending { Completed, Stopped, Full };
    std::unique_ptr<SearchRunner> runner_;
    Ending ending_ = Ending::Completed;
    qint64 linesShown_ = 0;
    QTimer* progressTimer_;
    qsizetype reportLimit_ = kReportLimit;
};

}  // namespace cogalloc
