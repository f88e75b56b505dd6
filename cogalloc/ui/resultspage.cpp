/*
 * Shows a run's found rows as a table that can be sorted, filtered, exported and copied.
 * ResultsModel wraps a ResultTable for Qt. Every change that alters which rows are shown or their
 * order (new input, refresh, sort) sits between beginResetModel and endResetModel, so the view
 * reads everything again. During a run, add() puts rows into the table without telling the view
 * and only marks the page dirty; refresh() later publishes them and keeps the chosen row selected
 * where it is still shown. The filter boxes and the check box build a new RowFilter on every
 * change, and the combo box decides which rows export and copying use.
 */
#include "resultspage.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/argnumber.h"
#include "common/textfile.h"
#include "common/translate.h"
#include "common/ui/toolkit.h"

namespace cogalloc {
namespace {

const QString kTitle = QStringLiteral("Cogalloc");

QString text(const std::string& s) { return QString::fromStdString(s); }

// The English locale groups digits with commas whatever the system's locale, so 1234567 is written
// "1,234,567".
QString count(size_t n) { return QLocale(QLocale::English).toString(static_cast<qulonglong>(n)); }

// A bound typed into a filter box: empty means none; a text that is not a number is
// marked and taken as none, so that typing never narrows the table by a half-typed value.
std::optional<double> bound(QLineEdit* box)
{
    // Trimmed, so spaces around a number do not count as a wrong entry.
    const std::string typed = box->text().trimmed().toStdString();
    const common::ArgumentNumber number = common::readArgumentNumber(typed);
    const bool wrong = !typed.empty() && !number;
    // An empty style sheet for a valid or empty box removes the mark left by earlier typing.
    box->setStyleSheet(wrong ? QStringLiteral("QLineEdit { background: #ffd0d0; }") : QString());
    if (typed.empty() || wrong)
        return std::nullopt;
    return number.value;
}

}  // namespace

void ResultsModel::reset(const SearchInput& in)
{
    beginResetModel();
    // The filter and sort are read before table_ is replaced, so the user's choices carry over to
    // the new run's table.
    const RowFilter filter = table_.filter();
    const SortOrder order = table_.sort();
    table_ = ResultTable(in);
    table_.setFilter(filter);
    // A column of a longer train than this one falls back to the default order.
    if (order.column && order.column->stage <= in.n)
        table_.setSort(order);
    // Refreshed before endResetModel, so the view's first read already sees the filtered and
    // sorted rows.
    table_.refresh();
    endResetModel();
}

void ResultsModel::refresh()
{
    beginResetModel();
    table_.refresh();
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(table_.shown());
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_.columns().size());
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    // A row past the shown count gives an empty value for every role instead of reading outside
    // the table.
    if (!index.isValid() || static_cast<size_t>(index.row()) >= table_.shown())
        return {};
    const Column& column = table_.columns()[static_cast<size_t>(index.column())];
    const Candidate& z = table_.shownRow(static_cast<size_t>(index.row()));
    switch (role) {
    case Qt::DisplayRole: return text(cellText(table_.input(), z, column));
    case Qt::TextAlignmentRole:
        // Hunting and Fit columns are centred; every other column is right-aligned like a number
        // column.
        return column.kind == Column::Kind::Hunting || column.kind == Column::Kind::Fit
                   ? QVariant(Qt::AlignCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        // column.stage counts from 1, hence the -1. A Beta cell turns red when its own stage does
        // not fit, and a Fit cell turns red when any stage does not.
        const bool unfit = column.kind == Column::Kind::Beta
                               ? !stageFit(table_.input(), column.stage - 1, z).fits()
                               : column.kind == Column::Kind::Fit && !fitsEveryStage(table_.input(), z);
        return unfit ? QVariant(QColor(0xd0, 0x10, 0x10)) : QVariant();
    }
    case Qt::ToolTipRole:
        if (column.kind == Column::Kind::Beta)
            return QStringLiteral("cosβ = %1").arg(stageFit(table_.input(), column.stage - 1, z).cosBeta, 0, 'g', 10);
        return {};
    default: return {};
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && static_cast<size_t>(section) < table_.columns().size()
                   ? text(columnTitle(table_.columns()[static_cast<size_t>(section)]))
                   : QVariant();
    // The number of the row in the search's order: its line in the report.
    return section >= 0 && static_cast<size_t>(section) < table_.shown()
               ? QVariant(static_cast<qulonglong>(table_.shownIndex(static_cast<size_t>(section)) + 1))
               : QVariant();
}

void ResultsModel::sort(int column, Qt::SortOrder order)
{
    SortOrder sortOrder;
    // A column outside the table, such as -1 when the indicator is cleared, leaves
    // sortOrder.column unset.
    if (column >= 0 && static_cast<size_t>(column) < table_.columns().size())
        sortOrder.column = table_.columns()[static_cast<size_t>(column)];
    sortOrder.descending = order == Qt::DescendingOrder;
    beginResetModel();
    table_.setSort(sortOrder);
    table_.refresh();
    endResetModel();
}

ResultsPage::ResultsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultsPage"));
    model_ = new ResultsModel(this);

    hunting_ = new QCheckBox(tr("齿数互质"), this);
    hunting_->setObjectName(QStringLiteral("Hunting"));
    hunting_->setToolTip(tr("只列每一级大小齿轮齿数都没有公因数的组合: 每个齿与对方每个齿都啮合, 磨损均匀"));
    maxError_ = new QLineEdit(this);
    maxError_->setObjectName(QStringLiteral("MaxError"));
    maxError_->setAccessibleName(tr("最大相对误差"));
    maxError_->setToolTip(tr("只列总传动比相对误差绝对值不大于此值的组合, 如 0.0005; 空为不限"));
    betaMin_ = new QLineEdit(this);
    betaMin_->setObjectName(QStringLiteral("BetaMin"));
    betaMin_->setAccessibleName(tr("螺旋角下限"));
    betaMin_->setToolTip(tr("各级螺旋角的下限, 度; 空为不限"));
    betaMax_ = new QLineEdit(this);
    betaMax_->setObjectName(QStringLiteral("BetaMax"));
    betaMax_->setAccessibleName(tr("螺旋角上限"));
    betaMax_->setToolTip(tr("各级螺旋角的上限, 度; 空为不限"));
    for (QLineEdit* box : {maxError_, betaMin_, betaMax_}) {
        // Wide enough for "0.000000" in the page's font, plus 12 pixels.
        box->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0.000000")) + 12);
        // Each keystroke re-filters. bound() treats half-typed text as no limit, so typing never
        // narrows the table by accident.
        connect(box, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    }
    connect(hunting_, &QCheckBox::toggled, this, [this] { applyFilter(); });
    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("Counts"));
    counts_->setToolTip(tr("显示的组数 / 找到的组数"));

    auto* filters = new QHBoxLayout;
    filters->addWidget(hunting_);
    filters->addSpacing(12);
    filters->addWidget(new QLabel(tr("误差 ≤"), this));
    filters->addWidget(maxError_);
    filters->addSpacing(12);
    filters->addWidget(new QLabel(tr("β"), this));
    filters->addWidget(betaMin_);
    filters->addWidget(new QLabel(tr("到"), this));
    filters->addWidget(betaMax_);
    filters->addWidget(new QLabel(QStringLiteral("°"), this));
    filters->addStretch(1);

    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("ResultsTable"));
    view_->setAccessibleName(tr("结果表"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A single whole row at a time, which chosen() and copyReportLine rely on.
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAlternatingRowColors(true);
    view_->setWordWrap(false);
    view_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // A fixed row height spares the header from measuring each row of a large table.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->horizontalHeader()->setSortIndicatorShown(true);
    // The default order is the error's magnitude, which the error column stands for.
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Clicks on a column heading now reach ResultsModel::sort.
    view_->setSortingEnabled(true);
    // The current row and the selection can change separately, and chosen() needs both of them, so
    // either change is reported.
    const auto chosenChanged = [this] {
        if (onChosen_)
            onChosen_();
    };
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, chosenChanged);
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, chosenChanged);

    rows_ = new QComboBox(this);
    rows_->setObjectName(QStringLiteral("RowSet"));
    rows_->setAccessibleName(tr("导出和复制的行"));
    rows_->addItems({tr("显示的行"), tr("全部的行")});
    rows_->setToolTip(tr("导出和复制显示的行 (当前顺序), 或找到的全部的行 (报告的顺序)"));
    export_ = new QPushButton(tr("导出 CSV…"), this);
    export_->setObjectName(QStringLiteral("ExportCsv"));
    copy_ = new QPushButton(tr("复制表格"), this);
    copy_->setObjectName(QStringLiteral("CopyTable"));
    copyLine_ = new QPushButton(tr("复制为报告行"), this);
    copyLine_->setObjectName(QStringLiteral("CopyReportLine"));
    copyLine_->setToolTip(tr("把选中的行按报告框里的格式复制"));
    connect(export_, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(copy_, &QPushButton::clicked, this, [this] { copyTable(); });
    connect(copyLine_, &QPushButton::clicked, this, [this] { copyReportLine(); });

    auto* actions = new QHBoxLayout;
    actions->addWidget(counts_);
    actions->addStretch(1);
    actions->addWidget(rows_);
    actions->addWidget(export_);
    actions->addWidget(copy_);
    actions->addWidget(copyLine_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(filters);
    layout->addWidget(view_, 1);
    layout->addLayout(actions);
    // The empty table's columns as wide as their headings, as a run's will be.
    start(table().input());
}

void ResultsPage::keyPressEvent(QKeyEvent* event)
{
    // Enter in the table or a filter box is the page's: it must not reach the window, where
    // it would start a new run.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void ResultsPage::start(const SearchInput& in)
{
    model_->reset(in);
    // Widths from the header and the widest text a column holds, without measuring a
    // million cells.
    const QFontMetrics metrics = view_->fontMetrics();
    const QFontMetrics header = view_->horizontalHeader()->fontMetrics();
    const std::vector<Column>& columns = table().columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        // "0000" is the sample width for every column kind not listed below.
        std::string widest = "0000";
        switch (columns[c].kind) {
        case Column::Kind::StageRatio:
        case Column::Kind::Overall: widest = "000.000000000000"; break;
        case Column::Kind::Beta: widest = dmsText(88); break;
        case Column::Kind::Error: widest = "-0.00000000"; break;
        case Column::Kind::Ppm: widest = "-000000.000"; break;
        case Column::Kind::Fit:
            widest = common::format(common::translate("cogalloc", "第%1级无法装配"),
                                    {"1" + common::translate("cogalloc", "、") + "2"});
            break;
        default: break;
        }
        // The width is the larger of the widest sample text and the heading plus 16 pixels; 12
        // more pixels are added below.
        const int width = std::max(metrics.horizontalAdvance(text(widest)),
                                   header.horizontalAdvance(text(columnTitle(columns[c]))) + 16);
        view_->setColumnWidth(static_cast<int>(c), width + 12);
    }
    // model_->reset already refreshed the table, so there is nothing pending.
    dirty_ = false;
    showCounts();
}

void ResultsPage::add(const std::vector<Candidate>& rows, size_t count)
{
    // At most count rows are taken, and never more than rows holds. Form1 passes the number of
    // report lines written, so with count 3 and 5 rows only the first 3 go in.
    for (size_t i = 0; i < std::min(count, rows.size()); ++i)
        model_->table().add(rows[i]);
    // Once set, dirty stays true until refresh() runs, even if a later call adds nothing.
    dirty_ = dirty_ || count > 0;
}

void ResultsPage::refresh()
{
    // The progress timer calls this on every tick. Without new rows or a filter change there is no
    // model reset, so the selection and scroll position stay as they are.
    if (!dirty_)
        return;
    dirty_ = false;
    // Read before the reset, which clears the view's selection. The value is a found-order index,
    // so it survives the new order.
    const std::optional<size_t> before = chosen();
    model_->refresh();
    showCounts();
    // The chosen row stays chosen where it is still shown.
    if (before) {
        // A linear search for the found-order index among the shown rows. If the row is now
        // filtered out, nothing is selected.
        for (size_t i = 0; i < model_->table().shown(); ++i) {
            if (model_->table().shownIndex(i) == *before) {
                view_->selectRow(static_cast<int>(i));
                break;
            }
        }
    }
}

void ResultsPage::applyFilter()
{
    RowFilter filter;
    filter.hunting = hunting_->isChecked();
    filter.maxError = bound(maxError_);
    filter.betaMin = bound(betaMin_);
    filter.betaMax = bound(betaMax_);
    model_->table().setFilter(filter);
    // Forced so that refresh() rebuilds even when no rows have arrived.
    dirty_ = true;
    refresh();
}

void ResultsPage::showCounts()
{
    counts_->setText(tr("%1 / %2 组").arg(count(table().shown()), count(table().found())));
}

std::optional<size_t> ResultsPage::chosen() const
{
    // The row under the cursor counts only when it is highlighted too.
    const QModelIndex current = view_->selectionModel()->currentIndex();
    // A cursor on a row the user has deselected, or on a row beyond the shown count, gives no
    // choice.
    if (!current.isValid() || static_cast<size_t>(current.row()) >= table().shown() ||
        !view_->selectionModel()->isRowSelected(current.row(), {}))
        return std::nullopt;
    // Returns the row's found-order index, not its place in the view, so foundRow() and the report
    // numbering both match it.
    return table().shownIndex(static_cast<size_t>(current.row()));
}

// Index 1 is "全部的行": every found row in report order. Any other index means the shown rows in the
// view's order.
RowSet ResultsPage::rowSet() const { return rows_->currentIndex() == 1 ? RowSet::All : RowSet::Shown; }

void ResultsPage::exportCsv()
{
    tk::FileDialog dialog;
    dialog.title = tr("导出结果表");
    dialog.filter = tr("CSV 文件 (*.csv);;所有文件 (*)");
    dialog.defaultSuffix = QStringLiteral("csv");
    dialog.initialName = QStringLiteral("cogalloc.csv");
    const std::optional<QString> path = tk::saveFileName(this, dialog);
    if (!path)
        return;
    // errno is read right after the failed write, so it gives the reason for that failure.
    if (!common::writeFileAtomically(path->toStdString(), csvText(table(), rowSet()))) {
        tk::message(this, tr("无法写入文件“%1”：%2").arg(*path, text(common::writeFailureReason(errno))), kTitle,
                    tk::Icon::Warning);
    }
}

// Uses the same row set as the export.
void ResultsPage::copyTable() { QApplication::clipboard()->setText(text(tabText(table(), rowSet()))); }

void ResultsPage::copyReportLine()
{
    const std::optional<size_t> row = chosen();
    if (!row) {
        tk::message(this, tr("请先在表中选一行。"), kTitle, tk::Icon::Information);
        return;
    }
    // The chosen row is copied in the report's own line format, using the found-order index from
    // chosen().
    QApplication::clipboard()->setText(text(reportText(table().input(), table().foundRow(*row))));
}

}  // namespace cogalloc
