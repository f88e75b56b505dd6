#pragma once
// 键与键槽尺寸公差带: the tolerance zones and limit deviations of the designed key and its
// keyways (mecora/key/keytolerances.h) as a small table, which "复制" puts on the clipboard
// as tab-separated text that a spreadsheet or a drawing's table takes as it is.

#include <QDialog>

class QTableWidget;

namespace mecora {

class JIAN;

class KeyTolerancesDialog : public QDialog {
    Q_OBJECT

public:
    explicit KeyTolerancesDialog(const JIAN& key, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }

private:
    QTableWidget* table_;
};

}  // namespace mecora
