/*
 * Searches every admissible spring of a task once, in the dialog's constructor, and lets the
 * designer pick one from a sortable table or from a scatter plot. The full result stays in
 * result_. refilter copies the hits that pass the material-family and end-type filters into
 * SearchHitModel, which keeps them sorted by the header's column, and redrawPlot then plots
 * exactly those hits. A table row and an index into model_->hits() therefore name the same spring,
 * and selectNearest and useChosen rely on that. useChosen puts the chosen spring and the task's
 * limits into the working record and the document, runs the fine-tuning step, and then either
 * accepts the dialog or puts the three values back.
 */
#include "springsearchdialog.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLogValueAxis>
#include <QProgressDialog>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/spring/compressiondesign.h"
#include "mecora/spring/extensiondesign.h"
#include "mecora/spring/materials.h"
#include "mecora/spring/ui/finetuningstep.h"
#include "mecora/view/ui/wizardstep.h"

namespace mecora {

using spring::SearchColumn;
using spring::SearchHit;

namespace {

// One column past those SearchColumn covers, so columnCount is kSearchColumnCount + 1; sort
// ignores it, so clicking its header leaves the order unchanged.
constexpr int kMarkColumn = spring::kSearchColumnCount;  // Pareto and best-of-family marks

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The table's rows: the filtered hits, sorted as the header asks.
class SearchHitModel : public QAbstractTableModel {
public:
    // kind_ only picks the column headings through shownColumnHeading, so the same columns can be
    // headed differently per spring kind.
    SearchHitModel(int kind, QObject* parent) : QAbstractTableModel(parent), kind_(kind) {}

    // Re-sorts the new hits with the last column and direction, so a refilter keeps the order the
    // header indicator shows; the reset tells the view the row count may have changed.
    void setHits(std::vector<SearchHit> hits)
    {
        beginResetModel();
        hits_ = std::move(hits);
        spring::sortHits(hits_, column_, ascending_);
        endResetModel();
    }
    const std::vector<SearchHit>& hits() const { return hits_; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(hits_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : spring::kSearchColumnCount + 1;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Guards against indexes past the current hits, for instance ones a view still holds right
        // after a refilter shrank the list.
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const SearchHit& h = hits_[static_cast<std::size_t>(index.row())];
        // Columns up to SearchColumn::End and the mark column are left-aligned; every column after
        // End and before the marks is right-aligned.
        if (role == Qt::TextAlignmentRole)
            return index.column() <= static_cast<int>(SearchColumn::End) || index.column() == kMarkColumn
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        if (index.column() == kMarkColumn) {
            // A hit that is both shows "本族最佳 Pareto"; a hit that is neither shows an empty cell.
            QStringList marks;
            if (h.bestOfFamily)
                marks << QCoreApplication::translate("mecora::SpringSearchDialog", "本族最佳");
            if (h.pareto)
                marks << QStringLiteral("Pareto");
            return marks.join(QLatin1Char(' '));
        }
        return qs(spring::shownColumnText(h, static_cast<SearchColumn>(index.column())));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Rows are numbered from 1: row 0 shows 1.
        if (orientation == Qt::Vertical)
            return section + 1;
        if (section == kMarkColumn)
            return QCoreApplication::translate("mecora::SpringSearchDialog", "标记");
        return qs(spring::shownColumnHeading(static_cast<SearchColumn>(section), kind_));
    }
    void sort(int column, Qt::SortOrder order) override
    {
        // Only the SearchColumn columns sort; the mark column and out-of-range sections return
        // with the order untouched.
        if (column < 0 || column >= spring::kSearchColumnCount)
            return;
        column_ = static_cast<SearchColumn>(column);
        ascending_ = order == Qt::AscendingOrder;
        // Sorting only reorders rows and keeps their count, so layout signals are sent instead of
        // a model reset.
        emit layoutAboutToBeChanged();
        spring::sortHits(hits_, column_, ascending_);
        emit layoutChanged();
    }

private:
    int kind_;
    std::vector<SearchHit> hits_;
    // Mass ascending is the starting order, the same as the sort indicator the dialog's
    // constructor puts on the header.
    SearchColumn column_ = SearchColumn::mass;
    bool ascending_ = true;
};

SpringSearchDialog::SpringSearchDialog(CMecoraDoc& doc, CSpring& working, spring::SearchTask task, QWidget* parent)
    : QDialog(parent), doc_(doc), working_(working), task_(std::move(task))
{
    setObjectName(QStringLiteral("SpringSearchDialog"));
    setWindowTitle(tr("弹簧选型"));
    // The spring kind comes from the first seed; a task with no seeds is treated as a compression
    // spring, which also picks the end-type labels below.
    const int kind = task_.seeds.empty() ? CSpring::kCompression : task_.seeds.front().m_nKind;

    QElapsedTimer clock;
    clock.start();
    // The whole space takes milliseconds. A search that takes longer all the same (a slow
    // machine, many end types) shows its progress, and Esc or "停止" ends it with what it found.
    std::unique_ptr<QProgressDialog> progress;
    // The callback returns true to go on and false to stop. The progress dialog is made only once
    // 300 ms have passed and work remains, so a 50 ms search never shows one. After that, each
    // call moves the bar, and processEvents lets "停止" or Esc be pressed. The dialog is parented to
    // `parent` because this dialog is not shown yet. It is destroyed when the constructor ends.
    result_ = spring::searchSprings(task_, [&](int done, int total) {
        // done < total keeps the last call, with the search already complete, from opening a
        // dialog just to close it.
        if (!progress && clock.elapsed() > 300 && done < total) {
            progress = std::make_unique<QProgressDialog>(tr("正在搜索合格的弹簧..."), tr("停止"), 0, total, parent);
            progress->setWindowTitle(tr("弹簧选型"));
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(0);
        }
        if (!progress)
            return true;
        progress->setValue(done);
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    });
    // Nanoseconds over 1e6 keep fractions of a millisecond, which the summary shows with one
    // decimal, e.g. 3 214 000 ns shows as 3.2 ms.
    milliseconds_ = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    summary_ = withId(new QLabel(this), kSummary);
    summary_->setWordWrap(true);

    family_ = withId(new QComboBox(this), kFamily);
    // Item data -1 means no filter; each other item holds its index into kMaterialFamilies, which
    // refilter compares with materialFamily() of each hit.
    family_->addItem(tr("全部材料"), -1);
    for (std::size_t i = 0; i < spring::kMaterialFamilies.size(); ++i)
        family_->addItem(qs(spring::materialText(spring::kMaterialFamilies[i].name)), static_cast<int>(i));
    endType_ = withId(new QComboBox(this), kEndType);
    endType_->addItem(kind == CSpring::kExtension ? tr("全部钩环型式") : tr("全部端部结构"), -1);
    // Only end types found among the hits are offered, each once and in ascending order: hits with
    // end types 3, 1, 3 give the items 1 and 3 after the "all" item.
    std::vector<int> ends;
    for (const SearchHit& h : result_.hits)
        if (std::find(ends.begin(), ends.end(), h.spring.m_nEndType) == ends.end())
            ends.push_back(h.spring.m_nEndType);
    std::sort(ends.begin(), ends.end());
    for (int e : ends)
        endType_->addItem(qs(spring::shownEndTypeName(kind, e)), e);
    // Index 0 plots against D and index 1 against the stress margin; redrawPlot and selectNearest
    // both read currentIndex() == 1 for the margin.
    axis_ = withId(new QComboBox(this), kPlotAxis);
    axis_->addItem(tr("质量 - 外径 D"));
    axis_->addItem(tr("质量 - 应力裕度"));

    model_ = new SearchHitModel(kind, this);
    table_ = withId(new QTableView(this), kTable);
    table_->setModel(model_);
    table_->setSortingEnabled(true);
    // Puts the header's indicator on mass ascending, the model's own starting order, so what the
    // header shows matches how the rows are sorted.
    table_->horizontalHeader()->setSortIndicator(static_cast<int>(SearchColumn::mass), Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are the font's height plus 6 pixels.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setAccessibleName(tr("合格的弹簧"));

    // The chart has no parent here; the QChartView made below takes it.
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Each hit ends up in exactly one of the two series: Pareto hits in the larger red one, the
    // rest in all_.
    all_ = new QScatterSeries(chart);
    all_->setName(tr("合格方案"));
    all_->setMarkerSize(7);
    pareto_ = new QScatterSeries(chart);
    pareto_->setName(tr("Pareto 最优 (质量 - 应力裕度)"));
    pareto_->setMarkerSize(10);
    pareto_->setColor(QColor(200, 30, 30));
    chart->addSeries(all_);
    chart->addSeries(pareto_);
    auto* x = new QValueAxis(chart);
    // The mass axis is logarithmic; redrawPlot widens its range to whole decades.
    auto* y = new QLogValueAxis(chart);
    y->setTitleText(tr("质量 m (g)"));
    y->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QScatterSeries* s : {all_, pareto_}) {
        s->attachAxis(x);
        s->attachAxis(y);
        // A click on a point of either series selects the nearest hit's row in the table.
        connect(s, &QScatterSeries::clicked, this, &SpringSearchDialog::selectNearest);
    }
    plot_ = withId(new QChartView(chart, this), kPlot);
    plot_->setRenderHint(QPainter::Antialiasing);
    plot_->setAccessibleName(tr("质量散点图"));
    // Room for the axes' labels and titles at any font.
    plot_->setMinimumHeight(tk::DialogUnits::of(font()).size(0, 150).height());
    table_->setMinimumHeight(tk::DialogUnits::of(font()).size(0, 110).height());

    auto* use = withId(new QPushButton(tr("用此方案"), this), kUse);
    // The default button, so Enter in the dialog uses the selected spring.
    use->setDefault(true);
    auto* close = withId(new QPushButton(tr("关  闭"), this), kIdCancel);
    connect(use, &QPushButton::clicked, this, &SpringSearchDialog::useChosen);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(table_, &QTableView::doubleClicked, this, &SpringSearchDialog::useChosen);
    // Either filter rebuilds the table from the full result; changing the plot axis only redraws
    // the plot.
    connect(family_, &QComboBox::currentIndexChanged, this, &SpringSearchDialog::refilter);
    connect(endType_, &QComboBox::currentIndexChanged, this, &SpringSearchDialog::refilter);
    connect(axis_, &QComboBox::currentIndexChanged, this, &SpringSearchDialog::redrawPlot);

    auto* filters = new QHBoxLayout;
    // Each label is the buddy of its combo box, so its &-mnemonic (Alt+M, Alt+E, Alt+P) moves
    // focus to the box.
    const auto labelled = [&](const QString& text, QComboBox* box) {
        auto* label = new QLabel(text, this);
        label->setBuddy(box);
        filters->addWidget(label);
        filters->addWidget(box);
    };
    labelled(tr("材料族(&M):"), family_);
    labelled(kind == CSpring::kExtension ? tr("钩环型式(&E):") : tr("端部结构(&E):"), endType_);
    labelled(tr("散点图(&P):"), axis_);
    filters->addStretch();

    // Table and plot share the height the dialog grows by equally, and neither can be dragged
    // shut.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(table_);
    split->addWidget(plot_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(use);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addLayout(filters);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    // Filling the table first lets resizeColumnsToContents measure the hits shown, not an empty
    // table.
    refilter();
    table_->resizeColumnsToContents();
    // At least 580×440 dialog units, or the layout's size hint where that is larger, one dimension
    // at a time.
    resize(tk::DialogUnits::of(font()).size(580, 440).expandedTo(sizeHint()));
}

SpringSearchDialog::~SpringSearchDialog() = default;

const std::vector<SearchHit>& SpringSearchDialog::shown() const { return model_->hits(); }

void SpringSearchDialog::refilter()
{
    // -1 is the "all" item of either box.
    const int family = family_->currentData().toInt();
    const int end = endType_->currentData().toInt();
    std::vector<SearchHit> hits;
    // A hit is kept when each filter is -1 or matches: family compares
    // materialFamily(m_nMaterial), and end type compares m_nEndType.
    for (const SearchHit& h : result_.hits)
        if ((family < 0 || spring::materialFamily(h.spring.m_nMaterial) == family) &&
            (end < 0 || h.spring.m_nEndType == end))
            hits.push_back(h);
    model_->setHits(std::move(hits));
    // The first row is selected so that "用此方案" works without a click; when no hit passes the
    // filters, nothing is selected and useChosen asks for a choice.
    if (model_->rowCount() > 0)
        table_->selectRow(0);

    // For example, 40 admissible springs, 12 of them shown after the filters, 5000 candidates
    // searched in 3.2 ms.
    QString text = tr("合格的弹簧 %1 个 (表中 %2 个), 搜索了 %3 个候选方案, 用时 %4 ms.")
                       .arg(result_.hits.size())
                       .arg(model_->rowCount())
                       .arg(result_.space)
                       .arg(milliseconds_, 0, 'f', 1);
    // The explanation for an empty result is given only when the search itself found nothing.
    // Filters that hide every hit add nothing, and a stopped search gets only the "stopped" note.
    if (result_.stopped)
        text += tr(" 搜索未完成 (已停止).");
    else if (result_.hits.empty())
        text += QLatin1Char('\n') + qs(spring::emptyResultExplanation(result_, task_));
    summary_->setText(text);
    redrawPlot();
}

void SpringSearchDialog::redrawPlot()
{
    const bool byMargin = axis_->currentIndex() == 1;
    QList<QPointF> all, front;
    double xLow = HUGE_VAL, xHigh = -HUGE_VAL, yLow = HUGE_VAL, yHigh = -HUGE_VAL;
    for (const SearchHit& h : model_->hits()) {
        // x is D in mm or the margin as a percentage (a margin of 0.25 is plotted at 25), and y is
        // the mass.
        const QPointF p(byMargin ? 100 * h.margin : h.spring.m_D, h.mass);
        (h.pareto ? front : all).append(p);
        xLow = std::min(xLow, p.x());
        xHigh = std::max(xHigh, p.x());
        yLow = std::min(yLow, p.y());
        yHigh = std::max(yHigh, p.y());
    }
    all_->replace(all);
    pareto_->replace(front);
    // The constructor added exactly one horizontal QValueAxis and one vertical QLogValueAxis, so
    // the first axis of each orientation is the one each cast names.
    auto* x = static_cast<QValueAxis*>(plot_->chart()->axes(Qt::Horizontal).front());
    auto* y = static_cast<QLogValueAxis*>(plot_->chart()->axes(Qt::Vertical).front());
    x->setTitleText(byMargin ? tr("应力裕度 (τp - τ2)/τp (%)") : tr("外径 D (mm)"));
    // With no points, fixed ranges are used; the log axis gets 1 to 10 because a logarithmic range
    // must be positive.
    if (all.isEmpty() && front.isEmpty()) {
        x->setRange(0, 1);
        y->setRange(1, 10);
        return;
    }
    // Pads x by 5 % of its spread, but at least 0.5: D from 10 to 20 gives 9.5 to 20.5 before nice
    // numbers, and a single point gets ±0.5.
    const double pad = std::max((xHigh - xLow) * 0.05, 0.5);
    x->setRange(xLow - pad, xHigh + pad);
    x->applyNiceNumbers();
    // Mass is widened to whole decades: masses from 3.2 to 47 give 1 to 100. The 1e-9 pushes an
    // exact decade up, so a largest mass of 100 gives a top of 1000 and the point stays inside the
    // plot.
    y->setRange(std::pow(10, std::floor(std::log10(yLow))), std::pow(10, std::ceil(std::log10(yHigh) + 1e-9)));
}

void SpringSearchDialog::selectNearest(const QPointF& point)
{
    const bool byMargin = axis_->currentIndex() == 1;
    int best = -1;
    double bestDistance = HUGE_VAL;
    const auto& hits = model_->hits();
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // The distance adds x in the plot's own unit (mm or %) to mass in decades, the way the log
        // axis spaces it. i is both the hit's index and its table row, because the table shows
        // model_->hits() in order.
        const double dx = (byMargin ? 100 * hits[i].margin : hits[i].spring.m_D) - point.x();
        const double dy = std::log10(hits[i].mass) - std::log10(point.y());
        const double distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    // best stays -1 only when no hit is shown.
    if (best >= 0)
        table_->selectRow(best);
}

void SpringSearchDialog::useChosen()
{
    // Selection is single and row-wise, so the first selected row is the only one.
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        tk::message(this, tr("请先在表中选择一个弹簧."), tr("弹簧选型"));
        return;
    }
    const SearchHit hit = model_->hits()[static_cast<std::size_t>(rows.front().row())];
    // The working record, the wizard state and the chosen material are saved, so that leaving the
    // fine-tuning step without finishing restores all three.
    const CSpring before = working_;
    const spring::SpringWizardState wizardBefore = doc_.m_springWizard;
    const std::string materialBefore = doc_.m_strMaterialChosen;
    // The fine-tuning step starts from the chosen spring, the task's limits and the spring's
    // material name.
    working_ = hit.spring;
    doc_.m_springWizard = task_.limits;
    doc_.m_strMaterialChosen = hit.spring.m_strMaterial;
    // Only an accepted fine-tuning step ends this dialog; otherwise the three saved values go back
    // and the list stays open for another choice.
    if (runFineTuningStep(doc_, working_, this) == QDialog::Accepted) {
        accept();
        return;
    }
    working_ = before;
    doc_.m_springWizard = wizardBefore;
    doc_.m_strMaterialChosen = materialBefore;
}

}  // namespace mecora
