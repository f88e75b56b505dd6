#pragma once
// 弹簧选型: the admissible springs of a design task, in a table sortable by any column and in
// a scatter plot of mass against the outside diameter or the stress margin (the Pareto
// springs of mass against margin marked), filtered by material family and end type.
// "用此方案" opens the fine-tuning step on the chosen spring; its "完  成" ends the dialog,
// and the wizard around it commits the design as any wizard run does.

#include <QDialog>
#include <QPointF>
#include <vector>

#include "mecora/spring/springsearch.h"

class QComboBox;
class QLabel;
class QTableView;

class QChartView;
class QScatterSeries;

namespace mecora {

class CMecoraDoc;
class SearchHitModel;

class SpringSearchDialog : public QDialog {
    Q_OBJECT

public:
    // The controls by their ids.
    static constexpr int kTable = 1001;
    static constexpr int kPlot = 1002;
    static constexpr int kFamily = 1003;
    static constexpr int kEndType = 1004;
    static constexpr int kPlotAxis = 1005;
    static constexpr int kUse = 1006;
    static constexpr int kSummary = 1007;

    // Searches `task` at once and shows what it found. `working` is the wizard's working
    // record: "用此方案" puts the chosen spring into it (and the task's limits into the
    // document) for the fine-tuning step, and puts back what was there when that step is
    // left with "上一步".
    SpringSearchDialog(CMecoraDoc& doc, CSpring& working, spring::SearchTask task, QWidget* parent = nullptr);
    ~SpringSearchDialog() override;

    const spring::SearchResult& result() const { return result_; }
    // The springs the table shows, in its order.
    const std::vector<spring::SearchHit>& shown() const;

private:
    void refilter();
    void redrawPlot();
    void selectNearest(const QPointF& point);
    void useChosen();

    CMecoraDoc& doc_;
    CSpring& working_;
    spring::SearchTask task_;
    spring::SearchResult result_;
    SearchHitModel* model_;
    QTableView* table_;
    QLabel* summary_;
    QComboBox* family_;
    QComboBox* endType_;
    QComboBox* axis_;
    QChartView* plot_;
    QScatterSeries* all_;
    QScatterSeries* pareto_;
    double milliseconds_ = 0;
};

}  // namespace mecora
