#pragma once
// The results table beside the report: the rows of the latest run, ranked and narrowed,
// exported, copied, and the picture of the chosen one.

#include <QAbstractTableModel>
#include <QWidget>
#include <vector>

#include "cogalloc/results.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cogalloc {

// The rows shown of a ResultTable; sorting a column sorts the table.
class ResultsModel : public QAbstractTableModel {
public:
    explicit ResultsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    ResultTable& table() { return table_; }
    const ResultTable& table() const { return table_; }
    // Starts over with the rows of a new run.
    void reset(const SearchInput& in);
    // Sorts and filters again, keeping the rows added since the last time.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    ResultTable table_;
};

class ResultsPage : public QWidget {
    Q_OBJECT

public:
    explicit ResultsPage(QWidget* parent = nullptr);

    // A run begins: the table empties and takes the run's input.
    void start(const SearchInput& in);
    // Rows of the run, in search order; shown at the next refresh().
    void add(const std::vector<Candidate>& rows, size_t count);
    // Shows the rows added so far, sorted and filtered.
    void refresh();

    const ResultTable& table() const { return model_->table(); }
    QTableView* view() const { return view_; }

    // The chosen row (a row of the search), or none.
    std::optional<size_t> chosen() const;
    // Called when the chosen row changes.
    void onChosen(std::function<void()> chosen) { onChosen_ = std::move(chosen); }

    void exportCsv();
    void copyTable();
    void copyReportLine();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyFilter();
    void showCounts();
    RowSet rowSet() const;

    ResultsModel* model_;
    QTableView* view_;
    QCheckBox* hunting_;
    QLineEdit* maxError_;
    QLineEdit* betaMin_;
    QLineEdit* betaMax_;
    QLabel* counts_;
    QComboBox* rows_;
    QPushButton* export_;
    QPushButton* copy_;
    QPushButton* copyLine_;
    std::function<void()> onChosen_;
    bool dirty_ = false;
};

}  // namespace cogalloc
