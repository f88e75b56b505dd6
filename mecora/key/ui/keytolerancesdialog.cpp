/*
 * Shows the tolerance rows that keyToleranceRows gives for the key in a read-only five-column
 * table, one row per ToleranceRow. 复制 copies toleranceTableText of the same rows, and 关闭 accepts
 * the dialog. The table is given a minimum size that fits every cell, and only then is the dialog
 * itself sized.
 */
#include "keytolerancesdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/ui/dialogunits.h"
#include "mecora/key/keytolerances.h"
#include "mecora/view/ui/wizardstep.h"

namespace mecora {

KeyTolerancesDialog::KeyTolerancesDialog(const JIAN& key, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KeyTolerances"));
    setProperty("helpSection", QStringLiteral("key-preview"));
    setWindowTitle(tr("键与键槽尺寸公差带"));

    // Computed once, so the table and the copied text come from the same vector and always agree.
    const std::vector<ToleranceRow> rows = keyToleranceRows(key);
    table_ = new QTableWidget(static_cast<int>(rows.size()), 5, this);
    table_->setObjectName(QStringLiteral("tolerances"));
    table_->setHorizontalHeaderLabels(
        {tr("尺寸"), tr("基本尺寸 (mm)"), tr("公差带"), tr("上极限偏差 (mm)"), tr("下极限偏差 (mm)")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ToleranceRow& row = rows[static_cast<std::size_t>(r)];
        int column = 0;
        // A cell's column is its place in this list, so this order must match the header labels
        // above. Column 0 (the dimension name) is left-aligned and the numbers are centred.
        for (const std::string* cell : {&row.dimension, &row.size, &row.zone, &row.upper, &row.lower}) {
            auto* item = new QTableWidgetItem(QString::fromStdString(*cell));
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            table_->setItem(r, column++, item);
        }
    }
    // Must come before the size sums below, which read these fitted column widths through
    // columnWidth.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);

    // Captured by value in the lambda, so the clipboard gets the text as built here. Nothing typed
    // into the table could change it, and the table allows no edits anyway.
    const QString text = QString::fromStdString(toleranceTableText(rows));
    auto* copy = new QPushButton(tr("复制"), this);
    copy->setObjectName(QStringLiteral("copy"));
    connect(copy, &QPushButton::clicked, this, [text] { QApplication::clipboard()->setText(text); });
    auto* close = withId(new QPushButton(tr("关闭"), this), kIdOk);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    // Every row and column in view without scrolling.
    int width = table_->frameWidth() * 2;
    for (int c = 0; c < table_->columnCount(); ++c)
        width += table_->columnWidth(c);
    int height = table_->frameWidth() * 2 + table_->horizontalHeader()->height();
    for (int r = 0; r < table_->rowCount(); ++r)
        height += table_->rowHeight(r);
    table_->setMinimumSize(width, height);
    // At least 240 × 120 dialog units of the current font, taken per dimension against sizeHint,
    // which already includes the table's minimum size.
    resize(tk::DialogUnits::of(font()).size(240, 120).expandedTo(sizeHint()));
}

}  // namespace mecora
